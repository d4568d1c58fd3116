// The axes answer on their texts' ink, a curve is picked within the same reach on every kind,
// the digital legend and its scroll bars answer on their pixels, pointing snaps to the vertex
// drawn under it, and the hover shows a curve's tooltip and keeps the highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointingScenarioTest.h"

namespace {

// in the picture: runs of lines outward of the graph's border, past its ticks, that hold drawn
// pixels (the labels', then the title's, the farthest run on the Y axis), each text parted from
// the next where four or more white lines lie between them. The X axis's lines are rows below
// the graph; the Y axis's are columns left of it, where the plot is drawn without its header,
// looked at down to the X axis's labels, which reach there.
class AxisLabelScenarioTest : public PointingTest,
                              public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Checks the texts of the axis drawn so on the picture; `vertical` for the Y axis. A place
  // (u, v) is u along the border and v outward from the window's far side of it; the places
  // from u `end` on are left out.
  void CheckTexts(const golden::Image& image, const std::string& axisName, bool vertical, int end) {
    const int width = image.width;
    const int U = end, V = vertical ? width : image.height;
    const auto px = [&](int u, int v) {
      return vertical ? image.At(V - 1 - v, u) : image.At(u, v);
    };
    const auto white = [&](int u, int v) { return (px(u, v) & 0xFFFFFFu) == 0xFFFFFFu; };
    const auto dark = [&](int u, int v) { return (px(u, v) & 0xC0C0C0u) == 0; };
    const std::vector<IProbeHitProvider*> axis = ProvidersOf(axisName);
    ASSERT_FALSE(axis.empty()) << axisName;
    const auto answers = [&](int u, int v) {
      BasePlotView& view = View();
      const int x = vertical ? V - 1 - v : u, y = vertical ? u : v;
      return axis.front()->ProbeForScreen(x, y, view.GetScreen3DDevice(), view) != nullptr;
    };
    // The graph's border on the axis's side: the line of the outer half with the most dark
    // pixels.
    int border = 0, most = 0;
    for (int v = V / 2; v < V; ++v) {
      int n = 0;
      for (int u = 0; u < U; ++u) n += dark(u, v) ? 1 : 0;
      if (n > most) most = n, border = v;
    }
    const auto blank = [&](int v) {
      for (int u = 0; u < U; ++u)
        if (!white(u, v)) return false;
      return true;
    };
    std::string wrong;
    int count = 0, texts = 0;
    const auto expect = [&](int u, int v, bool answer) {
      if (u < 0 || v < 0 || u >= U || v >= V || answers(u, v) == answer) return;
      if (count++ < 6) {
        const int x = vertical ? V - 1 - v : u, y = vertical ? u : v;
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (answer ? " (silent)" : " (answers)");
      }
    };
    // The texts of the lines outward: each text's ink box answers whole, its ring does not.
    const auto checkRun = [&](int top, int bottom) {
      const auto across = [&](int u) {
        for (int v = top; v <= bottom; ++v)
          if (!white(u, v)) return true;
        return false;
      };
      for (int u = 0; u < U;) {
        if (!across(u)) {
          ++u;
          continue;
        }
        int end = u, gap = 0;
        for (int k = u + 1; k < U && gap < 4; ++k) {
          gap = across(k) ? 0 : gap + 1;
          if (gap == 0) end = k;
        }
        ++texts;
        int inkTop = bottom, inkBottom = top;
        for (int v = top; v <= bottom; ++v)
          for (int k = u; k <= end; ++k)
            if (!white(k, v)) inkTop = std::min(inkTop, v), inkBottom = std::max(inkBottom, v);
        const auto inBox = [&](int pu, int pv) {
          return pu >= u && pu <= end && pv >= inkTop && pv <= inkBottom;
        };
        // A ring pixel within two of another drawing's pixel (a tick's end) lies within that
        // drawing's reach.
        const auto besideOther = [&](int pu, int pv) {
          for (int dv = -2; dv <= 2; ++dv)
            for (int du = -2; du <= 2; ++du) {
              const int qu = pu + du, qv = pv + dv;
              if (qu >= 0 && qv >= 0 && qu < U && qv < V && !inBox(qu, qv) && !white(qu, qv))
                return true;
            }
          return false;
        };
        for (int v = inkTop - 1; v <= inkBottom + 1; ++v)
          for (int k = u - 1; k <= end + 1; ++k) {
            if (inBox(k, v))
              expect(k, v, true);
            else if (!besideOther(k, v))
              expect(k, v, false);
          }
        u = end + 4;
      }
    };
    // The ticks: the lines outward up to a white one. The Y axis's labels may reach its ticks'
    // ends with no white column between (in the smallest window): there the ticks end at the
    // first column drawn where the one before it is not. (The X axis's rows below the border
    // also hold the lowest Y label's foot, beside the ticks.)
    const auto onTicks = [&](int v) {
      for (int u = 0; u < U; ++u)
        if (!white(u, v) && white(u, v - 1)) return false;
      return true;
    };
    int top = border + 1;
    while (top < V && !blank(top) && (!vertical || top == border + 1 || onTicks(top))) ++top;
    // The runs of lines drawn on: the labels', then the title's.
    std::vector<std::pair<int, int>> runs;
    if (vertical) {
      // The title's run lies farthest out; the labels' take the rest (white columns may part a
      // label's glyphs).
      int far = V - 1;
      while (far > top && blank(far)) --far;
      int title = far;
      while (title - 1 > top && !blank(title - 1)) --title;
      int first = top, last = title - 1;
      while (first < last && blank(first)) ++first;
      while (last > first && blank(last)) --last;
      if (first < title && !blank(first)) runs.emplace_back(first, last);
      runs.emplace_back(title, far);
    } else {
      while (runs.size() < 2 && top < V) {
        while (top < V && blank(top)) ++top;
        if (top >= V) break;
        int bottom = top;
        while (bottom + 1 < V && !blank(bottom + 1)) ++bottom;
        runs.emplace_back(top, bottom);
        top = bottom + 1;
      }
    }
    for (std::size_t k = 0; k < runs.size(); ++k) {
      const int before = texts;
      checkRun(runs[k].first, runs[k].second);
      if (k == 0) {
        EXPECT_GT(texts - before, 1)
            << axisName << ": lines " << runs[k].first << " to " << runs[k].second;
      }
    }
    // The X axis has no title unless given one; the Y axis is titled with its trace's name.
    EXPECT_EQ(runs.size(), vertical ? 2u : 1u) << axisName << ": runs of texts drawn";
    EXPECT_EQ(count, 0) << axisName << ": " << count << " wrong, at" << wrong << " (" << texts
                        << " texts)";
  }
};

TEST_P(AxisLabelScenarioTest, TheXAxisAnswersOnItsTextsInkAndNotAroundIt) {
  const auto [width, height] = GetParam();
  ASSERT_TRUE(Run("create P\ninit P 1 " + std::to_string(width) + " " + std::to_string(height) +
                  "\nadd-trace P 1 1 real Continuous gen 41\nrender P axis.png\n"))
      << m_log.str();
  const golden::Image image = golden::ReadPng((m_out / "axis.png").string());
  CheckTexts(image, "X Axis", false, image.width);
}

TEST_P(AxisLabelScenarioTest, TheYAxisAnswersOnItsTextsInkAndNotAroundIt) {
  const auto [width, height] = GetParam();
  ASSERT_TRUE(Run("create P\ninit P 1 " + std::to_string(width) + " " + std::to_string(height) +
                  "\nadd-trace P 1 1 real Continuous gen 41\ndrawings P\n"))
      << m_log.str();
  // The header's drawing, as `drawings` lists it: "source S drawing D: Plot Header (...)".
  const std::string listed = m_log.str();
  const std::size_t header = listed.find(": Plot Header");
  ASSERT_NE(header, std::string::npos) << listed;
  const std::size_t id = listed.rfind(" drawing ", header);
  ASSERT_NE(id, std::string::npos) << listed;
  const std::string hidden = listed.substr(id + 9, header - id - 9);
  ASSERT_TRUE(Run("hide P " + hidden + "\nrender P axis.png\n")) << m_log.str();
  golden::Image image = golden::ReadPng((m_out / "axis.png").string());
  // The rows down to the X axis's labels: past the graph's bottom border (the row of the lower
  // half with the most dark pixels), the rows drawn on (its ticks, the lowest Y label's foot),
  // then a white row.
  const auto blank = [&](int y) {
    for (int x = 0; x < width; ++x)
      if ((image.At(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
    return true;
  };
  int border = 0, most = 0;
  for (int y = height / 2; y < height; ++y) {
    int n = 0;
    for (int x = 0; x < width; ++x) n += (image.At(x, y) & 0xC0C0C0u) == 0 ? 1 : 0;
    if (n > most) most = n, border = y;
  }
  int end = border + 1;
  while (end < height && !blank(end)) ++end;
  // In the smallest window the lowest label's foot touches the X axis's first label (`boxes`
  // names that overlap): the X axis's pixels below the border are left out, as white.
  const std::vector<IProbeHitProvider*> xAxis = ProvidersOf("X Axis");
  ASSERT_FALSE(xAxis.empty());
  BasePlotView& view = View();
  for (int y = border + 1; y < end; ++y)
    for (int x = 0; x < width; ++x)
      if (xAxis.front()->ProbeForScreen(x, y, view.GetScreen3DDevice(), view) != nullptr)
        image.pixels[static_cast<std::size_t>(y) * width + x] = 0xFFFFFFFFu;
  CheckTexts(image, "Y Axis", true, end);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AxisLabelScenarioTest,
                         ::testing::Values(std::pair{160, 120}, std::pair{400, 300},
                                           std::pair{800, 600}, std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

// A curve answers a press as near to its line on every kind, digital signals included: every
// pixel within two of a pixel the curve drew picks it, none six or more away does.
struct ReachCase {
  const char* name;
  int plotType;
  std::string setup;
  int step = 1;
};

class CurveReachScenarioTest : public PointingTest,
                               public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CurveReachScenarioTest, ACurveIsPickedWithinTheSameReachOnEveryKind) {
  const ReachCase& c = GetParam();
  // The curve's pixels: those its colour changes, but for its legend's.
  ASSERT_TRUE(Run("create P\ninit P " + std::to_string(c.plotType) + " " + std::to_string(kWidth) +
                  " " + std::to_string(kHeight) + "\n" + c.setup +
                  "render P with.png\ntrace-color P 1 1 0x0000C000\nrender P without.png\n"))
      << m_log.str();
  const std::vector<IProbeHitProvider*> legend = ProvidersOf("Legend");
  const auto onLegend = [&](int x, int y) { return Ask(legend, x, y) != nullptr; };
  const golden::Image without = golden::ReadPng((m_out / "without.png").string());
  const golden::Image with = golden::ReadPng((m_out / "with.png").string());
  // The curves' pixels, and each pixel's distance (squared) to the nearest of them, up to 8.
  constexpr int kFar = 8;
  std::vector<int> distance(static_cast<std::size_t>(kWidth * kHeight), kFar * kFar + 1);
  int drawn = 0;
  // Where the curve shows: it is clipped to the graph, and answers no press beyond it.
  RECT shown{kWidth, kHeight, -1, -1};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (with.At(x, y) == without.At(x, y) || onLegend(x, y)) continue;
      ++drawn;
      shown = RECT{std::min<long>(shown.left, x), std::min<long>(shown.top, y),
                   std::max<long>(shown.right, x), std::max<long>(shown.bottom, y)};
      for (int dy = -kFar; dy <= kFar; ++dy)
        for (int dx = -kFar; dx <= kFar; ++dx)
          if (Inside(x + dx, y + dy)) {
            int& d = distance[static_cast<std::size_t>((y + dy) * kWidth + x + dx)];
            d = std::min(d, dx * dx + dy * dy);
          }
    }
  ASSERT_GT(drawn, 50) << c.name << ": no curve drawn";
  std::string wrong;
  int count = 0, near = 0, far = 0;
  for (int y = 0; y < kHeight; y += c.step)
    for (int x = 0; x < kWidth; x += c.step) {
      const int d = distance[static_cast<std::size_t>(y * kWidth + x)];
      const bool close = d <= 4, away = d >= 36 && d <= kFar * kFar;
      if ((!close && !away) || onLegend(x, y)) continue;
      const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
      const bool picked = hit && CurveSourceOf(*hit) != 0;
      // Where another item answers (the graph's border, an axis), it is drawn over the curve;
      // outside the graph the curve is not drawn.
      if (close && ((hit && !picked) || x < shown.left || x > shown.right || y < shown.top ||
                    y > shown.bottom))
        continue;
      (close ? near : far) += 1;
      if (picked == close) continue;
      if (count++ < 6)
        wrong +=
            " " + std::to_string(x) + "," + std::to_string(y) + (close ? " (missed)" : " (picked)");
    }
  EXPECT_GT(near, 0) << c.name;
  EXPECT_GT(far, 0) << c.name;
  EXPECT_EQ(count, 0) << c.name << ": " << count << " wrong, at" << wrong;
}

const ReachCase kReachCases[] = {
    {"rect", 1, "add-trace P 1 1 real Continuous gen 41\n"},
    {"polar", 2, kComplexCurve, 2},
    {"eye", 5, "add-eye P 1 1 gen prbs 12 20 0.06 0.03\n", 2},
    {"bode", 20, kComplexCurve},
    {"stacked", 21, "add-trace P 1 1 real Continuous gen 41\n"},
    {"digital", 24, "add-trace P 1 1 real Continuous gen 41\n"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CurveReachScenarioTest, ::testing::ValuesIn(kReachCases),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                           return std::string(info.param.name);
                         });

// The digital plot's legend is docked at the window's left edge, its scroll bars (one under
// each column) below its frame: every pixel of the frame's outline answers as the legend, so
// does every coloured pixel of the scroll bars, and no pixel beyond their one-pixel white
// outline or right of the frame does.
TEST_F(PointingTest, TheDigitalLegendAnswersOnItsFrameAndScrollBarsOnly) {
  ASSERT_TRUE(Run("create P\ninit P 24 " + std::to_string(kWidth) + " " + std::to_string(kHeight) +
                  "\n" + kTwoRealCurves + "render P digital.png\n"))
      << m_log.str();
  const golden::Image image = golden::ReadPng((m_out / "digital.png").string());
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const auto white = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
  // The frame: the black column at the window's left edge, the first black column right of it
  // on the middle row, and the rows the left edge spans (its top lies above the window).
  int top = -1, bottom = -1, right = -1;
  for (int y = 0; y < kHeight; ++y)
    if (black(0, y)) (top < 0 ? top : bottom) = y, bottom = y;
  for (int x = 1; x < kWidth / 2 && right < 0; ++x)
    if (black(x, kHeight / 2)) right = x;
  ASSERT_TRUE(top >= 0 && bottom > top + 20 && right > 20) << top << " " << bottom << " " << right;
  const std::vector<IProbeHitProvider*> legend = ProvidersOf("Legend");
  ASSERT_FALSE(legend.empty());
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    const std::unique_ptr<IPlotProbeHit> item = Ask(legend, x, y);
    return hit && item && SameHit(*hit, *item);
  };
  std::string wrong;
  int wrongCount = 0;
  const auto expect = [&](int x, int y, bool answer) {
    if (answers(x, y) == answer) return;
    if (wrongCount++ < 8)
      wrong +=
          " " + std::to_string(x) + "," + std::to_string(y) + (answer ? " (silent)" : " (answers)");
  };
  // The frame's outline, and the column right of it.
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x <= right; x += (y == top || y == bottom) ? 1 : right) expect(x, y, true);
    expect(right + 1, y, false);
  }
  // The band of the scroll bars below the frame: their coloured pixels answer, and no pixel
  // farther than their white outline (one pixel) from those does.
  const auto coloured = [&](int x, int y) { return Inside(x, y) && !white(x, y); };
  const auto nearColoured = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (coloured(x + dx, y + dy)) return true;
    return false;
  };
  int bars = 0;
  for (int y = bottom + 1; y < std::min(kHeight, bottom + 24); ++y)
    for (int x = 0; x <= right + 3; ++x) {
      bars += coloured(x, y) ? 1 : 0;
      if (coloured(x, y) || !nearColoured(x, y)) expect(x, y, coloured(x, y));
    }
  EXPECT_GT(bars, 100) << "no scroll bars drawn below the legend";
  EXPECT_EQ(wrongCount, 0) << "the legend's frame is 0 " << top << " " << right << " " << bottom
                           << "; wrongly at" << wrong;
}

// The digital legend's column scroll bars, on a tinted background where their white outline
// shows: each pixel of the band below the legend's frame answers as a scroll bar where a bar
// drew it, and not where the background shows.
TEST_F(PointingTest, TheDigitalLegendsScrollBarsAnswerOnTheirPixelsOnly) {
  ASSERT_TRUE(
      Run("create P\ninit P 24 " + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n"))
      << m_log.str();
  SetBackground(kTint);
  ASSERT_TRUE(Run(kTwoRealCurves + "render P digital.png\n")) << m_log.str();
  const golden::Image image = golden::ReadPng((m_out / "digital.png").string());
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const auto drawn = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) != kTintShown; };
  // The frame's bottom: the last black row of the window's left column; its right: the first
  // black column right of that on the middle row.
  int bottom = -1, right = -1;
  for (int y = 0; y < kHeight; ++y)
    if (black(0, y)) bottom = y;
  for (int x = 1; x < kWidth / 2 && right < 0; ++x)
    if (black(x, kHeight / 2)) right = x;
  ASSERT_TRUE(bottom > 20 && right > 20) << bottom << " " << right;
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    return dynamic_cast<const CProbeTableScrollBarHit*>(hit.get()) != nullptr;
  };
  std::string wrong;
  int wrongCount = 0, bars = 0;
  for (int y = bottom + 1; y < std::min(kHeight, bottom + 24); ++y)
    for (int x = 0; x <= right + 3; ++x) {
      bars += drawn(x, y) ? 1 : 0;
      if (answers(x, y) == drawn(x, y)) continue;
      if (wrongCount++ < 8)
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (drawn(x, y) ? " (silent)" : " (answers)");
    }
  EXPECT_GT(bars, 100) << "no scroll bars drawn below the legend";
  EXPECT_EQ(wrongCount, 0) << "below the legend's frame (bottom row " << bottom << "), wrongly at"
                           << wrong;
}

// --- Snapping to a data point, on a rectangular plot and a polar chart: each kind's curve group
// reads its vertices where they are drawn and passes over a curve not shown. Which vertex is the
// nearest is the engine's choice, tested in tests/plot/engine/NearestVertexSnapTest.cpp.

struct SnapKind {
  const char* name;
  int plotType;
  std::string setup;  // two traces of the same samples, whose vertices lie 30 to 45 pixels apart
};

class DataPointSnapTest : public PointingTest, public ::testing::WithParamInterface<SnapKind> {
 protected:
  // The shown curves by drawing id, the first trace's first.
  std::vector<const ICurveDrawing*> Curves() {
    std::vector<INamedDrawing3D*> all;
    PlotDocOf("P").GetAllDrawings(all);
    std::vector<const ICurveDrawing*> curves;
    for (INamedDrawing3D* named : all)
      if (const auto* curve = dynamic_cast<const ICurveDrawing*>(named)) curves.push_back(curve);
    std::sort(curves.begin(), curves.end(), [](const ICurveDrawing* a, const ICurveDrawing* b) {
      return a->GetDrawingID() < b->GetDrawingID();
    });
    return curves;
  }
  // Where the curve's data points are drawn, in point order.
  std::vector<POINT> VertexPixels(const ICurveDrawing& curve) {
    const IPlotCoordinate* coordinate = PlotDocOf("P").GetPlotCoordinate();
    std::vector<std::vector<Value>> points;
    unsigned component = 0;
    std::vector<POINT> pixels;
    if (coordinate == nullptr ||
        !coordinate->GetCurveDataPoints(points, component, curve.GetDrawingID()))
      return pixels;
    for (const std::vector<Value>& point : points) {
      int x = 0, y = 0;
      if (coordinate->GetScreenCoordinateByPlot(x, y, point, curve.GetDrawingID(), View()))
        pixels.push_back(POINT{x, y});
    }
    return pixels;
  }
  CPlotSnappedData SnapAt(const POINT& p) { return View().Snap(p.x, p.y, View()); }
};

TEST_P(DataPointSnapTest, EachKindSnapsToTheVertexDrawnUnderThePointer) {
  const SnapKind& k = GetParam();
  ASSERT_TRUE(Run("create P\ninit P " + std::to_string(k.plotType) + " " + std::to_string(kWidth) +
                  " " + std::to_string(kHeight) + "\n" + k.setup + "render P snap.png\n"))
      << m_log.str();
  const std::vector<const ICurveDrawing*> curves = Curves();
  ASSERT_EQ(curves.size(), 2u) << k.name;
  const std::vector<POINT> v = VertexPixels(*curves[0]);
  ASSERT_GE(v.size(), 4u) << k.name;
  const auto isPoint = [&](const CPlotSnappedData& s, int index) {
    return s.m_kind == CPlotSnappedData::kCurveDataPoint && s.m_index3 == index &&
           s.m_pCurveDrawing == curves[0];
  };
  const POINT a = v[1], b = v[2];
  // On each of two vertices: that point of the first curve (both curves have a vertex at each
  // place, and the tie goes to the first).
  EXPECT_TRUE(isPoint(SnapAt(a), 1)) << k.name << ": on the second vertex";
  EXPECT_TRUE(isPoint(SnapAt(b), 2)) << k.name << ": on the third vertex";
  // No curve shown: nothing, on a vertex too.
  ASSERT_TRUE(Run("hide P " + std::to_string(curves[0]->GetDrawingID()) + " " +
                  std::to_string(curves[1]->GetDrawingID()) + "\n"))
      << m_log.str();
  EXPECT_EQ(SnapAt(a).m_kind, CPlotSnappedData::kNothing) << k.name << ": no curve shown";
}

const SnapKind kSnapKinds[] = {
    {"rectangular", 1,
     "add-trace P 1 1 real Continuous gen 9\nadd-trace P 2 1 real Continuous gen 9\n"},
    {"polar", 2,
     "add-trace P 1 1 complex Continuous gen 8\nadd-trace P 2 1 complex Continuous gen 8\n"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DataPointSnapTest, ::testing::ValuesIn(kSnapKinds),
                         [](const ::testing::TestParamInfo<SnapKind>& info) {
                           return std::string(info.param.name);
                         });

// --- The hover and the marker mode over curves and markers

// Two curves, the first with two markers; the second carries none. The places: a point of the
// first curve, the second curve, the label of m1.
const char* const kTwoCurves =
    "create P\ninit P 1 640 480\nadd-trace P 1 1 real Continuous gen 50\n"
    "add-trace P 2 1 real Continuous gen 50 0.5\nadd-marker P m1 \"Trace 1 : Cartesian\" 10\n"
    "add-marker P m2 \"Trace 1 : Cartesian\" 30\nrender P pointing.png\n";
constexpr int kFirstX = 229, kFirstY = 354;
constexpr int kSecondX = 229, kSecondY = 295;
constexpr int kLabelX = 178, kLabelY = 107;

TEST_F(PointingTest, ACurveWithoutMarkersLeavesTheHighlightAsItWas) {
  ASSERT_TRUE(Run(kTwoCurves)) << m_log.str();
  const auto second = View().ProbeHit(kSecondX, kSecondY);
  ASSERT_TRUE(second && CurveSourceOf(*second) != 0);
  ASSERT_TRUE(Run("mouse P move " + std::to_string(kFirstX) + " " + std::to_string(kFirstY) +
                  "\nhighlight P\n"));
  const std::string overFirst = m_log.str().substr(m_log.str().find("highlight P:"));
  EXPECT_EQ(overFirst.find("0 highlighted"), std::string::npos) << overFirst;
  ASSERT_TRUE(Run("mouse P move " + std::to_string(kSecondX) + " " + std::to_string(kSecondY) +
                  "\nhighlight P\n"));
  EXPECT_EQ(m_log.str().substr(m_log.str().find("highlight P:")), overFirst);
}

TEST_F(PointingTest, ACurvesTooltipHasNoEmptyLines) {
  ASSERT_TRUE(Run(kTwoCurves)) << m_log.str();
  const auto hit = View().ProbeHit(kFirstX, kFirstY);
  ASSERT_TRUE(hit && CurveSourceOf(*hit) != 0);
  std::vector<AString> lines;
  ASSERT_TRUE(hit->GetTooltip(lines));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].ToUtf8(), "Trace 1");
}

// A curve with a unit names it in brackets, and the line ends there, on the eye kinds too.
TEST_F(PointingTest, ACurvesTooltipEndsWithItsUnit) {
  struct Case {
    const char* name;
    int plotType;
    std::string setup;
    int step;
  };
  const Case cases[] = {
      {"rectangular", 1, "add-trace P 1 1 real Continuous unit V gen 41\n", kStep},
      {"eye", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n", kEyeStep},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Run("create P\ninit P " + std::to_string(c.plotType) + " " +
                    std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n" + c.setup +
                    "render P tooltip.png\n"))
        << c.name << "\n"
        << m_log.str();
    int x = 0, y = 0;
    bool found = false;
    for (y = 0; y < kHeight && !found; y += c.step)
      for (x = 0; x < kWidth && !found; x += c.step)
        if (auto hit = View().ProbeHit(x, y); hit && CurveSourceOf(*hit) != 0) found = true;
    ASSERT_TRUE(found) << c.name << ": no curve is hit";
    std::vector<AString> lines;
    ASSERT_TRUE(View().ProbeHit(x - c.step, y - c.step)->GetTooltip(lines)) << c.name;
    ASSERT_FALSE(lines.empty()) << c.name;
    EXPECT_EQ(lines[0].ToUtf8(), "Trace 1 [V]") << c.name;
    ASSERT_TRUE(Run("destroy P\n")) << m_log.str();
  }
}

TEST_F(PointingTest, TheMarkerModesSnapTooltipShowsOverCurvesAndMarkers) {
  ASSERT_TRUE(Run(kTwoCurves)) << m_log.str();
  const auto label = View().ProbeHit(kLabelX, kLabelY);
  ASSERT_TRUE(label && IsMarker(*label));
  // Over the second curve: the sweep value a marker placed there would take.
  ASSERT_TRUE(Run("activate P\ncommand P 45106\nmouse P move " + std::to_string(kSecondX) + " " +
                  std::to_string(kSecondY) + "\ntooltip-window P\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("tooltip-window P: shown"), std::string::npos) << m_log.str();
  // Over the label of m1: the marker's own sweep value.
  ASSERT_TRUE(Run("mouse P move " + std::to_string(kLabelX) + " " + std::to_string(kLabelY) +
                  "\ntooltip-window P\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("tooltip-window P: shown"), std::string::npos) << m_log.str();
  EXPECT_NE(m_log.str().find("\n  10.0000\n"), std::string::npos) << m_log.str();
}

}  // namespace
