// The X and Y axis drawings of a Cartesian group: ticks, labels, end labels, sizes for the
// layout, probing and the selected look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CartesianAxisTestFixture.h"
#include "cartesian/CartesianXAxisDrawing.h"
#include "cartesian/CartesianYAxisDrawing.h"
#include "engine/TextUtils.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/font/VKIFont.h"
#include "plot/ISelectionManager.h"
#include "plot/LineRenderAttribute.h"
#include "probes/ProbeDrawingHit.h"

namespace cartesian_test {
namespace {

constexpr long kXAxisID = 900;
constexpr long kY1AxisID = 901;
constexpr long kY2AxisID = 902;

class CartesianAxisDrawingTest : public CartesianAxisFixture {
 protected:
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    AddCurve(11, rep::kY2Axis);
    m_group->EnsureValid(0);
    Ticks().m_majors[AXIS_Y2] = {0.0, 0.5, 1.0};
    m_x = std::make_unique<CartesianXAxisDrawing>(kXAxisID, Axis(AXIS_X), 20.0f, &DocI(),
                                                  m_group.get());
    m_y1 = std::make_unique<CartesianYAxisDrawing>(kY1AxisID, Axis(AXIS_Y1), 20.0f, &DocI(),
                                                   m_group.get());
    m_y2 = std::make_unique<CartesianYAxisDrawing>(kY2AxisID, Axis(AXIS_Y2), 20.0f, &DocI(),
                                                   m_group.get());
    SetAxisLayout(kXAxisID, kXStrip);
    SetAxisLayout(kY1AxisID, kY1Strip);
    SetAxisLayout(kY2AxisID, kY2Strip);
    for (CartesianAxisType axis : {AXIS_X, AXIS_Y1, AXIS_Y2})
      AxisAttribute(axis).SetShowAxisTitle(false);
  }
  void TearDown() override {
    m_x.reset();
    m_y1.reset();
    m_y2.reset();
    CartesianAxisFixture::TearDown();
  }
  // The pixel font of an axis on the drawing device.
  VKIFont Font(CartesianAxisType axis, IDraw3DDevice& device) {
    return VKIFont(AxisAttribute(axis).GetFontAttribute().GetLogFont(), &device, true);
  }
  // The labels the axis gives its major ticks.
  std::vector<AString> Labels(CartesianAxisType axis) {
    ENumberFormat format = FORMAT_DECIMAL;
    int width = 0, precision = 0;
    Axis(axis)->GetNumberFormat(format, width, precision, m_view->GetViewAttrServer());
    std::vector<AString> labels;
    Axis(axis)->GetTickLabels(Ticks().m_majors[axis], labels, format, width, precision);
    return labels;
  }
  // Tick lines (two points) drawn with this offset from their base.
  static int CountTicks(const std::vector<vgl_DrawCall>& calls, float dx, float dy) {
    int n = 0;
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyLine)) {
      if (c->f.size() != 6) continue;
      n += std::fabs(c->f[3] - c->f[0] - dx) < 1e-3f && std::fabs(c->f[4] - c->f[1] - dy) < 1e-3f;
    }
    return n;
  }

  std::unique_ptr<CartesianXAxisDrawing> m_x;
  std::unique_ptr<CartesianYAxisDrawing> m_y1;
  std::unique_ptr<CartesianYAxisDrawing> m_y2;
};

TEST_F(CartesianAxisDrawingTest, XAxisHangsMajorAndMinorTicksBelowTheLineAndLabelsOnlyMajors) {
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_x);
  EXPECT_EQ(CountTicks(calls, 0.0f, -150.0f), 5);
  EXPECT_EQ(CountTicks(calls, 0.0f, -75.0f), 4);
  EXPECT_EQ(CountTicks(calls, 8000.0f, 0.0f), 1);  // the line along the grid's bottom
  std::vector<std::string> expected;
  for (const AString& label : Labels(AXIS_X)) expected.push_back(label.ToUtf8());
  EXPECT_EQ(Texts(calls), expected);
  // Nothing in the transparent pass.
  EXPECT_TRUE(DrawOn(*m_x, false).empty());
}

TEST_F(CartesianAxisDrawingTest, EndLabelsShowWhereThereIsRoom) {
  const std::vector<AString> ends{L"s", L"e"};
  struct Case {
    std::vector<double> majors;
    double W, H, startLength;
    std::vector<double> expected;
  };
  const std::vector<Case> cases{
      // No major in view: the end needs 1.5 label widths, the start only its own length.
      {{}, 100, 50, 20, {0.0, 1.0}},
      {{}, 100, 70, 20, {0.0}},
      {{}, 10, 5, 20, {1.0}},
      // A major exactly at the start suppresses the start label.
      {{0.0, 0.5}, 100, 10, 10, {0.0, 0.5, 1.0}},
      // Majors far from both ends.
      {{0.4, 0.6}, 100, 10, 10, {0.0, 0.4, 0.6, 1.0}},
      {{0.4, 0.6}, 100, 30, 10, {0.4, 0.6}},
  };
  for (const Case& c : cases) {
    std::vector<double> majors = c.majors;
    std::vector<AString> labels(majors.size(), L"m");
    CartesianXAxisDrawing::AddEndLabels(majors, labels, 0.0, 1.0, ends, c.W, c.H, c.startLength);
    EXPECT_EQ(majors, c.expected) << c.W << " " << c.H;
    EXPECT_EQ(labels.size(), majors.size());
  }
  std::vector<double> majors;
  std::vector<AString> labels;
  CartesianXAxisDrawing::AddEndLabels(majors, labels, 0.0, 1.0, {L"one"}, 100, 1, 1);
  EXPECT_TRUE(majors.empty());
  EXPECT_TRUE(diag::AssertSink::Has("endLabels.size() == 2"));
}

TEST_F(CartesianAxisDrawingTest, XAxisWithoutMajorsInViewDrawsBothEndLabels) {
  Ticks().m_majors[AXIS_X] = {};
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_x);
  EXPECT_EQ(Texts(calls).size(), 2u);
  EXPECT_EQ(CountTicks(calls, 0.0f, -150.0f), 2);  // at the very ends of the grid
}

TEST_F(CartesianAxisDrawingTest, AdjacentLabelsStayInsideTheirHalfGaps) {
  // Two majors 80 pixels apart: each label may use 95 % of 40 pixels either side.
  Ticks().m_majors[AXIS_X] = {0.5, 0.625};
  Ticks().m_minors[AXIS_X] = {};
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_x);
  const std::vector<const vgl_DrawCall*> texts = Of(calls, vgl_Op::Text);
  ASSERT_GE(texts.size(), 2u);
  // Label texts are centred on their ticks at x = 400 and 480 pixels.
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
  const VKIFont font = Font(AXIS_X, device);
  for (const vgl_DrawCall* t : texts) {
    const float length = font.GetLength(AString::FromUtf8(t->text), 1.0f);
    const float centre = t->f[0] + length / 2;
    // The two majors, and the end labels at the grid's ends.
    EXPECT_TRUE(std::fabs(centre - 400.0f) < 1.0f || std::fabs(centre - 480.0f) < 1.0f ||
                std::fabs(centre - 80.0f) < 1.0f || std::fabs(centre - 720.0f) < 1.0f)
        << centre;
  }
}

TEST_F(CartesianAxisDrawingTest, XAxisRequiredSizeFollowsLabelsAndTitle) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
  const VKIFont font = Font(AXIS_X, device);
  int widest = 0, h = 0;
  for (const AString& label : Labels(AXIS_X)) {
    int w = 0;
    TextUtils::MeasureText(w, h, label, font, 1.0);
    widest = std::max(widest, w);
  }
  int size = 0, labelWidth = 0, overhang = 0;
  EXPECT_FALSE(m_x->GetRequiredLayoutSize(&device, *m_view, size, labelWidth, overhang));
  EXPECT_EQ(size, h * 10000 / kHeight + 150);
  EXPECT_EQ(labelWidth, widest);
  EXPECT_EQ(overhang, (widest / 2 + 1) * 10000 / kWidth);

  AxisAttribute(AXIS_X).SetShowAxisTitle(true);
  const int gap = 50 * kHeight / 10000;
  EXPECT_TRUE(m_x->GetRequiredLayoutSize(&device, *m_view, size, labelWidth, overhang));
  EXPECT_EQ(size, (2 * h + gap) * 10000 / kHeight + 150);

  // Without labels: one character high, four characters wide.
  Ticks().m_majors[AXIS_X] = {};
  AxisAttribute(AXIS_X).SetShowAxisTitle(false);
  m_x->GetRequiredLayoutSize(&device, *m_view, size, labelWidth, overhang);
  EXPECT_EQ(labelWidth, static_cast<int>(4 * font.GetCharWidthA(1.0f)));
  EXPECT_EQ(size, static_cast<int>(font.GetCharHeight(1.0f)) * 10000 / kHeight + 150);
}

TEST_F(CartesianAxisDrawingTest, ProbesHitTheLineWithinAPixelAndTheLabels) {
  DrawOn(*m_x);
  // The line lies at screen y 480 from x 80 to 720; ticks and labels hang below it.
  std::unique_ptr<IPlotProbeHit> hit = Probe(*m_x, 400, 479);
  ASSERT_NE(hit, nullptr);
  auto* drawingHit = dynamic_cast<ProbeDrawingHit*>(hit.get());
  ASSERT_NE(drawingHit, nullptr);
  EXPECT_EQ(drawingHit->GetDrawingID(), kXAxisID);
  EXPECT_EQ(Probe(*m_x, 400, 477), nullptr);
  EXPECT_NE(Probe(*m_x, 400, 480 + 9 + 4), nullptr);  // on the label under the middle tick
  EXPECT_EQ(Probe(*m_x, 400, 300), nullptr);
}

TEST_F(CartesianAxisDrawingTest, ATooSmallStripDrawsNothingAndIsNeverHit) {
  SetAxisLayout(kXAxisID, RECT{1000, 8000, 9000, 8090});  // 5 pixels high
  DrawOn(*m_x);
  EXPECT_TRUE(Of(DrawOn(*m_x), vgl_Op::PolyLine).empty());
  EXPECT_EQ(Probe(*m_x, 400, 480), nullptr);
}

TEST_F(CartesianAxisDrawingTest, NamesCategoryAndAttributeChecks) {
  EXPECT_EQ(m_x->GetTypeName(), AString(L"X Axis"));
  EXPECT_EQ(m_y1->GetTypeName(), AString(L"Y Axis"));
  EXPECT_EQ(m_x->GetDrawingCategory(), 4);
  EXPECT_EQ(m_x->GetDataSource(), Axis(AXIS_X));
  EXPECT_EQ(m_x->GetSubViewController(m_view.get()), nullptr);
  LineRenderAttribute other;
  EXPECT_FALSE(m_x->IsAttributeValid(&other));
  LineAxisRenderAttribute settings(AxisAttribute(AXIS_Y1));
  EXPECT_TRUE(m_y1->IsAttributeValid(&settings));
  settings.SetManualDataRange(5.0, 1.0);  // out of order: the axis checks refuse it
  settings.SetAutoRangeMode(false);
  EXPECT_FALSE(m_y1->IsAttributeValid(&settings));
  EXPECT_NE(m_x->GetPropertyServer(), nullptr);
}

TEST_F(CartesianAxisDrawingTest, Y1TicksPointLeftWithRightAlignedLabelsAndY2Mirrors) {
  const std::vector<vgl_DrawCall> left = DrawOn(*m_y1);
  EXPECT_EQ(CountTicks(left, -150.0f, 0.0f), 3);
  EXPECT_EQ(CountTicks(left, -75.0f, 0.0f), 2);
  const std::vector<vgl_DrawCall> right = DrawOn(*m_y2);
  EXPECT_EQ(CountTicks(right, 150.0f, 0.0f), 3);

  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
  const VKIFont font = Font(AXIS_Y1, device);
  // Every label, the top one included, is drawn; Y1's end at the band's right edge (800
  // logical = 64 pixels), Y2's start at its left edge (9200 logical = 736 pixels).
  const std::vector<const vgl_DrawCall*> leftTexts = Of(left, vgl_Op::Text);
  ASSERT_EQ(leftTexts.size(), 3u);
  for (const vgl_DrawCall* t : leftTexts)
    EXPECT_NEAR(t->f[0] + font.GetLength(AString::FromUtf8(t->text), 1.0f), 64.0f, 1.0f);
  const std::vector<const vgl_DrawCall*> rightTexts = Of(right, vgl_Op::Text);
  ASSERT_EQ(rightTexts.size(), 3u);
  for (const vgl_DrawCall* t : rightTexts) EXPECT_NEAR(t->f[0], 736.0f, 1.0f);
  // The top label is centred on the grid's top edge (logical 1000 = device 540).
  float top = 0.0f;
  for (const vgl_DrawCall* t : leftTexts) top = std::max(top, t->f[1]);
  EXPECT_NEAR(top, 540.0f, font.GetCharHeight(1.0f));
}

TEST_F(CartesianAxisDrawingTest, YAxisRequiredWidthIsTheWidestLabelAndTheTitle) {
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
  const VKIFont font = Font(AXIS_Y1, device);
  int widest = 0, h = 0;
  for (const AString& label : Labels(AXIS_Y1)) {
    int w = 0;
    TextUtils::MeasureText(w, h, label, font, 1.0);
    widest = std::max(widest, w);
  }
  int size = 0, labelWidth = 0, overhang = 0;
  EXPECT_FALSE(m_y1->GetRequiredLayoutSize(&device, *m_view, size, labelWidth, overhang));
  EXPECT_EQ(size, widest * 10000 / kWidth + 200);
  EXPECT_EQ(labelWidth, widest * 10000 / kWidth);
  EXPECT_EQ(overhang, (h / 2) * 10000 / kHeight);
  AxisAttribute(AXIS_Y1).SetShowAxisTitle(true);
  const int c = static_cast<int>(font.GetCharHeight(1.0f));
  EXPECT_TRUE(m_y1->GetRequiredLayoutSize(&device, *m_view, size, labelWidth, overhang));
  EXPECT_EQ(size, (widest + c) * 10000 / kWidth + 250);
}

TEST_F(CartesianAxisDrawingTest, TheRotatedTitleIsCentredOnItsBand) {
  AxisAttribute(AXIS_Y1).SetShowAxisTitle(true);
  AxisAttribute(AXIS_Y1).SetManualTitle(AString(200, L'W'));  // far longer than the grid
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_y1);
  const std::vector<const vgl_DrawCall*> texts = Of(calls, vgl_Op::Text);
  ASSERT_FALSE(texts.empty());
  const vgl_DrawCall& title = *texts.back();
  EXPECT_NEAR(title.style.angle, 90.0f, 1e-3f);
  vgl_RecordDrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
  const float length = Font(AXIS_Y1, device).GetLength(AString::FromUtf8(title.text), 1.0f);
  // The grid spans device y 120 to 540: the title's middle is at 330.
  EXPECT_NEAR(title.f[1] + length / 2, 330.0f, 1.0f);
}

TEST_F(CartesianAxisDrawingTest, InAClippedSubViewLabelsAndProbesOutsideTheClipAreDropped) {
  // The clip keeps the upper part of the grid (logical y 1000 to 4000).
  m_subViews.m_controllers[kViewID] =
      std::make_unique<ClippedController>(RECT{0, 1000, 10000, 4000});
  const std::vector<vgl_DrawCall> calls = DrawOn(*m_y1);
  EXPECT_EQ(Texts(calls).size(), 1u);         // only the top label
  EXPECT_NE(Probe(*m_y1, 80, 100), nullptr);  // the line in the clip
  EXPECT_EQ(Probe(*m_y1, 80, 400), nullptr);  // the line below it
}

}  // namespace
}  // namespace cartesian_test
