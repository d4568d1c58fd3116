// Linking sources to drawings: the link step, the marker-table choice, the legend's dock mode,
// stage sources and the Cartesian second dispatch.
#include <map>
#include <memory>
#include <set>

#include "PlotTestFixture.h"
#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "engine/IStageDataSource.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/BasePlotDataSource.h"
#include "plot/EDockMode.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SamplePlotView.h"

namespace {

// The registry of a display-type manager, kept by source id.
class RecordingManipulator : public ISourceVisitorManipulator {
 public:
  // The id alone decides, so two sources with the same id count as one.
  bool HasDrawingForSource(const IPlotDataSource& source) const override {
    return m_drawings.count(source.GetID()) > 0;
  }
  // Files the drawing under the id of its data source, not under its own id. The key may be read
  // from the drawing in the same call, because std::move is only a cast and the pointer changes
  // hands inside emplace. The drawing must not be null and must have a source.
  void AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) override {
    m_drawings.emplace(drawing->GetDataSource()->GetID(), std::move(drawing));
  }
  // Erasing the key destroys every drawing filed under it, and the count of them is the result, 0
  // for an unknown source.
  unsigned RemoveDrawingsForSource(const IPlotDataSource& source) override {
    return static_cast<unsigned>(m_drawings.erase(source.GetID()));
  }
  // Owns the drawings. It is a multimap because one source may have several drawings.
  std::multimap<long, std::unique_ptr<IPlotDrawing>> m_drawings;
};

// A marker table whose delta flag is fixed at construction. Both variants arrive through
// VisitMarkerLegend, so the visitor can tell them apart only by asking IsDeltaMarkerLegend.
class MarkerTableStub : public BasePlotDataSource, public IMarkerLegendDataSource {
 public:
  MarkerTableStub(long id, bool delta) : BasePlotDataSource(id, L"table"), m_delta(delta) {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitMarkerLegend(*this); }
  AString GetItemName() const override { return L"Stub"; }
  // Adds nothing and returns the number of ids the caller already had, which is 0 for an empty
  // vector.
  int GetMarkerIDs(std::vector<long>& ids) const override { return static_cast<int>(ids.size()); }
  bool IsDeltaMarkerLegend() const override { return m_delta; }

 private:
  bool m_delta;
};

// A stage source that builds its own drawing on request, or refuses when `makes` is false. The
// drawing takes the source's id as its own.
class StageStub : public BasePlotDataSource, public IStageDataSource {
 public:
  explicit StageStub(long id, bool makes) : BasePlotDataSource(id, L"stage"), m_makes(makes) {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitStage(*this); }
  AString GetItemName() const override { return L"Stub"; }
  int GetStageKind() const override { return 1; }
  int m_made = 0;
  // The request is counted before the refusal is decided, so m_made tells how often the factory
  // was asked, not how many drawings came out.
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) override {
    ++m_made;
    if (!m_makes) return nullptr;
    return std::make_unique<SampleDrawing>(GetID(), this, &doc, SampleDrawing::Kind::kStage);
  }

 private:
  bool m_makes;
};

// A source no plain visit files: only the Cartesian visitors look at it.
class OtherSource : public BasePlotDataSource {
 public:
  explicit OtherSource(long id) : BasePlotDataSource(id, L"other") {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitOther(*this); }
  AString GetItemName() const override { return L"Stub"; }
};

class GridStub : public BaseCartesianPlotDataSource {
 public:
  explicit GridStub(long id) : BaseCartesianPlotDataSource(id, L"grid") {}
  // Overriding one Accept overload hides the inherited one, so the using declaration below brings
  // it back. Without it `grid.Accept(plain)` would not compile.
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override { visitor.VisitGrid(*this); }
  using BaseCartesianPlotDataSource::Accept;
  AString GetItemName() const override { return L"Stub"; }
};

// Differs from GridStub in the visit it asks for. The Cartesian visitor is built with null
// contexts here, so this source ends up without a drawing.
class XMarkerStub : public BaseCartesianPlotDataSource {
 public:
  explicit XMarkerStub(long id) : BaseCartesianPlotDataSource(id, L"x1") {}
  void Accept(ICartesianPlotDataSourceVisitor& visitor) override { visitor.VisitXMarker(*this); }
  using BaseCartesianPlotDataSource::Accept;
  AString GetItemName() const override { return L"Stub"; }
};

// The base visitor with the marker-table hooks recorded.
class TestLinkVisitor : public BaseDataSourceLinkVisitor {
 public:
  TestLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator)
      : BaseDataSourceLinkVisitor(doc, manipulator, nullptr, 0.0f, 10.0f) {}
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
  // The two hooks only count and ignore the drawing they get. A marker table must raise one of the
  // counts and leave the other alone.
  void OnMarkerLegendDrawingCreated(IPlotDrawing*) override { ++m_markerTables; }
  void OnDeltaMarkerLegendDrawingCreated(IPlotDrawing*) override { ++m_deltaMarkerTables; }
  int m_markerTables = 0;
  int m_deltaMarkerTables = 0;
};

class TestCartesianVisitor : public BaseCartesianDataSourceLinkVisitor {
 public:
  TestCartesianVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator)
      : BaseCartesianDataSourceLinkVisitor(doc, manipulator, nullptr, nullptr) {}
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
  // Counts its calls and gives the drawing the fixed id 2. The registry files by source id, so the
  // drawing made for grid 3 is found under 3, not under 2.
  std::unique_ptr<IPlotDrawing> CreateGridDrawing(BaseCartesianPlotDataSource& source,
                                                  IPlotDoc& doc) override {
    ++m_grids;
    return std::make_unique<SampleDrawing>(2, &source, &doc, SampleDrawing::Kind::kOther);
  }
  int m_grids = 0;
};

// A kind that docks a floating legend at the left, as the stacked and digital kinds do.
class DockingManager : public SampleDisplayTypeManager {
 public:
  using SampleDisplayTypeManager::SampleDisplayTypeManager;
  int GetDefaultLegendDockMode() const override { return DM_LEFT; }
  // Assigns the whole set, so modes the caller had put in are dropped. The default mode DM_LEFT
  // must stay out of this set, or a legend would be moved to a mode that is itself disallowed.
  void GetDisallowedLegendDockModes(std::set<int>& modes) const override { modes = {DM_NONE}; }
};

class LinkVisitorTest : public PlotModuleTest {
 protected:
  // The base set-up runs first, since CreatePlot takes the fixture's m_owner.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
  }
  // Undoes SetUp in reverse. The plot goes before the kind overrides are reset, and the base
  // tear-down comes last.
  void TearDown() override {
    m_plot.reset();
    ResetPlotKindOverrides();
    PlotModuleTest::TearDown();
  }
  PlotDoc& TheDoc() { return Doc(*m_plot); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  RecordingManipulator m_registry;
};

}  // namespace

// The second Accept finds id 4 in the registry, so the stage is not asked again and m_made stays
// at 1.
TEST_F(LinkVisitorTest, SourceWithADrawingIsNotLinkedAgain) {
  TestLinkVisitor visitor(TheDoc(), m_registry);
  StageStub stage(4, true);
  stage.Accept(visitor);
  stage.Accept(visitor);
  EXPECT_EQ(stage.m_made, 1);
  EXPECT_EQ(m_registry.m_drawings.size(), 1u);
}

// One visitor serves both tables, so its counts add up: delta and plain stand at 1 and 0 after the
// first table, and at 1 and 1 after the second.
TEST_F(LinkVisitorTest, MarkerTableThatReportsDeltaIsTheDeltaMarkerTable) {
  TestLinkVisitor visitor(TheDoc(), m_registry);
  MarkerTableStub delta(5, true), plain(6, false);
  delta.Accept(visitor);
  EXPECT_EQ(visitor.m_deltaMarkerTables, 1);
  EXPECT_EQ(visitor.m_markerTables, 0);
  plain.Accept(visitor);
  EXPECT_EQ(visitor.m_deltaMarkerTables, 1);
  EXPECT_EQ(visitor.m_markerTables, 1);
}

// Source 8 answers null. That leaves no entry in the registry and is recorded as a failed check.
// The expected text is the whole asserted expression with its quoted message, so rewording that
// check means changing it here too.
TEST_F(LinkVisitorTest, StageSourceMakesItsOwnDrawing) {
  TestLinkVisitor visitor(TheDoc(), m_registry);
  StageStub makes(7, true), refuses(8, false);
  makes.Accept(visitor);
  EXPECT_EQ(m_registry.m_drawings.count(7), 1u);
  refuses.Accept(visitor);
  EXPECT_EQ(m_registry.m_drawings.count(8), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("drawing && \"a stage source makes its own drawing\""));
}

// Both outcomes are covered. Legend 50 starts in DM_NONE, which the kind disallows, and moves to
// DM_LEFT. Legend 51 starts in DM_RIGHT, which is allowed though it is not the default, and stays
// there.
TEST_F(LinkVisitorTest, LegendInADisallowedDockModeMovesToTheKindsDefault) {
  const PlotKindMakers docking{
      [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
        return new DockingManager(doc, type);
      },
      [](IPlotDoc& doc) -> CView* { return new SamplePlotView(doc); }};
  // The override must be in place before SetPlotType, so that type 21 is built with the
  // DockingManager.
  SetPlotKindOverride(21, &docking);
  m_plot->SetPlotType(21);
  TestLinkVisitor visitor(TheDoc(), m_registry);

  struct Case {
    long id;
    int mode;
    int expected;
  };
  for (const Case& c : {Case{50, DM_NONE, DM_LEFT}, Case{51, DM_RIGHT, DM_RIGHT}}) {
    bool created = false;
    LegendRenderAttribute* attribute = nullptr;
    // The attribute is stored under the source's id, 50 or 51, while the legend drawing below has
    // id 1 in both rounds. The link between them is the drawing's data source.
    ASSERT_TRUE(TheDoc().GetDocAttribServer().GetAttribForEdit(created, &attribute, c.id));
    attribute->SetDockMode(c.mode);
    OtherSource legendSource(c.id);
    SampleDrawing legend(1, &legendSource, &TheDoc(), SampleDrawing::Kind::kLegend);
    visitor.ValidateLegendBinding(legend);
    const LegendRenderAttribute* after = nullptr;
    // Read back from the server by id, so the check sees what the document holds and not the
    // pointer edited above.
    ASSERT_TRUE(TheDoc().GetDocAttribServer().GetAttrib(&after, c.id));
    EXPECT_EQ(after->GetDockMode(), c.expected) << "legend " << c.id;
  }
}

TEST_F(LinkVisitorTest, CartesianSourcesAreDispatchedASecondTime) {
  TestCartesianVisitor visitor(TheDoc(), m_registry);
  GridStub grid(3);
  OtherSource other(4);
  XMarkerStub xMarker(5);
  // Calling through the plain interface selects the plain Accept overload, so reaching VisitGrid
  // or VisitXMarker is left to the visitor.
  IPlotDataSourceVisitor& plain = visitor;
  grid.Accept(plain);
  other.Accept(plain);
  xMarker.Accept(plain);
  // A repeat of the first visit: the grid already has its drawing, so m_grids stays at 1.
  grid.Accept(plain);
  EXPECT_EQ(visitor.m_grids, 1);
  EXPECT_EQ(m_registry.m_drawings.count(3), 1u);
  // Not a Cartesian source: ignored. No x-marker context: no drawing.
  EXPECT_EQ(m_registry.m_drawings.count(4), 0u);
  EXPECT_EQ(m_registry.m_drawings.count(5), 0u);
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

// TestCartesianVisitor passes no depths, so these are the values the Cartesian base sets by
// itself.
TEST_F(LinkVisitorTest, CartesianDepthsPutCurvesAt30AndMarkersAt37) {
  TestCartesianVisitor visitor(TheDoc(), m_registry);
  EXPECT_FLOAT_EQ(visitor.GetDepthMin(), 30.0f);
  EXPECT_FLOAT_EQ(visitor.GetFirstDepth(), 37.0f);
  EXPECT_FLOAT_EQ(visitor.GetDepthMax(), 100.0f);
}

TEST_F(LinkVisitorTest, CartesianNoOpVisitIsReported) {
  TestCartesianVisitor visitor(TheDoc(), m_registry);
  GridStub grid(3);
  // Called directly, because GridStub's own Accept would lead to VisitGrid and never reach this
  // base method.
  visitor.VisitCartesianSource(grid);
  EXPECT_TRUE(diag::AssertSink::Has("Calling No-Op base cartesiansource visit method"));
}
