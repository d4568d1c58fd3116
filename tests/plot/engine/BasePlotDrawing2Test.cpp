// Drawings that lay themselves out once per screen view: layouts and probe records per view,
// printing from the screen layout, probing, and laying out again after a rebuild.
#include <gtest/gtest.h>

#include <memory>

#include "LayoutViewContext.h"
#include "PlotTestFixture.h"
#include "engine/BasePlotDrawing2.h"
#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotDoc.h"
#include "probes/IPlotProbeHitVisitor.h"
#include "probes/ProbeHeaderHit.h"

namespace {

// A box whose width the drawing measures; one pixel of slack per layout so that a layout
// computed again differs from the kept one.
struct BoxLayout {
  // The argument is ignored; a reset box has width 0, which is what a draw without a usable layout
  // shows.
  void Reset(double) { width = 0; }
  // The cast cuts off the fraction: 41 scaled by 3.0 gives 123, scaled by 1.5 it gives 61.
  void Scale(double factor) { width = static_cast<int>(width * factor); }
  int width = 0;
};

// Supplies the hooks that BasePlotDrawing2 calls and records what they were given. The base class
// decides when to compute, keep, scale or reuse a layout, and the tests read those decisions from
// the counters and widths below.
class BoxDrawing : public BasePlotDrawing2<BoxLayout> {
 public:
  using BasePlotDrawing2::BasePlotDrawing2;

  // Pixel projection, so that probes find device pixels.
  std::unique_ptr<IVelContext> CreateDrawContext(IDraw3DDevice* device,
                                                 IPlotRefreshContext*) override {
    return std::make_unique<PlotSubViewContext>(device, nullptr);
  }
  // Adding the view id makes the result differ between views even for the same m_width: 40 gives
  // 41 in view 1 and 42 in view 2.
  bool ComputeLayout(IDraw3DDevice*, IPlotRefreshContext* context, BoxLayout& layout) override {
    // Counted before the failure exit, so refused attempts count as well.
    ++m_computed;
    // Must be read before the width is overwritten, as it shows which layout the base class passed
    // in as the starting point.
    m_previousWidth = layout.width;
    if (!m_canLayOut) return false;
    layout.width = m_width + static_cast<int>(context->GetViewID());
    return true;
  }
  void ApplyLayout(const BoxLayout& layout, Plot2DProbe* probe) override {
    // Bottom-up device pixels of a 100 x 100 view.
    probe->AddRectReturnID(0, CRect(0, 100, layout.width, 80));
  }
  std::unique_ptr<IPlotProbeHit> MakeProbeHit(int, int, IDraw3DDevice*, const std::list<ProbeInfo>&,
                                              IPlotRefreshContext*) override {
    // Shows whether the base class asked for a hit at all, which a null probe result alone would
    // not tell.
    ++m_hitsMade;
    return std::make_unique<ProbeHeaderHit>(this);
  }
  // Returns false where the overlay hook returns true, so a test can see that the hook's own
  // result is passed on by Draw.
  bool DrawWithLayout(IDraw3DDevice*, const BoxLayout& layout, IPlotRefreshContext*,
                      bool) override {
    m_drawnWidth = layout.width;
    return false;
  }
  bool DrawOverlayWithLayout(IDraw3DDevice*, const BoxLayout& layout,
                             IPlotRefreshContext*) override {
    m_drawnWidth = layout.width;
    return true;
  }
  bool HasPlaceInView(IPlotRefreshContext*) const override { return m_hasPlace; }
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetName() const override { return L"box"; }
  AString GetTypeName() const override { return L"box"; }
  bool HasLegendFlag() const override { return false; }
  const IPlotDataSource* GetDataSource() const override { return nullptr; }
  int GetDrawingCategory() const override { return kNotesCategory; }
  void Accept(IPlotDrawingVisitor& visitor) const override { visitor.VisitNoteDrawing(*this); }

  int m_width = 40;
  bool m_canLayOut = true;
  bool m_hasPlace = true;
  int m_computed = 0;
  // Here and in m_drawnWidth, -1 means that the hook never ran, since 0 is a real width, that of
  // the empty layout.
  int m_previousWidth = -1;
  int m_hitsMade = 0;
  int m_drawnWidth = -1;
};

class BasePlotDrawing2Test : public PlotModuleTest {
 protected:
  // The base fixture is set up first, then the plot, because the views and the box take their
  // attribute manager and document from it.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    m_view1 = std::make_unique<LayoutViewContext>(1, Doc(*m_plot).GetAttributeManager(), 100, 100);
    m_view2 = std::make_unique<LayoutViewContext>(2, Doc(*m_plot).GetAttributeManager(), 100, 100);
    m_box = std::make_unique<BoxDrawing>(7, &Doc(*m_plot), nullptr);
  }
  CScreen3DDevice* Screen(LayoutViewContext& view) { return view.GetScreenDevice(); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<LayoutViewContext> m_view1;
  std::unique_ptr<LayoutViewContext> m_view2;
  std::unique_ptr<BoxDrawing> m_box;
};

TEST_F(BasePlotDrawing2Test, ViewsKeepTheirOwnLayoutsAndProbeRecords) {
  m_box->m_width = 40;
  ASSERT_TRUE(m_box->LayoutForScreen(Screen(*m_view1), m_view1.get()));
  m_box->m_width = 10;
  ASSERT_TRUE(m_box->LayoutForScreen(Screen(*m_view2), m_view2.get()));
  // 40 plus view id 1 gives 41, and 10 plus view id 2 gives 12. The second layout has not replaced
  // the first.
  EXPECT_EQ(41, m_box->GetScreenLayout(1)->width);
  EXPECT_EQ(12, m_box->GetScreenLayout(2)->width);
  // The box of view 1 reaches x = 41, that of view 2 only x = 12 (client y 10 is inside both).
  EXPECT_NE(nullptr, m_box->ProbeForScreen(30, 10, Screen(*m_view1), *m_view1));
  // x = 30 lies inside the 41 wide box but outside the 12 wide one, so this probe must use the
  // record of view 2.
  EXPECT_EQ(nullptr, m_box->ProbeForScreen(30, 10, Screen(*m_view2), *m_view2));
  EXPECT_NE(nullptr, m_box->ProbeForScreen(5, 10, Screen(*m_view2), *m_view2));
  // A layout starts from the view's previous one.
  m_box->LayoutForScreen(Screen(*m_view1), m_view1.get());
  // m_width is 10 by now and view 2 was computed last with 12, so 41 can only be the layout kept
  // for view 1.
  EXPECT_EQ(41, m_box->m_previousWidth);
}

TEST_F(BasePlotDrawing2Test, ProbeWhereNothingLiesBuildsNoHit) {
  m_box->LayoutForScreen(Screen(*m_view1), m_view1.get());
  // The box covers the top 20 rows up to x = 41, so (90, 90) misses it in both directions.
  EXPECT_EQ(nullptr, m_box->ProbeForScreen(90, 90, Screen(*m_view1), *m_view1));
  // A view never laid out has no geometry at all.
  EXPECT_EQ(nullptr, m_box->ProbeForScreen(5, 10, Screen(*m_view2), *m_view2));
  // Both misses returned before MakeProbeHit was called.
  EXPECT_EQ(0, m_box->m_hitsMade);
  EXPECT_NE(nullptr, m_box->ProbeForScreen(5, 10, Screen(*m_view1), *m_view1));
  EXPECT_EQ(1, m_box->m_hitsMade);
}

TEST_F(BasePlotDrawing2Test, PrintingScalesTheScreenLayoutWithoutLayingOutAgain) {
  m_box->LayoutForScreen(Screen(*m_view1), m_view1.get());
  vgl_RecordDrawFun recorder;
  // The last argument is the scale between the screen layout and the printer.
  CDrawFun3DDevice printer(&recorder, IDraw3DDevice::kPrinterDevice, 400, 400, 3.0);
  EXPECT_TRUE(m_box->DrawOverlay(&printer, m_view1.get()));
  // The kept width 41 times 3 gives 123. The count of 1 below is the screen layout, so printing
  // computed none of its own.
  EXPECT_EQ(123, m_box->m_drawnWidth);
  EXPECT_EQ(1, m_box->m_computed);
  // The kept screen layout is not changed by the scaling.
  EXPECT_FALSE(m_box->Draw(Screen(*m_view1), m_view1.get(), true));
  EXPECT_EQ(41, m_box->m_drawnWidth);
}

TEST_F(BasePlotDrawing2Test, DrawLaysOutFirstWhenTheViewHasNoLayout) {
  // No LayoutForScreen call comes first, so the draw has to make the layout itself. The second
  // draw below finds it kept and leaves the count at 1.
  m_box->DrawOverlay(Screen(*m_view1), m_view1.get());
  EXPECT_EQ(1, m_box->m_computed);
  EXPECT_EQ(41, m_box->m_drawnWidth);
  m_box->DrawOverlay(Screen(*m_view1), m_view1.get());
  EXPECT_EQ(1, m_box->m_computed);
  // The rebuild drops the kept layout at once, but a new one is computed only by the next draw,
  // which then picks up the changed width: 50 + 1 = 51.
  m_box->SetNeedsRebuild();
  EXPECT_EQ(nullptr, m_box->GetScreenLayout(1));
  m_box->m_width = 50;
  m_box->DrawOverlay(Screen(*m_view1), m_view1.get());
  EXPECT_EQ(2, m_box->m_computed);
  EXPECT_EQ(51, m_box->m_drawnWidth);
  // Without a context nothing is drawn.
  EXPECT_TRUE(m_box->DrawOverlay(Screen(*m_view1), nullptr));
  EXPECT_EQ(2, m_box->m_computed);
}

TEST_F(BasePlotDrawing2Test, FailuresKeepThePreviousLayoutAndReport) {
  m_box->LayoutForScreen(Screen(*m_view1), m_view1.get());
  m_box->m_width = 99;
  m_box->m_canLayOut = false;
  // A successful layout would have given 99 + 1 = 100. The refused one leaves both the width of 41
  // and the probe record of the view in place.
  EXPECT_FALSE(m_box->LayoutForScreen(Screen(*m_view1), m_view1.get()));
  ASSERT_NE(nullptr, m_box->GetScreenLayout(1));
  EXPECT_EQ(41, m_box->GetScreenLayout(1)->width);
  EXPECT_NE(nullptr, m_box->ProbeForScreen(5, 10, Screen(*m_view1), *m_view1));

  vgl_RecordDrawFun recorder;
  CDrawFun3DDevice printer(&recorder, IDraw3DDevice::kPrinterDevice, 400, 400, 2.0);
  // Only a screen device may fill the kept layouts; a printer is refused and reported.
  EXPECT_FALSE(m_box->LayoutForScreen(&printer, m_view1.get()));
  EXPECT_TRUE(diag::AssertSink::Has("dev.GetDeviceType() == IDraw3DDevice::kScreenDevice"));

  // A draw on a view that cannot be laid out draws the empty layout.
  EXPECT_TRUE(m_box->DrawOverlay(Screen(*m_view2), m_view2.get()));
  EXPECT_EQ(0, m_box->m_drawnWidth);
  EXPECT_TRUE(diag::AssertSink::Has("bOk"));
  EXPECT_TRUE(diag::AssertSink::Has("ltIter != m_screenDrLayout.end()"));
  // A missing device is reported too, and the call still returns true.
  EXPECT_TRUE(m_box->DrawOverlay(nullptr, m_view1.get()));
  EXPECT_TRUE(diag::AssertSink::Has("A drawing's layout is asked for a device"));
}

TEST_F(BasePlotDrawing2Test, ADrawingTheViewGaveNoPlaceIsNotDrawnThereAndNoFault) {
  m_box->m_hasPlace = false;
  // The count is taken first because the test is about no new report being added, whatever the
  // sink already holds.
  const std::size_t checks = diag::AssertSink::Count();
  EXPECT_TRUE(m_box->DrawOverlay(Screen(*m_view1), m_view1.get()));
  // The box's own draw hook returns false, so true here means that the base class returned without
  // calling it. The drawn width of -1 confirms this for both calls.
  EXPECT_TRUE(m_box->Draw(Screen(*m_view1), m_view1.get(), true));
  EXPECT_EQ(-1, m_box->m_drawnWidth);
  EXPECT_EQ(0, m_box->m_computed);
  EXPECT_EQ(checks, diag::AssertSink::Count());
  // Given a place, it lays itself out and draws.
  m_box->m_hasPlace = true;
  EXPECT_TRUE(m_box->DrawOverlay(Screen(*m_view1), m_view1.get()));
  EXPECT_EQ(41, m_box->m_drawnWidth);
}

TEST_F(BasePlotDrawing2Test, HeaderHitHasNoTooltipAndClonesAndVisitsAsAHeader) {
  // Counts a visit of another hit type in other and keeps the drawing only for a header hit, so a
  // wrong dispatch shows up in either field.
  struct Visitor : IPlotProbeHitVisitor {
    void Visit(BaseProbeReflectionHit&) override { ++other; }
    void Visit(BaseProbeDraggableHit&) override { ++other; }
    void Visit(CProbeTableScrollBarHit&) override { ++other; }
    void Visit(CProbeMarkerHit&) override { ++other; }
    void Visit(CProbeCellHit&) override { ++other; }
    void Visit(CProbeColumnHeaderHit&) override { ++other; }
    void Visit(CProbeGridLineHit&) override { ++other; }
    void Visit(CProbeLegendMarkerHit&) override { ++other; }
    void Visit(ProbeLegendCurveHit&) override { ++other; }
    void Visit(ProbeRepositionHit&) override { ++other; }
    void Visit(ProbeDrawingHit&) override { ++other; }
    void Visit(ProbeResizeHit&) override { ++other; }
    void Visit(ProbeVertexHit&) override { ++other; }
    void Visit(ProbeHeaderHit& hit) override { header = hit.GetHeaderDrawing(); }
    void Visit(ProbeXMarkerHit&) override { ++other; }
    void Visit(ProbeCurveHit&) override { ++other; }
    void VisitOther(IPlotProbeHit&) override { ++other; }
    IPlotDrawing* header = nullptr;
    int other = 0;
  } visitor;
  ProbeHeaderHit hit(m_box.get());
  // The old line shows that GetTooltip empties the list even though it returns false.
  std::vector<AString> lines{L"stale"};
  EXPECT_FALSE(hit.GetTooltip(lines));
  EXPECT_TRUE(lines.empty());
  // The clone is visited instead of the original, which checks its type and that it still refers
  // to the same drawing.
  std::unique_ptr<IPlotProbeHit> copy = hit.Clone();
  copy->Accept(visitor);
  EXPECT_EQ(m_box.get(), visitor.header);
  EXPECT_EQ(0, visitor.other);
}

}  // namespace
