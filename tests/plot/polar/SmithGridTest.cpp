// The grid of a Smith chart on its own: the values each zoom band draws, the circles and arcs
// and the parts of them inside the chart, the families each in its own line, the labels and
// where they stand, and a zoom without a unit circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/FontAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "polar/PolarBaseDrawing.h"
#include "polar/SmithGridDrawer.h"
#include "probes/Plot2DProbe.h"
#include "support/ProcessStateTest.h"

namespace {

// +x1, -x1, ..., +xk, -xk, 0.
std::vector<double> PlusMinus(const std::vector<double>& magnitudes) {
  std::vector<double> out;
  for (double x : magnitudes) {
    out.push_back(x);
    out.push_back(-x);
  }
  out.push_back(0.0);
  return out;
}

void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-5 * std::max(1.0, std::fabs(want[i]))) << "value " << i;
}

TEST(SmithGridValuesTest, EachZoomBandDrawsItsTable) {
  const std::vector<double> zoomOne{5, 2, 1, 0.5, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    double zoom;
    std::vector<double> resistances;
    std::vector<double> reactances;
  };
  const std::vector<Case> cases{
      {1.0, zoomOne, PlusMinus({5, 2, 1, 0.5, 0.2})},
      {1.0000005, zoomOne, PlusMinus({5, 2, 1, 0.5, 0.2})},
      {1.01,
       {2, 1, 0.5, 0.2, 0, -0.2, -20, -10, -5, -3, -2, -1, 0, 0},
       PlusMinus({4, 2, 1, 0.5, 0.2})},
      {6.0,
       {0, -0.5, -0.7, -0.8, -0.9, -2, -1.5, -1.3, -1.2, -1.15, -1.1, -1.05, -1, 0},
       PlusMinus({1.06630, 0.494872, 0.285714, 0.164957, 0.0765569})},
      {0.02,
       {1.04, 1.03, 1.02, 1.01, 1, 0.99, 0.98, 0.97, 0.96},
       PlusMinus({0.04, 0.035, 0.03, 0.025, 0.02, 0.015, 0.01, 0.005})},
      // No unit circle: the lists stay at zeros.
      {0.0, std::vector<double>(14, 0.0), std::vector<double>(11, 0.0)},
      {-2.0, std::vector<double>(14, 0.0), std::vector<double>(11, 0.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom " + std::to_string(c.zoom));
    std::vector<double> values{42.0};
    SmithGridDrawer::GetResistanceValues(values, c.zoom);
    ExpectValues(values, c.resistances);
    SmithGridDrawer::GetReactanceValues(values, c.zoom);
    ExpectValues(values, c.reactances);
  }
}

TEST(SmithGridValuesTest, BandEdgesHoldWithinOnePartInAMillion) {
  // The first resistance and the first reactance of the band chosen; the reactance bands part
  // at 1.5 where the resistance bands part at 1.3 and 1.7.
  struct Case {
    double zoom;
    double resistance;
    double reactance;
  };
  const std::vector<Case> cases{
      {0.02 * (1 + 5e-7), 1.04, 0.04},
      {0.02 * (1 + 5e-6), 1.2, 0.2},
      {0.09, 1.2, 0.2},
      {0.4 * (1 + 9e-7), 2, 1.2},
      {0.4 * (1 + 2e-6), 5, 5},
      {1.2, 2, 4},
      {1.4, 3, 4},
      {1.6, 3, 2},
      {2.5, 2, 2},
      {3.0, 1, 2},
      {4.0, 1, 1},
      {5.5, 0.5, 1},
      {5.5 * (1 + 2e-6), 0, 2 * 0.5 / ((1 - std::cos(std::numbers::pi / 6)) * (6.5 + 11e-6))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom " + std::to_string(c.zoom));
    std::vector<double> values;
    SmithGridDrawer::GetResistanceValues(values, c.zoom);
    EXPECT_DOUBLE_EQ(values.front(), c.resistance);
    SmithGridDrawer::GetReactanceValues(values, c.zoom);
    EXPECT_NEAR(values.front(), c.reactance, 1e-5);
  }
}

// The chart disc: centre (300, 300), radius 200, y up.
constexpr RECT kChart{100, 500, 500, 100};
constexpr double kCx = 300.0, kCy = 300.0, kHalf = 200.0;
constexpr float kZ = 5.0f;

class SmithGridTest : public ProcessStateTest {
 protected:
  // The polylines of the arcs (101 points) in drawing order, with the colour each was drawn in.
  struct Arc {
    std::vector<std::pair<float, float>> points;
    COLORREF color = 0;
  };
  std::vector<Arc> Arcs() const {
    std::vector<Arc> out;
    COLORREF color = 0;
    for (const vgl_DrawCall& c : m_df.Calls()) {
      if (c.op == vgl_Op::Color && c.f.size() == 3)
        color =
            RGB(std::lround(c.f[0] * 255), std::lround(c.f[1] * 255), std::lround(c.f[2] * 255));
      if (c.op != vgl_Op::PolyLine || c.i.size() != 2 || c.i[1] != 101) continue;
      Arc& arc = out.emplace_back();
      arc.color = color;
      for (std::size_t k = 0; k + 2 < c.f.size(); k += 3) {
        EXPECT_EQ(c.f[k + 2], kZ);
        arc.points.emplace_back(c.f[k], c.f[k + 1]);
      }
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const vgl_DrawCall* c : m_df.CallsOf(vgl_Op::Text)) out.push_back(c->text);
    return out;
  }
  static std::vector<std::string> TextsOf(const std::vector<PolarLabel>& labels) {
    std::vector<std::string> out;
    for (const PolarLabel& l : labels) out.push_back(l.text.ToUtf8());
    return out;
  }

  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
  PolarGridAttribute m_grid;
  PolarPlotRenderAttribute m_render;
  Plot2DProbe m_probe;
};

TEST_F(SmithGridTest, CirclesAndArcsFollowTheZoomAndTheGridSide) {
  // An odd width: the unit circle's radius is rounded to single precision.
  const RECT odd{100, 501, 501, 100};
  const double half = 200.5, cx = 300.5, cy = 300.5;
  const SmithGridDrawer drawer(nullptr, 3.0, odd, kZ);
  const double unitF = static_cast<float>(static_cast<float>(half) / 3.0);
  const double unit = half / 3.0;
  ASSERT_NE(unitF, unit);
  struct Case {
    double value;
    double s;
    bool circle;
    double cx, cy, radius;
  };
  const std::vector<Case> cases{
      {0.5, 1, true, cx + 0.5 * unitF / 1.5, cy, unitF / 1.5},
      {0.5, -1, true, cx - 0.5 * unitF / 1.5, cy, unitF / 1.5},
      {-3.0, 1, true, cx + 1.5 * unitF, cy, 0.5 * unitF},
      {0.0, 1, true, cx, cy, unitF},
      {2.0, 1, false, cx + unit, cy + unit / 2, unit / 2},
      {-2.0, 1, false, cx + unit, cy - unit / 2, unit / 2},
      {-2.0, -1, false, cx - unit, cy + unit / 2, unit / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.s > 0 ? " impedance" : " admittance"));
    const SmithGridDrawer::GridCurve got =
        c.circle ? drawer.ResistanceCircle(c.value, c.s) : drawer.ReactanceArc(c.value, c.s);
    EXPECT_DOUBLE_EQ(got.cx, c.cx);
    EXPECT_DOUBLE_EQ(got.cy, c.cy);
    EXPECT_DOUBLE_EQ(got.radius, c.radius);
    EXPECT_TRUE(got.visible);
    EXPECT_LE(got.ang1, got.ang2);
  }
  // An arc wholly outside the chart is not visible; zero reactance is the real axis, no arc.
  EXPECT_FALSE(SmithGridDrawer(nullptr, 1.0, kChart, kZ).ResistanceCircle(-3.0, 1).visible);
  EXPECT_FALSE(drawer.ReactanceArc(0.0, 1).visible);
  EXPECT_TRUE(diag::AssertSink::Has("imval != 0.0"));
}

TEST_F(SmithGridTest, ThePlainChartDrawsTheImpedanceGridInItsLinesAndRegistersIt) {
  // Both grids, each family in its own colour.
  m_grid.GetImpedanceRGridLineAttribute().SetColor(RGB(255, 0, 0));
  m_grid.GetImpedanceXGridLineAttribute().SetColor(RGB(0, 255, 0));
  m_grid.GetAdmittanceGGridLineAttribute().SetColor(RGB(0, 0, 255));
  m_grid.GetAdmittanceBGridLineAttribute().SetColor(RGB(255, 255, 0));
  m_render.SetShowAdmittanceGrid(true);
  const SmithGridDrawer drawer(nullptr, 1.0, kChart, kZ);
  drawer.DrawLines(&m_df, &m_device, nullptr, m_grid, m_render, m_probe);
  // Fourteen circles (the nine zeros coincide) and ten arcs per grid.
  const std::vector<Arc> arcs = Arcs();
  ASSERT_EQ(arcs.size(), 48u);
  const COLORREF colors[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const std::size_t inGrid = i % 24;
    EXPECT_EQ(arcs[i].color, colors[2 * (i / 24) + (inGrid < 14 ? 0 : 1)]) << "arc " << i;
  }
  // The admittance grid mirrors the impedance grid about the vertical axis through the centre.
  auto bounds = [](const Arc& arc, bool mirror) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (auto [x, y] : arc.points) {
      const float mx = mirror ? static_cast<float>(2 * kCx) - x : x;
      x0 = std::min(x0, mx);
      x1 = std::max(x1, mx);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
    return std::vector<long>{std::lround(x0), std::lround(x1), std::lround(y0), std::lround(y1)};
  };
  std::vector<std::vector<long>> impedance, admittance;
  for (std::size_t i = 0; i < 24; ++i) {
    impedance.push_back(bounds(arcs[i], true));
    admittance.push_back(bounds(arcs[24 + i], false));
  }
  std::sort(impedance.begin(), impedance.end());
  std::sort(admittance.begin(), admittance.end());
  EXPECT_EQ(impedance, admittance);
  // The real axis of each grid.
  const auto lines = m_df.CallsOf(vgl_Op::PolyLine);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const vgl_DrawCall* c) {
                            return c->i[1] == 2 && c->f[0] == 100.0f && c->f[3] == 500.0f &&
                                   c->f[1] == 300.0f && c->f[4] == 300.0f;
                          }),
            2);
  // A click on the circle of resistance 1 (centre 400, radius 100) hits a grid line.
  std::list<ProbeInfo> hits;
  ASSERT_TRUE(m_probe.ProbeScreenCoordinates(&m_device, 400, 600 - 400, 2, hits));
  EXPECT_EQ(hits.front().ids.front(), PolarBaseDrawing::kLinePart);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SmithGridTest, AnglesInTheWrongOrderAreReportedAndDrawnAsGiven) {
  SmithGridDrawer drawer(nullptr, 1.0, kChart, kZ);
  drawer.SetIntersectFunction(
      [](double, double, double, double, double, double, double& a1, double& a2) {
        a1 = 1.0;
        a2 = 0.5;
        return true;
      });
  drawer.DrawLines(&m_df, &m_device, nullptr, m_grid, m_render, m_probe);
  EXPECT_TRUE(diag::AssertSink::Has("ang2 >= ang1"));
  const std::vector<Arc> arcs = Arcs();
  ASSERT_FALSE(arcs.empty());
  const SmithGridDrawer::GridCurve five = drawer.ResistanceCircle(5.0, 1);
  EXPECT_NEAR(arcs[0].points.front().first, five.cx + five.radius * std::cos(1.0), 1e-3);
  EXPECT_NEAR(arcs[0].points.back().first, five.cx + five.radius * std::cos(0.5), 1e-3);
}

TEST_F(SmithGridTest, AZoomWithoutAUnitCircleDrawsNoLinesAndNoLabels) {
  m_render.SetShowAdmittanceGrid(true);
  for (double zoom : {0.0, -1.0}) {
    const SmithGridDrawer drawer(nullptr, zoom, kChart, kZ);
    drawer.DrawLines(&m_df, &m_device, nullptr, m_grid, m_render, m_probe);
    drawer.DrawLabels(&m_device, kChart, m_grid, m_render, m_probe);
  }
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::PolyLine).empty());
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Text).empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SmithGridTest, LabelsAtZoomOneStandOnTheirCirclesAndArcs) {
  const SmithGridDrawer drawer(nullptr, 1.0, kChart, kZ);
  const int h = 12, w4 = 30;
  std::vector<PolarLabel> labels;
  drawer.BuildResistanceLabels(labels, 1, h, w4);
  // The zeros are one circle, labelled once.
  EXPECT_EQ(TextsOf(labels),
            (std::vector<std::string>{"5.00", "2.00", "1.00", "0.50", "0.20", "0.00"}));
  // One pixel right of each circle's leftmost point, just above the axis.
  const PolarLabel& two = labels[1];
  EXPECT_EQ(two.rect.left, static_cast<int>(kCx + 2 * kHalf / 3 - kHalf / 3) + 1);
  EXPECT_EQ(two.rect.right, two.rect.left + w4);
  EXPECT_EQ(two.rect.bottom, 301);
  EXPECT_EQ(two.rect.top, 301 + h);
  EXPECT_EQ(two.horizAlign, 0);
  EXPECT_EQ(two.vertAlign, 1);
  EXPECT_EQ(labels.back().rect.left, 101);

  // The unit circle keeps its label where the core answers it as not inside the chart.
  SmithGridDrawer edge(nullptr, 1.0, kChart, kZ);
  edge.SetIntersectFunction(
      [](double x1, double y1, double r1, double x2, double y2, double r2, double& a1, double& a2) {
        // The unit circle coincides with the chart's edge: not inside it.
        a1 = 0.0;
        a2 = 6.0;
        return !(x1 == x2 && y1 == y2 && r1 == r2);
      });
  labels.clear();
  edge.BuildResistanceLabels(labels, 1, h, w4);
  EXPECT_EQ(TextsOf(labels),
            (std::vector<std::string>{"5.00", "2.00", "1.00", "0.50", "0.20", "0.00"}));

  // Reactance labels inside the chart at the arc's far end, by quadrant; the real axis at the
  // left edge just below the axis. Arc ends: x = 2 at (420, 460), x = -2 at (420, 140),
  // x = 0.5 at (180, 460), x = -0.5 at (180, 140).
  labels.clear();
  drawer.BuildReactanceLabels(labels, 1, h, w4);
  ASSERT_EQ(labels.size(), 11u);
  struct Box {
    const char* text;
    int left, top, right, bottom, horizAlign;
  };
  const std::vector<Box> boxes{
      {"2.00", 420 - w4, 460, 420, 460 - h, 2},     {"-2.00", 420 - w4, 140 + h, 420, 140, 2},
      {"0.50", 180, 460, 180 + w4, 460 - h, 0},     {"-0.50", 180, 140 + h, 180 + w4, 140, 0},
      {"0.00", 101, 299, 100 + w4, 300 - h - 1, 0},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.text);
    auto it = std::find_if(labels.begin(), labels.end(),
                           [&](const PolarLabel& l) { return l.text.ToUtf8() == b.text; });
    ASSERT_NE(it, labels.end());
    EXPECT_NEAR(it->rect.left, b.left, 1);
    EXPECT_NEAR(it->rect.top, b.top, 1);
    EXPECT_NEAR(it->rect.right, b.right, 1);
    EXPECT_NEAR(it->rect.bottom, b.bottom, 1);
    EXPECT_EQ(it->horizAlign, b.horizAlign);
    EXPECT_EQ(it->vertAlign, 1);
  }

  // The admittance grid's real axis is labelled at the right edge.
  labels.clear();
  drawer.BuildReactanceLabels(labels, -1, h, w4);
  EXPECT_EQ(labels.back().text, AString(L"0.00"));
  EXPECT_EQ(labels.back().rect.right, 500);
  EXPECT_EQ(labels.back().rect.left, 500 - w4);
  EXPECT_EQ(labels.back().horizAlign, 2);
  labels.clear();
  drawer.BuildResistanceLabels(labels, -1, h, w4);
  EXPECT_EQ(labels[1].rect.left, static_cast<int>(kCx - 2 * kHalf / 3 + kHalf / 3) + 1);
}

TEST_F(SmithGridTest, OnlyLabelsOverlappingTheClipAreDrawnAndRegistered) {
  const SmithGridDrawer drawer(nullptr, 1.0, kChart, kZ);
  // The chart's left half.
  const RECT clip{100, 500, 299, 100};
  drawer.DrawLabels(&m_device, clip, m_grid, m_render, m_probe);
  const VKIFont font(m_grid.GetImpedanceRGridFontAttribute().GetLogFont(), &m_device, true);
  const int h = static_cast<int>(font.GetCharHeight(1.0f));
  const int w4 = static_cast<int>(4.0f * font.GetCharWidthA(1.0f));
  std::vector<PolarLabel> labels;
  drawer.BuildResistanceLabels(labels, 1, h, w4);
  drawer.BuildReactanceLabels(labels, 1, h, w4);
  std::vector<std::string> inside;
  for (const PolarLabel& l : labels)
    if (PolarBaseDrawing::RectsOverlap(PolarBaseDrawing::ToRect(l.rect), clip))
      inside.push_back(l.text.ToUtf8());
  ASSERT_LT(inside.size(), labels.size());
  EXPECT_EQ(Texts(), inside);
  for (const vgl_DrawCall* c : m_df.CallsOf(vgl_Op::Text)) EXPECT_FLOAT_EQ(c->f[2], kZ * 1.01f);
  // The real axis's label is registered where it is drawn.
  std::list<ProbeInfo> hits;
  ASSERT_TRUE(
      m_probe.ProbeScreenCoordinates(&m_device, 100 + w4 / 2, 600 - (300 - h / 2 - 1), 0, hits));
  EXPECT_EQ(hits.front().ids.front(), PolarBaseDrawing::kLabelPart);
}

TEST_F(SmithGridTest, BothFamiliesOfAGridAreMeasuredWithItsFirstFamilysFont) {
  // The reactance labels are drawn in their own font but placed in boxes measured with the
  // resistance font: changing only the resistance font moves them.
  auto reactanceTextPositions = [&](int resistancePoints) {
    m_grid.GetImpedanceRGridFontAttribute().SetFontHeightInPoints(resistancePoints);
    m_grid.GetImpedanceXGridFontAttribute().SetFontHeightInPoints(20);
    m_df.ClearCalls();
    SmithGridDrawer(nullptr, 1.0, kChart, kZ)
        .DrawLabels(&m_device, kChart, m_grid, m_render, m_probe);
    std::map<std::string, std::vector<float>> out;
    for (const vgl_DrawCall* c : m_df.CallsOf(vgl_Op::Text))
      if (c->style.size > 20.0f) out[c->text] = c->f;
    return out;
  };
  const auto small = reactanceTextPositions(8);
  const auto large = reactanceTextPositions(20);
  ASSERT_TRUE(small.count("0.00") && large.count("0.00"));
  EXPECT_NE(small.at("0.00")[1], large.at("0.00")[1]);
}

}  // namespace
