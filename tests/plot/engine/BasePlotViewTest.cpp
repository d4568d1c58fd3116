// The plot view's base: coordinate mapping, its saved block, initial update, input routing,
// provider lists, probing and snapping, and the removal of drawings while lists are stale.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "TableTestSupport.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxscene/view/View3DCommands.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "win32/WinMessages.h"

namespace {

// SetUp uses this number twice, to set up the sample kind and to ask InitPlot for a plot of it,
// and the two must agree.
constexpr int kSampleType = 1;

// A device of a fixed pixel size; (-1, -1) is a device without one.
class SizedDevice : public IDraw3DDevice {
 public:
  SizedDevice(long w, long h) : m_w(w), m_h(h) {}
  vgl_DrawFun* GetDrawFun() const override { return nullptr; }
  int GetDeviceType() const override { return kScreenDevice; }
  double GetScaleFactor() const override { return 1.0; }
  bool GetDeviceSize(long& w, long& h) const override {
    w = m_w;
    h = m_h;
    // Only the width decides whether there is a size, and the extents are written either way. A
    // device of 100 by 0 therefore reports success with a zero height, which the rectangle mapping
    // has to cope with.
    return m_w != -1;
  }

 private:
  long m_w, m_h;
};

// The document with its coordinate-bar and note calls recorded (the bar itself comes later).
class ViewDoc : public PlotDoc {
 public:
  using PlotDoc::PlotDoc;
  void SetValueToCoordinateBar(const std::vector<Value>& values, long sourceID,
                               const IPlotCoordinate*) override {
    // Values and source are pushed together, so the same index in both lists belongs to one call.
    m_barValues.push_back(values);
    m_barSources.push_back(sourceID);
  }
  void SetScreenXYToCoordinateBar(int, int, const IPlotRefreshContext&,
                                  const IPlotCoordinate*) override {
    ++m_barMoves;
  }
  void AddNote(CPoint point) override { m_notes.push_back(point); }

  std::vector<std::vector<Value>> m_barValues;
  std::vector<long> m_barSources;
  int m_barMoves = 0;
  std::vector<CPoint> m_notes;
};

// A drawing that probes and snaps: it answers a record of its kind, and counts what it is asked.
class EngineDrawing : public SampleDrawing, public IProbeHitProvider, public IPlotSnapEngine {
 public:
  EngineDrawing(long id, IPlotDoc* doc, int snapKind, const ICurveDrawing* curve = nullptr)
      : SampleDrawing(id, nullptr, doc, Kind::kOther), m_snapKind(snapKind), m_curve(curve) {}
  // Clearing m_offers withdraws the drawing as provider and engine without telling the view. Lists
  // built earlier keep it until they are rebuilt, which is how a test can see whether a rebuild
  // took place.
  IProbeHitProvider* GetProbeHitProvider() override { return m_offers ? this : nullptr; }
  IPlotSnapEngine* GetSnapEngine() override { return m_offers ? this : nullptr; }
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int, int, CScreen3DDevice*,
                                                IPlotRefreshContext&) override {
    // The count is the result here; the null hit means that nothing was found at the point.
    ++m_probes;
    return nullptr;
  }
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override {
    ++m_snaps;
    CPlotSnappedData record;
    record.m_kind = m_snapKind;
    // The value is the drawing's own ID, so a value seen on the coordinate bar names the engine it
    // came from: 2.0 is the engine with ID 2.
    record.m_values = {Value(static_cast<double>(GetDrawingID()), Units::knone)};
    record.m_pCurveDrawing = m_curve;
    return record;
  }
  bool DrawHighlighted(IDraw3DDevice*, IPlotRefreshContext*, int) override {
    ++m_highlights;
    return true;
  }

  int m_snapKind;
  // Not owned, and null for a record without a curve. A curve passed in must outlive the snaps
  // that hand it on.
  const ICurveDrawing* m_curve;
  bool m_offers = true;
  int m_probes = 0;
  int m_snaps = 0;
  int m_highlights = 0;
};

// A zoomable sub-view over the whole device, with interaction on: a press in the 3D view
// library's zoom mode starts the library's own drag over it.
class WholeSubView : public ISubViewRenderController {
 public:
  void* GetInterface(const std::type_info&) override { return nullptr; }
  long GetControllerViewID() const override { return 0; }
  long GetSubViewID() const override { return 1; }
  IVelContext* SetupDrawFun(IDraw3DDevice*) override { return nullptr; }
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override {
    x0 = y0 = z0 = 0;
    x1 = y1 = z1 = 1;
  }
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override {
    GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  }
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const override {
    long w = 0, h = 0;
    // Without a device or a device size there is no viewport, and the output rectangle is left as
    // it was.
    if (!device || !device->GetDeviceSize(w, h)) return false;
    out = CRect(0, 0, static_cast<int>(w), static_cast<int>(h));
    return true;
  }
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return true; }
};

// A drawing shown under that sub-view.
class ZoomableDrawing : public SampleDrawing {
 public:
  ZoomableDrawing(long id, IPlotDoc* doc) : SampleDrawing(id, nullptr, doc, Kind::kOther) {}
  using SampleDrawing::GetSubViewController;
  // This overload hands out the zoomable sub-view. The using declaration above keeps the base's
  // other overloads visible, which an override of the same name would otherwise hide.
  ISubViewRenderController* GetSubViewController(IView3DContext*) const override {
    return &m_subView;
  }

 private:
  // Mutable because the const getter returns a non-const pointer to it.
  mutable WholeSubView m_subView;
};

// A table whose scroll bar lies under every point.
class ScrollBarTable : public TestTable {
 public:
  using TestTable::TestTable;
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int, int, CScreen3DDevice*,
                                                IPlotRefreshContext&) override {
    return std::make_unique<CProbeTableScrollBarHit>(this, 1, 0);
  }
};

}  // namespace

class BasePlotViewTest : public PlotModuleTest {
 protected:
  // The order matters: the sample kind has to exist before InitPlot is asked for its type, and the
  // view can only be fetched once InitPlot has made it.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(kSampleType);
    m_doc = std::make_unique<ViewDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    // The view's client area takes this size, and the mapping test for a device without a size
    // relies on 400 by 300.
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kSampleType, "P", nullptr, &size));
    ASSERT_EQ(m_doc->GetViews().size(), 1u);
    m_view = dynamic_cast<SamplePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
    // Moves update the coordinate bar only in the active view, so the tests start with an active
    // one.
    m_view->SetActive(true);
  }
  // Drawings leave the view before they are destroyed, because the view holds plain pointers to
  // them. The document with its view goes next, then the kind that the view was made from, and the
  // base fixture last.
  void TearDown() override {
    for (const auto& drawing : m_drawings) m_view->RemoveDrawObject(drawing.get(), false);
    m_drawings.clear();
    m_doc.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }

  // A drawing added to the view (not to the document), kept alive by the test.
  template <class D, class... Args>
  D& Add(Args&&... args) {
    auto drawing = std::make_unique<D>(std::forward<Args>(args)...);
    D& ref = *drawing;
    m_drawings.push_back(std::move(drawing));
    m_view->AddDrawObject(&ref, false);
    return ref;
  }
  // The point is in client coordinates. Wheel messages carry screen coordinates instead, so the
  // tests send those without this helper. SendMessage returns after the message is handled, so
  // results can be checked at once.
  void Send(UINT msg, WPARAM wp, int x, int y) { m_view->SendMessage(msg, wp, MAKELPARAM(x, y)); }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<ViewDoc> m_doc;
  SamplePlotView* m_view = nullptr;
  std::vector<std::unique_ptr<IPlotDrawing>> m_drawings;
};

// --- Coordinate mapping

TEST_F(BasePlotViewTest, LogicalPointsMapOnlyOnDevicesOfTwoPixelsEachWay) {
  struct Case {
    long w, h;
    int x, y;    // logical in
    int sx, sy;  // screen out
  };
  // A point maps as value times extent divided by 10000, in whole numbers. On 2 by 2, 9999 gives
  // 19998 / 10000, cut to 1; on a height of 7, -5000 gives -3.5, cut to -3. If either extent is 1,
  // both coordinates stay as they came, even the one whose extent is 100.
  for (const Case& c : {Case{1, 100, 5000, 5000, 5000, 5000}, Case{100, 1, 5000, 5000, 5000, 5000},
                        Case{2, 2, 5000, 9999, 1, 1}, Case{3, 7, 10000, -5000, 3, -3},
                        // -1 · 3 / 10000 truncates toward zero, not down
                        Case{3, 3, -1, 3333, 0, 0}}) {
    const SizedDevice device(c.w, c.h);
    int x = c.x, y = c.y;
    m_view->LogicalToScreen(&device, x, y);
    EXPECT_EQ(x, c.sx) << c.w << "x" << c.h;
    EXPECT_EQ(y, c.sy) << c.w << "x" << c.h;
  }
  // A rectangle maps whenever both extents are non-zero.
  const SizedDevice tiny(1, 1);
  CRect rect(0, 0, 10000, 10000);
  m_view->LogicalToScreenRect(&tiny, rect);
  EXPECT_EQ(rect, CRect(0, 0, 1, 1));
  // One zero extent stops the whole mapping: the x edges stay at 0 and 10000 although the width of
  // 100 could be used.
  const SizedDevice flat(100, 0);
  rect = CRect(0, 0, 10000, 10000);
  m_view->LogicalToScreenRect(&flat, rect);
  EXPECT_EQ(rect, CRect(0, 0, 10000, 10000));
}

TEST_F(BasePlotViewTest, ScreenToLogicalUsesTheClientAreaWhenTheDeviceHasNoSize) {
  // The device answers that it has no size, so the client area of 400 by 300 steps in: 400 * 10000
  // / 400 is 10000 and 150 * 10000 / 300 is 5000.
  const SizedDevice sizeless(-1, -1);
  int x = 400, y = 150;
  m_view->ScreenToLogical(&sizeless, x, y);
  EXPECT_EQ(x, 10000);
  EXPECT_EQ(y, 5000);
  // A width of one pixel counts as a size, so there is no fallback to the client area, and x is
  // left alone.
  const SizedDevice single(1, 300);
  x = 7;
  m_view->ScreenToLogicalX(&single, x);
  EXPECT_EQ(x, 7);
}

// A point below the device (the pointer below the view) and a rectangle a window too small left
// inverted flip as any other, quietly.
TEST_F(BasePlotViewTest, ScreenToDeviceFlipsYEvenBelowTheDevice) {
  const SizedDevice device(100, 50);
  int x = 10, y = 20;
  // Only y changes, to height minus y: 50 - 20 is 30. The way back is the same subtraction, so
  // DeviceToScreen restores 20.
  m_view->ScreenToDevice(&device, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 30);
  m_view->DeviceToScreen(&device, x, y);
  EXPECT_EQ(y, 20);
  // One pixel below the device gives 50 - 51, a negative result that is neither clamped nor
  // reported.
  y = 51;
  m_view->ScreenToDeviceY(&device, y);
  EXPECT_EQ(y, -1);
  CRect rect(0, 10, 5, 40);
  // Each edge is flipped where it stands and the two are not swapped afterwards: top 10 becomes 40
  // and bottom 40 becomes 10, so an upright rectangle comes out with top greater than bottom.
  m_view->ScreenToDeviceRect(&device, rect);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.bottom, 10);
  CRect inverted(0, 40, 5, 10);
  m_view->ScreenToDeviceRect(&device, inverted);
  EXPECT_EQ(inverted.top, 10);
  EXPECT_EQ(inverted.bottom, 40);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// --- The view block

TEST_F(BasePlotViewTest, WrapperViewKeepsTheIdAndAViewIsReadOnce) {
  const long id = m_view->GetViewID();
  ASSERT_NE(id, id::invalidID);
  io::CBlock saved(L"Saved");
  m_view->WriteViewInfo(saved);

  // The restored view lives beside the original on the same document and takes over the saved ID,
  // although the original still uses it.
  SamplePlotView restored(*m_doc);
  restored.ReadViewInfo(&saved);
  EXPECT_EQ(restored.GetViewID(), id);

  // Read again: refused, reported, nothing changes.
  io::CBlock other(L"Saved");
  io::CBlock wrapperView(L"WrapperView");
  io::CBlock_func idItem(L"ID");
  // The ID differs from the first by 100, so a second read that was accepted would show in
  // GetViewID.
  idItem << io::CBlock_value(id + 100);
  wrapperView << idItem;
  other << wrapperView;
  restored.ReadViewInfo(&other);
  EXPECT_EQ(restored.GetViewID(), id);
  EXPECT_TRUE(diag::AssertSink::Has("m_viewID == id::invalidID"));
  EXPECT_TRUE(diag::AssertSink::Has("!\"View is already constructed fully!!\""));
}

TEST_F(BasePlotViewTest, ABlockWithoutWrapperViewOrIdGivesANewId) {
  io::CBlock noWrapper(L"Saved");
  io::CBlock noID(L"Saved");
  // This block has the WrapperView level but no ID inside it, unlike noWrapper, which lacks the
  // level itself.
  noID << io::CBlock(L"WrapperView");
  // Starting with the live view's ID, the list grows by each new one, so a repeat among the three
  // blocks is caught as well as a clash with the existing view.
  std::vector<long> ids{m_view->GetViewID()};
  // A null block is the third case: a view created without saved data goes through the same call.
  for (const io::CBlock* block : std::vector<const io::CBlock*>{&noWrapper, &noID, nullptr}) {
    SamplePlotView view(*m_doc);
    view.ReadViewInfo(block);
    EXPECT_NE(view.GetViewID(), id::invalidID);
    for (long seen : ids) EXPECT_NE(view.GetViewID(), seen);
    ids.push_back(view.GetViewID());
    // The attribute server is there whether or not anything was read, so callers need no separate
    // set-up for a new view.
    EXPECT_NE(view.GetViewAttrServer(), nullptr);
  }
  // Each view is read once here, so the report about a second read must not appear.
  EXPECT_FALSE(diag::AssertSink::Has("m_viewID == id::invalidID"));
}

TEST_F(BasePlotViewTest, TheViewsAttributesGoWithTheView) {
  auto view = std::make_unique<SamplePlotView>(*m_doc);
  // Reading a null block is what completes the view: it gives the ID and the attribute server that
  // the next lines use.
  view->ReadViewInfo(nullptr);
  const long id = view->GetViewID();
  view->GetViewAttrServer()->SetAttrib(new BasicLayoutAttribute, 5);
  const BasicLayoutAttribute* found = nullptr;
  bool fromView = false;
  ASSERT_TRUE(m_doc->GetAttributeManager().GetViewAttrib(id, &found, 5, fromView));
  EXPECT_TRUE(fromView);
  view.reset();
  // The flag is cleared by hand so that the true of the first lookup cannot linger. The second
  // lookup's return value is ignored, since an attribute may still be found at another level; only
  // its coming from the view matters.
  fromView = false;
  m_doc->GetAttributeManager().GetViewAttrib(id, &found, 5, fromView);
  EXPECT_FALSE(fromView);
}

// --- Initial update

TEST_F(BasePlotViewTest, InitialUpdateSetsTheCameraOnceAndLaysOutEachTime) {
  // The fixture's InitPlot has already run the first initial update, so these are the camera
  // settings which that call made: no lights, an orthographic projection, and an eye at 100 on the
  // z axis looking at the origin with y up.
  EXPECT_FALSE(m_view->GetNeedLights());
  EXPECT_TRUE(m_view->IsProjectionOrtho());
  double eye[3], target[3], up[3];
  m_view->GetLookAt(eye, target, up);
  EXPECT_EQ(std::vector<double>(eye, eye + 3), (std::vector<double>{0, 0, 100}));
  EXPECT_EQ(std::vector<double>(target, target + 3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(std::vector<double>(up, up + 3), (std::vector<double>{0, 1, 0}));

  SamplePlotView::SampleLayout& layout = m_view->LayoutManager();
  // The counters are not zero after InitPlot, so the checks compare against these starting values.
  const int invalidations = layout.m_invalidations, layouts = layout.m_layouts;
  // Lights are switched on as a marker: a second camera set-up would switch them off again.
  m_view->SetNeedLights(true);
  m_view->OnInitialUpdate();
  EXPECT_TRUE(m_view->GetNeedLights()) << "the camera is set on the first call only";
  EXPECT_GT(layout.m_invalidations, invalidations);
  // Invalidations may happen more than once in the update, but the layout itself must be done
  // exactly once.
  EXPECT_EQ(layout.m_layouts, layouts + 1);
  EXPECT_TRUE(layout.IsSynchronized());
}

// --- Input routing

TEST_F(BasePlotViewTest, InputWhileTheLayoutIsInvalidIsDroppedExceptUpWheelAndSize) {
  m_view->InvalidateLayout(false);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 10, 20);
  Send(WM_MOUSEMOVE, 0, 11, 21);
  m_view->SendMessage(WM_KEYDOWN, 65, 1);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, 10, 20);
  // The press, the move, the key and the double click have all been dropped; none is queued for
  // later.
  EXPECT_TRUE(m_view->UI().Calls().empty());

  Send(WM_LBUTTONUP, 0, 10, 20);
  // A wheel message carries screen coordinates, so the client point 30, 40 is converted first. The
  // log shows 30 40 again because the view converts it back before passing it on. The 120 in the
  // high word is the wheel delta.
  CPoint screen(30, 40);
  m_view->ClientToScreen(&screen);
  m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(m_view->UI().Calls(), (std::vector<std::string>{"up 10 20", "wheel 30 40 120 0"}));
}

TEST_F(BasePlotViewTest, ValidLayoutRoutesButtonsKeysAndMovesToTheUIController) {
  ASSERT_TRUE(m_view->LayoutManager().IsSynchronized());
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 10, 20);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 12, 22);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 12, 22);  // the same point again: dropped
  m_view->SendMessage(WM_KEYDOWN, 65, 1);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, 12, 22);
  Send(WM_LBUTTONUP, 0, 12, 22);
  // Six messages give five entries, because the repeated move at 12, 22 is missing. The order is
  // that of arrival.
  EXPECT_EQ(m_view->UI().Calls(),
            (std::vector<std::string>{"down 10 20 1", "move 12 22", "keydown 65 0",
                                      "dblclick 12 22", "up 12 22"}));
  EXPECT_EQ(m_doc->m_barMoves, 1) << "an identical second move updates no coordinate bar";

  // The read-out needs the active view; the move still reaches the controller.
  m_view->SetActive(false);
  m_view->UI().ClearCalls();
  // The new point must differ from the last one at 12, 22, or the move would be dropped as a
  // repeat and the check would say nothing about activity.
  Send(WM_MOUSEMOVE, 0, 50, 50);
  EXPECT_EQ(m_doc->m_barMoves, 1);
  EXPECT_EQ(m_view->UI().Calls(), (std::vector<std::string>{"move 50 50"}));
}

// While the 3D view library runs a zoom drag of its own the view is not in its normal state:
// the wheel still reaches the current mode (the selection mode passes it on to the view's
// HandleMouseWheel, as SelectionModeTest shows).
TEST_F(BasePlotViewTest, TheWheelReachesTheStateMachineDuringTheLibrarysZoomDrag) {
  // The view needs a sub-view with interaction on under the pointer for the library to start its
  // drag; this drawing supplies one that covers the whole device.
  Add<ZoomableDrawing>(1, m_doc.get());
  m_view->SetDragMode(view3d::kCmdDragZoom);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
  Send(WM_MOUSEMOVE, MK_LBUTTON, 150, 140);
  // Asserted, because without a running drag the wheel check below would only repeat the ordinary
  // case.
  ASSERT_FALSE(m_view->IsInNormalState()) << "the press started the library's zoom drag";
  EXPECT_TRUE(m_view->UI().Calls().empty()) << "the library's drag keeps the press and moves";

  CPoint screen(120, 110);
  m_view->ClientToScreen(&screen);
  m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(m_view->UI().Calls(), (std::vector<std::string>{"wheel 120 110 -120 0"}));
  // The release ends the library's drag and brings the view back to its normal state, so nothing
  // is left half done for TearDown.
  Send(WM_LBUTTONUP, 0, 150, 140);
  EXPECT_TRUE(m_view->IsInNormalState());
}

TEST_F(BasePlotViewTest, ResetInteractionSendsEscapeSelectsAndMovesOut) {
  // The order is part of the contract: the Escape key (27) first, then the selection mode, then a
  // move to -1, -1, a point outside the view.
  m_view->ResetInteraction();
  EXPECT_EQ(m_view->UI().Calls(),
            (std::vector<std::string>{"keydown 27 0", "selection-mode", "move -1 -1"}));
}

// --- Lists, probing and snapping

TEST_F(BasePlotViewTest, SnapModeSixPrefersMarkersThenDataPointsThenPositions) {
  // This curve is not added to the view. It only lends its ID, 90, to the record of the data
  // point.
  SampleCurveDrawing curve(90);
  // Engines in list order: a computed position, a data point with a curve, a marker.
  EngineDrawing& position = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kCurvePosition);
  EngineDrawing& point =
      Add<EngineDrawing>(2, m_doc.get(), CPlotSnappedData::kCurveDataPoint, &curve);
  EngineDrawing& marker = Add<EngineDrawing>(3, m_doc.get(), CPlotSnappedData::kMarker);
  ASSERT_EQ(m_view->GetSnapEngines().size(), 3u);

  CPlotSnappedData got = m_view->Snap(5, 5, *m_view);
  EXPECT_EQ(got.m_kind, CPlotSnappedData::kMarker);
  EXPECT_TRUE(m_doc->m_barValues.empty()) << "a marker record without a curve sets no bar";

  marker.m_snapKind = CPlotSnappedData::kNothing;
  got = m_view->Snap(5, 5, *m_view);
  EXPECT_EQ(got.m_kind, CPlotSnappedData::kCurveDataPoint);
  // The bar gets the ID of the curve in the record, 90, as its source, while the value 2.0 comes
  // from the engine with ID 2.
  ASSERT_EQ(m_doc->m_barSources, std::vector<long>{90});
  EXPECT_EQ(m_doc->m_barValues.front(), std::vector<Value>{Value(2.0, Units::knone)});

  point.m_snapKind = CPlotSnappedData::kNothing;
  EXPECT_EQ(m_view->Snap(5, 5, *m_view).m_kind, CPlotSnappedData::kCurvePosition);

  // No wanted kind: the last engine's record as it came.
  position.m_snapKind = CPlotSnappedData::kNothing;
  // The other two now answer kNothing and 7 is not a kind that Snap looks for. The marker was
  // added last, so its record is the one returned, unchanged.
  marker.m_snapKind = 7;
  EXPECT_EQ(m_view->Snap(5, 5, *m_view).m_kind, 7);

  m_view->InvalidateLayout(false);
  // The count is taken after the layout is invalidated, so equality shows that the engine was not
  // asked at all, rather than asked and ignored.
  const int asked = marker.m_snaps;
  EXPECT_EQ(m_view->Snap(5, 5, *m_view).m_kind, CPlotSnappedData::kNothing);
  EXPECT_EQ(marker.m_snaps, asked) << "an invalid layout snaps to nothing";
}

TEST_F(BasePlotViewTest, TheTableProbeAsksOnlyTablesAndNeedsAValidLayout) {
  // A plain drawing that offers a probe provider, added ahead of the table, so a search through
  // all providers would raise its counter.
  EngineDrawing& curve = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kNothing);
  Add<ScrollBarTable>(901, m_doc.get());
  std::unique_ptr<IPlotProbeHit> hit = m_view->ProbeTableHit(5, 5);
  EXPECT_NE(dynamic_cast<CProbeTableScrollBarHit*>(hit.get()), nullptr);
  EXPECT_EQ(curve.m_probes, 0) << "a drawing that is no table is not asked";
  m_view->InvalidateLayout(false);
  EXPECT_EQ(m_view->ProbeTableHit(5, 5), nullptr);
}

TEST_F(BasePlotViewTest, CurveDrawingsLeaveTheListsStaleUntilSynchronized) {
  EngineDrawing& other = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kNothing);
  // Adding a drawing that is no curve keeps the lists valid; only the curve added next makes them
  // stale.
  ASSERT_TRUE(m_view->IsCacheCurveDataValid());
  // The curve lives on the stack and outside m_drawings, so TearDown will not take it out of the
  // view; the test has to do so before the curve goes out of scope.
  SampleCurveDrawing curve(2, nullptr, m_doc.get());
  m_view->AddDrawObject(&curve, false);
  EXPECT_FALSE(m_view->IsCacheCurveDataValid());
  EXPECT_GT(m_view->LayoutManager().m_kindResets, 0);

  m_view->ProbeHit(5, 5);
  EXPECT_TRUE(diag::AssertSink::Has("m_bCacheCurveDataIsValid"));
  EXPECT_EQ(other.m_probes, 1) << "the check is reported and probing goes on";

  // Synchronizing clears the stale state even though the curve is still in the view.
  m_view->SynchronizeDrawings();
  EXPECT_TRUE(m_view->IsCacheCurveDataValid());
  m_view->RemoveDrawObject(&curve, false);
}

TEST_F(BasePlotViewTest, ARemovedDrawingLeavesEveryListEvenWhileTheListsAreStale) {
  EngineDrawing& gone = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kMarker);
  // The two base pointers are taken while the drawing is alive. After it is destroyed they serve
  // only as addresses to compare and are not followed.
  const IProbeHitProvider* provider = &gone;
  const IPlotSnapEngine* engine = &gone;
  SampleCurveDrawing curve(2, nullptr, m_doc.get());
  m_view->AddDrawObject(&curve, false);  // the lists are stale from here
  ASSERT_FALSE(m_view->IsCacheCurveDataValid());

  m_view->RemoveDrawObject(&gone, false);
  // Destroyed: probing or snapping into it would be a use after free.
  m_drawings.clear();
  for (const IProbeHitProvider* p : m_view->GetProbeHitProviders()) EXPECT_NE(p, provider);
  for (const IPlotSnapEngine* e : m_view->GetSnapEngines()) EXPECT_NE(e, engine);
  m_view->ProbeHit(5, 5);
  // The removed marker was the one snap engine that the test added, so with it gone no record is
  // left to return.
  EXPECT_EQ(m_view->Snap(5, 5, *m_view).m_kind, CPlotSnappedData::kNothing);
  m_view->RemoveDrawObject(&curve, false);
}

TEST_F(BasePlotViewTest, ADrawingAddedAndRemovedBeforeAPaintIsNotLaidOut) {
  auto note = std::make_unique<SampleDrawing>(7, nullptr, m_doc.get(), SampleDrawing::Kind::kNote);
  // Kept as a bare address for the comparisons below, which go on after the note has been
  // destroyed.
  const IPlotDrawing* removed = note.get();
  const auto awaiting = [&] {
    const auto& list = m_view->GetDrawingsAwaitingRelayout();
    return std::find(list.begin(), list.end(), removed) != list.end();
  };
  m_view->AddDrawObject(note.get(), false);
  EXPECT_TRUE(awaiting());
  m_view->RemoveDrawObject(note.get(), false);
  note.reset();
  // Removal must also clear the waiting list; otherwise the next layout would follow a pointer to
  // a destroyed note.
  EXPECT_FALSE(awaiting());
  m_view->LayoutManager().m_bValid = true;
  m_view->UpdateLayout(false);
  for (const IPlotDrawing* applied : m_view->LayoutManager().m_applied) EXPECT_NE(applied, removed);
}

TEST_F(BasePlotViewTest, ChangeFlag0x400OfACommandRebuildsTheLists) {
  // The view may have providers of its own, so the checks count relative to this number.
  const std::size_t others = m_view->GetProbeHitProviders().size();
  EngineDrawing& drawing = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kNothing);
  ASSERT_EQ(m_view->GetProbeHitProviders().size(), others + 1);
  // The view is not told of the change and still lists the drawing. From here only a rebuild can
  // bring the count back to the starting number.
  drawing.m_offers = false;
  const long owner = m_doc->GetDisplayDataManager().GetOwnerID();
  // Bit 9 has to come first: it changes nothing, so the layout is still synchronized when the loop
  // comes round. Bit 10 rebuilds the lists and leaves the layout out of step, which would fail the
  // assertion at the top of a further pass.
  for (std::size_t bit : {std::size_t{9}, std::size_t{10}}) {  // 0x200, then 0x400
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    // The flag is recorded under the owner ID of this document's display data, which ties the
    // change to this plot.
    record->SetOwnerChangeFlag(owner, bit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    ASSERT_TRUE(m_view->LayoutManager().IsSynchronized());
    m_view->UpdateForCommand(&command);
    const bool rebuilt = bit == 10;
    EXPECT_EQ(m_view->GetProbeHitProviders().size(), rebuilt ? others : others + 1) << bit;
    EXPECT_EQ(m_view->LayoutManager().IsSynchronized(), !rebuilt) << bit;
  }
}

TEST_F(BasePlotViewTest, HidingTellsTheLayoutAndTakesTheDrawingOutOfTheLists) {
  const std::size_t others = m_view->GetProbeHitProviders().size();
  auto drawing = std::make_unique<EngineDrawing>(5, m_doc.get(), CPlotSnappedData::kNothing);
  // Added through the document this time, which passes the drawing on to its view; the provider
  // count checked next confirms it. The removal at the end goes through the document too.
  m_doc->AddDrawObject(drawing.get(), false);
  ASSERT_EQ(m_view->GetProbeHitProviders().size(), others + 1);
  m_view->HideDrawing(drawing.get());
  EXPECT_FALSE(m_view->IsDrawingShown(drawing.get()));
  EXPECT_FALSE(m_view->IsDrawingVisibleInView(drawing.get()));
  EXPECT_EQ(m_view->GetProbeHitProviders().size(), others);
  // Asserted so that back() is not called on an empty list.
  ASSERT_FALSE(m_view->LayoutManager().m_changed.empty());
  EXPECT_EQ(m_view->LayoutManager().m_changed.back(), drawing.get());

  // Showing undoes both effects of hiding: the drawing is visible again and is back among the
  // providers.
  m_view->ShowDrawing(drawing.get());
  EXPECT_TRUE(m_view->IsDrawingVisibleInView(drawing.get()));
  EXPECT_EQ(m_view->GetProbeHitProviders().size(), others + 1);
  m_doc->RemoveDrawObject(drawing.get(), false);
}

TEST_F(BasePlotViewTest, HighlightsAreDrawnOnPaintsButNeverIntoACopy) {
  EngineDrawing& lit = Add<EngineDrawing>(1, m_doc.get(), CPlotSnappedData::kNothing);
  m_doc->HighlightDrawing(&lit, nullptr);
  // One paint to the screen device draws the highlight once, which sets the count that the command
  // below must leave alone.
  ASSERT_TRUE(m_view->RefreshTo(m_view->CView3D::GetScreenDevice()));
  EXPECT_EQ(lit.m_highlights, 1);
  m_view->SendMessage(WM_COMMAND, 45170, 0);
  // The command has been handled by now, and the count of 1 is still that of the earlier paint.
  EXPECT_EQ(lit.m_highlights, 1);
}

// --- The document's view access

TEST_F(BasePlotViewTest, TheDocumentFindsItsPlotViews) {
  // The flag decides what happens when no view is active: false gives null, true falls back to an
  // inactive view, as the two calls after SetActive(false) show.
  EXPECT_EQ(m_doc->GetActiveView(false), m_view);
  EXPECT_EQ(m_doc->GetView(m_view->GetViewID()), m_view);
  EXPECT_EQ(m_doc->GetView(m_view->GetViewID() + 1), nullptr);
  m_view->SetActive(false);
  EXPECT_EQ(m_doc->GetActiveView(false), nullptr);
  EXPECT_EQ(m_doc->GetActiveView(true), m_view);
  std::list<const BasePlotView*> all;
  m_doc->GetAllViews(all);
  EXPECT_EQ(all, std::list<const BasePlotView*>{m_view});

  CMenu menu;
  menu.CreatePopupMenu();
  std::vector<CCmdTarget*> targets;
  EXPECT_TRUE(m_doc->InsertContextMenu(menu, targets, 0, CPoint(5, 5)));
  EXPECT_GT(menu.GetMenuItemCount(), 0);

  // InitPlot is not called on this document, so it has no view to build a menu from.
  ViewDoc viewless(&m_owner, &m_viewDefaults, &m_customizer);
  CMenu untouched;
  // The menu has to be created even though nothing is inserted: GetMenuItemCount returns -1 for a
  // menu without a handle, and the check below expects 0.
  untouched.CreatePopupMenu();
  // Without a view the call reports the missing precondition, returns false and leaves the
  // caller's menu as it was.
  EXPECT_FALSE(viewless.InsertContextMenu(untouched, targets, 0, CPoint(5, 5)));
  EXPECT_EQ(untouched.GetMenuItemCount(), 0);
  EXPECT_TRUE(diag::AssertSink::Has("a context menu needs the plot's view"));
}
