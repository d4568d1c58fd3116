// The render context: settings hold while it lives and are put back when it goes; colours
// convert both ways; line widths scale with the device.
#include <gtest/gtest.h>

#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"

// Checks how render settings reach a draw function and are put back, using a recording draw
// function whose current colour, line style, width, transparency and modes can be read back.
// Settings made directly on it form the outer state; a render context then changes them, and the
// end of its scope is what triggers the restoring that later lines check. The tests around this
// cover colour conversion, width scaling, clamping of odd values, and the world size of a pixel.
TEST(CoreVki, ColorConversionsRoundTrip) {
  const COLORREF colors[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 128, 64),
                             RGB(1, 2, 254)};
  for (COLORREF c : colors) {
    float rgb[3];
    core_vki::COLORREFToVkiColor(c, rgb);
    EXPECT_EQ(core_vki::VkiColorToCOLORREF(rgb), c);
  }
  float red[3];
  core_vki::COLORREFToVkiColor(0x000000FF, red);  // 0x00BBGGRR
  EXPECT_FLOAT_EQ(red[0], 1.0f);
  EXPECT_FLOAT_EQ(red[1], 0.0f);
  EXPECT_FLOAT_EQ(red[2], 0.0f);
  // Out-of-range channels clamp.
  const float wild[3] = {-0.5f, 2.0f, 0.5f};
  // The middle value shows rounding to nearest: 0.5 * 255 is 127.5 and must give 128, where
  // truncation would give 127.
  EXPECT_EQ(core_vki::VkiColorToCOLORREF(wild), RGB(0, 255, 128));
}

TEST(VKIRenderContext, SettingsHoldWhileItLivesAndAreRestored) {
  vgl_RecordDrawFun df;
  const float blue[3] = {0, 0, 1};
  df.Color(blue);
  df.LineWidth(2.0f);
  int before[vgl_DrawFun::kNumModes];
  // Every mode is saved, so the loop after the scope also catches a mode that the context changed
  // and forgot.
  for (int m = 0; m < vgl_DrawFun::kNumModes; ++m) before[m] = df.Mode(m);
  {
    VKIRenderContext rc(&df);
    rc.SetColor(RGB(255, 0, 0));
    rc.SetLineStyle(4);
    rc.SetTransparency(0.7);
    rc.Set_LinePtTextTransMode(true);
    rc.SetPolygonMode(1);
    // Asks for the opposite of the saved value, so the check below sees a change whichever way
    // blending starts.
    rc.Set_AlphaBlendedTransparency(!before[vgl_DrawFun::kModeAlphaBlend]);
    rc.Set_ZBuffering(false);
    rc.Set_ZBufferWriting(false);
    rc.Set_XORDrawMode(true);
    rc.Set_FrontBufferDrawing(true);
    rc.Set_LineDrawing(true);
    EXPECT_FLOAT_EQ(df.CurrentColor()[0], 1.0f);
    EXPECT_EQ(df.CurrentLineStyle(), 4);
    EXPECT_FLOAT_EQ(df.CurrentTrans(), 0.7f);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeLinePtTextTrans), 1);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModePolygon), 1);
    EXPECT_NE(df.Mode(vgl_DrawFun::kModeAlphaBlend), before[vgl_DrawFun::kModeAlphaBlend]);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeZBuffer), 0);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeXOR), 1);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeFrontBuffer), 1);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeLineDrawing), 1);
    {
      // A nested context sees and restores the outer one's settings.
      VKIRenderContext inner(&df);
      inner.SetLineStyle(0);
      inner.Set_XORDrawMode(false);
    }
    EXPECT_EQ(df.CurrentLineStyle(), 4);
    EXPECT_EQ(df.Mode(vgl_DrawFun::kModeXOR), 1);
  }
  // Back to the blue set directly on the draw function before the context existed.
  EXPECT_FLOAT_EQ(df.CurrentColor()[2], 1.0f);
  EXPECT_FLOAT_EQ(df.CurrentColor()[0], 0.0f);
  EXPECT_EQ(df.CurrentLineStyle(), 0);
  EXPECT_FLOAT_EQ(df.CurrentLineWidth(), 2.0f);
  EXPECT_FLOAT_EQ(df.CurrentTrans(), 0.0f);
  for (int m = 0; m < vgl_DrawFun::kNumModes; ++m) EXPECT_EQ(df.Mode(m), before[m]) << m;
}

TEST(VKIRenderContext, UnchangedContextDrawsNothingIntoARecording) {
  vgl_RecordDrawFun df;
  { VKIRenderContext rc(&df); }
  // The context may ask for the current state, but must not set or restore anything it was never
  // told to change.
  for (const vgl_DrawCall& c : df.Calls()) EXPECT_TRUE(c.IsQuery()) << vgl_OpName(c.op);
}

TEST(VKIRenderContext, LineWidthScalesWithDeviceAndScale) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice printer(&df, IDraw3DDevice::kPrinterDevice, 2400, 3300, 6.25);
  VKIRenderContext rc(&df);
  rc.SetLineWidth2(2, &printer, 0.5);
  // 2 wide * 0.5 scale * 6.25 for the device = 6.25.
  EXPECT_FLOAT_EQ(df.CurrentLineWidth(), 6.25f);
  // Without a device only the scale applies, so 3 * 1 stays 3.
  rc.SetLineWidth2(3, nullptr, 1);
  EXPECT_FLOAT_EQ(df.CurrentLineWidth(), 3.0f);
  // The thinnest line the draw function draws.
  rc.SetLineWidth2(-3, nullptr, 1);
  EXPECT_FLOAT_EQ(df.CurrentLineWidth(), 1.0f);
}

TEST(VKIRenderContext, OutOfRangeValuesAreTamed) {
  vgl_RecordDrawFun df;
  VKIRenderContext rc(&df);
  rc.SetLineStyle(9);
  EXPECT_EQ(df.CurrentLineStyle(), 0);
  rc.SetTransparency(1.5);
  EXPECT_FLOAT_EQ(df.CurrentTrans(), 1.0f);
  rc.SetTransparency(-1);
  EXPECT_FLOAT_EQ(df.CurrentTrans(), 0.0f);
  VKIRenderContext none(nullptr);  // a device without a draw function: nothing happens
  none.SetColor(RGB(1, 2, 3));
  none.SetLineWidth2(1, nullptr, 1);
}

TEST(IDraw3DDevice, PixelWorldSizeFollowsTheProjection) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice dev(&df, IDraw3DDevice::kScreenDevice, 800, 600);
  const int view[4] = {0, 0, 800, 600};
  df.SetInteger(vgl_DrawFun::kIntViewport, view);
  // Identity projection: 2 world units span 800 pixels across and 600 down.
  const double pt[3] = {0.1, 0.2, 0};
  // One pixel is 2/800 = 0.0025 wide and 2/600 = 0.0033 high; the larger is the answer, and the
  // tolerance is tight enough to tell them apart.
  EXPECT_NEAR(dev.GetPixelWorldSize(pt), 2.0 / 600, 1e-9);
  long w, h;
  EXPECT_TRUE(dev.GetDeviceSize(w, h));
  EXPECT_EQ(w, 800);
  // A negative size counts as unknown, which GetDeviceSize reports by returning false.
  dev.SetDeviceSize(-1, -1);
  EXPECT_FALSE(dev.GetDeviceSize(w, h));
  CDrawFun3DDevice none(nullptr, IDraw3DDevice::kScreenDevice, 1, 1);
  EXPECT_EQ(none.GetPixelWorldSize(pt), 0.0);
}
