// A sub-view's controller and drawing context: the single-precision zoom guard, zoom flags,
// viewports from the layout rectangle, clipping, and the "XYCam" camera item.
#include <array>
#include <cfloat>
#include <limits>
#include <memory>
#include <vector>

#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/core/CRect.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotSubViewController.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"

namespace {

// Tests how a sub-view keeps its camera limits and turns its layout rectangle into a viewport and
// projection. The controller reads its rectangle from the attribute server under the sub-view's
// ID, and SetupDrawFun returns a context that changes the draw function's viewport until it is
// destroyed. Limits that come in through the setters are checked, widened or refused, with the
// reason in the debug log. Limits that come from a saved "XYCam" item are repaired instead, from
// fit-all or the whole range, and a message says so.
constexpr long kSubView = 7;
constexpr long kViewID = 3;
// CountLogged compares whole texts, so the line break at the end belongs to the expected value.
const wchar_t* const kXMessage =
    L"Restricted x-zoom to avoid going out of single precision floating point limit\n";

// The device is 800 x 600 pixels, so 10000 logical units are 800 pixels across and 600 down.
// Members are declared in the order of use: the server is given the manager's address and the
// device the draw function's.
class PlotSubViewControllerTest : public ProcessStateTest {
 protected:
  void SetLayout(const RECT& rect) {
    auto* layout = new BasicLayoutAttribute();
    layout->SetLayoutRect(rect);
    // The attribute is handed over as a raw pointer and is not deleted here.
    m_server.SetAttrib(layout, kSubView);
  }
  std::unique_ptr<PlotSubViewController> MakeController() {
    return std::make_unique<PlotSubViewController>(kSubView, &m_server, nullptr, nullptr, false);
  }
  // Counts just the entries on the plot's debug channel at level 1, so a message logged elsewhere
  // or at another level does not pass.
  static std::size_t CountLogged(const wchar_t* text) {
    std::size_t n = 0;
    for (const auto& e : diag::VelDebugLog::Entries()) {
      if (e.text == AString(text) && e.channel == PlotSubViewController::kPlotDebugChannel &&
          e.level == 1) {
        ++n;
      }
    }
    return n;
  }

  PlotAttributeManager m_manager;
  PlotAttributeServer m_server{&m_manager, kViewID};
  vgl_DrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

TEST_F(PlotSubViewControllerTest, ANarrowZoomIsWidenedToWhatSinglePrecisionShows) {
  auto c = MakeController();
  // The x range asked for is 1e-5 wide. Each edge moves out by about 4e-5, giving 0.49996 to
  // 0.50005, while the y range of 0.5 is wide enough to stay exact.
  c->SetCurrentCameraSettings(0.5f, 0.50001f, 0.25f, 0.75f, 0, 1, true);
  float x0, x1, y0, y1, z0, z1;
  c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_NEAR(0.49996, x0, 1e-6);
  EXPECT_NEAR(0.50005, x1, 1e-6);
  EXPECT_EQ(0.25f, y0);
  EXPECT_EQ(0.75f, y1);
  EXPECT_EQ(0.0f, z0);
  EXPECT_EQ(1.0f, z1);
  EXPECT_EQ(1u, CountLogged(kXMessage));
  // The total shows that the y axis, which needed no change, logged nothing.
  EXPECT_EQ(1u, diag::VelDebugLog::Total());
}

// The last argument of SetCurrentCameraSettings decides whether the zoom flags count. With true, a
// disabled axis keeps its old limits; with false, both axes are set.
TEST_F(PlotSubViewControllerTest, ZoomFlagsAreHonouredOnlyWhenAsked) {
  auto c = MakeController();
  c->SetYZoomEnabled(false);
  c->SetCurrentCameraSettings(0.2f, 0.4f, 0.3f, 0.6f, 0, 1, true);
  float x0, x1, y0, y1, z0, z1;
  c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(0.2f, x0);
  EXPECT_EQ(0.4f, x1);
  EXPECT_EQ(0.0f, y0);
  EXPECT_EQ(1.0f, y1);
  c->SetCurrentCameraSettings(0.2f, 0.4f, 0.3f, 0.6f, 0, 1, false);
  c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(0.3f, y0);

  // Setting fit-all leaves the current camera alone, so x still starts at 0.2 until ResetToFitAll
  // copies the limits over.
  c->SetFitAllCameraSettings(-1, 2, -3, 4, false);
  c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(0.2f, x0);
  c->ResetToFitAll();
  c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(-1.0f, x0);
  // The reset sets y too, although y zoom is still disabled.
  EXPECT_EQ(4.0f, y1);
  // A marker value: the getter writes z0 but not z1, so callers must not read z1 as a result.
  z1 = 42.0f;
  c->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(FLT_MIN, z0);
  EXPECT_EQ(42.0f, z1);  // left as the caller set it
}

TEST_F(PlotSubViewControllerTest, TheViewportIsTheLayoutRectangleInDevicePixels) {
  auto c = MakeController();
  CRect out;
  // No layout is stored yet, so the call fails, the check is recorded and SetupDrawFun gives no
  // context.
  EXPECT_FALSE(c->GetViewportOfSubView(out, &m_device));
  EXPECT_TRUE(
      diag::AssertSink::Has("layout != nullptr && \"the sub-view has a layout attribute\""));
  EXPECT_EQ(nullptr, c->SetupDrawFun(&m_device));

  SetLayout(RECT{2500, 2500, 7500, 7500});
  ASSERT_TRUE(c->GetViewportOfSubView(out, &m_device));
  // The result is bottom-up: 2500 from the top is 150 pixels, so the top edge is 600 - 150 = 450
  // and the bottom edge 600 - 450 = 150. Top is therefore larger than bottom.
  EXPECT_EQ(CRect(200, 450, 600, 150), out);

  const int before[4] = {m_df.Viewport()[0], m_df.Viewport()[1], m_df.Viewport()[2],
                         m_df.Viewport()[3]};
  // The caller owns the returned context and must destroy it to get the earlier viewport back.
  std::unique_ptr<IVelContext> context(c->SetupDrawFun(&m_device));
  ASSERT_NE(nullptr, context);
  EXPECT_EQ(200, m_df.Viewport()[0]);
  EXPECT_EQ(150, m_df.Viewport()[1]);
  EXPECT_EQ(400, m_df.Viewport()[2]);
  EXPECT_EQ(300, m_df.Viewport()[3]);
  context.reset();
  EXPECT_EQ(before[0], m_df.Viewport()[0]);
  EXPECT_EQ(before[2], m_df.Viewport()[2]);
}

// The x limits of the orthographic projection on the draw function.
void ProjectionX(const vgl_DrawFun& df, double& left, double& right) {
  const float* m = df.Projection();
  // Solves m[0] * x + m[12] = -1 and +1, the two edges of clip space. For limits 0 and 0.5 the
  // matrix has m[0] = 4 and m[12] = -1, which gives 0 / 4 = 0 and 2 / 4 = 0.5.
  left = (-1.0 - m[12]) / m[0];
  right = (1.0 - m[12]) / m[0];
}

TEST_F(PlotSubViewControllerTest, AClipNarrowsViewportAndLimitsTogether) {
  const RECT whole{0, 0, 10000, 10000};
  const RECT leftHalf{0, 0, 5000, 10000};
  {
    // Half the viewport is cut away, so half the x range goes with it: 400 pixels for 0 to 0.5 is
    // the same scale as 800 for 0 to 1. Narrowing one without the other would stretch the drawing.
    PlotSubViewContext context(&m_device, whole, 0, 1, 0, 1, &leftHalf);
    double l = 0, r = 0;
    ProjectionX(m_df, l, r);
    EXPECT_NEAR(0.0, l, 1e-6);
    EXPECT_NEAR(0.5, r, 1e-6);
    EXPECT_EQ(0, m_df.Viewport()[0]);
    EXPECT_EQ(400, m_df.Viewport()[2]);
  }
  struct Case {
    const char* what;
    RECT viewport;
    RECT clip;
  };
  // In these cases no pixel is left to draw on. The context then sets a viewport of positive size
  // outside the device, so nothing drawn through it is seen.
  const Case offDevice[] = {
      {"a clip that misses", RECT{0, 0, 5000, 5000}, RECT{6000, 6000, 9000, 9000}},
      {"an empty viewport", RECT{3000, 3000, 3000, 5000}, whole},
      {"a viewport of no height", RECT{3000, 4000, 6000, 4000}, whole},
  };
  for (const Case& c : offDevice) {
    PlotSubViewContext context(&m_device, c.viewport, 0, 1, 0, 1, &c.clip);
    // (W + 10, -10, W + 1000, -100) as x, y, width, height.
    EXPECT_EQ(810, m_df.Viewport()[0]) << c.what;
    EXPECT_EQ(-100, m_df.Viewport()[1]) << c.what;
    // With a width of 800, the viewport runs from 810 to 1800, which is 990 pixels; its height is
    // 100 - 10 = 90.
    EXPECT_EQ(990, m_df.Viewport()[2]) << c.what;
    EXPECT_EQ(90, m_df.Viewport()[3]) << c.what;
  }
  // An empty area is ordinary input here and records no failed check.
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(PlotSubViewControllerTest, InitialisingTwiceIsRefused) {
  PlotSubViewContext context;
  // The rectangle is in bottom-up pixels as left, top, right, bottom, so the width is 60 - 10 =
  // 50.
  context.Initialize(&m_device, RECT{10, 110, 60, 10}, 0, 1, 0, 1, -1, 1);
  EXPECT_EQ(10, m_df.Viewport()[0]);
  EXPECT_EQ(50, m_df.Viewport()[2]);
  // A second call would set a width of 800; it is refused and the first viewport stays in force.
  context.Initialize(&m_device, RECT{0, 600, 800, 0}, 0, 1, 0, 1, -1, 1);
  EXPECT_EQ(50, m_df.Viewport()[2]);
  EXPECT_TRUE(diag::AssertSink::Has("!m_modelView && \"a sub-view context is initialised once\""));
}

TEST_F(PlotSubViewControllerTest, CamerasTravelInXYCam) {
  auto written = MakeController();
  written->SetXZoomEnabled(false);
  written->SetGeneralFlag(false);
  written->SetFitAllCameraSettings(-0.1f, 1.1f, 0.2f, 0.9f, false);
  // 0.3333333 has no exact binary form, and the limits are compared for equality below, so a
  // rounding loss in writing or reading would show. The false lets the x limits through although x
  // zoom is disabled.
  written->SetCurrentCameraSettings(0.25f, 0.3333333f, 0.1f, 0.7f, 0, 1, false);
  io::CBlock_func cam(L"cam");
  written->WriteCamera(cam);
  ASSERT_EQ(1u, cam.Size());
  EXPECT_EQ(AString(L"XYCam"), cam.Item(0)->GetName());
  // Four flags, four current limits, four fit-all limits and two spare values make 14.
  EXPECT_EQ(14u, cam.Item(0)->AsFunction()->Size());

  // Built with the opposite last argument to MakeController, so that a state left over from
  // construction is not taken for one that was read.
  auto read = std::make_unique<PlotSubViewController>(kSubView, &m_server, nullptr, nullptr, true);
  read->ReadCamera(cam);
  EXPECT_FALSE(read->MaintainProjectionAspectRatioWhileInteracting());
  EXPECT_FALSE(read->IsInteractionEnabled());
  EXPECT_FALSE(read->IsXZoomEnabled());
  EXPECT_TRUE(read->IsYZoomEnabled());
  float a[6], b[6];
  written->GetCurrentCameraSettings(a[0], a[1], a[2], a[3], a[4], a[5]);
  read->GetCurrentCameraSettings(b[0], b[1], b[2], b[3], b[4], b[5]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a[i], b[i]) << i;
  written->GetFitAllCameraSettings(a[0], a[1], a[2], a[3], a[4], a[5]);
  read->GetFitAllCameraSettings(b[0], b[1], b[2], b[3], b[4], b[5]);
  // Stops at the y limits, because the fit-all getter leaves the last z value as it was.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]) << i;

  // A block without an "XYCam" item changes nothing: the limits stay 0 to 1 and the flags stay on.
  io::CBlock_func empty(L"cam");
  auto untouched = MakeController();
  untouched->ReadCamera(empty);
  untouched->GetCurrentCameraSettings(b[0], b[1], b[2], b[3], b[4], b[5]);
  EXPECT_EQ(0.0f, b[0]);
  EXPECT_EQ(1.0f, b[1]);
  EXPECT_TRUE(untouched->IsXZoomEnabled());
  EXPECT_TRUE(untouched->IsInteractionEnabled());
}

// The "XYCam" item of a saved camera with these current and fit-all limits and spare values.
io::CBlock_func SavedCamera(const std::array<double, 4>& current,
                            const std::array<double, 4>& fitAll,
                            const std::array<double, 2>& spare = {0.0, 0.0}) {
  io::CBlock_func xy(L"XYCam");
  // The order is fixed, as values are read by position: flags, then x0, x1, y0, y1 of the current
  // camera, the same of fit-all, and the spare values at positions 12 and 13.
  xy << false << true << true << true;
  for (double v : current) xy << v;
  for (double v : fitAll) xy << v;
  for (double v : spare) xy << v;
  io::CBlock_func cam(L"cam");
  cam << xy;
  return cam;
}

std::array<float, 4> Current(const PlotSubViewController& c) {
  float x0, x1, y0, y1, z0, z1;
  c.GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  return {x0, x1, y0, y1};
}

std::array<float, 4> FitAll(const PlotSubViewController& c) {
  float x0, x1, y0, y1, z0, z1;
  // The call leaves z1 unset, so it is not used in the result.
  c.GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  return {x0, x1, y0, y1};
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(PlotSubViewControllerTest, ACameraThatCannotBeShownIsRefusedAndTheOldOneStays) {
  struct Case {
    float x0, x1, y0, y1;
    const char* why;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The limits of 3e38 are finite, but their span of 6e38 is more than a float holds. The y range
  // 0.7 to 0.699 is inverted by far more than widening can close. At 1e4 neighbouring floats lie
  // about 1e-3 apart, so adding 4e-5 changes nothing and the range stays empty.
  const Case cases[] = {
      {nan, 0.5f, 0.0f, 1.0f, "camera limits are not finite"},
      {0.0f, inf, 0.0f, 1.0f, "camera limits are not finite"},
      {0.0f, 1.0f, -inf, 1.0f, "camera limits are not finite"},
      {0.6f, 0.4f, 0.0f, 1.0f, "camera limits are inverted or empty"},
      {0.0f, 1.0f, 0.7f, 0.7f - 1e-3f, "camera limits are inverted or empty"},
      {-3e38f, 3e38f, 0.0f, 1.0f, "camera span overflows single precision"},
      // Widening cannot open a range this far from zero.
      {1e4f, 1e4f, 0.0f, 1.0f, "camera limits are inverted or empty"},
  };
  for (const Case& c : cases) {
    auto controller = MakeController();
    // A camera other than the default 0 to 1, so that keeping the old one differs from falling
    // back to the default. The limits are exact binary fractions and can be compared for equality.
    controller->SetCurrentCameraSettings(0.25f, 0.5f, 0.125f, 0.75f, 0, 1, true);
    // Clears the log so that the count below covers the refused call alone.
    diag::VelDebugLog::Reset();
    controller->SetCurrentCameraSettings(c.x0, c.x1, c.y0, c.y1, 0, 1, true);
    EXPECT_EQ(Current(*controller), (std::array<float, 4>{0.25f, 0.5f, 0.125f, 0.75f})) << c.why;
    EXPECT_EQ(1u, CountLogged((L"Camera refused: " + AString::FromUtf8(c.why) + L"\n").c_str()))
        << c.why;
    // Fit-all passes the same checks, and a refused one leaves the default 0 to 1. It is called
    // after the log has been counted, so it cannot add to that count.
    controller->SetFitAllCameraSettings(c.x0, c.x1, c.y0, c.y1, true);
    EXPECT_EQ(FitAll(*controller), (std::array<float, 4>{0, 1, 0, 1})) << c.why;
  }
  // An axis the zoom flags keep is not looked at.
  auto controller = MakeController();
  controller->SetYZoomEnabled(false);
  // The sink is emptied first, so the count covers just the call that follows.
  diag::AssertSink::Reset();
  controller->SetCurrentCameraSettings(0.25f, 0.5f, nan, nan, 0, 1, true);
  EXPECT_EQ(Current(*controller), (std::array<float, 4>{0.25f, 0.5f, 0, 1}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A damaged file is no fault of the module: the repair is said with message 45181, no check.
TEST_F(PlotSubViewControllerTest, ADamagedSavedCameraGivesWayToFitAllAndSaysWhy) {
  MessageManager& messages = GetRecordingMessageManager();
  // 1e300 is finite as a double but beyond the range of a float, so it counts as damage like the
  // infinities.
  for (double bad : {kNaN, kInf, -kInf, 1e300, -1e300}) {
    diag::AssertSink::Reset();
    messages.Clear();
    auto c = MakeController();
    io::CBlock_func cam = SavedCamera({bad, 0.6, 0, 1}, {0.1, 0.9, 0, 1});
    c->ReadCamera(cam);
    EXPECT_EQ(Current(*c), (std::array<float, 4>{0.1f, 0.9f, 0, 1})) << bad;
    EXPECT_EQ(FitAll(*c), (std::array<float, 4>{0.1f, 0.9f, 0, 1})) << bad;
    EXPECT_EQ(diag::AssertSink::Count(), 0u) << bad;
    // One damaged axis gives one message, whose first argument names the item concerned.
    ASSERT_EQ(messages.GetMessageIDs(), std::vector<int>{45181}) << bad;
    EXPECT_EQ(messages.GetLastMessage()->GetArgs().front(), AString(L"XYCam")) << bad;
  }
  // Narrower than any zoom makes (a zoom widens to 5e-5): a view of no tick at all, whose
  // ticks were once walked over the tick slack for ever.
  for (const std::array<double, 4>& narrow :
       {std::array<double, 4>{0, 1e-45, 0, 1}, {0.5, 0.5 + 1e-6, 0, 1}, {0, 1, 0.2, 0.2 + 4e-5}}) {
    diag::AssertSink::Reset();
    messages.Clear();
    auto c = MakeController();
    // The three widths, 1e-45, 1e-6 and 4e-5, all lie below 5e-5; the last is on y, so both axes
    // are covered. A saved range this narrow is not widened as a zoom would be but replaced by
    // fit-all.
    io::CBlock_func cam = SavedCamera(narrow, {0.1, 0.9, 0, 1});
    c->ReadCamera(cam);
    EXPECT_EQ(Current(*c), (std::array<float, 4>{0.1f, 0.9f, 0, 1})) << narrow[1];
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    // 1e-45 is also said as single precision cannot hold it.
    EXPECT_FALSE(messages.GetMessageIDs().empty()) << narrow[1];
    for (int id : messages.GetMessageIDs()) EXPECT_EQ(id, 45181) << narrow[1];
    EXPECT_EQ(messages.GetLastMessage()->GetArgs().front(), AString(L"XYCam")) << narrow[1];
  }
  // A damaged fit-all gives way to the whole range, and takes a damaged current camera along.
  diag::AssertSink::Reset();
  messages.Clear();
  auto c = MakeController();
  // Both cameras are damaged: the current x range is inverted and fit-all has a NaN. Fit-all has
  // to be repaired before the current camera falls back on it, or the NaN would be copied along.
  // That makes two messages.
  io::CBlock_func cam = SavedCamera({0.7, 0.2, 0, 1}, {0, 1, kNaN, 1});
  c->ReadCamera(cam);
  EXPECT_EQ(FitAll(*c), (std::array<float, 4>{0, 1, 0, 1}));
  EXPECT_EQ(Current(*c), (std::array<float, 4>{0, 1, 0, 1}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(messages.GetMessageIDs(), (std::vector<int>{45181, 45181}));
}

// The spare values of a camera hold no limit: one a single holds, rounded or not, is kept; one it
// cannot come near is saved back as 0, said with the message, and the camera saved back reads
// clean.
TEST_F(PlotSubViewControllerTest, ASpareValueThatIsNoSingleIsSavedBackAsZeroWithTheMessage) {
  MessageManager& messages = GetRecordingMessageManager();
  struct Case {
    double saved, kept;
  };
  // 0.1 is rounded to the nearest float and kept, and 2147483648 is a power of two that a float
  // holds exactly. 1e308 is too large for a float, and 1e-320 is so small that it would become 0.
  const Case cases[] = {{0.5, 0.5},
                        {0.1, static_cast<double>(0.1f)},
                        {2147483648.0, 2147483648.0},
                        {kNaN, 0.0},
                        {kInf, 0.0},
                        {-kInf, 0.0},
                        {1e308, 0.0},
                        {1e-320, 0.0}};
  for (const Case& c : cases) {
    messages.Clear();
    auto read = MakeController();
    io::CBlock_func cam = SavedCamera({0, 1, 0, 1}, {0, 1, 0, 1}, {0.25, c.saved});
    read->ReadCamera(cam);
    // Rounding is not reported, so 0.1 gives no message although the kept value differs; a value
    // lost to 0 does.
    const bool said = c.kept != c.saved && c.kept == 0.0;
    EXPECT_EQ(messages.GetMessageIDs(), said ? std::vector<int>{45181} : std::vector<int>{})
        << c.saved;
    io::CBlock_func written(L"cam");
    read->WriteCamera(written);
    const auto* xy = dynamic_cast<const io::CBlock_func*>(written.Item(0));
    ASSERT_NE(xy, nullptr);
    // Start values that no case expects, so an item that was not read cannot pass for a correct
    // one.
    double spare[2] = {-1.0, -1.0};
    for (std::size_t i = 0; i < 2; ++i) {
      // The spare values follow the 4 flags and 8 limits, so they are items 12 and 13.
      const auto* item = dynamic_cast<const io::CBlock_named_value*>(xy->Item(12 + i));
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->GetBlockValue().GetValue(spare[i]));
    }
    // The intact neighbour must come through unchanged when the second spare value is replaced.
    EXPECT_EQ(spare[0], 0.25) << c.saved;
    EXPECT_EQ(spare[1], c.kept) << c.saved;
    messages.Clear();
    // The repaired values are ones a float holds exactly, so reading them again gives no message
    // and a repair is reported once, not on every load.
    MakeController()->ReadCamera(written);
    EXPECT_TRUE(messages.GetMessageIDs().empty()) << c.saved;
  }
}

}  // namespace
