// The display-type manager's base: the drawing registry, linking and unlinking, the "DispType"
// block, legend orientation, command notices, curve queries and sub-view controllers.
#include <map>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "datamodel/ILegendDataSource.h"
#include "engine/BaseDataSourceLinkVisitor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/units/Units.h"
#include "plot/BasePlotDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "support/samplekind/SampleCameras.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleLinkedCurveDrawing.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/SampleViewContext.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

// A source that only the test's link visitor makes drawings for (through VisitOther).
class OtherSource : public BasePlotDataSource {
 public:
  explicit OtherSource(long id) : BasePlotDataSource(id, L"other") {}
  // VisitOther is the one visit that OtherLinkVisitor overrides, which is how linking this source
  // leads to a CountingDrawing.
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitOther(*this); }
  AString GetItemName() const override { return L"Stub"; }
};

// A drawing that counts its deletion.
class CountingDrawing : public SampleDrawing {
 public:
  // Keeps a reference to the counter, which must therefore outlive the drawing. The source is
  // taken by reference but handed on as a pointer, so it must stay alive too.
  CountingDrawing(long id, const IPlotDataSource& source, IPlotDoc& doc, int& deleted,
                  Kind kind = Kind::kNote)
      : SampleDrawing(id, &source, &doc, kind), m_deleted(deleted) {}
  ~CountingDrawing() override { ++m_deleted; }

 private:
  int& m_deleted;
};

// Links OtherSource with a CountingDrawing; `refuse` makes its factory answer null.
class OtherLinkVisitor : public BaseDataSourceLinkVisitor {
 public:
  OtherLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator, int& deleted)
      : BaseDataSourceLinkVisitor(doc, manipulator, nullptr, 30.0f, 100.0f), m_deleted(deleted) {}
  // Link gets the factory as a callable and runs it only when the source has no drawing yet, so
  // m_made shows whether a link really built something. The count goes up before a refusal and
  // then serves as the drawing's id: after one refused attempt the next drawing has id 2.
  void VisitOther(IPlotDataSource& source) override {
    Link(source, [&]() -> std::unique_ptr<IPlotDrawing> {
      ++m_made;
      if (m_refuse) return nullptr;
      return std::make_unique<CountingDrawing>(m_made, source, GetPlotDoc(), m_deleted);
    });
  }
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
  int m_made = 0;
  bool m_refuse = false;

 private:
  int& m_deleted;
};

// A mediator that counts the camera blocks it reads.
class CameraCountingMediator : public SampleCurveMediator {
 public:
  // Reports success without looking at the block, since the tests only ask whether the camera was
  // read at all.
  bool ReadCameraBlock(io::CBlock&) override {
    ++m_cameraReads;
    return true;
  }
  int m_cameraReads = 0;
};

// The sample manager with the test's link visitor, mediator and controllers.
class TestManager : public SampleDisplayTypeManager {
 public:
  // The manager hands itself to the visitor as the manipulator, so the drawings that Link makes
  // are registered with this same manager. Only references are passed while the object is still
  // being built.
  TestManager(IPlotDoc& doc, int plotType, int& deleted)
      : SampleDisplayTypeManager(doc, plotType), m_visitor(doc, *this, deleted) {}
  // Unlinking happens here and not later because the visitor and the mediator are destroyed as
  // soon as this body ends, before the base destructor runs. In this body virtual calls also still
  // reach the overrides of this class.
  ~TestManager() override { UnlinkAllDataSources(); }
  using BaseDisplayTypeManager::UnlinkAllDataSources;
  IPlotDataSourceVisitor& GetLinkVisitor() override { return m_visitor; }
  const ICurveMediator* GetCurveMediator() const override { return &m_mediator; }
  ICurveMediator* GetCurveMediatorForEdit() override { return &m_mediator; }
  // Without the sample kind's mapper: the queries answer neutrally.
  const ICurveDrawingMapper* GetCurveDrawingMapper() const override { return nullptr; }
  // Counts the request before deciding on a refusal, so m_controllersAsked includes the null
  // answers. The view and sub-view ids are written into the controller, which ties it to the pair
  // it was made for.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override {
    ++m_controllersAsked;
    if (!m_makeControllers) return nullptr;
    auto controller = std::make_unique<SampleCameraController>(0.0F, 1.0F, 0.0F, 1.0F);
    controller->m_viewID = view.GetViewID();
    controller->m_subViewID = subViewID;
    return controller;
  }

  // Makes no sources and only counts the run, so that a second run can be noticed.
  void DoCreateStockSources() override { ++m_stockRuns; }

  OtherLinkVisitor m_visitor;
  CameraCountingMediator m_mediator;
  int m_stockRuns = 0;
  bool m_makeControllers = true;
  int m_controllersAsked = 0;
};

// A view context that shows only the drawings it is told to.
class ShowingContext : public SampleViewContext {
 public:
  ShowingContext() : SampleViewContext(1) {}
  // Compares pointers, so a drawing is visible only if that very object was put into m_shown. With
  // an empty set nothing is visible.
  bool IsDrawingVisibleInView(const IDrawing3D* drawing) const override {
    return m_shown.count(drawing) > 0;
  }
  std::set<const IDrawing3D*> m_shown;
};

// A legend with the fixed id 50 and a curve count chosen by the test. The count comes from
// GetCurveCount alone.
class LegendStub : public BasePlotDataSource, public ILegendDataSource {
 public:
  explicit LegendStub(int curves) : BasePlotDataSource(50, L"legend"), m_curves(curves) {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitLegend(*this); }
  AString GetItemName() const override { return L"Stub"; }
  // Adds no ids and returns how many the caller already had, so it does not agree with
  // GetCurveCount.
  int GetCurveIDs(std::vector<long>& ids) const override { return static_cast<int>(ids.size()); }
  int GetCurveCount() const override { return m_curves; }

 private:
  int m_curves;
};

class BaseDisplayTypeManagerTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    // The manager is built directly on the plot's document with plot type 1. The "DispType" tests
    // rely on that number, and m_deleted counts the drawings it loses.
    m_manager = std::make_unique<TestManager>(Doc(*m_plot), 1, m_deleted);
  }
  // The manager goes first, because its destructor unlinks its drawings and needs the document for
  // that. The plot then goes before the base tear-down.
  void TearDown() override {
    m_manager.reset();
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& TheDoc() { return Doc(*m_plot); }
  // The drawings the document holds.
  size_t DocDrawings() {
    std::vector<INamedDrawing3D*> all;
    TheDoc().GetAllDrawings(all);
    return all.size();
  }
  // Returns null unless the source has exactly one drawing and that drawing is a SampleDrawing, so
  // none and several look the same to the caller. The manager keeps ownership.
  const SampleDrawing* OnlyDrawing(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    if (m_manager->GetDrawings(sourceID, drawings) != 1) return nullptr;
    return dynamic_cast<const SampleDrawing*>(drawings.front());
  }

  // Sources outlive the manager that links them.
  OtherSource& Source(long id) {
    m_sources.push_back(std::make_unique<OtherSource>(id));
    return *m_sources.back();
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // sources and the deletion counter outlive the manager and its drawings.
  int m_deleted = 0;
  std::vector<std::unique_ptr<OtherSource>> m_sources;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<TestManager> m_manager;
};

}  // namespace

// The second link builds nothing, so m_made stays at 1, and instead invalidates the existing
// drawing once with the notify flag set. The single invalidation also shows that the first link
// caused none.
TEST_F(BaseDisplayTypeManagerTest, LinkingALinkedSourceRefreshesItsDrawingWithNotify) {
  OtherSource& source = Source(3);
  m_manager->LinkDataSource(source);
  m_manager->LinkDataSource(source);
  EXPECT_EQ(m_manager->m_visitor.m_made, 1);
  const SampleDrawing* drawing = OnlyDrawing(3);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->m_invalidations, 1);
  EXPECT_TRUE(drawing->m_lastNotify);
  EXPECT_EQ(DocDrawings(), 1u);
  EXPECT_TRUE(m_manager->HasDrawingForSource(source));
}

// Refreshing a source without a drawing falls back to linking it. The new drawing is not
// invalidated on top of that, hence the count of 0.
TEST_F(BaseDisplayTypeManagerTest, RefreshOfAnUnlinkedSourceLinksIt) {
  OtherSource& source = Source(3);
  m_manager->RefreshOutput(source, false);
  EXPECT_EQ(m_manager->m_visitor.m_made, 1);
  ASSERT_NE(OnlyDrawing(3), nullptr);
  EXPECT_EQ(OnlyDrawing(3)->m_invalidations, 0);
}

// A refusal must leave no trace, because a leftover entry for source 3 would make the next link
// treat it as already linked. No check fails either: unlike with a stage source, a null product is
// accepted quietly here.
TEST_F(BaseDisplayTypeManagerTest, NullProductLeavesTheSourceUnlinkedAndTheNextLinkTriesAgain) {
  OtherSource& source = Source(3);
  m_manager->m_visitor.m_refuse = true;
  m_manager->LinkDataSource(source);
  EXPECT_FALSE(m_manager->HasDrawingForSource(source));
  EXPECT_TRUE(m_manager->GetSourceMap().empty());
  m_manager->m_visitor.m_refuse = false;
  m_manager->LinkDataSource(source);
  // Two calls of the factory: the refused one and the one that succeeded.
  EXPECT_EQ(m_manager->m_visitor.m_made, 2);
  EXPECT_TRUE(m_manager->HasDrawingForSource(source));
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

// The kind is told about an unlink even when there was nothing to remove. Source 3 loses one
// drawing and gives the first notice; source 4 was never linked, yet raises the notices to 2.
TEST_F(BaseDisplayTypeManagerTest, UnlinkingRemovesAndDeletesAndAlwaysTellsTheKind) {
  OtherSource& linked = Source(3);
  OtherSource& never = Source(4);
  m_manager->LinkDataSource(linked);
  m_manager->UnlinkDataSource(linked);
  EXPECT_EQ(m_deleted, 1);
  EXPECT_EQ(m_manager->m_removedDrawings, 1);
  EXPECT_EQ(DocDrawings(), 0u);
  EXPECT_EQ(m_manager->m_unlinkNotices, 1);

  m_manager->UnlinkDataSource(never);
  EXPECT_EQ(m_manager->m_unlinkNotices, 2);
  EXPECT_EQ(m_manager->RemoveDrawingsForSource(never), 0u);
}

// Unlinking everything works without the notice that UnlinkDataSource gives for a single source,
// so m_unlinkNotices must stay at 0 although four drawings go.
TEST_F(BaseDisplayTypeManagerTest, UnlinkAllEmptiesTheSinkAndDeletesEveryDrawing) {
  OtherSource& a = Source(5);
  OtherSource& b = Source(2);
  OtherSource& c = Source(9);
  for (OtherSource* source : {&a, &b, &c}) m_manager->LinkDataSource(*source);
  // Handed over directly, past the visitor, to give source 2 a second drawing. Three linked
  // drawings plus this one make the 4 expected below.
  m_manager->AddDrawingForSource(std::make_unique<CountingDrawing>(77, b, TheDoc(), m_deleted));
  std::list<const IPlotDrawing*> ofB;
  EXPECT_EQ(m_manager->GetDrawings(2, ofB), 2u);
  EXPECT_EQ(DocDrawings(), 4u);

  m_manager->UnlinkAllDataSources();
  EXPECT_EQ(m_deleted, 4);
  EXPECT_EQ(DocDrawings(), 0u);
  EXPECT_TRUE(m_manager->GetSourceMap().empty());
  EXPECT_EQ(m_manager->m_unlinkNotices, 0);
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

// The document must be left untouched, and the failed check is recorded in the sink, where its
// full text is compared.
TEST_F(BaseDisplayTypeManagerTest, NullDrawingIsDroppedWithACheck) {
  m_manager->AddDrawingForSource(nullptr);
  EXPECT_TRUE(
      diag::AssertSink::Has("drawing && \"a link visitor hands over only drawings it made\""));
  EXPECT_EQ(DocDrawings(), 0u);
}

// Source 1 has a drawing that the context does not show. It must be missing from the result
// altogether and not appear with an empty list, which is why the size of the map is checked next
// to the returned count.
TEST_F(BaseDisplayTypeManagerTest, VisibleDrawingsLeaveOutSourcesShownNowhere) {
  OtherSource& a = Source(1);
  OtherSource& b = Source(2);
  m_manager->LinkDataSource(a);
  m_manager->LinkDataSource(b);
  ISourceDrawingMapper::DrawingMap all;
  EXPECT_EQ(m_manager->GetAllDrawings(all), 2u);
  EXPECT_EQ(all.size(), 2u);

  ShowingContext context;
  context.m_shown.insert(OnlyDrawing(2));
  ISourceDrawingMapper::DrawingMap visible;
  EXPECT_EQ(m_manager->GetAllVisibleDrawings(visible, context), 1u);
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible.begin()->first, 2);
}

// Writes the block once and reads it back three ways: by a manager of another type, by one of the
// same type, and from a document without the block. Only the second may reach the camera, so the
// mediator's read count shows how far each attempt got.
TEST_F(BaseDisplayTypeManagerTest, DispTypeOfAnotherPlotTypeIsRefused) {
  io::CBlock saved(L"WrapperDoc");
  EXPECT_TRUE(m_manager->WriteDisplayTypeBlock(saved));
  io::CBlock dispType(L"DispType");
  saved >> dispType;
  ASSERT_TRUE(saved.Found());
  int plotType = 0;
  // The flag `true` reads the field into plotType and `false` writes it; 0 is the result for a
  // field that was read. Starting from 0 makes sure the 1 comes from the block.
  EXPECT_EQ(io::DoDataExchange(dispType, true, L"PlotType", plotType), 0);
  EXPECT_EQ(plotType, 1);

  // A damaged file's block of another kind is said, not checked, and leaves the camera alone.
  MessageManager& messages = GetRecordingMessageManager();
  messages.Clear();
  int deleted = 0;
  // Plot type 6 on the same document, against the saved type 1. This manager has its own deletion
  // counter, so the fixture's count is not touched.
  TestManager other(TheDoc(), 6, deleted);
  EXPECT_FALSE(other.ReadDisplayTypeBlock(saved));
  EXPECT_EQ(other.m_mediator.m_cameraReads, 0);
  EXPECT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
  // The arguments are the field name, the type found in the block and the type the manager has.
  EXPECT_EQ(messages.GetLastMessage()->GetArgs(), (std::vector<AString>{L"PlotType", L"1", L"6"}));

  EXPECT_TRUE(m_manager->ReadDisplayTypeBlock(saved));
  EXPECT_EQ(m_manager->m_mediator.m_cameraReads, 1);

  // A document without a "DispType" block is no error: the read succeeds, skips the camera and
  // leaves the count at 1.
  io::CBlock none(L"WrapperDoc");
  EXPECT_TRUE(m_manager->ReadDisplayTypeBlock(none));
  EXPECT_EQ(m_manager->m_mediator.m_cameraReads, 1);
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

// A block whose type cannot be read is refused in the same way as one with the wrong type, before
// the camera is reached.
TEST_F(BaseDisplayTypeManagerTest, DispTypeWithoutPlotTypeIsRefused) {
  MessageManager& messages = GetRecordingMessageManager();
  io::CBlock without(L"DispType");
  io::CBlock notANumber(L"DispType");
  AString text(L"1");
  // Stored as text, not as a number. Its digits would match the manager's type 1, but the field
  // still does not count as a plot type.
  io::DoDataExchange(notANumber, false, L"PlotType", text);
  for (const io::CBlock& dispType : {without, notANumber}) {
    messages.Clear();
    io::CBlock saved(L"WrapperDoc");
    saved << dispType;
    EXPECT_FALSE(m_manager->ReadDisplayTypeBlock(saved));
    EXPECT_EQ(m_manager->m_mediator.m_cameraReads, 0);
    EXPECT_EQ(messages.GetMessageIDs(), std::vector<int>{45181});
    // With no readable type to show, the message carries "?" in its place, both for the missing
    // field and for the text.
    EXPECT_EQ(messages.GetLastMessage()->GetArgs(),
              (std::vector<AString>{L"PlotType", L"?", L"1"}));
  }
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

// The limit is tested from both sides with a legend of two curves: five characteristics are three
// more than the curves and change nothing, six are four more and transpose it.
TEST_F(BaseDisplayTypeManagerTest, LegendIsTransposedWithFourMoreCharacteristicsThanCurves) {
  // Fills the document's characteristics by building a saved block and reading it in, from the
  // inside out: parameters into the item, items into the manager block, that into the parent.
  // Reading replaces what was there, since the second call, with 6, gives 6 and not 11.
  auto addCharacteristics = [&](int count) {
    io::CBlock parent(L"PlotDisplayDataManager");
    io::CBlockPtr mgr(L"TraceCharacteristicsMgr");
    for (long id = 1; id <= count; ++id) {
      io::CBlock item(L"TraceCharacteristicsDataSource");
      io::DoDataExchange(item, false, L"ID", id);
      io::CBlockPtr params(L"Parameters");
      AString name = AString(L"c") + std::to_wstring(id), function(L"Mean");
      io::DoDataExchange(*params, false, L"Name", name);
      io::DoDataExchange(*params, false, L"FunctionName", function);
      item << params;
      *mgr << item;
    }
    parent << mgr;
    TheDoc().GetDisplayDataManager().GetTraceCharacteristicsMgrForEdit()->DoDataExchange(parent,
                                                                                         true);
  };
  const LegendStub legend(2);
  addCharacteristics(5);
  ASSERT_EQ(
      TheDoc().GetDisplayDataManager().GetTraceCharacteristicsMgr()->GetNumTraceCharacteristics(),
      5u);
  EXPECT_FALSE(m_manager->IsLegendTransposed(legend));
  addCharacteristics(6);
  ASSERT_EQ(
      TheDoc().GetDisplayDataManager().GetTraceCharacteristicsMgr()->GetNumTraceCharacteristics(),
      6u);
  EXPECT_TRUE(m_manager->IsLegendTransposed(legend));
}

// A null command is answered with true but reaches no drawing. Only drawing 1 is checked right
// after it, but the exact count of 1 at the end covers drawing 2 as well.
TEST_F(BaseDisplayTypeManagerTest, BroadcastOfNoCommandReachesNoDrawing) {
  OtherSource& a = Source(1);
  OtherSource& b = Source(2);
  m_manager->LinkDataSource(a);
  m_manager->LinkDataSource(b);
  EXPECT_TRUE(m_manager->BroadcastToDrawings(nullptr));
  EXPECT_EQ(OnlyDrawing(1)->m_updateCommands, 0);

  auto* command = reinterpret_cast<IVelmarCommand*>(&a);  // only passed on, never used
  EXPECT_TRUE(m_manager->BroadcastToDrawings(command));
  EXPECT_EQ(OnlyDrawing(1)->m_updateCommands, 1);
  EXPECT_EQ(OnlyDrawing(2)->m_updateCommands, 1);
}

// The sink is checked for emptiness between the two calls, so the recorded check can only come
// from the second one. That call must also leave the run count at 1.
TEST_F(BaseDisplayTypeManagerTest, StockSourcesAreCreatedOnce) {
  m_manager->CreateStockSources();
  EXPECT_EQ(m_manager->m_stockRuns, 1);
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
  m_manager->CreateStockSources();
  EXPECT_EQ(m_manager->m_stockRuns, 1);
  EXPECT_TRUE(diag::AssertSink::Has("!m_bStockSourcesCreated"));
}

TEST_F(BaseDisplayTypeManagerTest, WithoutCurveMapperQueriesAnswerNeutrally) {
  // Starts with an entry so that the test can tell a cleared vector from one that was never
  // touched.
  std::vector<long> codes{7};
  EXPECT_EQ(m_manager->GetCurveDefinitions(codes, 3), 0u);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(m_manager->CheckCurve(3), 5);
  EXPECT_EQ(m_manager->GetCurveDrawingID(3, 0), id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("the plot kind has no curve drawing mapper"));
}

// The view and the sub-view together form the key. Three requests for two different pairs lead to
// two creations, and the repeated one returns the same pointer.
TEST_F(BaseDisplayTypeManagerTest, SubViewControllerIsMadeOncePerViewAndSubView) {
  SamplePlotView view(TheDoc());
  view.ReadViewInfo(nullptr);
  IPlotSubViewRenderController* first = m_manager->GetOrCreateSubViewController(view, 4);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m_manager->GetOrCreateSubViewController(view, 4), first);
  IPlotSubViewRenderController* other = m_manager->GetOrCreateSubViewController(view, 5);
  EXPECT_NE(other, first);
  EXPECT_EQ(m_manager->m_controllersAsked, 2);

  // The result for one view is keyed by sub-view id; the result for one sub-view, further down, is
  // keyed by view id.
  std::map<long, IPlotSubViewRenderController*> ofView;
  m_manager->GetSubViewControllersOfView(ofView, view.GetViewID());
  EXPECT_EQ(ofView, (std::map<long, IPlotSubViewRenderController*>{{4, first}, {5, other}}));
  std::map<long, IPlotSubViewRenderController*> bySubView;
  m_manager->GetSubViewControllersBySubView(bySubView, 5);
  EXPECT_EQ(bySubView, (std::map<long, IPlotSubViewRenderController*>{{view.GetViewID(), other}}));
  std::list<IPlotSubViewRenderController*> list;
  m_manager->GetSubViewControllerList(list, 4);
  EXPECT_EQ(list, std::list<IPlotSubViewRenderController*>{first});
}

// Were the null kept, the second request would find it and never ask the kind again. The count of
// 2 shows that both requests reached the factory.
TEST_F(BaseDisplayTypeManagerTest, NullControllerIsNotStoredAndTheNextRequestTriesAgain) {
  SamplePlotView view(TheDoc());
  view.ReadViewInfo(nullptr);
  m_manager->m_makeControllers = false;
  EXPECT_EQ(m_manager->GetOrCreateSubViewController(view, 4), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has(
      "controller && \"the plot kind makes a controller for its sub-views\""));
  m_manager->m_makeControllers = true;
  EXPECT_NE(m_manager->GetOrCreateSubViewController(view, 4), nullptr);
  EXPECT_EQ(m_manager->m_controllersAsked, 2);
}

namespace {

// Three points each, to match the length of 3 that AddCurve passes.
const std::vector<double> kX{1, 2, 3};
const std::vector<double> kY{10, 20, 30};

// A document whose trace lookup finds the curve drawings of a trace by the trace name.
class TraceStateDoc : public PlotDoc {
 public:
  using PlotDoc::PlotDoc;
  // Walks all drawings of the document and skips those that are not curves. Matches are appended
  // to `out`, and the result is its full size, including whatever the caller had in it. The last
  // argument has no effect.
  int GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>& out, const AString& traceName,
                                  bool) override {
    DrawingMap all;
    GetAllDrawings(all);
    for (const auto& [id, drawings] : all)
      for (const IPlotDrawing* drawing : drawings)
        if (auto* curve = dynamic_cast<const ICurveDrawing*>(drawing))
          if (curve->GetCurveDataSource()->GetTraceName() == traceName) out.push_back(drawing);
    return static_cast<int>(out.size());
  }
};

// Plots of the sample kind (plot type 1), with real curve sources.
class SampleKindManagerTest : public PlotModuleTest {
 protected:
  // Adds a three-point curve and returns its source id, the key for CurveOf and the curve
  // manager's lookups. The trace id should be one the test has given to m_owner, because the label
  // starts with that trace's name.
  long AddCurve(IPlotWrapperV2& plot, long traceID, const AString& first, const AString& second) {
    return plot.AddTrace(first, L"y", second, 3, kX.begin(), kY.begin(), Units::knone,
                         static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false, traceID, 1, false,
                         nullptr);
  }
  // Null unless the source has exactly one drawing and it is a linked curve. The pointer stays
  // owned by the document's manager.
  const SampleLinkedCurveDrawing* CurveOf(const IPlotDoc& doc, long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    doc.GetDisplayTypeManager()->GetDrawings(sourceID, drawings);
    return drawings.size() == 1 ? dynamic_cast<const SampleLinkedCurveDrawing*>(drawings.front())
                                : nullptr;
  }
  // Installed after the process state is reset (which drops plot-kind overrides).
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
  }
  // The plots of these tests are locals of the test body and are already gone here, so the kind is
  // dropped only when no plot uses it.
  void TearDown() override {
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<ScopedSamplePlotKind> m_kind;
};

}  // namespace

// The label joins the trace name and the two name parts with " : ". For the first curve " A,B "
// becomes "A B", the empty part is left out and " d " is trimmed, which gives "A B : d". An
// unknown id gives an empty name.
TEST_F(SampleKindManagerTest, CurveLabelsJoinTraceNamePartsAndMatchIgnoringCase) {
  m_owner.AddTrace(7, L" A,B ");
  m_owner.AddTrace(8, L"C");
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(1);
  const long ab = AddCurve(*plot, 7, L"", L" d ");
  const long c = AddCurve(*plot, 8, L"x", L"y");
  const ICurveManager* curves = Doc(*plot).GetCurveManager();
  ASSERT_NE(curves, nullptr);

  EXPECT_EQ(curves->GetCurveName(ab), AString(L"A B : d"));
  EXPECT_EQ(curves->GetCurveName(c), AString(L"C : x : y"));
  EXPECT_EQ(curves->GetCurveName(999), AString());
  EXPECT_EQ(curves->GetCurveSourceIDByName(L"a b : D"), ab);
  // The trace name alone is not enough: a lookup has to match the whole label.
  EXPECT_EQ(curves->GetCurveSourceIDByName(L"A B"), id::invalidID);
  std::vector<long> ids;
  EXPECT_EQ(curves->GetAllCurveSourceIDs(ids), 2u);
  // The ids are expected in ascending order. Using min and max keeps the test independent of which
  // curve got the lower id.
  EXPECT_EQ(ids, (std::vector<long>{std::min(ab, c), std::max(ab, c)}));
  ASSERT_NE(curves->GetCurveSource(c), nullptr);
  EXPECT_EQ(curves->GetCurveSource(c)->GetID(), c);
}

TEST_F(SampleKindManagerTest, TraceStatesFollowTheOwnerAndEveryDrawingIsNotified) {
  m_owner.AddTrace(7, L"good");
  m_owner.AddTrace(8, L"bad").inError = true;
  // Built directly instead of through CreatePlot, so that the document has the trace lookup of
  // TraceStateDoc.
  auto doc = std::make_unique<TraceStateDoc>(&m_owner, &m_viewDefaults, &m_customizer);
  doc->SetPlotType(1);
  const long good = AddCurve(*doc, 7, L"", L"");
  const long bad = AddCurve(*doc, 8, L"", L"");
  auto* goodCurve = const_cast<SampleLinkedCurveDrawing*>(CurveOf(*doc, good));
  auto* badCurve = const_cast<SampleLinkedCurveDrawing*>(CurveOf(*doc, bad));
  ASSERT_TRUE(goodCurve && badCurve);
  // Both flags start out opposite to what the owner says, so the synchronization has to change
  // each one. A flag that was already right would prove nothing.
  goodCurve->SetTraceStateFlag(false);
  badCurve->SetTraceStateFlag(true);

  // The command is null here too, yet each curve gets its notification, unlike with
  // BroadcastToDrawings, which reaches no drawing without a command.
  EXPECT_TRUE(doc->GetDisplayTypeManager()->SynchronizeTraceStates(nullptr));
  EXPECT_TRUE(goodCurve->GetTraceStateFlag());
  EXPECT_FALSE(badCurve->GetTraceStateFlag());
  EXPECT_EQ(goodCurve->m_syncCommands, 1);
  EXPECT_EQ(badCurve->m_syncCommands, 1);
}

// Deleting the traces has to clear two places: the document's drawings for the source and the
// mediator's list of curves. The mediator count is checked before and after, going from 1 to 0, so
// the final 0 cannot come from a curve that was never registered.
TEST_F(SampleKindManagerTest, DeletedTracesTakeTheirDrawingsAlong) {
  m_owner.AddTrace(7, L"t");
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(1);
  const long a = AddCurve(*plot, 7, L"", L"");
  ASSERT_NE(CurveOf(Doc(*plot), a), nullptr);
  EXPECT_EQ(ScopedSamplePlotKind::LastManager()->GetSampleMediator().GetNumManagedCurves(), 1);
  plot->DeleteAllTraces(false);
  std::list<const IPlotDrawing*> drawings;
  EXPECT_EQ(Doc(*plot).GetDrawings(a, drawings), 0u);
  EXPECT_EQ(ScopedSamplePlotKind::LastManager()->GetSampleMediator().GetNumManagedCurves(), 0);
}
