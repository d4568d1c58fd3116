// The view and document bases: the drawing passes, sub-view contexts, show and hide, colour
// keys, the background, copy to the clipboard and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CPdfPrinterDC.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/drawing/INamedDrawing3D.h"
#include "kxscene/drawing/INamedDrawing3DVisibilityHelper.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "kxscene/view/IVelContext.h"
#include "kxscene/view/View3DCommands.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/gdi/CPrintInfo.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "win32/WinClipboard.h"

namespace {

using Log = std::vector<std::string>;

// The sub-view of a layout rectangle with camera 0..1, as the plot's sub-views set it up.
class SubViewContext : public IVelContext {
 public:
  // The members are built in declaration order, viewport, then projection, then model view, and
  // torn down in reverse. The destructor body runs before that teardown, so "context gone" is
  // logged while the three are still in place.
  SubViewContext(IDraw3DDevice* dev, const RECT& logical, Log* log)
      : m_log(log),
        m_vp(dev->GetDrawFun(), Device(dev, logical)),
        m_ortho(dev->GetDrawFun(), 0, 1, 0, 1, -100, -0.0),
        m_mv(dev->GetDrawFun(), true) {}
  ~SubViewContext() override { m_log->push_back("context gone"); }

 private:
  // Static because it runs in the initialiser list, before the viewport member exists; it depends
  // on its arguments alone.
  static RECT Device(IDraw3DDevice* dev, const RECT& logical) {
    long w, h;
    dev->GetDeviceSize(w, h);
    return viewport_math::LogicalToDeviceRect(w, h, logical);
  }
  Log* m_log;
  VKIViewportContext m_vp;
  VKIOrthoTransformationContext m_ortho;
  VKIModelViewContext m_mv;
};

class FakeSubView : public ISubViewRenderController {
 public:
  FakeSubView(RECT layout, Log* log, bool drawable = true)
      : m_layout(layout), m_log(log), m_drawable(drawable) {}
  void* GetInterface(const std::type_info&) override { return nullptr; }
  long GetControllerViewID() const override { return 1; }
  long GetSubViewID() const override { return 7; }
  // Each call makes a new context that the caller has to delete. Null means that the sub-view
  // cannot be drawn now, which SubViewWithoutContextIsNotDrawn relies on.
  IVelContext* SetupDrawFun(IDraw3DDevice* device) override {
    if (!m_drawable) return nullptr;
    return new SubViewContext(device, m_layout, m_log);
  }
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override {
    x0 = y0 = z0 = 0;
    x1 = y1 = z1 = 1;
  }
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override {
    GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  }
  bool GetViewportOfSubView(CRect&, IDraw3DDevice*) const override { return false; }
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return true; }

 private:
  RECT m_layout;
  Log* m_log;
  bool m_drawable;
};

// A drawing that logs its passes and fills a square of world 0..1 (or device pixels given).
class FakeDrawing : public INamedDrawing3D {
 public:
  FakeDrawing(std::string name, Log* log, COLORREF color = RGB(255, 0, 0), int priority = 0)
      : m_name(std::move(name)), m_log(log), m_color(color), m_priority(priority) {}

  // Logs each call, but fills only in the opaque pass, so a filled square is painted once per
  // paint although the drawing is called for several passes.
  bool Draw(IDraw3DDevice* device, IView3DContext*, bool opaque) override {
    m_log->push_back(m_name + (opaque ? ":opaque" : ":transparent"));
    if (opaque && m_fill) Fill(device);
    return true;
  }
  // The kind goes into the log as a number, which is where "pass2" in the expected logs comes
  // from.
  bool DrawPass(IDraw3DDevice*, int, IView3DContext*, int kind) override {
    m_log->push_back(m_name + ":pass" + std::to_string(kind));
    return true;
  }
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  int GetDrawPriority() const override { return m_priority; }
  ISubViewRenderController* GetSubViewController(IView3DContext*) const override { return m_svrc; }
  AString GetName() const override { return AString::FromUtf8(m_name); }
  AString GetTypeName() const override { return L"fake"; }
  bool IsSelected() const override { return m_selected; }

  void Fill(IDraw3DDevice* device) {
    vgl_DrawFun* df = device->GetDrawFun();
    VKIRenderContext rc(df);
    rc.SetColor(m_color);
    // The corners run round the square, so they join into one outline without crossing.
    const float q[4][3] = {{m_x0, m_y0, 30}, {m_x1, m_y0, 30}, {m_x1, m_y1, 30}, {m_x0, m_y1, 30}};
    df->Polygon(0, 4, q, 0, nullptr);
    if (m_leakColor) df->Color(m_leak);
  }

  std::string m_name;
  Log* m_log;
  COLORREF m_color;
  int m_priority;
  bool m_fill = false;
  float m_x0 = 0, m_y0 = 0, m_x1 = 1, m_y1 = 1;
  bool m_leakColor = false;
  float m_leak[3] = {0, 1, 0};
  bool m_selected = false;
  // Not owned; tests point it at a local sub-view. While it is null, the corners above are device
  // pixels, as in the clipboard and printing tests.
  ISubViewRenderController* m_svrc = nullptr;
};

class TestView : public BasicDocBased3DView, public INamedDrawing3DVisibilityHelper {
 public:
  explicit TestView(Log* log) : m_log(log) {}
  AString GetWindowTitle(const AString& base) override { return base; }
  void GetCategories(AString&, std::vector<AString>&) override {}
  bool SupportsColorKeys() override { return true; }
  void GetAllNamedDrawings(std::vector<INamedDrawing3D*>&) override {}
  // The plural form passes its list to the base class's vector overload, which the
  // using-declarations below keep reachable: the single-drawing overrides would otherwise hide it
  // by name. The log entry marks calls that came through the visibility interface.
  void HideDrawings(const std::vector<INamedDrawing3D*>& d) override {
    m_log->push_back("helper hide");
    HideDrawing(d);
  }
  // Goes through the plural form, so hiding one drawing or many leaves the same single "helper
  // hide" entry.
  void HideDrawing(INamedDrawing3D* d) override { HideDrawings({d}); }
  void ShowDrawings(const std::vector<INamedDrawing3D*>& d) override { ShowDrawing(d); }
  void ShowDrawing(INamedDrawing3D* d) override { ShowDrawings({d}); }
  using BasicDocBased3DView::HideDrawing;
  using BasicDocBased3DView::ShowDrawing;

  int GetNumPagesForPrinting() override { return m_pages; }
  // Logs only the sizes of the two lists, so an expected "changed +1 -0" says that one drawing
  // appeared and none vanished, not which one.
  void OnDrawingListChanged(const std::list<const IDrawing3D*>& added,
                            const std::list<const IDrawing3D*>& removed) override {
    m_log->push_back("changed +" + std::to_string(added.size()) + " -" +
                     std::to_string(removed.size()));
  }
  void UpdateContextMenu(CMenu* menu) override {
    m_log->push_back("menu items " + std::to_string(menu->GetMenuItemCount()));
  }
  Log* m_log;
  int m_pages = 1;
};

class TestDoc : public Basic3DDoc {
 public:
  void GetAllDrawings(std::vector<INamedDrawing3D*>& out) override { out = m_named; }
  std::vector<INamedDrawing3D*> m_named;
};

class FakeKey : public IColorKey {
 public:
  AString GetTitle(AString& out) const override { return out = L"Key"; }
  void SetupLevelsAndColorMap(vis_Levels*, vis_ColorMap*) override {}
  void GetDrawings(std::vector<const IDrawing3D*>&) const override {}
  void OnDoubleClick() override { ++doubleClicks; }
  void OnClick() override { ++clicks; }
  bool IsShownByDefault() const override { return true; }
  bool AreLevelsAutomatic() const override { return true; }
  void OnLevelsChanged() override {}
  int clicks = 0;
  int doubleClicks = 0;
};

// Drops the alpha byte, so that pixel checks compare colour only.
std::uint32_t Rgb(std::uint32_t argb) { return argb & 0x00FFFFFF; }

class ViewFixture : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Held by a plain pointer, since the view deletes itself with its window; deleting it here as
    // well would free it twice.
    view = new TestView(&log);
    CCreateContext ctx;
    // Ties the view to the document, so that what a test sets on doc, such as the plain
    // background, reaches the view.
    ctx.m_pCurrentDoc = &doc;
    ASSERT_TRUE(
        view->Create(nullptr, "view", WS_OVERLAPPED, RECT{0, 0, 800, 600}, nullptr, 1, &ctx));
    // Forgets whatever was logged during creation, so each test starts from an empty log.
    log.clear();
  }
  // A view deletes itself when its window goes, as MFC views do.
  void TearDown() override {
    // The window goes before the base class's teardown. The document and the log are fixture
    // members, so both outlive the view that points to them.
    view->DestroyWindow();
    ProcessStateTest::TearDown();
  }
  // Paints the view and answers the screen image.
  vgl_CairoDrawFun* Paint() {
    // No DC is needed: the result is read from the screen device's own image. Without a screen
    // device the answer is null, so tests check it before reading pixels.
    view->OnDraw(nullptr);
    CScreen3DDevice* s = view->GetScreen3DDevice();
    return s ? s->GetImage() : nullptr;
  }

  Log log;
  TestDoc doc;
  TestView* view = nullptr;
};

}  // namespace

TEST_F(ViewFixture, PassesRunInOrderOverShownDrawings) {
  FakeDrawing a("a", &log), b("b", &log), c("c", &log);
  view->AddDrawObject(std::list<const IDrawing3D*>{&a, &b, &c}, false);
  EXPECT_EQ(log, Log({"changed +3 -0"}));
  view->HideDrawing(std::vector<INamedDrawing3D*>{&b});
  // Hiding b has logged a change of its own, which is not part of the paint being checked.
  log.clear();
  ASSERT_NE(Paint(), nullptr);
  // Each pass visits all the shown drawings before the next pass begins: opaque, then transparent,
  // then kind 2. The hidden b is missing from all three.
  EXPECT_EQ(log,
            Log({"a:opaque", "c:opaque", "a:transparent", "c:transparent", "a:pass2", "c:pass2"}));
}

TEST_F(ViewFixture, SortingOrdersByPriority) {
  FakeDrawing a("a", &log, 0, 5), b("b", &log, 0, 1), c("c", &log, 0, 3);
  view->AddDrawObject(std::list<const IDrawing3D*>{&a, &b, &c}, false);
  view->TriggerDrawingSorting(nullptr);
  std::list<const IDrawing3D*> shown;
  view->GetVisibleDrawingList(shown);
  // Lower priorities come first: 1 (b), 3 (c), 5 (a), whatever the order of adding.
  EXPECT_EQ(shown, (std::list<const IDrawing3D*>{&b, &c, &a}));
}

TEST_F(ViewFixture, ListChangesReportWhatBecameVisibleOrNot) {
  FakeDrawing a("a", &log), b("b", &log);
  EXPECT_TRUE(view->AddDrawObject(&a, false));
  // True here means that the drawing is in the list, not that the list changed; the log tells the
  // two apart.
  EXPECT_TRUE(view->AddDrawObject(&a, false));  // already there: no change
  view->HideDrawing(std::vector<INamedDrawing3D*>{&a});
  view->HideDrawing(std::vector<INamedDrawing3D*>{&a});  // already hidden: no change
  EXPECT_FALSE(view->IsDrawingShown(&a));
  view->ShowDrawing(std::vector<INamedDrawing3D*>{&a});
  EXPECT_TRUE(view->IsDrawingShown(&a));
  view->ReplaceDrawObject(&a, &b, false);
  view->RemoveAllDrawObjects(false);
  // The six entries are add, hide, show, two for the replacement, and remove all. Replacing a by b
  // is reported as a removal followed by an addition, not as one "+1 -1" change. The repeated add
  // and the repeated hide leave no entry.
  EXPECT_EQ(log, Log({"changed +1 -0", "changed +0 -1", "changed +1 -0", "changed +0 -1",
                      "changed +1 -0", "changed +0 -1"}));
  std::list<const IDrawing3D*> all;
  EXPECT_EQ(view->GetAllDrawings(all), 0);
}

TEST_F(ViewFixture, SubViewContextMapsWorldIntoItsViewport) {
  // Layout (2500, 2500, 7500, 7500) on 800 x 600: world 0..1 covers device 200..600 across
  // and 150..450 up, that is rows 150..450 of the image from the top.
  FakeSubView svrc(RECT{2500, 2500, 7500, 7500}, &log);
  FakeDrawing a("a", &log, RGB(255, 0, 0));
  a.m_fill = true;
  a.m_svrc = &svrc;
  view->AddDrawObject(&a, false);
  float bak[3] = {0, 0, 1};
  doc.SetPlainBakColor(bak);
  log.clear();
  vgl_CairoDrawFun* img = Paint();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(Rgb(img->Pixel(400, 300)), 0xFF0000u);
  // The probes sit five pixels inside two opposite corners, and those below five pixels outside
  // the left and lower edges, so a small shift or a wrong scale shows up.
  EXPECT_EQ(Rgb(img->Pixel(205, 155)), 0xFF0000u);
  EXPECT_EQ(Rgb(img->Pixel(595, 445)), 0xFF0000u);
  EXPECT_EQ(Rgb(img->Pixel(195, 300)), 0x0000FFu);  // background outside
  EXPECT_EQ(Rgb(img->Pixel(400, 455)), 0x0000FFu);
  // One context per drawing call, gone after each.
  EXPECT_EQ(std::count(log.begin(), log.end(), "context gone"), 3);

  // Logical y grows down: the top-left logical quadrant is the top-left of the image.
  FakeSubView topLeft(RECT{0, 0, 5000, 5000}, &log);
  // The centred layout above looks the same when flipped, so only an off-centre one shows the
  // direction of y. Here 5000 of 10000 gives columns 0..400 and rows 0..300.
  a.m_svrc = &topLeft;
  img = Paint();
  EXPECT_EQ(Rgb(img->Pixel(100, 100)), 0xFF0000u);
  EXPECT_EQ(Rgb(img->Pixel(100, 500)), 0x0000FFu);
  EXPECT_EQ(Rgb(img->Pixel(700, 100)), 0x0000FFu);
}

TEST_F(ViewFixture, SubViewWithoutContextIsNotDrawn) {
  // The last argument makes SetupDrawFun return null.
  FakeSubView svrc(RECT{0, 0, 10000, 10000}, &log, false);
  FakeDrawing a("a", &log);
  a.m_svrc = &svrc;
  view->AddDrawObject(&a, false);
  log.clear();
  Paint();
  // An empty log means that no pass was called at all, not merely that nothing was painted.
  EXPECT_TRUE(log.empty());
}

TEST_F(ViewFixture, DrawingSettingsDoNotLeakIntoTheNext) {
  FakeDrawing a("a", &log, RGB(255, 0, 0)), b("b", &log);
  a.m_fill = true;
  a.m_leakColor = true;  // leaves green current after drawing
  view->AddDrawObject(std::list<const IDrawing3D*>{&a, &b}, false);
  IDraw3DDevice* screen = view->GetScreenDevice();
  ASSERT_NE(screen, nullptr);
  const float black[3] = {0, 0, 0};
  screen->GetDrawFun()->Color(black);
  Paint();
  EXPECT_FLOAT_EQ(screen->GetDrawFun()->CurrentColor()[1], 0.0f);
}

TEST_F(ViewFixture, BackgroundIsTheDocumentsPlainColour) {
  float grey[3] = {0.5f, 0.5f, 0.5f};
  doc.SetPlainBakColor(grey);
  vgl_CairoDrawFun* img = Paint();
  ASSERT_NE(img, nullptr);
  // 0.5 * 255 rounds to 128, which is 0x80 in each channel.
  EXPECT_EQ(Rgb(img->Pixel(10, 10)), 0x808080u);
  float out[3];
  doc.GetPlainBakColor(out);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST_F(ViewFixture, ColorKeysAreHitClickedAndHidden) {
  FakeKey key;
  EXPECT_TRUE(view->AddColorKey(&key));
  // A key already in the view is refused, unlike a repeated drawing, which is accepted without a
  // change.
  EXPECT_FALSE(view->AddColorKey(&key));
  RECT r;
  ASSERT_TRUE(view->GetColorKeyRect(&key, r));
  // The rectangle is asked from the view and its middle used, so the test does not depend on where
  // keys are laid out.
  const CPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  EXPECT_EQ(view->GetColorKeyHit(inside), &key);
  EXPECT_EQ(view->GetColorKeyHit(CPoint(10, 10)), nullptr);

  // The press takes the view out of its normal state and the release brings it back, with exactly
  // one click counted by then.
  view->OnLButtonDown(0, inside);
  EXPECT_FALSE(view->IsInNormalState());
  view->OnLButtonUp(0, inside);
  EXPECT_TRUE(view->IsInNormalState());
  EXPECT_EQ(key.clicks, 1);
  EXPECT_TRUE(view->OnButtonDblClick(0, inside));
  EXPECT_EQ(key.doubleClicks, 1);
  // The return value tells whether a key was hit, so a double click elsewhere is left unhandled.
  EXPECT_FALSE(view->OnButtonDblClick(0, CPoint(10, 10)));

  std::vector<IColorKey*> keys;
  view->HideColorKey(&key);
  view->GetVisibleColorKeys(keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(view->GetColorKeyHit(inside), nullptr);
  // Hiding does not remove: the key stays in the full list but is neither visible nor hit, and
  // showing it makes the same point hit it again.
  view->GetAllColorKeys(keys);
  EXPECT_EQ(keys.size(), 1u);
  view->ShowColorKey(&key);
  EXPECT_EQ(view->GetColorKeyHit(inside), &key);
  EXPECT_TRUE(view->RemoveColorKey(&key));
  EXPECT_EQ(view->GetColorKeyHit(inside), nullptr);
}

TEST_F(ViewFixture, DocumentHidesSelectionThroughTheVisibilityFace) {
  FakeDrawing a("a", &log), b("b", &log);
  a.m_selected = true;
  // The document gets its own list of drawings and the view is given the same ones, since the
  // document picks what is selected and the view does the hiding.
  doc.m_named = {&a, &b};
  view->AddDrawObject(std::list<const IDrawing3D*>{&a, &b}, false);
  EXPECT_TRUE(doc.IsAnythingHideableSelected());
  log.clear();
  doc.OnHideSelectionActiveView();
  // The order proves the route: the document calls the visibility interface first, and that call
  // then changes the view's list. The unselected b stays shown.
  EXPECT_EQ(log, Log({"helper hide", "changed +0 -1"}));
  EXPECT_FALSE(view->IsDrawingShown(&a));
  EXPECT_TRUE(view->IsDrawingShown(&b));
  EXPECT_TRUE(view->IsDrawingVisible(&b));
}

TEST_F(ViewFixture, CopyPutsSvgAndPngOnTheClipboard) {
  FakeDrawing a("a", &log);
  a.m_fill = true;
  // There is no sub-view here, so the square covers device pixels 100..300 both ways.
  a.m_x0 = a.m_y0 = 100;
  a.m_x1 = a.m_y1 = 300;
  view->AddDrawObject(&a, false);
  view->OnCopyToClipboard();
  std::vector<unsigned char> svg, png;
  // The metafile format carries SVG text here, as the search for "<svg" confirms.
  ASSERT_TRUE(GetClipboardBytes(CF_ENHMETAFILE, svg));
  ASSERT_TRUE(GetClipboardBytes(RegisterClipboardFormat("PNG"), png));
  const std::string s(svg.begin(), svg.end());
  EXPECT_NE(s.find("<svg"), std::string::npos);
  // The view was created 800 wide, and the SVG has to mention that width.
  EXPECT_NE(s.find("800"), std::string::npos);
  ASSERT_GE(png.size(), 8u);
  // The signature is eight bytes long, with the letters in bytes 1 to 3 after a first byte that is
  // not text.
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(ViewFixture, PrintingGivesOnePdfPagePerPrintedPage) {
  FakeDrawing a("a", &log);
  a.m_fill = true;
  a.m_x1 = a.m_y1 = 200;
  view->AddDrawObject(&a, false);
  view->m_pages = 3;
  const TempDir dir("kxscene-print");
  const std::string path = (dir / "print.pdf").string();
  {
    // The inner scope ends the DC's life before the file is opened for reading below.
    CPdfPrinterDC dc(path, 816, 1056, 192);
    CPrintInfo info;
    // Beginning and ending by hand lets the test look at the printer device, which exists only
    // between the two calls. This pair adds no page, as the total below is still three.
    view->OnBeginPrinting(&dc, &info);
    // The page count comes from the view's GetNumPagesForPrinting, here m_pages.
    EXPECT_EQ(info.GetMaxPage(), 3u);
    ASSERT_NE(view->GetPrinterDevice(), nullptr);
    EXPECT_EQ(view->GetPrinterDevice()->GetDeviceType(), IDraw3DDevice::kPrinterDevice);
    EXPECT_DOUBLE_EQ(view->GetPrinterDevice()->GetScaleFactor(), 2.0);
    view->OnEndPrinting(&dc, &info);
    EXPECT_EQ(view->GetPrinterDevice(), nullptr);
    // The whole job, as the framework runs it: one PDF page per printed page.
    CPrintInfo job;
    EXPECT_EQ(view->PrintTo(&dc, &job), 3);
    EXPECT_EQ(view->GetPrinterDevice(), nullptr);
  }
  std::ifstream in(path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching backwards from position 0 can match only at the start, so this asks whether the file
  // begins with "%PDF".
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
  int pages = 0;
  // The text searched for is also the beginning of "/Type /Pages", which marks a page tree node
  // and not a page. Comparing 12 characters leaves those out of the count.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_EQ(pages, 3);
}

TEST_F(ViewFixture, ContextMenuChoosesTheDragMode) {
  UINT checked = 0;
  // Plays the user: the handler is queued before the message is sent, looks at the menu when it
  // would be shown, and returns the command chosen. It writes to checked by reference, so that
  // variable has to outlive the call.
  ModalDriver::QueueMenu([&](CMenu& menu) {
    checked = menu.GetMenuState(view3d::kCmdDragSelect, MF_BYCOMMAND) & MF_CHECKED;
    return view3d::kCmdDragZoom;
  });
  EXPECT_EQ(view->GetDragMode(), view3d::kCmdDragSelect);
  view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(20, 30));
  // Nothing left in the queue proves that a menu really came up; otherwise the handler would still
  // be waiting.
  EXPECT_EQ(ModalDriver::PendingCount(), 0u);
  // Select was the mode when the menu opened, so its entry carried the check mark.
  EXPECT_NE(checked, 0u);
  EXPECT_EQ(view->GetDragMode(), view3d::kCmdDragZoom);
  // The derived view saw the menu before it was shown: select, zoom, pan, separator, fit
  // all, separator, copy.
  EXPECT_EQ(log, Log({"menu items 7"}));
  // In zoom mode a press over no sub-view starts no drag (DragTest.cpp drags sub-views).
  view->OnLButtonDown(0, CPoint(100, 100));
  EXPECT_TRUE(view->IsInNormalState());
}

TEST_F(ViewFixture, RefreshingChangesAskForARepaint) {
  FakeDrawing a("a", &log);
  // Starts the count afresh, so that repaints asked for while the window was created do not show.
  view->ResetInvalidateCount();
  view->AddDrawObject(&a, false);
  // The second argument decides about the repaint: false leaves the count at 0, and true in the
  // removal below raises it to 1.
  EXPECT_EQ(view->GetInvalidateCount(), 0);
  view->RemoveDrawObject(&a, true);
  EXPECT_EQ(view->GetInvalidateCount(), 1);
  // Reaches the view through the document it was created with.
  doc.InvalidateAllViews(true);
  EXPECT_EQ(view->GetInvalidateCount(), 2);
  // Null drawings and keys are refused.
  EXPECT_FALSE(view->AddDrawObject(static_cast<const IDrawing3D*>(nullptr), true));
  EXPECT_FALSE(doc.AddColorKey(nullptr));
}
