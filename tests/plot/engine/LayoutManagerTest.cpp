// The view layout: margins, header row, docked legend area, default places of the floating
// overlays stored per view, and when a layout is computed again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LayoutViewContext.h"
#include "PlotTestFixture.h"
#include "datamodel/LegendDataSource.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "engine/BasicLayoutManager.h"
#include "engine/IDockable.h"
#include "engine/IDockedTableLayoutProvider.h"
#include "engine/PlotHeaderDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleDrawing.h"

namespace {

// RECT is a plain Windows struct without operator==, so the four sides are compared one by one.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

MATCHER_P4(IsRect, l, t, r, b, "") { return SameRect(arg, RECT{l, t, r, b}); }

// A legend whose table asks for a fixed width in pixels.
class FakeLegend : public SampleDrawing, public IDockedTableLayoutProvider, public IDockable {
 public:
  // The kind passed on marks the drawing as a legend, and the source supplies the curves and the
  // ID under which the render attribute is looked up.
  FakeLegend(long id, const LegendDataSource* source, IPlotDoc* doc)
      : SampleDrawing(id, source, doc, Kind::kLegend) {}

  // The sizes given out are pixels while the layout works in 10000 units. In the fixture's view of
  // 1000 pixels one pixel is 10 units, so a table 80 pixels wide becomes a docked area of 800. The
  // offered rectangle is kept for the tests to inspect.
  bool ComputeDockedLayout(DockedLayout& out, bool& needsMoreWidth, int& widthAsked, IDraw3DDevice*,
                           IPlotRefreshContext*, const RECT& candidate) override {
    m_candidate = candidate;
    out.tableRect = RECT{0, 0, m_widthPx, 100};
    out.numColumns = 1;
    out.headerHeight = m_headerPx;
    out.scrollBarSize = 12;
    out.needsHorzScrollBar = m_horzBar;
    needsMoreWidth = m_askPx > 0;
    widthAsked = m_askPx;
    // The output is filled in even when this is false, so the manager has to go by the result and
    // not by the table it finds there.
    return m_canLayOut;
  }
  // Its place is its own: the layout places it as it places every floating box and settles
  // nothing about it.
  bool MeasureFloating(FloatingMeasure&, IDraw3DDevice*, IPlotRefreshContext*) override {
    return false;
  }
  RECT GetDrawnFrame(const IPlotRefreshContext&) const override { return RECT{}; }
  // The dock mode lives here and in the legend's render attribute. A test that docks the legend
  // has to set both, as SetLegendDockMode does.
  int GetDockMode() const override { return m_dockMode; }

  int m_widthPx = 80;
  int m_askPx = 0;
  // A header row in pixels; when it is not zero it sets the height of the layout's header band.
  int m_headerPx = 0;
  bool m_horzBar = false;
  // False plays a table that cannot be laid out, after which the legend must not be docked.
  bool m_canLayOut = true;
  int m_dockMode = DM_NONE;
  RECT m_candidate{};
};

// Counts the layouts it computes and can ask for relayouts.
class CountingLayoutManager : public BasicLayoutManager {
 public:
  using BasicLayoutManager::BasicLayoutManager;
  // Counting here, in the step that does the work, tells a computed layout from a call to Layout
  // that found the old one still good.
  bool ComputeLayout(PlotLayoutData& record, IDraw3DDevice* device, const DrawingList& drawings,
                     bool withMargins) override {
    ++m_computed;
    return BasicLayoutManager::ComputeLayout(record, device, drawings, withMargins);
  }
  // Stands in for a plot kind that asks for a new layout whatever drawings have changed.
  bool NeedsRelayout(const DrawingList&) override { return m_needsRelayout; }
  int m_computed = 0;
  bool m_needsRelayout = false;
};

class LayoutManagerTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The test metrics are made current before any test measures text, such as the header height.
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    m_plot = CreatePlot(&m_owner);
    // 1000 by 1000 pixels for 10000 by 10000 units makes a pixel exactly 10 units, which keeps the
    // expected numbers whole.
    m_context =
        std::make_unique<LayoutViewContext>(900, TheDoc().GetAttributeManager(), 1000, 1000);
    m_manager = std::make_unique<CountingLayoutManager>(&TheDoc(), m_context.get());
    // One curve is needed because a legend without curves is not docked, whatever its dock mode
    // says.
    m_legendSource.AddCurve(5);
  }
  PlotDoc& TheDoc() { return Doc(*m_plot); }
  IDraw3DDevice* Device() { return m_context->GetScreenDevice(); }

  void SetLegendDockMode(int mode) {
    bool created = false;
    LegendRenderAttribute* lra = nullptr;
    // The attribute belongs to the source's ID, not to the drawing's. It is created when there is
    // none yet, so this also works on a fresh document.
    ASSERT_TRUE(
        TheDoc().GetDocAttribServer().GetAttribForEdit(created, &lra, m_legendSource.GetID()));
    lra->SetDockMode(mode);
    m_legend.m_dockMode = mode;
  }
  void LayOut(const IPlotDrawingLayoutManager::DrawingList& drawings) {
    // Layout returns false when the present layout is still good. A test that calls this twice
    // must therefore invalidate the manager in between, or this assertion fails.
    ASSERT_TRUE(m_manager->Layout(Device(), drawings));
    // Layout computes the places; this call stores them in the view's attributes, where Stored
    // reads them.
    m_manager->ApplyLayout(Device(), drawings);
  }
  const PlotLayoutData& Data() const { return m_manager->GetLayoutData(); }
  template <class T>
  const T* Stored(long id) const {
    // Stays null when the server has nothing under the ID. Tests pass the drawing's ID here, not
    // the source's.
    const T* attribute = nullptr;
    m_context->GetViewAttrServer()->GetAttrib(&attribute, id);
    return attribute;
  }

  // Members are destroyed in reverse order, so the manager, which holds plain pointers to the
  // document and the context, goes before both. The legend likewise goes before the source it
  // points to.
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<LayoutViewContext> m_context;
  std::unique_ptr<CountingLayoutManager> m_manager;
  LegendDataSource m_legendSource{4001};
  FakeLegend m_legend{41, &m_legendSource, nullptr};
};

TEST_F(LayoutManagerTest, PlotWithoutOverlaysKeepsMarginsAndAThirdAtTheTop) {
  LayOut({});
  // The margin is 75 on three sides. The top adds a third of it, 75 + 25 = 100, and the far edges
  // are 10000 - 75 = 9925.
  EXPECT_THAT(Data().m_workingRect, IsRect(75, 100, 9925, 9925));
  EXPECT_THAT(Data().m_plotRect, IsRect(0, 0, 10000, 10000));
  EXPECT_EQ(75, Data().m_margin);
  EXPECT_TRUE(m_manager->IsSynchronized());
}

TEST_F(LayoutManagerTest, HeaderRowTakesTheHeaderHeightAndIsStoredAsItsPlace) {
  PlotHeaderDataSource source(4100);
  PlotHeaderDrawing header(42, &source, &TheDoc());
  // The height is measured with the same device and context instead of being written down, so the
  // test does not depend on the font's size.
  const int height = header.GetHeaderHeight(Device(), m_context.get());
  // The default title font is the taller one; 1000 pixels span 10000 units.
  EXPECT_GT(height, 0);
  EXPECT_EQ(0, height % 10);
  LayOut({&header});
  // From the top: the margin of 75, the header itself, then a gap of 25, the same third of a
  // margin that a plot without a header gets.
  EXPECT_EQ(75 + height + 25, Data().m_workingRect.top);
  EXPECT_THAT(Data().m_headerRect, IsRect(75, 75, 9925, 75 + height));
  const BasicLayoutAttribute* place = Stored<BasicLayoutAttribute>(42);
  ASSERT_NE(nullptr, place);
  EXPECT_THAT(place->GetLayoutRect(), IsRect(75, 75, 9925, 75 + height));
}

TEST_F(LayoutManagerTest, DockedLegendWidthIsClampedToItsLimits) {
  struct Case {
    int mode;
    int widthPx;
    int expectedUnits;
  };
  // At 10 units a pixel, 80 pixels give 800. 30 pixels would give 300 and are raised to the least
  // width of 500; 700 would give 7000 and are cut to 5000, half the view.
  const Case cases[] = {
      {DM_RIGHT, 80, 800}, {DM_RIGHT, 30, 500}, {DM_RIGHT, 700, 5000}, {DM_LEFT, 80, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " width " << c.widthPx);
    SetLegendDockMode(c.mode);
    m_legend.m_widthPx = c.widthPx;
    // The manager does not see changes made directly to the fake or to the attribute, so without
    // this the second case would find the layout still valid and LayOut would fail.
    m_manager->Invalidate();
    LayOut({&m_legend});
    const int L = c.expectedUnits;
    if (c.mode == DM_RIGHT) {
      // The legend is offered the half of the view on its own side, before its width is known.
      EXPECT_THAT(m_legend.m_candidate, IsRect(5000, 0, 10000, 10000));
      EXPECT_THAT(Data().m_dockedLegendArea, IsRect(10000 - L, 0, 10000, 10000));
      // The plot gives up the legend's width and keeps its margin beside it: for 800 units the
      // right edge is 10000 - 800 - 75 = 9125.
      EXPECT_THAT(Data().m_workingRect, IsRect(75, 100, 10000 - L - 75, 9925));
    } else {
      EXPECT_THAT(m_legend.m_candidate, IsRect(0, 0, 5000, 10000));
      EXPECT_THAT(Data().m_dockedLegendArea, IsRect(0, 0, L, 10000));
      EXPECT_THAT(Data().m_workingRect, IsRect(L + 75, 100, 9925, 9925));
    }
    const DockableOverlayLayoutAttribute* place = Stored<DockableOverlayLayoutAttribute>(41);
    ASSERT_NE(nullptr, place);
    // The cast is needed because the server hands out const attributes and the lookup by dock mode
    // is not a const method.
    EXPECT_THAT(const_cast<DockableOverlayLayoutAttribute*>(place)
                    ->GetLayoutForDockMode(c.mode)
                    .m_boundingRect,
                IsRect(Data().m_dockedLegendArea.left, 0, Data().m_dockedLegendArea.right, 10000));
  }
}

TEST_F(LayoutManagerTest, WithoutMarginsBesideALeftDockThePlotAreaTouchesTheLegend) {
  SetLegendDockMode(DM_LEFT);
  // 30 pixels are 300 units, so the header band runs from 75 to 375.
  m_legend.m_headerPx = 30;
  m_manager->SetKeepMarginsBesideDockedLegend(false);
  LayOut({&m_legend});
  // Giving up the margin affects the side towards the legend; the far side still keeps its 75.
  EXPECT_EQ(Data().m_dockedLegendArea.right, Data().m_workingRect.left);
  EXPECT_EQ(9925, Data().m_workingRect.right);
  // The table's header row sets the header band; the header gives up the margin on the left.
  EXPECT_THAT(Data().m_headerRect, IsRect(800 + 75, 75, 9925, 375));
  // The band's foot at 375 plus the usual gap of 25.
  EXPECT_EQ(400, Data().m_workingRect.top);
}

TEST_F(LayoutManagerTest, LegendIsNotDockedWhenItCannotBe) {
  SetLegendDockMode(DM_RIGHT);
  // This source has no curve. The render attribute and the drawing below both ask for the right
  // side, so the missing curves are what keeps the legend from docking.
  LegendDataSource empty(4002);
  FakeLegend noCurves(43, &empty, nullptr);
  noCurves.m_dockMode = DM_RIGHT;
  {
    bool created = false;
    LegendRenderAttribute* lra = nullptr;
    TheDoc().GetDocAttribServer().GetAttribForEdit(created, &lra, empty.GetID());
    lra->SetDockMode(DM_RIGHT);
  }
  LayOut({&noCurves});
  EXPECT_THAT(Data().m_dockedLegendArea, IsRect(0, 0, 0, 0));
  EXPECT_EQ(9925, Data().m_workingRect.right);

  // Now the legend has a curve and its mode is still DM_RIGHT, but its table cannot be laid out.
  // No strip may stay reserved for it, so the plot keeps its full width.
  m_legend.m_canLayOut = false;
  m_manager->Invalidate();
  LayOut({&m_legend});
  EXPECT_THAT(Data().m_dockedLegendArea, IsRect(0, 0, 0, 0));
  EXPECT_EQ(9925, Data().m_workingRect.right);
}

TEST_F(LayoutManagerTest, LegendWithoutRenderAttributeIsReportedAndFloats) {
  // Without a document there is no render attribute to find. The manager records the assertion and
  // goes on as if the legend floated, so the layout itself succeeds.
  BasicLayoutManager manager(nullptr, m_context.get());
  m_legend.m_dockMode = DM_RIGHT;
  IPlotDrawingLayoutManager::DrawingList drawings{&m_legend};
  ASSERT_TRUE(manager.Layout(Device(), drawings));
  EXPECT_TRUE(diag::AssertSink::Has("pLRA"));
  EXPECT_THAT(manager.GetLayoutData().m_dockedLegendArea, IsRect(0, 0, 0, 0));
  EXPECT_EQ(9925, manager.GetLayoutData().m_workingRect.right);
}

TEST_F(LayoutManagerTest, FloatingOverlaysGetTheirDefaultPlaces) {
  // The drawings keep plain pointers to their sources, so the sources are declared first and
  // outlive them.
  std::vector<std::unique_ptr<NoteDataSource>> sources;
  std::vector<std::unique_ptr<SampleDrawing>> notes;
  for (long i = 0; i < 4; ++i) {
    sources.push_back(std::make_unique<NoteDataSource>(5000 + i));
    notes.push_back(std::make_unique<SampleDrawing>(50 + i, sources.back().get(), nullptr,
                                                    SampleDrawing::Kind::kNote));
  }
  sources[3]->SetDefaultPosition(1200, 3400);
  SampleDrawing marker(60, nullptr, nullptr, SampleDrawing::Kind::kMarkerLegend);
  SampleDrawing delta(61, nullptr, nullptr, SampleDrawing::Kind::kDeltaMarkerLegend);
  // The layout rectangle does not move the marker legend.
  m_manager->SetLayoutRect(RECT{1000, 1000, 9000, 9000});
  LayOut(
      {notes[0].get(), notes[1].get(), &m_legend, notes[2].get(), notes[3].get(), &marker, &delta});

  // Four notes: offsets of a quarter; the one with a default position goes there.
  const int offsets[] = {0, 2500, 5000};
  for (int i = 0; i < 3; ++i) {
    const OverlayLayoutAttribute* note = Stored<OverlayLayoutAttribute>(50 + i);
    ASSERT_NE(nullptr, note) << i;
    const int k = offsets[i];
    EXPECT_THAT(note->m_boundingRect, IsRect(k, k, 5000 + k, 2500 + k)) << i;
    // Neither flag is set on a default place. The flags mark a size or position that a later
    // layout has to respect.
    EXPECT_FALSE(note->m_modifySize || note->m_modifyPosition);
  }
  // A note's own position replaces the offset but not the default size of 5000 by 2500: 1200 +
  // 5000 = 6200 and 3400 + 2500 = 5900.
  EXPECT_THAT(Stored<OverlayLayoutAttribute>(53)->m_boundingRect, IsRect(1200, 3400, 6200, 5900));
  EXPECT_THAT(Stored<OverlayLayoutAttribute>(60)->m_boundingRect, IsRect(75, 75, 4075, 4075));
  // Working rect (1075, 1100, 8925, 8925).
  EXPECT_THAT(Stored<OverlayLayoutAttribute>(61)->m_boundingRect,
              IsRect(1075 + 75, 8925 - 4000 - 75, 1075 + 4000 + 75, 8925 - 75));
  // In numbers the legend runs from 8925 - 5000 - 75 = 3850 to 8850 across and from 1175 to 8675
  // down.
  auto* legend =
      const_cast<DockableOverlayLayoutAttribute*>(Stored<DockableOverlayLayoutAttribute>(41));
  ASSERT_NE(nullptr, legend);
  // At most 5000 wide (right edge kept) and 7500 high, then moved by (-75, +75).
  EXPECT_THAT(legend->GetLayoutForDockMode(DM_NONE).m_boundingRect,
              IsRect(8925 - 5000 - 75, 1100 + 75, 8925 - 75, 1100 + 7500 + 75));
}

// A kind whose labelled frame leaves an area for the floating boxes.
class FramedLayoutManager : public CountingLayoutManager {
 public:
  using CountingLayoutManager::CountingLayoutManager;
  // Returning true tells the layout to place the floating boxes inside this area instead of in the
  // working rectangle.
  bool GetFloatingBoxArea(RECT& area) const override {
    area = m_area;
    return true;
  }
  RECT m_area{};
};

TEST_F(LayoutManagerTest, FloatingBoxesTakeTheirDefaultPlacesInsideTheKindsFrame) {
  SampleDrawing marker(60, nullptr, nullptr, SampleDrawing::Kind::kMarkerLegend);
  SampleDrawing delta(61, nullptr, nullptr, SampleDrawing::Kind::kDeltaMarkerLegend);
  SampleDrawing kept(62, nullptr, nullptr, SampleDrawing::Kind::kMarkerLegend);
  struct Case {
    const char* what;
    RECT area;
    RECT marker, delta, legend;
  };
  // In the roomy area the marker boxes keep their 4000 by 4000, and the legend keeps its width of
  // 5000 but is cut in height to 7925 - 1275 = 6650. The small area leaves 1850 by 850 inside its
  // offsets, so the three boxes end up with the same rectangle.
  const Case cases[] = {
      // Top left, bottom left, top right, each 75 inside; the legend's foot stays inside too.
      {"roomy",
       {1500, 1200, 8500, 8000},
       {1575, 1275, 5575, 5275},
       {1575, 3925, 5575, 7925},
       {3425, 1275, 8425, 7925}},
      // Cut to the area.
      {"small",
       {2000, 2000, 4000, 3000},
       {2075, 2075, 3925, 2925},
       {2075, 2075, 3925, 2925},
       {2075, 2075, 3925, 2925}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager for each case starts without a layout. The default places stored by the first
    // case stay in the view but carry no flags, so the second case may compute them afresh.
    FramedLayoutManager manager(&TheDoc(), m_context.get());
    manager.m_area = c.area;
    // A place given by the user (or a saved file) is kept.
    auto given = std::make_unique<OverlayLayoutAttribute>();
    given->SetLayout(RECT{300, 300, 900, 900}, true, true);
    // The server takes over the attribute, hence release(). Both flags are set, so box 62 has to
    // stay where it is although its place lies outside the area.
    m_context->GetViewAttrServer()->SetAttrib(given.release(), 62);
    const IPlotDrawingLayoutManager::DrawingList drawings{&marker, &delta, &kept, &m_legend};
    ASSERT_TRUE(manager.Layout(Device(), drawings));
    manager.ApplyLayout(Device(), drawings);
    const RECT& m = c.marker;
    const RECT& d = c.delta;
    const RECT& l = c.legend;
    EXPECT_THAT(Stored<OverlayLayoutAttribute>(60)->m_boundingRect,
                IsRect(m.left, m.top, m.right, m.bottom));
    EXPECT_THAT(Stored<OverlayLayoutAttribute>(61)->m_boundingRect,
                IsRect(d.left, d.top, d.right, d.bottom));
    auto* legend =
        const_cast<DockableOverlayLayoutAttribute*>(Stored<DockableOverlayLayoutAttribute>(41));
    ASSERT_NE(nullptr, legend);
    EXPECT_THAT(legend->GetLayoutForDockMode(DM_NONE).m_boundingRect,
                IsRect(l.left, l.top, l.right, l.bottom));
    EXPECT_THAT(Stored<OverlayLayoutAttribute>(62)->m_boundingRect, IsRect(300, 300, 900, 900));
  }
}

TEST_F(LayoutManagerTest, FloatingBoxesInTheKindsFrameLeaveRoomForTheirShadows) {
  // In a small view the shadow (6 pixels right and down) reaches further than the offset from
  // the frame's edges: the boxes leave it room inside the frame; the left and top keep the
  // offset.
  SampleDrawing delta(61, nullptr, nullptr, SampleDrawing::Kind::kDeltaMarkerLegend);
  // This manager holds a plain pointer to the context that the loop is about to replace, so it has
  // to go first.
  m_manager.reset();
  // At 320 pixels one pixel is 31.25 units and the shadow needs 6 * 31.25 = 187.5, more than the
  // offset of 75. At 160 pixels it needs 375.
  for (const int side : {320, 160}) {
    SCOPED_TRACE(side);
    m_context =
        std::make_unique<LayoutViewContext>(900, TheDoc().GetAttributeManager(), side, side);
    FramedLayoutManager manager(&TheDoc(), m_context.get());
    manager.m_area = RECT{1500, 1200, 8500, 8000};
    const IPlotDrawingLayoutManager::DrawingList drawings{&delta, &m_legend};
    ASSERT_TRUE(manager.Layout(Device(), drawings));
    manager.ApplyLayout(Device(), drawings);
    auto* legend =
        const_cast<DockableOverlayLayoutAttribute*>(Stored<DockableOverlayLayoutAttribute>(41));
    ASSERT_NE(nullptr, legend);
    const RECT box = legend->GetLayoutForDockMode(DM_NONE).m_boundingRect;
    const RECT foot = Stored<OverlayLayoutAttribute>(61)->m_boundingRect;
    const auto pixels = [&](long logical) {
      int p = static_cast<int>(logical);
      // The conversion overwrites its argument, hence the copy. The view is square, so the
      // horizontal conversion also serves for the bottom edges.
      m_context->LogicalToScreenX(Device(), p);
      return p;
    };
    // Compared in pixels, since the shadow is a number of pixels and edges are rounded to whole
    // ones when converted.
    EXPECT_LE(pixels(box.right) + 6, pixels(8500)) << box.right;
    EXPECT_LE(pixels(foot.bottom) + 6, pixels(8000)) << foot.bottom;
    EXPECT_EQ(box.top, 1200 + 75);
    EXPECT_EQ(foot.left, 1500 + 75);
  }
}

TEST_F(LayoutManagerTest, ThreeNotesSpreadByAThird) {
  std::vector<std::unique_ptr<NoteDataSource>> sources;
  std::vector<std::unique_ptr<SampleDrawing>> notes;
  IPlotDrawingLayoutManager::DrawingList drawings;
  for (long i = 0; i < 3; ++i) {
    sources.push_back(std::make_unique<NoteDataSource>(5000 + i));
    notes.push_back(std::make_unique<SampleDrawing>(50 + i, sources.back().get(), nullptr,
                                                    SampleDrawing::Kind::kNote));
    drawings.push_back(notes.back().get());
  }
  LayOut(drawings);
  // 10000 / 3 is 3333 in whole units. The last note reaches 6666 + 5000 = 11666, past the right
  // edge: default note places are not cut to the view.
  const int offsets[] = {0, 3333, 6666};
  for (int i = 0; i < 3; ++i)
    EXPECT_THAT(Stored<OverlayLayoutAttribute>(50 + i)->m_boundingRect,
                IsRect(offsets[i], offsets[i], 5000 + offsets[i], 2500 + offsets[i]));
}

TEST_F(LayoutManagerTest, StoredOverlayPlaceIsCombinedAndKeepsItsFlags) {
  NoteDataSource source(5000);
  SampleDrawing note(50, &source, nullptr, SampleDrawing::Kind::kNote);
  NoteDataSource fixedSource(5001);
  SampleDrawing fixed(51, &fixedSource, nullptr, SampleDrawing::Kind::kNote);
  auto sized = std::make_unique<OverlayLayoutAttribute>();
  // Size kept, position not: of this rectangle just the 1000 by 500 survives, and the default
  // place supplies the corner.
  sized->SetLayout(RECT{100, 200, 1100, 700}, true, false);
  m_context->GetViewAttrServer()->SetAttrib(sized.release(), 50);
  auto kept = std::make_unique<OverlayLayoutAttribute>();
  kept->SetLayout(RECT{300, 300, 900, 900}, true, true);
  m_context->GetViewAttrServer()->SetAttrib(kept.release(), 51);

  LayOut({&note, &fixed});
  // A kept size goes to the default place's top left.
  const OverlayLayoutAttribute* combined = Stored<OverlayLayoutAttribute>(50);
  // The first of two notes has offset 0, so the kept size starts at the origin. The flags stay as
  // they were, so the next layout will treat the note the same way.
  EXPECT_THAT(combined->m_boundingRect, IsRect(0, 0, 1000, 500));
  EXPECT_TRUE(combined->m_modifySize);
  EXPECT_FALSE(combined->m_modifyPosition);
  // Size and position both kept: the stored place stays as it is.
  const OverlayLayoutAttribute* untouched = Stored<OverlayLayoutAttribute>(51);
  EXPECT_THAT(untouched->m_boundingRect, IsRect(300, 300, 900, 900));
  EXPECT_TRUE(untouched->m_modifySize && untouched->m_modifyPosition);
}

TEST_F(LayoutManagerTest, LayoutIsComputedOnceUntilSomethingThatMattersChanges) {
  LayOut({});
  // Nothing has changed since the first layout, so the call reports false and the count stays at
  // 1.
  EXPECT_FALSE(m_manager->Layout(Device(), {}));
  EXPECT_EQ(1, m_manager->m_computed);

  PlotHeaderDataSource headerSource(4100);
  PlotHeaderDrawing header(42, &headerSource, &TheDoc());
  SampleDrawing plain(70, nullptr, nullptr, SampleDrawing::Kind::kOther);
  FakeLegend floating(44, &m_legendSource, nullptr);
  FakeLegend docked(45, &m_legendSource, nullptr);
  docked.m_dockMode = DM_RIGHT;
  struct Case {
    const char* what;
    IPlotDrawingLayoutManager::DrawingList changed;
    bool needsRelayout;
    bool invalidates;
  };
  // A header or a docked legend takes space from the plot, so a change to one makes the layout
  // stale, even beside a drawing that does not matter. A floating legend takes none. In the last
  // row the kind's own answer decides.
  const Case cases[] = {
      {"plain drawing", {&plain}, false, false},  {"floating legend", {&floating}, false, false},
      {"header", {&plain, &header}, false, true}, {"docked legend", {&docked}, false, true},
      {"kind asks", {&plain}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_manager->m_needsRelayout = c.needsRelayout;
    m_manager->OnDrawingsChanged(c.changed);
    EXPECT_EQ(!c.invalidates, m_manager->IsSynchronized());
    // Brings the manager up to date again so that the next case starts synchronized. The result is
    // not checked because it differs between the cases.
    m_manager->Layout(Device(), {});
  }
  const int computed = m_manager->m_computed;
  // Both setters are given the values already in force, which must not cost a new layout; the
  // narrower rectangle below must.
  m_manager->SetLayoutRect(RECT{0, 0, 10000, 10000});
  m_manager->SetKeepMarginsBesideDockedLegend(true);
  EXPECT_TRUE(m_manager->IsSynchronized());
  m_manager->SetLayoutRect(RECT{0, 0, 5000, 10000});
  EXPECT_FALSE(m_manager->IsSynchronized());
  EXPECT_TRUE(m_manager->Layout(Device(), {}));
  EXPECT_EQ(computed + 1, m_manager->m_computed);
  // The margin is taken from the layout rectangle, not from the whole view: 5000 - 75.
  EXPECT_EQ(4925, Data().m_workingRect.right);
}

TEST_F(LayoutManagerTest, OtherDrawingsAreLaidOutInThePlotArea) {
  struct Kind : BasicLayoutManager {
    using BasicLayoutManager::BasicLayoutManager;
    // Records what the layout hands to a kind for its own drawings. The list is copied because the
    // test reads it after Layout has returned.
    bool LayoutOtherDrawings(IDraw3DDevice*, const DrawingList& drawings, int l, int t, int r,
                             int b, IPlotRefreshContext*) override {
      others = drawings;
      area = RECT{l, t, r, b};
      return true;
    }
    DrawingList others;
    RECT area{};
  } manager(&TheDoc(), m_context.get());
  NoteDataSource noteSource(5000);
  SampleDrawing note(50, &noteSource, nullptr, SampleDrawing::Kind::kNote);
  SampleDrawing axis(71, nullptr, nullptr, SampleDrawing::Kind::kOther);
  SampleDrawing grid(72, nullptr, nullptr, SampleDrawing::Kind::kOther);
  ASSERT_TRUE(manager.Layout(Device(), {&grid, &note, &m_legend, &axis}));
  // The note and the legend are placed by the manager itself and so are left out; the remaining
  // drawings keep their order.
  EXPECT_EQ((IPlotDrawingLayoutManager::DrawingList{&grid, &axis}), manager.others);
  // The legend floats here, so the area handed on is the same working rectangle as in a plot
  // without overlays.
  EXPECT_THAT(manager.area, IsRect(75, 100, 9925, 9925));
}

}  // namespace
