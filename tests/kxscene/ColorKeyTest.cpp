// Colour keys as the library draws them: cells of the key's colour map, level labels with the
// unit text, the title and fonts, on screen and on scaled devices; clicks on the bar.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/ColorKeyPainter.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/view/Basic3DDoc.h"
#include "kxscene/view/BasicDocBased3DView.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"
#include "support/ProcessStateTest.h"

namespace {

// A key of `levels` levels over 1..2 and `colors` grey colours, with a unit text.
class TestKey : public IColorKey {
 public:
  AString GetTitle(AString& out) const override { return out = L"Field"; }
  void SetupLevelsAndColorMap(vis_Levels* levels, vis_ColorMap* map) override {
    levels->Def(0, numLevels);
    levels->SetMinMax(1, 2);
    levels->Generate(0);
    map->SetType(1);
    map->Ramp(numColors, 0, vis_ColorMap::kGray);
  }
  void GetDrawings(std::vector<const IDrawing3D*>&) const override {}
  void OnDoubleClick() override { ++doubleClicks; }
  void OnClick() override { ++clicks; }
  bool IsShownByDefault() const override { return true; }
  bool AreLevelsAutomatic() const override { return true; }
  void OnLevelsChanged() override {}
  bool ShowTitle() const override { return showTitle; }
  bool GetNumLabels(int& count) const override {
    count = labels;
    return true;
  }
  int GetLabelPrecision() const override { return 2; }
  bool GetUnitText(AString& out) const override {
    out = L" [V] ";
    return true;
  }

  int numLevels = 5;
  int numColors = 5;
  int labels = 10;
  bool showTitle = true;
  int clicks = 0;
  int doubleClicks = 0;
};

// What the recorder saw: filled polygons with the colour they were drawn in, and texts.
struct Seen {
  std::vector<std::array<float, 3>> fills;
  std::vector<std::string> texts;
  std::vector<float> textSizes;
};

Seen Read(const vgl_RecordDrawFun& rec) {
  Seen s;
  std::array<float, 3> color{};
  int outlined = 0;
  for (const vgl_DrawCall& c : rec.Calls()) {
    if (c.op == vgl_Op::Color)
      color = {c.f[0], c.f[1], c.f[2]};
    else if (c.op == vgl_Op::SetMode && c.i[0] == vgl_DrawFun::kModePolygon)
      outlined = c.i[1];
    else if (c.op == vgl_Op::Polygon && !outlined)
      s.fills.push_back(color);
    else if (c.op == vgl_Op::Text) {
      s.texts.push_back(c.text);
      s.textSizes.push_back(c.style.size);
    }
  }
  return s;
}

class KeyView : public BasicDocBased3DView {};

class ColorKeyFixture : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    view = new KeyView;
    CCreateContext ctx;
    ctx.m_pCurrentDoc = &doc;
    ASSERT_TRUE(
        view->Create(nullptr, "view", WS_OVERLAPPED, RECT{0, 0, 800, 600}, nullptr, 1, &ctx));
    view->AddColorKey(&key);
  }
  void TearDown() override {
    view->DestroyWindow();
    ProcessStateTest::TearDown();
  }
  Seen Record(long w = 800, long h = 600, double scale = 1.0) {
    vgl_RecordDrawFun rec;
    CDrawFun3DDevice device(&rec, IDraw3DDevice::kVectorDevice, w, h, scale);
    view->RefreshTo(&device);
    return Read(rec);
  }

  Basic3DDoc doc;
  TestKey key;
  KeyView* view = nullptr;
};

}  // namespace

TEST_F(ColorKeyFixture, BarHoldsTheMapsColoursAndLabelsTheLevels) {
  const Seen s = Record();
  // The key's white ground, then one cell per colour from the bottom.
  ASSERT_EQ(s.fills.size(), 6u);
  EXPECT_EQ(s.fills[0], (std::array<float, 3>{1, 1, 1}));
  vis_ColorMap map;
  map.Ramp(5, 0, vis_ColorMap::kGray);
  for (int k = 0; k < 5; ++k) {
    float c[1][3];
    map.GetRGB(1, k, c);
    EXPECT_EQ(s.fills[1 + k], (std::array<float, 3>{c[0][0], c[0][1], c[0][2]})) << k;
  }
  EXPECT_EQ(s.texts, (std::vector<std::string>{"Field", "1.00 [V]", "1.25 [V]", "1.50 [V]",
                                               "1.75 [V]", "2.00 [V]"}));
}

TEST_F(ColorKeyFixture, TitleLabelCountAndFonts) {
  key.showTitle = false;
  key.numLevels = 20;
  key.numColors = 21;
  key.labels = 10;
  const Seen s = Record();
  ASSERT_EQ(s.texts.size(), 10u);  // every second level
  // Levels about 0.105 apart (1.2105 among them): three decimals read each back within a
  // hundredth of the step between the labels.
  EXPECT_EQ(s.texts.front(), "1.000 [V]");
  EXPECT_EQ(s.fills.size(), 22u);
  // Without fonts of the key's own: Arial of 8 points (11 pixels) for the labels, doubled on a
  // device of twice the resolution.
  EXPECT_FLOAT_EQ(s.textSizes.front(), 11.0f);
  EXPECT_FLOAT_EQ(Record(1600, 1200, 2.0).textSizes.front(), 22.0f);

  key.showTitle = true;
  const ColorKeyPainter::Content c = ColorKeyPainter::Gather(key);
  EXPECT_EQ(c.title, AString(L"Field"));
  EXPECT_EQ(c.titleFont.lfHeight, -12);  // 9 points
  EXPECT_EQ(std::string(c.titleFont.lfFaceName), "Arial");
  // One colour more than levels: labels on the edges between cells.
  EXPECT_FLOAT_EQ(c.labels[0].position, 1.0f / 21);
  key.numColors = 20;  // as many: labels in the middle of the cells
  EXPECT_FLOAT_EQ(ColorKeyPainter::Gather(key).labels[0].position, 0.5f / 20);
}

TEST(ColorKeyLabels, ValuesWithPrecisionUnitAndScale) {
  struct Case {
    double value;
    int precision;
    bool log;
    const wchar_t* unit;
    const wchar_t* want;
  };
  const Case cases[] = {
      {1.5, 1, false, L" [V] ", L"1.5 [V]"}, {1000, 1, true, L"", L"1.0e+03"},
      {0.001, 1, false, L"", L"1.0e-03"},    {2e6, 0, false, L"", L"2e+06"},
      {0, 2, false, L"", L"0.00"},           {2.4, -3, false, L" [mV] ", L"2 [mV]"},
      {-0.25, 2, false, L"", L"-0.25"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColorKeyPainter::FormatLabel(c.value, c.precision, c.log, c.unit), AString(c.want))
        << c.value;
}

// The labels of a key's levels read as an axis's tick labels: as many digits as tell
// neighbours apart and read each level back within a hundredth of the step (more where they
// make a level exact), no exponent where the decimal form is as short, no non-zero level as
// zero, and a level that is zero but for rounding (1.4e-16 beside 1.6) asks for no digits.
TEST(ColorKeyLabels, LevelsAreToldApartInTheShorterExactForm) {
  struct Case {
    std::vector<double> levels;
    const wchar_t* unit;
    std::vector<std::wstring> want;
  };
  const auto floats = [](std::initializer_list<float> values) {
    return std::vector<double>(values.begin(), values.end());
  };
  const Case cases[] = {
      {floats({-1.0f, -0.714286f, -0.428571f, -0.142857f, 0.142857f, 1.0f}),
       L"",
       {L"-1.000", L"-0.714", L"-0.429", L"-0.143", L"0.143", L"1.000"}},
      // The line at -0.555 is not labelled -0.6, its neighbour's step away.
      {floats({-0.999646f, -0.777502f, -0.555359f, -0.333215f}),
       L"",
       {L"-1.000", L"-0.778", L"-0.555", L"-0.333"}},
      {{1.6, 1.25, 0.91, 0.55, 1.39e-16}, L"", {L"1.60", L"1.25", L"0.91", L"0.55", L"0.00"}},
      {floats({0.1f, 0.2f, 0.3f}), L"", {L"0.1", L"0.2", L"0.3"}},
      {{0.25, 0.5, 0.75}, L"", {L"0.25", L"0.50", L"0.75"}},
      {{1e-9, 2e-9, 3e-9}, L"", {L"1.0e-09", L"2.0e-09", L"3.0e-09"}},
      {{1000, 2000, 3000}, L" [V] ", {L"1000 [V]", L"2000 [V]", L"3000 [V]"}},
      {{0, 0.001, 1}, L"", {L"0.000", L"0.001", L"1.000"}},
  };
  for (const Case& c : cases) {
    const std::vector<AString> texts = ColorKeyPainter::FormatLabels(c.levels, 1, false, c.unit);
    ASSERT_EQ(texts.size(), c.want.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(texts[i].str(), c.want[i]) << c.levels[i];
  }
}

TEST_F(ColorKeyFixture, ScreenShowsTheCellsAndClicksOnTheBarReachTheKey) {
  view->OnDraw(nullptr);
  vgl_CairoDrawFun* img = view->GetScreen3DDevice()->GetImage();
  RECT r;
  ASSERT_TRUE(view->GetColorKeyRect(&key, r));
  // Down the bar (a few pixels in from the key's left edge) the greys get darker.
  const int x = r.left + 10;
  std::vector<std::uint32_t> cells;  // the greys of runs longer than a cell edge
  int run = 0;
  for (int row = r.top + 40; row < r.bottom - 15; ++row) {
    const std::uint32_t px = img->Pixel(x, row) & 0xFF;
    run = row > r.top + 40 && px == (img->Pixel(x, row - 1) & 0xFF) ? run + 1 : 1;
    if (run == 10) cells.push_back(px);
  }
  ASSERT_EQ(cells.size(), 5u);
  for (std::size_t k = 1; k < cells.size(); ++k) EXPECT_LT(cells[k], cells[k - 1]);

  const CPoint onBar(x, (r.top + r.bottom) / 2);
  view->OnLButtonDown(MK_LBUTTON, onBar);
  view->OnLButtonUp(0, onBar);
  EXPECT_TRUE(view->OnButtonDblClick(MK_LBUTTON, onBar));
  EXPECT_EQ(key.clicks, 1);
  EXPECT_EQ(key.doubleClicks, 1);
  // A press that ends off the key is no click.
  view->OnLButtonDown(MK_LBUTTON, onBar);
  view->OnLButtonUp(0, CPoint(10, 10));
  EXPECT_EQ(key.clicks, 1);
}
