// Fonts: exact layout boxes with the test metric, real metrics and legible text in images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "kxcore/string/AString.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "support/ProcessStateTest.h"

namespace {

LOGFONTA Font(LONG height, const char* face = "Arial") {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = 400;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

class ScaledDevice : public IDraw3DDevice {
 public:
  explicit ScaledDevice(double s) : m_scale(s) {}
  vgl_DrawFun* GetDrawFun() const override { return nullptr; }
  int GetDeviceType() const override { return kPrinterDevice; }
  double GetScaleFactor() const override { return m_scale; }
  bool GetDeviceSize(long& w, long& h) const override {
    w = 800;
    h = 600;
    return true;
  }

 private:
  double m_scale;
};

void ExpectRect(const RECT& r, long left, long top, long right, long bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

const VKIFontMetrics& TestMetric() { return VKIFontMetrics::Test(); }

TEST(FontTestMetric, SizesFollowTheLogfontHeightAndTheScale) {
  VKIFont f(Font(-20), nullptr, true, &TestMetric());
  EXPECT_EQ(f.GetCharHeight(1.0f), 20.0f);
  EXPECT_EQ(f.GetCharWidthA(1.0f), 10.0f);
  EXPECT_EQ(f.GetLength(L"abcd", 1.0f), 40.0f);
  EXPECT_EQ(f.GetLength(L"abcd", 0.5f), 20.0f);
  EXPECT_EQ(f.GetLength(L"\u00e9t\u00e9", 1.0f), 30.0f);  // characters, not bytes
  EXPECT_EQ(f.GetLength(L"", 1.0f), 0.0f);
  EXPECT_EQ(VKIFont(Font(20), nullptr, true, &TestMetric()).GetCharHeight(1.0f), 20.0f);
  EXPECT_EQ(VKIFont(Font(0), nullptr, true, &TestMetric()).GetCharHeight(1.0f), 16.0f);
  // A device with a scale factor grows the font with it.
  ScaledDevice printer(2.0);
  EXPECT_EQ(VKIFont(Font(-20), &printer, true, &TestMetric()).GetCharHeight(1.0f), 40.0f);
}

TEST(FontTestMetric, MeasureInARectangleByTheTwoAlignments) {
  VKIFont f(Font(-20), nullptr, true, &TestMetric());
  const RECT box{100, 200, 300, 100};  // left, top, right, bottom; y up
  struct Case {
    int v, h;
    long left, top, right, bottom;
  } cases[] = {
      {0, 0, 100, 200, 140, 180}, {0, 1, 180, 200, 220, 180}, {0, 2, 260, 200, 300, 180},
      {1, 0, 100, 160, 140, 140}, {1, 1, 180, 160, 220, 140}, {2, 2, 260, 120, 300, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "valign " << c.v << " halign " << c.h);
    ExpectRect(f.Measure(L"abcd", box, c.v, c.h, 1.0f), c.left, c.top, c.right, c.bottom);
  }
  // A rectangle given top-down is read the same way.
  const RECT flipped{100, 100, 300, 200};
  ExpectRect(f.Measure(L"abcd", flipped, 0, 0, 1.0f), 100, 200, 140, 180);
  // Text wider than the rectangle keeps its size, centred on it.
  const RECT narrow{100, 200, 120, 180};
  ExpectRect(f.Measure(L"abcd", narrow, 1, 1, 1.0f), 90, 200, 130, 180);
}

TEST(FontTestMetric, MeasureAtAPointAlongADirection) {
  VKIFont f(Font(-20), nullptr, true, &TestMetric());
  ExpectRect(f.Measure(L"abcd", 100, 100, 1.0f, 0), 100, 120, 140, 100);
  ExpectRect(f.Measure(L"abcd", 100, 100, 1.0f, 1), 80, 140, 100, 100);
  ExpectRect(f.Measure(L"abcd", 100, 100, 0.5f, 0), 100, 110, 120, 100);
}

TEST(FontTestMetric, DrawSendsTheTextAtItsBaselineAndAnswersTheHeight) {
  LOGFONTA lf = Font(-20);
  lf.lfUnderline = 1;
  lf.lfWeight = 900;
  VKIFont f(lf, nullptr, true, &TestMetric());
  vgl_RecordDrawFun rec;
  const RECT box{100, 200, 300, 100};
  RECT drawn{};
  EXPECT_EQ(f.Draw(L"abcd", box, 3.0f, 0, 1, &rec, 1.0f, &drawn), 20);
  ExpectRect(drawn, 180, 200, 220, 180);
  ASSERT_EQ(rec.Calls().size(), 1u);
  const vgl_DrawCall& t = rec.Calls()[0];
  EXPECT_EQ(t.op, vgl_Op::Text);
  EXPECT_EQ(t.text, "abcd");
  EXPECT_EQ(t.f, (std::vector<float>{180, 184, 3}));  // descent 4 above the box's bottom
  EXPECT_EQ(t.style.size, 20.0f);
  EXPECT_TRUE(t.style.underline);
  EXPECT_EQ(t.style.weight, 900);
  EXPECT_STREQ(t.style.face, "Arial");

  // An empty line draws nothing but still takes a line's height.
  rec.ClearCalls();
  EXPECT_EQ(f.Draw(L"", box, 0.0f, 0, 0, &rec, 1.0f), 20);
  EXPECT_TRUE(rec.Calls().empty());
  // No draw function: measured only.
  EXPECT_EQ(f.Draw(L"abcd", box, 0.0f, 0, 0, nullptr, 0.5f), 10);

  // The point form turned on its side: baseline start left of x by the descent.
  const RECT side = f.Draw(L"abcd", 100, 50, 1.0f, 1, &rec, 1.0f);
  ExpectRect(side, 80, 90, 100, 50);
  ASSERT_EQ(rec.Calls().size(), 1u);
  EXPECT_EQ(rec.Calls()[0].f, (std::vector<float>{96, 50, 1}));
  EXPECT_EQ(rec.Calls()[0].style.angle, 90.0f);
}

using FontMetricsSource = ProcessStateTest;

TEST_F(FontMetricsSource, TheCurrentSourceIsProcessWideAndResets) {
  VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
  EXPECT_EQ(VKIFont(Font(-30), nullptr, true).GetCharWidthA(1.0f), 15.0f);
  VKIFontMetrics::Reset();
  EXPECT_EQ(&VKIFontMetrics::Current(), &VKIFontMetrics::Real());
  EXPECT_NE(VKIFont(Font(-30), nullptr, true).GetCharWidthA(1.0f), 15.0f);
}

TEST(FontRealMetric, ArialMeasuresAsItsMetricTwin) {
  // Advance widths of the metric-compatible face, in thousandths of the em: digits 556,
  // "Hello" 722 + 556 + 222 + 222 + 556; ascent + descent 905 + 212.
  VKIFont f(Font(-100), nullptr, true, &VKIFontMetrics::Real());
  EXPECT_NEAR(f.GetCharWidthA(1.0f), 55.6, 0.3);
  EXPECT_NEAR(f.GetLength(L"Hello", 1.0f), 227.8, 0.5);
  EXPECT_NEAR(f.GetLength(L"Hello", 0.5f), 113.9, 0.3);
  EXPECT_NEAR(f.GetCharHeight(1.0f), 111.7, 1.0);
  // A cell height of 20 pixels gives a character height of 20.
  EXPECT_NEAR(VKIFont(Font(20), nullptr, true, &VKIFontMetrics::Real()).GetCharHeight(1.0f), 20.0,
              0.05);
  // Bold is wider.
  LOGFONTA bold = Font(-100);
  bold.lfWeight = 700;
  EXPECT_GT(VKIFont(bold, nullptr, true, &VKIFontMetrics::Real()).GetLength(L"Hello", 1.0f),
            230.0f);
}

TEST(FontRealMetric, DrawsLegibleTextInsideItsMeasuredBox) {
  VKIFont f(Font(-24), nullptr, true, &VKIFontMetrics::Real());
  vgl_CairoDrawFun img(400, 120);
  const float black[3] = {0, 0, 0};
  img.Color(black);
  const RECT box{0, 100, 400, 20};
  RECT drawn{};
  f.Draw(L"Hello, plot 0123", box, 0.0f, 1, 1, &img, 1.0f, &drawn);
  int minX = 1000, maxX = -1, minRow = 1000, maxRow = -1, dark = 0;
  for (int row = 0; row < img.Height(); ++row)
    for (int x = 0; x < img.Width(); ++x)
      if ((img.Pixel(x, row) & 0xFF) < 128) {
        ++dark;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
      }
  EXPECT_GT(dark, 300);
  // Inside the measured box (rows count from the top: row = height - 1 - y).
  EXPECT_GE(minX, drawn.left - 1);
  EXPECT_LE(maxX, drawn.right + 1);
  EXPECT_GE(minRow, img.Height() - 1 - drawn.top - 1);
  EXPECT_LE(maxRow, img.Height() - 1 - drawn.bottom + 1);
  EXPECT_GT(maxX - minX, 150);  // it spans most of its measured length
  // Kept for looking at: set KX_FONT_TEST_PNG to a path.
  if (const char* keep = std::getenv("KX_FONT_TEST_PNG")) img.WritePNG(keep);
}

}  // namespace
