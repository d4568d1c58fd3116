// GDI helpers and coloured cursors: rectangle scaling, contrast colours, the zoom animation on a
// screen image, and cursors made from the module's cursor bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "engine/GdiUtil.h"
#include "mfc/gdi/CBitmap.h"
#include "mfc/gdi/CDC.h"
#include "probes/CursorUtil.h"
#include "properties/PlotV2Registry.h"
#include "res/PlotResources.h"
#include "win32/WinInput.h"
#include "win32/WinSystem.h"

namespace {

class CursorUtilTest : public PlotModuleTest {};

TEST_F(CursorUtilTest, RectsScaleTowardZeroAndColoursXor) {
  // Every scaled side ends in .5 (0.5, 1.5, 2.5, 3.5), so rounding up or to nearest would change
  // at least one expected value.
  RECT r{1, 3, 5, 7};
  ScaleRect(r, 0.5);
  EXPECT_EQ(0, r.left);
  EXPECT_EQ(1, r.top);
  EXPECT_EQ(2, r.right);
  EXPECT_EQ(3, r.bottom);
  EXPECT_EQ(0u, XorColors(0x123456, 0x123456));
  EXPECT_EQ(0xFF00FFu, XorColors(0x00FF00, 0xFFFFFF));
  const BYTE record[3] = {1, 2, 3};
  BYTE red = 0;
  BYTE green = 0;
  BYTE blue = 0;
  GetRGBBytes(red, green, blue, record);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), (std::vector<int>{red, green, blue}));
}

TEST_F(CursorUtilTest, ZoomAnimationDrawsEachFrameTwiceAndRestoresTheScreen) {
  // The animation sleeps through this hook; a no-op keeps the test from waiting. The hook is
  // global, so it is reset at the end.
  SetSleepFunction([](DWORD) {});
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap image;
  image.CreateBitmap(120, 120, 1, 32, nullptr);
  dc.SelectObject(&image);
  // A copy, not a reference: the drawing below changes the bitmap's own pixels.
  const std::vector<COLORREF> before = image.GetData()->pixels;
  AnimateZoomRect(&dc, RECT{0, 0, 100, 100}, RECT{50, 50, 51, 51});
  std::vector<std::string> frames;
  for (const std::string& line : dc.GetCallLog())
    if (line.rfind("Polyline", 0) == 0) frames.push_back(line);
  // Ten frames, each drawn twice in a row.
  ASSERT_EQ(20u, frames.size());
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ("Polyline 0,0 100,0 100,100 0,100 0,0", frames[0]);
  // The last frame stops nine tenths of the way: left 0 + 0.9 * 50 = 45, right 100 - 0.9 * 49 =
  // 55.9, drawn as 56.
  EXPECT_EQ("Polyline 45,45 56,45 56,56 45,56 45,45", frames[19]);
  EXPECT_EQ(before, image.GetData()->pixels);
  SetSleepFunction(nullptr);
}

TEST_F(CursorUtilTest, ColoredCursorPaintsTheMarkedAreaAndKeepsTheRestTransparent) {
  HCURSOR cursor = CursorUtil::CreateColoredCursor(0x0000FF);
  ASSERT_NE(nullptr, cursor);
  const CursorInfo* info = GetCursorInfoOf(cursor);
  ASSERT_NE(nullptr, info);
  EXPECT_EQ(0, info->hotX);
  EXPECT_EQ(0, info->hotY);
  const ResBitmap* source = GetPlotResources().FindBitmap(45123);
  ASSERT_NE(nullptr, source);
  const BitmapData* mask = GetBitmapData(info->mask);
  const BitmapData* color = GetBitmapData(info->color);
  ASSERT_TRUE(mask && color);
  int colored = 0;
  int transparent = 0;
  for (std::size_t k = 0; k < source->pixels.size(); ++k) {
    // The requested colour has the same value as the source's transparent marker, so only the
    // source pixel tells which area k belongs to.
    if (source->pixels[k] == 0x0000FF) {
      ++transparent;
      // White mask with black colour leaves the screen as it is; a black mask lets the colour
      // replace it.
      EXPECT_EQ(0xFFFFFFu, mask->pixels[k]);
      EXPECT_EQ(0u, color->pixels[k]);
    } else if (source->pixels[k] == 0x00FF00) {
      ++colored;
      EXPECT_EQ(0u, mask->pixels[k]);
      EXPECT_EQ(0x0000FFu, color->pixels[k]);
    }
  }
  // Without these counts a bitmap lacking either marker would pass with nothing compared.
  EXPECT_GT(colored, 0);
  EXPECT_GT(transparent, 0);
  DestroyCursor(cursor);
}

TEST_F(CursorUtilTest, StoredDefaultsKeepAHighlightCursor) {
  EXPECT_NE(nullptr, GetCursorInfoOf(PlotV2Registry::Instance().GetHighlightCursor()));
}

}  // namespace
