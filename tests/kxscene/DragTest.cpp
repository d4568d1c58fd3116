// The library's zoom and pan drags over a sub-view, its view menus and its context menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kxscene/app/KxsceneDll.h"
#include "kxscene/app/KxsceneResources.h"
#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/IDrawing3D.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxscene/view/IVelContext.h"
#include "kxscene/view/IViewRenderController.h"
#include "kxscene/view/View3DCommands.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "support/ProcessStateTest.h"

namespace {

using Log = std::vector<std::string>;

// Limits of the visible world box. The default is the unit cube, which GetFitAllCameraSettings
// also answers, so assigning Camera{} puts a sub-view back to its full view between steps of a
// test.
struct Camera {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
};

// The viewport of a layout rectangle, showing its camera.
class CameraContext : public IVelContext {
 public:
  // The members are set up in declaration order, viewport first, then projection, then model-view,
  // and are destroyed in the reverse order when the context is deleted. Keep the declarations
  // below in that order.
  CameraContext(IDraw3DDevice* dev, const RECT& viewport, const Camera& c)
      : m_vp(dev->GetDrawFun(), viewport),
        m_ortho(dev->GetDrawFun(), c.x0, c.x1, c.y0, c.y1, -100, 0),
        m_mv(dev->GetDrawFun(), true) {}

 private:
  VKIViewportContext m_vp;
  VKIOrthoTransformationContext m_ortho;
  VKIModelViewContext m_mv;
};

// A sub-view at a layout rectangle whose camera the view's controller sets.
class CameraSubView : public ISubViewRenderController {
 public:
  explicit CameraSubView(RECT layout) : m_layout(layout) {}
  void* GetInterface(const std::type_info&) override { return nullptr; }
  long GetControllerViewID() const override { return 1; }
  long GetSubViewID() const override { return 1; }
  // Gives a new context for the current camera, or null when the device is null or cannot tell its
  // size. The object is not kept here, so releasing it falls to the caller. The camera is read at
  // each call, which is why a changed camera shows at the next paint.
  IVelContext* SetupDrawFun(IDraw3DDevice* device) override {
    CRect vp;
    if (!GetViewportOfSubView(vp, device)) return nullptr;
    return new CameraContext(device, vp, camera);
  }
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override {
    x0 = y0 = z0 = 0;
    x1 = y1 = z1 = 1;
  }
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override {
    x0 = camera.x0, x1 = camera.x1, y0 = camera.y0, y1 = camera.y1, z0 = camera.z0, z1 = camera.z1;
  }
  // Works the rectangle out afresh from the device's size. On the 800 x 600 view the fixture's
  // layout gives x 200..600 and rows 150..450, that is 400 x 300 pixels; the pointer positions in
  // the tests are chosen against these numbers.
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const override {
    long w, h;
    if (!device || !device->GetDeviceSize(w, h)) return false;
    out = viewport_math::LogicalToDeviceRect(w, h, m_layout);
    return true;
  }
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return enabled; }

  Camera camera;
  // Cleared by a test to act as a sub-view that refuses drags.
  bool enabled = true;

 private:
  RECT m_layout;
};

// A red square over world 0.25..0.75 of its sub-view.
class SquareDrawing : public IDrawing3D {
 public:
  explicit SquareDrawing(ISubViewRenderController* svrc) : m_svrc(svrc) {}
  bool Draw(IDraw3DDevice* device, IView3DContext*, bool opaque) override {
    // The square belongs to the opaque pass alone; the other pass succeeds without drawing, so it
    // is not painted twice.
    if (!opaque) return true;
    VKIRenderContext rc(device->GetDrawFun());
    rc.SetColor(RGB(255, 0, 0));
    const float q[4][3] = {
        {0.25f, 0.25f, -1}, {0.75f, 0.25f, -1}, {0.75f, 0.75f, -1}, {0.25f, 0.75f, -1}};
    device->GetDrawFun()->Polygon(0, 4, q, 0, nullptr);
    return true;
  }
  bool DrawPass(IDraw3DDevice*, int, IView3DContext*, int) override { return true; }
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  int GetDrawPriority() const override { return 0; }
  ISubViewRenderController* GetSubViewController(IView3DContext*) const override { return m_svrc; }

 private:
  // Borrowed: the sub-view must outlive the drawing. The fixture ensures this by declaring svrc
  // before square.
  ISubViewRenderController* m_svrc;
};

// Writes x and y limits for comparison as text; z is left out. %g rounds to six significant
// digits, so float results such as 0.1f read as 0.1 and the tests need no tolerance.
std::string Text(const Camera& c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%g..%g %g..%g", c.x0, c.x1, c.y0, c.y1);
  return buf;
}

// A view that owns the cameras of its sub-views, as the plot view does, and logs what the
// library asks of it.
class ControllerView : public BasicDocBased3DView, public IViewRenderController {
 public:
  // The null test matters: m_dragged is null between drags, so a null argument would otherwise
  // count as being dragged.
  bool IsInInteractiveDrag(const ISubViewRenderController* svrc) const override {
    return svrc && svrc == m_dragged;
  }
  void FitAllSubViews() override { log.push_back("fit all"); }
  void SetCamera(float, float, float, float, float, float,
                 const std::list<ISubViewRenderController*>&, bool, bool, bool) override {}
  void SetCameraFromDrawFun(vgl_DrawFun*, bool, ISubViewRenderController*) override {}
  // Changes only the axes whose flag is set, then logs the whole resulting x and y ranges followed
  // by the applied axes. The last word records whether the view still counted as dragging when the
  // camera was set, which lets the tests check that a zoom is applied before its drag ends. The
  // cast holds because the fixture's sub-views are CameraSubView objects.
  void SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                        ISubViewRenderController* svrc, bool applyX, bool applyY,
                        bool applyZ) override {
    auto* sv = static_cast<CameraSubView*>(svrc);
    Camera& c = sv->camera;
    if (applyX) c.x0 = x0, c.x1 = x1;
    if (applyY) c.y0 = y0, c.y1 = y1;
    if (applyZ) c.z0 = z0, c.z1 = z1;
    log.push_back(std::string("camera ") + Text(c) + (applyX ? " x" : "") + (applyY ? " y" : "") +
                  (IsInNormalState() ? " normal" : " dragging"));
  }
  // Copies the camera as it stands at the press, before any move of the drag can change it.
  void BeginInteractiveDrag(ISubViewRenderController* svrc) override {
    log.push_back("begin");
    m_dragged = svrc;
    m_start = static_cast<CameraSubView*>(svrc)->camera;
  }
  // A second end for the same drag would log "end of another", since m_dragged is already null by
  // then. The exact log comparisons therefore also catch a drag that is ended twice.
  void EndInteractiveDrag(ISubViewRenderController* svrc) override {
    log.push_back(svrc == m_dragged ? "end" : "end of another");
    m_dragged = nullptr;
  }
  // Answers the camera from the start of the drag, not the current one. An offset measured from
  // the press must be applied to this: after moves to 20 and then 40 pixels, adding both offsets
  // to a moving camera would give -0.15 instead of -0.1.
  void GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0, float& z1,
                                const ISubViewRenderController*) override {
    x0 = m_start.x0, x1 = m_start.x1, y0 = m_start.y0, y1 = m_start.y1, z0 = m_start.z0,
    z1 = m_start.z1;
  }
  // Keeps the menu as text, so it can be compared after the menu itself is gone.
  void UpdateContextMenu(CMenu* menu) override { seenMenu = menu->Describe(); }
  unsigned GetSupportedDragModes() const override { return modes; }

  Log log;
  std::string seenMenu;
  unsigned modes = view3d::kDragZoomBit | view3d::kDragPanBit;

 private:
  ISubViewRenderController* m_dragged = nullptr;
  Camera m_start;
};

// Sets up an 800 x 600 view with one sub-view in its middle half and drives it by calling the
// mouse and key handlers directly. The view is disposed of through DestroyWindow, which has to run
// while the document, sub-view and drawing it refers to still exist; as fixture members they
// outlive TearDown.
class DragFixture : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    view = new ControllerView;
    CCreateContext ctx;
    ctx.m_pCurrentDoc = &doc;
    ASSERT_TRUE(
        view->Create(nullptr, "view", WS_OVERLAPPED, RECT{0, 0, 800, 600}, nullptr, 1, &ctx));
    view->AddDrawObject(&square, false);
  }
  void TearDown() override {
    view->DestroyWindow();
    ProcessStateTest::TearDown();
  }
  // Redraws first and then reads the image, whereas Screen reads what is already there. Tests
  // about the band need the difference: Screen shows what the mouse handlers left behind without a
  // repaint hiding it.
  std::vector<std::uint32_t> Paint() {
    view->OnDraw(nullptr);
    return Screen();
  }
  std::vector<std::uint32_t> Screen() {
    vgl_CairoDrawFun* img = view->GetScreen3DDevice()->GetImage();
    std::vector<std::uint32_t> px;
    // Row by row from the top, so pixel (x, row) is at index row * 800 + x in the fixture's view.
    for (int row = 0; row < img->Height(); ++row)
      for (int x = 0; x < img->Width(); ++x) px.push_back(img->Pixel(x, row));
    return px;
  }
  // Selects the mode, presses and moves once, leaving the button down. The caller finishes the
  // drag with a release, Escape or removal of the sub-view.
  void Drag(UINT mode, CPoint from, CPoint to) {
    view->OnDragMode(mode);
    view->OnLButtonDown(MK_LBUTTON, from);
    view->OnMouseMove(MK_LBUTTON, to);
  }

  Basic3DDoc doc;
  CameraSubView svrc{RECT{2500, 2500, 7500, 7500}};
  SquareDrawing square{&svrc};
  ControllerView* view = nullptr;
};

}  // namespace

// Columns 300..500 of the sub-view's 200..600 are a quarter to three quarters of its width, and
// rows 225..375 the same of its height. The second drag starts from that zoomed camera: 0.25 +
// 0.25 * 0.5 = 0.375 and 0.25 + 0.75 * 0.5 = 0.625.
TEST_F(DragFixture, ZoomBandBecomesTheSubViewsCamera) {
  Drag(view3d::kCmdDragZoom, CPoint(300, 225), CPoint(400, 300));
  EXPECT_FALSE(view->IsInNormalState());
  view->OnMouseMove(MK_LBUTTON, CPoint(500, 375));
  EXPECT_FALSE(view->IsInNormalState());
  view->OnLButtonUp(0, CPoint(500, 375));
  EXPECT_TRUE(view->IsInNormalState());
  EXPECT_EQ(view->log, Log({"begin", "camera 0.25..0.75 0.25..0.75 x y dragging", "end"}));

  // Dragged the other way round, the band gives the same limits of the new camera.
  view->log.clear();
  Drag(view3d::kCmdDragZoom, CPoint(500, 375), CPoint(300, 225));
  view->OnLButtonUp(0, CPoint(300, 225));
  EXPECT_EQ(view->log, Log({"begin", "camera 0.375..0.625 0.375..0.625 x y dragging", "end"}));

  // The band over the top-left quadrant of the sub-view: y grows up in the camera.
  svrc.camera = Camera{};
  view->log.clear();
  Drag(view3d::kCmdDragZoom, CPoint(400, 300), CPoint(200, 150));
  view->OnLButtonUp(0, CPoint(200, 150));
  EXPECT_EQ(Text(svrc.camera), "0..0.5 0.5..1");
}

TEST_F(DragFixture, ZoomBandLeavesNoTrace) {
  const std::vector<std::uint32_t> before = Paint();
  Drag(view3d::kCmdDragZoom, CPoint(300, 225), CPoint(350, 260));
  EXPECT_NE(Screen(), before);  // the band shows
  view->OnMouseMove(MK_LBUTTON, CPoint(420, 330));
  Paint();  // a repaint during the drag keeps the band
  view->OnMouseMove(MK_LBUTTON, CPoint(500, 375));
  view->OnLButtonUp(0, CPoint(500, 375));
  // Read without a repaint: the release itself must have removed the band, although the image was
  // redrawn in the middle of the drag.
  EXPECT_EQ(Screen(), before);
  // The repaint shows the zoomed camera: the square now fills the sub-view.
  const std::vector<std::uint32_t> after = Paint();
  // Column 205 lies just inside the sub-view's left edge at 200. The square first covers columns
  // 300..500 and misses it; with the camera at 0.25..0.75 it covers 200..600. The mask drops the
  // top byte and compares colour only.
  EXPECT_EQ(after[300 * 800 + 205] & 0xFFFFFF, 0xFF0000u);
  EXPECT_NE(before[300 * 800 + 205] & 0xFFFFFF, 0xFF0000u);
}

// In both cases the log holds "begin" and "end" with no camera between them: a cancelled zoom has
// nothing to restore, because the camera is set only at the release.
TEST_F(DragFixture, ZoomCancelledOrTooSmallChangesNoCamera) {
  const std::vector<std::uint32_t> before = Paint();
  Drag(view3d::kCmdDragZoom, CPoint(300, 225), CPoint(450, 330));
  EXPECT_TRUE(view->ProcessKey(27, 1, 0));
  EXPECT_TRUE(view->IsInNormalState());
  EXPECT_EQ(Screen(), before);
  view->OnLButtonUp(0, CPoint(450, 330));  // the release after Escape does nothing
  EXPECT_EQ(view->log, Log({"begin", "end"}));

  view->log.clear();
  // Two pixels each way, too little to count as a band.
  Drag(view3d::kCmdDragZoom, CPoint(300, 225), CPoint(302, 223));
  view->OnLButtonUp(0, CPoint(302, 223));
  EXPECT_EQ(view->log, Log({"begin", "end"}));

  // A flat band zooms only along its long side.
  view->log.clear();
  // The band is 200 pixels wide but one high, so only x is applied and y keeps 0..1.
  Drag(view3d::kCmdDragZoom, CPoint(300, 225), CPoint(500, 226));
  view->OnLButtonUp(0, CPoint(500, 226));
  EXPECT_EQ(view->log, Log({"begin", "camera 0.25..0.75 0..1 x dragging", "end"}));
  EXPECT_EQ(Text(svrc.camera), "0.25..0.75 0..1");
}

// A pan sets the camera at each move, unlike a zoom. Moving 20 of 400 pixels to the right shifts x
// by -0.05, and 40 pixels by -0.1, so the picture follows the pointer.
TEST_F(DragFixture, PanFollowsThePointerAndEscapeRestores) {
  Drag(view3d::kCmdDragPan, CPoint(400, 300), CPoint(420, 300));
  view->OnMouseMove(MK_LBUTTON, CPoint(440, 300));
  EXPECT_EQ(Text(svrc.camera), "-0.1..0.9 0..1");
  view->OnLButtonUp(0, CPoint(440, 300));
  EXPECT_EQ(view->log, Log({"begin", "camera -0.05..0.95 0..1 x y dragging",
                            "camera -0.1..0.9 0..1 x y dragging", "end"}));
  EXPECT_TRUE(view->IsInNormalState());

  // Down 30 pixels moves the picture down: the camera goes up a tenth.
  svrc.camera = Camera{};
  view->log.clear();
  Drag(view3d::kCmdDragPan, CPoint(400, 300), CPoint(400, 330));
  EXPECT_EQ(Text(svrc.camera), "0..1 0.1..1.1");
  EXPECT_TRUE(view->ProcessKey(27, 1, 0));
  EXPECT_EQ(Text(svrc.camera), "0..1 0..1");
  EXPECT_EQ(view->log.back(), "end");
  EXPECT_TRUE(view->IsInNormalState());
}

TEST_F(DragFixture, DragsNeedASubViewUnderThePointer) {
  // Outside the sub-view, over one that refuses interaction, or in select mode: no drag.
  Drag(view3d::kCmdDragZoom, CPoint(100, 100), CPoint(150, 150));
  EXPECT_TRUE(view->IsInNormalState());
  svrc.enabled = false;
  Drag(view3d::kCmdDragPan, CPoint(400, 300), CPoint(420, 300));
  EXPECT_TRUE(view->IsInNormalState());
  svrc.enabled = true;
  Drag(view3d::kCmdDragSelect, CPoint(400, 300), CPoint(420, 300));
  EXPECT_TRUE(view->IsInNormalState());
  // An empty log shows that BeginInteractiveDrag was not reached in any of the three cases.
  EXPECT_TRUE(view->log.empty());
  EXPECT_FALSE(view->ProcessKey(27, 1, 0));  // nothing to cancel
  EXPECT_FALSE(view->OnMouseWheel(0, 120, CPoint(400, 300)));
}

TEST_F(DragFixture, RemovingTheDraggedSubViewEndsTheDrag) {
  Drag(view3d::kCmdDragPan, CPoint(400, 300), CPoint(420, 300));
  view->RemoveDrawObject(&square, false);
  EXPECT_TRUE(view->IsInNormalState());
  EXPECT_EQ(view->log.back(), "end");
  view->OnMouseMove(MK_LBUTTON, CPoint(460, 300));
  view->OnLButtonUp(0, CPoint(460, 300));
  EXPECT_EQ(view->log.back(), "end");
  // Begin, one camera and end: the later move and release added nothing.
  EXPECT_EQ(view->log.size(), 3u);
}

TEST_F(DragFixture, MenusLoadThroughTheResourceSearch) {
  InitKxsceneDll();
  // Switches the module state until the end of the scope, so both LoadMenu calls below run under
  // it.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CMenu drag, inPlace;
  ASSERT_TRUE(drag.LoadMenu(KxsceneResources::kMenuDragModes));
  ASSERT_TRUE(inPlace.LoadMenu(KxsceneResources::kMenuInPlaceDragModes));
  EXPECT_EQ(drag.Describe(), "View3DDragModes{&Select|&Zoom|&Pan|-|&Fit All}");
  EXPECT_EQ(inPlace.Describe(), "View3DInPlaceDragModes{&Zoom|&Pan|&Fit All}");
  EXPECT_EQ(drag.GetSubMenu(0)->GetMenuItemID(1), view3d::kCmdDragZoom);
  EXPECT_EQ(inPlace.GetSubMenu(0)->GetMenuItemID(2), view3d::kCmdFitAll);
}

TEST_F(DragFixture, ContextMenuListsTheDragModesWithTheCurrentChecked) {
  view->OnDragMode(view3d::kCmdDragPan);
  UINT panState = 0, zoomState = 0;
  // The queued function stands in for the user at the next popup menu: it inspects the items and
  // returns the chosen command. Fit All then has to arrive in the log, and a pending count of zero
  // proves that the menu was really shown.
  ModalDriver::QueueMenu([&](CMenu& menu) {
    panState = menu.GetMenuState(view3d::kCmdDragPan, MF_BYCOMMAND);
    zoomState = menu.GetMenuState(view3d::kCmdDragZoom, MF_BYCOMMAND);
    return view3d::kCmdFitAll;
  });
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(20, 30));
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
  EXPECT_EQ(view->seenMenu, "&Select|&Zoom|&Pan*|-|&Fit All|-|&Copy Image");
  EXPECT_NE(panState & MF_CHECKED, 0u);
  EXPECT_EQ(zoomState & MF_CHECKED, 0u);
  EXPECT_EQ(view->log, Log({"fit all"}));

  // Drag modes the view does not offer are left out.
  view->modes = view3d::kDragZoomBit;
  // Returning 0 chooses no command; only the text kept by UpdateContextMenu matters here. Select
  // stays although modes has just the zoom bit.
  ModalDriver::QueueMenu([&](CMenu&) { return 0u; });
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(20, 30));
  EXPECT_EQ(view->seenMenu, "&Select|&Zoom|-|&Fit All|-|&Copy Image");
}
