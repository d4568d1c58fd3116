// Pointing finds what is drawn. For every kind that draws a grid, a place where an item (a note,
// a curve, a marker, an x-marker) lies over a grid line, the grid's border or an axis tick is hit
// as the item: the grid or the axis answers only where nothing drawn over it does (the places
// are found on the drawn plot, by asking the item and the grid alone). The hover and the marker
// mode show what lies under the mouse: a curve's tooltip without empty lines, the snap tooltip
// over curves and markers, and a curve without markers leaves the highlight as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointingScenarioTest.h"

namespace {

class HitOrderScenarioTest : public PointingTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitOrderScenarioTest, WhatIsDrawnOverTheGridIsHitThere) {
  const HitCase& c = GetParam();
  std::ostringstream text;
  text << "create P\ninit P " << c.plotType << " " << kWidth << " " << kHeight << "\n"
       << c.setup << "render P hit-order.png\n";
  ASSERT_TRUE(Run(text.str())) << c.name << "\n" << m_log.str();
  const std::vector<IProbeHitProvider*> items = ProvidersOf(c.item);
  const std::vector<IProbeHitProvider*> places = ProvidersOf(c.place);
  ASSERT_FALSE(items.empty()) << c.item;
  ASSERT_FALSE(places.empty()) << c.place;
  if (c.dragTopTo >= 0) {
    // The item's top: the first row it answers on wider than a scroll bar, whose outline
    // reaches a row above the frame.
    constexpr int kWiderThanABar = 30;
    int top = -1, left = 0, right = 0;
    for (int y = 0; y < kHeight && top < 0; ++y) {
      int first = -1, last = -1;
      for (int x = 0; x < kWidth; ++x)
        if (Ask(items, x, y)) (first < 0 ? first : last) = x, last = x;
      if (first >= 0 && last - first > kWiderThanABar) top = y, left = first, right = last;
    }
    ASSERT_GE(top, 0) << c.name << ": the " << c.item << " answers nowhere";
    const int x = (left + right) / 2;
    constexpr int kBelowTop = 8;
    ASSERT_TRUE(Run("drag P " + std::to_string(x) + " " + std::to_string(top + kBelowTop) + " " +
                    std::to_string(x) + " " + std::to_string(c.dragTopTo + kBelowTop) +
                    " 4\nrender P moved.png\n"))
        << c.name << "\n"
        << m_log.str();
  }

  // Where the item and the grid (or axis) both lie, the grid never answers for the view: the
  // item does, or something drawn over both (a floating table), or nothing (a colour key).
  int overlaps = 0;
  int itemHits = 0;
  // Checks one place; answers whether the item answers there.
  const auto check = [&](int x, int y) {
    std::unique_ptr<IPlotProbeHit> place, item;
    if (c.placeFirst) {
      if (!(place = Ask(places, x, y))) return false;
      if (!(item = Ask(items, x, y))) return false;
    } else {
      if (!(item = Ask(items, x, y))) return false;
      if (!(place = Ask(places, x, y))) return true;
    }
    ++overlaps;
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    EXPECT_FALSE(hit && SameHit(*hit, *place) && !SameHit(*hit, *item))
        << c.name << ": at " << x << ", " << y << " the " << c.place << " took the " << c.item
        << "'s place";
    if (hit && SameHit(*hit, *item)) ++itemHits;
    return true;
  };
  const int columns = (kWidth + c.step - 1) / c.step;
  const int rows = (kHeight + c.step - 1) / c.step;
  std::vector<char> answered(static_cast<std::size_t>(columns * rows), 0);
  const auto at = [&](int i, int j) -> char& {
    return answered[static_cast<std::size_t>(j * columns + i)];
  };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) at(i, j) = check(i * c.step, j * c.step) ? 1 : 0;
  // Then every pixel around the places where a box's (not a curve's) answer changes: its edges.
  if (c.step == kStep && std::string(c.item) != "curve") {
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < columns; ++i) {
        const bool edge =
            (i > 0 && at(i - 1, j) != at(i, j)) || (i + 1 < columns && at(i + 1, j) != at(i, j)) ||
            (j > 0 && at(i, j - 1) != at(i, j)) || (j + 1 < rows && at(i, j + 1) != at(i, j));
        if (!edge || !at(i, j)) continue;
        for (int y = std::max(0, j * c.step - c.step + 1);
             y < std::min(kHeight, j * c.step + c.step); ++y)
          for (int x = std::max(0, i * c.step - c.step + 1);
               x < std::min(kWidth, i * c.step + c.step); ++x)
            if (x % c.step != 0 || y % c.step != 0) check(x, y);
      }
    }
  }
  EXPECT_GT(overlaps, 0) << c.name << ": the " << c.item << " lies nowhere over the " << c.place;
  EXPECT_GT(itemHits, 0) << c.name << ": the " << c.item << " is hit nowhere over the " << c.place;
}

const HitCase kCases[] = {
    // Rectangular: a note over grid lines and over the X axis's ticks, an x-marker on a major
    // line, a marker's label, curves over lines and the border.
    {"rect-note-grid", 1, kRealCurves + kNote, "Note", "Cartesian Grid"},
    {"rect-note-tick", 1, kRealCurves + "add-note P \"A note over the ticks\" 1000 8600\n", "Note",
     "X Axis"},
    {"rect-xmarker-grid", 1, kRealCurves + "add-xmarker P 20\n", "Cartesian X Cursor",
     "Cartesian Grid"},
    {"rect-marker-grid", 1, kRealCurves + "add-marker P m1 \"Trace 1 : Cartesian\" 20\n", "Marker",
     "Cartesian Grid"},
    {"rect-curve-grid-border", 1, kRealCurves, "curve", "Cartesian Grid"},
    {"constellation-curve-grid", 6,
     kComplexCurve + "sampling P 1 1 1 0 1\nlegend-option P dock right\n", "curve",
     "Cartesian Grid"},
    {"polar-curve-grid", 2, kComplexCurve, "curve", "Polar Grid"},
    {"polar-note-grid", 2, kComplexCurve + kNote, "Note", "Polar Grid"},
    {"pattern-curve-grid", 3, kComplexCurve, "curve", "Polar Grid"},
    {"smith-curve-grid", 4, kSmithCurve, "curve", "Polar Grid", kSmithStep},
    {"eye-curve-grid", 5, kEye, "Eye Diagram Curve", "Cartesian Grid", kEyeStep, true},
    {"eye-note-grid", 5, kEye + kNote, "Note", "Cartesian Grid", kEyeStep},
    {"contour-curve-grid", 7, kContour, "curve", "Cartesian Grid"},
    {"smith-contour-curve-grid", 8, kContour, "curve", "Polar Grid", kSmithStep},
    {"bode-curve-grid", 20, kComplexCurve, "curve", "Cartesian Grid"},
    {"stacked-curve-grid", 21, kRealCurves, "curve", "Cartesian Grid"},
    {"nyquist-curve-grid", 23, kComplexCurve, "curve", "Cartesian Grid"},
    {"pmf-eye-curve-grid", 26, "add-eye-pmf P 1 1 gen 64 64\n", "PMF Eye Cloud", "Cartesian Grid",
     kEyeStep, true},
    // Notes, x-markers, markers and their tables on the other kinds that show them.
    {"rect-marker-table-grid", 1, kRealCurves + "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend", "Cartesian Grid"},
    {"smith-note-grid", 4, kSmithCurve + kNote, "Note", "Polar Grid", kSmithStep},
    {"constellation-note-grid", 6, kComplexCurve + "sampling P 1 1 1 0 1\n" + kNote, "Note",
     "Cartesian Grid"},
    {"contour-note-grid", 7, kContour + kNote, "Note", "Cartesian Grid"},
    {"bode-note-grid", 20, kComplexCurve + kNote, "Note", "Cartesian Grid"},
    {"bode-xmarker-grid", 20, kComplexCurve + "add-xmarker P 12\n", "Cartesian X Cursor",
     "Cartesian Grid"},
    {"stacked-note-grid", 21, kRealCurves + kNote, "Note", "Cartesian Grid"},
    {"stacked-xmarker-grid", 21, kRealCurves + "add-xmarker P 20\n", "Cartesian X Cursor",
     "Cartesian Grid"},
    // The digital plot, whose grid answers no press: a note over its legend and over its ticks.
    {"digital-note-legend", 24, kTwoRealCurves + "add-note P \"A note over the legend\" 300 3000\n",
     "Note", "Legend"},
    {"digital-note-tick", 24, kTwoRealCurves + "add-note P \"A note over the ticks\" 3000 8600\n",
     "Note", "X Axis"},
    // Notes on the kinds above that have none yet.
    {"pattern-note-grid", 3, kComplexCurve + kNote, "Note", "Polar Grid"},
    {"smith-contour-note-grid", 8, kContour + kNote, "Note", "Polar Grid", kSmithStep},
    {"nyquist-note-grid", 23, kComplexCurve + "add-note P \"A note over the border\" 1000 5000\n",
     "Note", "Cartesian Grid"},
    // A marker's label and the marker table on every kind that shows markers.
    {"polar-marker-grid", 2, kComplexCurve + kMarkerOnPolar, "Marker: m1", "Polar Grid"},
    {"pattern-marker-grid", 3, kComplexCurve + kMarkerOnPolar, "Marker: m1", "Polar Grid"},
    {"smith-marker-grid", 4, kSmithCurve + kPolarMarker, "Marker: m1", "Polar Grid", kSmithStep},
    {"constellation-marker-grid", 6, kTwoRealCurves + kMarkerOnCartesian, "Marker: m1",
     "Cartesian Grid"},
    {"bode-marker-grid", 20, kComplexCurve + "add-marker P m1 \"Trace 1 : Magnitude\" 10\n",
     "Marker: m1", "Cartesian Grid"},
    {"stacked-marker-grid", 21, kRealCurves + kMarkerOnCartesian, "Marker: m1", "Cartesian Grid"},
    {"nyquist-marker-grid", 23, kComplexCurve + "add-marker P m1 \"Trace 1 : Cartesian\" 6.2832\n",
     "Marker: m1", "Cartesian Grid"},
    {"digital-marker-table-tick", 24, kTwoRealCurves + kMarkerOnCartesian, "MarkerLegend", "X Axis",
     kStep, false, 240},
    {"polar-marker-table-grid", 2, kComplexCurve + kMarkerOnPolar, "MarkerLegend", "Polar Grid"},
    {"pattern-marker-table-grid", 3, kComplexCurve + kMarkerOnPolar, "MarkerLegend", "Polar Grid"},
    {"smith-marker-table-grid", 4, kSmithCurve + kMarkerOnPolar, "MarkerLegend", "Polar Grid",
     kSmithStep},
    {"constellation-marker-table-grid", 6, kTwoRealCurves + kMarkerOnCartesian, "MarkerLegend",
     "Cartesian Grid"},
    {"bode-marker-table-grid", 20, kComplexCurve + "add-marker P m1 \"Trace 1 : Magnitude\" 10\n",
     "MarkerLegend", "Cartesian Grid"},
    {"stacked-marker-table-grid", 21, kRealCurves + kMarkerOnCartesian, "MarkerLegend",
     "Cartesian Grid"},
    {"nyquist-marker-table-grid", 23,
     kComplexCurve + "add-marker P m1 \"Trace 1 : Cartesian\" 10\n", "MarkerLegend",
     "Cartesian Grid"},
    // The x-marker of the digital plot over its X axis.
    {"digital-xmarker-tick", 24, kTwoRealCurves + "add-xmarker P 20\n", "Cartesian X Cursor",
     "X Axis"},
    // The data table: a note over its cells and grid lines.
    {"datatable-note-table", 25, "add-trace P 1 1 real Continuous gen 41\n" + kNote, "Note",
     "Data Table"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HitOrderScenarioTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A curve drawn on the last border row of a stacked plot's lower row takes the press there, as
// on the upper row's border: every pixel of that border row where the curve's colour shows.
TEST_F(PointingTest, ACurveOnAStackedPlotsLastBorderRowTakesThePress) {
  ASSERT_TRUE(Run("create P\ninit P 21 " + std::to_string(kWidth) + " " + std::to_string(kHeight) +
                  "\n" + kRealCurves + "render P stacked.png\n"))
      << m_log.str();
  const golden::Image image = golden::ReadPng((m_out / "stacked.png").string());
  const auto dark = [&](int x, int y) { return (image.At(x, y) & 0xFFu) < 0x40u; };
  // The lower row's bottom border: the row of the lower half with the most dark pixels.
  int border = 0, most = 0;
  for (int y = kHeight / 2; y < kHeight; ++y) {
    int n = 0;
    for (int x = 0; x < kWidth; ++x) n += dark(x, y) ? 1 : 0;
    if (n > most) most = n, border = y;
  }
  ASSERT_GT(most, kWidth / 2) << "no border row";
  int curvePixels = 0;
  for (int x = 0; x < kWidth; ++x) {
    const std::uint32_t p = image.At(x, border);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // The second trace's colour (red and blue over green) over the border's black.
    if (dark(x, border) || r - g < 0x20 || b - g < 0x10) continue;
    ++curvePixels;
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, border);
    EXPECT_TRUE(hit && CurveSourceOf(*hit) != 0)
        << "at " << x << ", " << border << ": " << (hit ? typeid(*hit).name() : "nothing");
  }
  EXPECT_GT(curvePixels, 0) << "the curve is drawn nowhere on the border row " << border;
}

// On plots drawn in rows (a stacked plot, a digital plot's analog and digital rows), every box
// `boxes` lists lies on the window's pixels the item is drawn on: a marker's label in a lower row
// and the tables hold their dark text and lines inside the box the host reports.
TEST_F(PointingTest, EveryListedBoxOfARowedPlotHoldsItsDrawnPixels) {
  const std::string size = std::to_string(kWidth) + " " + std::to_string(kHeight);
  const std::string rowed[] = {
      "init P 21 " + size +
          "\nadd-trace P 1 1 real Continuous name a gen 40\n"
          "add-trace P 2 1 real Continuous name b gen 40 2\n"
          "add-trace P 3 1 real Continuous name c gen 40 3\n"
          "add-marker P m0 \"a : Cartesian\" 5\nadd-marker P m1 \"b : Cartesian\" 20\n"
          "add-marker P m2 \"c : Cartesian\" 30\n",
      "init P 24 " + size +
          "\nadd-signal P int 1 0 1 0,3,5,2\n"
          "add-trace P 2 1 real Continuous name a gen 40\n"
          "add-trace P 3 1 real Continuous name b gen 40 2\n"
          "add-marker P m0 \"a : Cartesian\" 5\nadd-marker P m1 \"b : Cartesian\" 30\n"};
  for (const std::string& plot : rowed) {
    SCOPED_TRACE(plot.substr(0, 9));
    ASSERT_TRUE(Run("create P\n" + plot + "render P rows.png\nboxes P\n")) << m_log.str();
    const std::string listing = m_log.str();
    const golden::Image image = golden::ReadPng((m_out / "rows.png").string());
    ASSERT_EQ(image.height, kHeight);
    const auto dark = [&](int x, int y) {
      const std::uint32_t p = image.At(x, y);
      return ((p >> 16) & 0xFFu) < 0x40u && ((p >> 8) & 0xFFu) < 0x40u && (p & 0xFFu) < 0x40u;
    };
    std::istringstream lines(listing.substr(listing.find("boxes P:")));
    int labels = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find(", box ");
      if (at == std::string::npos) continue;
      labels += line.rfind("  marker ", 0) == 0 ? 1 : 0;
      // Left bottom right top, y up.
      int left = 0, bottom = 0, right = 0, top = 0;
      std::istringstream(line.substr(at + 6)) >> left >> bottom >> right >> top;
      int inside = 0;
      for (int y = std::max(0, kHeight - top); y < std::min(kHeight, kHeight - bottom); ++y)
        for (int x = std::max(0, left); x < std::min(kWidth, right); ++x)
          inside += dark(x, y) ? 1 : 0;
      EXPECT_GT(inside, 0) << "nothing dark drawn in " << line;
    }
    EXPECT_EQ(labels, plot.rfind("init P 21", 0) == 0 ? 3 : 2) << listing;
    ASSERT_TRUE(Run("destroy P\n")) << m_log.str();
  }
}

// A marker on any edge of a polar chart's circle lies on the chart: its label is drawn and
// answers a press. The trace's points at 0, 90, 180 and 270 degrees lie on the unit circle, the
// edge of the chart's circle. The chart is tested in the pixels it is drawn in, with the legend
// floating and with a docked legend that puts the circle off the window's middle.
TEST_F(PointingTest, AMarkerOnAnyEdgeOfAPolarChartIsDrawnAndHit) {
  std::ofstream(m_out / "circle.csv") << "f,re,im\n0,1,0\n1,0,1\n2,-1,0\n3,0,-1\n4,0.5,0\n";
  for (const char* dock : {"none", "right", "left"}) {
    SCOPED_TRACE(dock);
    std::ofstream(m_out / "edges.scn")
        << "create P\ninit P 2 " << kWidth << " " << kHeight
        << "\nadd-trace P 1 1 complex Continuous csv circle.csv f re im\n"
        << "legend-option P dock " << dock << "\n"
        << "add-marker P right \"Trace 1 : Polar\" 0\nadd-marker P top \"Trace 1 : Polar\" 1\n"
        << "add-marker P lowest \"Trace 1 : Polar\" 3\nadd-marker P left \"Trace 1 : Polar\" 2\n"
        << "render P edges.png\n";
    m_log.str("");
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    ASSERT_TRUE(runner.RunFile((m_out / "edges.scn").string())) << m_log.str();
    EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
    for (const char* name : {"right", "top", "lowest", "left"}) {
      const std::vector<IProbeHitProvider*> marker = ProvidersOf(std::string("Marker: ") + name);
      ASSERT_FALSE(marker.empty()) << name;
      bool hit = false;
      for (int y = 0; y < kHeight && !hit; y += 2)
        for (int x = 0; x < kWidth && !hit; x += 2) hit = Ask(marker, x, y) != nullptr;
      EXPECT_TRUE(hit) << "the label of the marker at the " << name << " is drawn nowhere";
    }
    std::ofstream(m_out / "edges.scn") << "destroy P\n";
    ASSERT_TRUE(runner.RunFile((m_out / "edges.scn").string())) << m_log.str();
  }
}

// The statistical eye's cloud is its trace, as the eye's cloud is: a press on it picks the trace
// and shows its tooltip, the rail and the crossing alike; once the cloud is hidden, it is not.
TEST_F(PointingTest, AStatisticalEyesCloudIsPickedAsItsTrace) {
  ASSERT_TRUE(Run("create P\ninit P 26 640 480\nadd-eye-pmf P 1 1 gen 64 64\nrender P pmf.png\n"))
      << m_log.str();
  const POINT places[] = {{100, 132}, {200, 235}};  // the 1.0 V rail, the crossing
  for (const POINT& p : places) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    ASSERT_TRUE(hit && CurveSourceOf(*hit) != 0)
        << p.x << ", " << p.y << ": " << (hit ? typeid(*hit).name() : "nothing");
    std::vector<AString> lines;
    ASSERT_TRUE(hit->GetTooltip(lines));
    EXPECT_EQ(lines.front().ToUtf8(), "Trace 1 [V]");
  }
  ASSERT_TRUE(Run("eye-set P show-comp off\n")) << m_log.str();
  for (const POINT& p : places) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    EXPECT_FALSE(hit && CurveSourceOf(*hit) != 0) << p.x << ", " << p.y << ": no cloud is drawn";
  }
  // With a second trace the composite cloud stands for both, receding by its transparency: it is
  // picked while it is seen at all, and not once it is wholly transparent.
  ASSERT_TRUE(
      Run("eye-set P show-comp on\nadd-eye-pmf P 2 1 gen 64 64\n"
          "eye-set P comp-trans 0.9\nrender P pmf-two.png\n"))
      << m_log.str();
  for (const POINT& p : places) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    EXPECT_TRUE(hit && CurveSourceOf(*hit) != 0) << p.x << ", " << p.y << ": a faint cloud";
  }
  ASSERT_TRUE(Run("eye-set P comp-trans 1\nrender P pmf-clear.png\n")) << m_log.str();
  for (const POINT& p : places) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    EXPECT_FALSE(hit && CurveSourceOf(*hit) != 0) << p.x << ", " << p.y << ": a clear cloud";
  }
}

// The colour keys are drawn over everything: a note placed where one hides it whole is refused
// with a message and not made; one moved there is refused and stays; moved beside it, it goes.
TEST_F(PointingTest, ANoteIsNeitherPlacedNorMovedWhereAColourKeyHidesItWhole) {
  ASSERT_TRUE(Run("create P\ninit P 7 400 300\n" + kContour +
                  "render P key.png\nmessages\nadd-note P \"H\" 8250 3170\nmessages\n"
                  "add-note P \"B\" 5000 3170\nmessages\n"))
      << m_log.str();
  const std::string placed = m_log.str();
  const std::size_t refused = placed.find("add-note P: not run");
  ASSERT_NE(refused, std::string::npos) << placed;
  EXPECT_NE(placed.find("message 45186 severity 1 group 15 [Note1:H]", refused), std::string::npos)
      << placed;
  EXPECT_NE(placed.find("add-note P: ok", refused), std::string::npos) << placed;
  EXPECT_EQ(placed.find("message 45186", placed.find("add-note P: ok", refused)), std::string::npos)
      << placed;
  ASSERT_EQ(ProvidersOf("Note").size(), 1u) << "the refused note was made";
  ASSERT_TRUE(Run("destroy P\n")) << m_log.str();

  ASSERT_TRUE(Run("create P\ninit P 7 400 300\n" + kContour +
                  "add-note P \"N\" 3000 3000\nrender P key.png\nmessages\n"
                  "drag P 125 95 330 95 4\nmessages\nrender P key-refused.png\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("message 45186 severity 1 group 15 [Note1:N]"), std::string::npos)
      << m_log.str();
  const std::vector<IProbeHitProvider*> note = ProvidersOf("Note");
  EXPECT_TRUE(Ask(note, 125, 95)) << "the note left its place";
  EXPECT_FALSE(Ask(note, 330, 95)) << "the note went under the colour key";
  ASSERT_TRUE(Run("drag P 125 95 250 95 4\nmessages\nrender P key-beside.png\n")) << m_log.str();
  EXPECT_EQ(m_log.str().find("message 45186"), std::string::npos) << m_log.str();
  EXPECT_TRUE(Ask(note, 250, 95)) << "the note did not move beside the colour key";
}

}  // namespace
