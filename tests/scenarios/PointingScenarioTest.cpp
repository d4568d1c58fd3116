// Pointing finds what is drawn. For every kind that draws a grid, a place where an item (a note,
// a curve, a marker, an x-marker) lies over a grid line, the grid's border or an axis tick is hit
// as the item: the grid or the axis answers only where nothing drawn over it does (the places
// are found on the drawn plot, by asking the item and the grid alone). The hover and the marker
// mode show what lies under the mouse: a curve's tooltip without empty lines, the snap tooltip
// over curves and markers, and a curve without markers leaves the highlight as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "GoldenImage.h"
#include "InProcessRectangularTest.h"
#include "interaction/PlotRectTracker.h"
#include "mfc/gdi/CDC.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/CProbeMarkerHit.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeDrawingHit.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/ProbeVertexHit.h"
#include "tables/CProbeTableScrollBarHit.h"

namespace {

constexpr int kWidth = 400;
// The id the plot's own attributes are kept under.
constexpr long kPlotWideID = -1;
constexpr int kHeight = 300;
// The places looked at: every third pixel, and every pixel around the edges of where the item
// answers; a grid line answers within a few pixels of it.
constexpr int kStep = 3;
constexpr int kEyeStep = 11;
constexpr int kSmithStep = 7;
// A move's tracker: a solid line, hatched inside.
constexpr UINT kMoveTrackStyle = 33;

struct HitCase {
  const char* name;
  int plotType;
  std::string setup;  // scenario lines for the plot "P", made and initialised before them
  std::string item;   // the type name (its start) of the drawing drawn over the place
  std::string place;  // the type name (its start) of the grid or axis drawing under it
  int step = kStep;   // wider where probing is slow (an eye's every bin, a Smith chart's arcs)
  // Asks the grid first, where the item's probe costs more (an eye's bins).
  bool placeFirst = false;
  // When set, the item is first dragged by its middle column a few pixels below its top, found
  // where it answers (inside its edge, which resizes it), until its top lies at this pixel row
  // (a table moved over an axis).
  int dragTopTo = -1;
};

// A tinted grey, no colour a drawing draws (0x00BBGGRR), and as a picture shows it (0xRRGGBB).
constexpr COLORREF kTint = 0x00C8D0D8;
constexpr std::uint32_t kTintShown = 0xD8D0C8u;
// A colour for x-markers' lines that no box draws.
constexpr COLORREF kXMarkerLine = 0x0000A000;

class PointingTest : public InProcessRectangularTest {
 protected:
  bool Run(const std::string& text) {
    m_log.str("");
    return InProcessRectangularTest::Run("pointing", text);
  }
  BasePlotView& View() {
    std::list<BasePlotView*> views;
    PlotDocOf("P").GetAllViewsForEdit(views);
    return *views.front();
  }
  PlotDoc& PlotDocOf(const std::string& name) {
    return *dynamic_cast<PlotDoc*>(m_host.Find(name)->wrapper.get());
  }
  // Paints the plot "P" and the inside of its charts in the colour.
  void SetBackground(COLORREF colour) {
    PlotAttributeServer& server = PlotDocOf("P").GetDocAttribServer();
    bool created = false;
    PlotRenderAttribute* attribute = nullptr;
    ASSERT_TRUE(server.GetAttribForEdit(created, &attribute, kPlotWideID));
    attribute->SetBackgroundColor(colour);
    attribute->SetContrastColor(colour);
  }
  // An x-marker's colours: its line and outline, its box and its text.
  struct XMarkerColours {
    COLORREF line;
    COLORREF box;
    COLORREF text;
  };
  CartesianXMarkerRenderAttribute* XMarkerLook(const IPlotDrawing& drawing) {
    PlotAttributeServer& server = PlotDocOf("P").GetDocAttribServer();
    bool created = false;
    CartesianXMarkerRenderAttribute* look = nullptr;
    if (drawing.GetDataSource() == nullptr ||
        !server.GetAttribForEdit(created, &look, drawing.GetDataSource()->GetID()))
      return nullptr;
    return look;
  }
  // Draws the x-markers wholly in the colour; the colours they had.
  std::vector<XMarkerColours> PaintXMarkers(const std::vector<IPlotDrawing*>& drawings,
                                            COLORREF colour) {
    std::vector<XMarkerColours> kept;
    for (IPlotDrawing* drawing : drawings) {
      CartesianXMarkerRenderAttribute* look = XMarkerLook(*drawing);
      if (look == nullptr) {
        ADD_FAILURE() << "no look for drawing " << drawing->GetDrawingID();
        kept.push_back({});
        continue;
      }
      kept.push_back({.line = look->GetCursorOutline().GetColor(),
                      .box = look->GetCursorBoxBg(),
                      .text = look->GetFont().GetColor()});
      look->GetCursorOutlineForEdit().SetColor(colour);
      look->SetCursorBoxBg(colour);
      look->GetFontForEdit().SetColor(colour);
    }
    return kept;
  }
  void RestoreXMarkers(const std::vector<IPlotDrawing*>& drawings,
                       const std::vector<XMarkerColours>& kept) {
    for (std::size_t i = 0; i < drawings.size() && i < kept.size(); ++i) {
      CartesianXMarkerRenderAttribute* look = XMarkerLook(*drawings[i]);
      if (look == nullptr) continue;
      look->GetCursorOutlineForEdit().SetColor(kept[i].line);
      look->SetCursorBoxBg(kept[i].box);
      look->GetFontForEdit().SetColor(kept[i].text);
    }
  }
  // The drawings whose type name starts so and that answer probes, those with a drawing id above
  // `after` only (the ones a step added).
  std::vector<IPlotDrawing*> DrawingsOf(const std::string& typeName, long after = -1) {
    std::vector<INamedDrawing3D*> all;
    PlotDocOf("P").GetAllDrawings(all);
    std::vector<IPlotDrawing*> drawings;
    for (INamedDrawing3D* named : all) {
      auto* drawing = dynamic_cast<IPlotDrawing*>(named);
      if (drawing != nullptr && named->GetTypeName().ToUtf8().rfind(typeName, 0) == 0 &&
          drawing->GetDrawingID() > after && drawing->GetProbeHitProvider() != nullptr)
        drawings.push_back(drawing);
    }
    return drawings;
  }
  // The probe-hit providers of those drawings.
  std::vector<IProbeHitProvider*> ProvidersOf(const std::string& typeName, long after = -1) {
    std::vector<IProbeHitProvider*> providers;
    for (IPlotDrawing* drawing : DrawingsOf(typeName, after)) {
      IProbeHitProvider* provider = drawing->GetProbeHitProvider();
      if (std::find(providers.begin(), providers.end(), provider) == providers.end())
        providers.push_back(provider);
    }
    return providers;
  }
  // The highest drawing id of the plot.
  long LastDrawingID() {
    long last = -1;
    for (IPlotDrawing* drawing : DrawingsOf("")) last = std::max(last, drawing->GetDrawingID());
    return last;
  }
  std::unique_ptr<IPlotProbeHit> Ask(const std::vector<IProbeHitProvider*>& providers, int x,
                                     int y) {
    BasePlotView& view = View();
    for (IProbeHitProvider* provider : providers)
      if (auto hit = provider->ProbeForScreen(x, y, view.GetScreen3DDevice(), view)) return hit;
    return nullptr;
  }
  // The drawing a hit on a whole drawing, a box's handle or its middle names, or null.
  static const IPlotDrawing* DrawingOf(const IPlotProbeHit& hit) {
    if (const auto* resize = dynamic_cast<const ProbeResizeHit*>(&hit)) return resize->GetDrawing();
    if (const auto* move = dynamic_cast<const ProbeRepositionHit*>(&hit)) return move->GetDrawing();
    return nullptr;
  }
  // Both hits name the same thing: the same class, for whole-drawing hits the same drawing, and
  // for a box's handle or middle the same box (two boxes one over the other both offer handles).
  static bool SameHit(const IPlotProbeHit& a, const IPlotProbeHit& b) {
    if (typeid(a) != typeid(b)) return false;
    if (DrawingOf(a) != DrawingOf(b)) return false;
    const auto* da = dynamic_cast<const ProbeDrawingHit*>(&a);
    const auto* db = dynamic_cast<const ProbeDrawingHit*>(&b);
    return da == nullptr || da->GetDrawingID() == db->GetDrawingID();
  }
  // The first place (every other pixel, row by row) where the view's hit passes the test.
  template <class Test>
  bool FindPixel(int& x, int& y, Test test) {
    for (y = 0; y < kHeight; y += kStep)
      for (x = 0; x < kWidth; x += kStep)
        if (auto hit = View().ProbeHit(x, y); hit && test(*hit)) return true;
    return false;
  }
  // The data source id of the curve a curve or vertex hit names, or 0.
  static long CurveSourceOf(const IPlotProbeHit& hit) {
    const ICurveDrawing* curve = nullptr;
    if (const auto* line = dynamic_cast<const ProbeCurveHit*>(&hit)) curve = line->GetCurve();
    if (const auto* point = dynamic_cast<const ProbeVertexHit*>(&hit)) curve = point->GetCurve();
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    return source ? source->GetID() : 0;
  }
  static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
  static bool IsMarker(const IPlotProbeHit& hit) {
    return dynamic_cast<const CProbeMarkerHit*>(&hit) != nullptr;
  }
};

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

// The legend docked beside the graph, two curves that cross the grid lines and touch its
// border at their peaks, and a note over the middle of the graph.
const std::string kRealCurves =
    "legend-option P dock right\nadd-trace P 1 1 real Continuous gen 41\n"
    "add-trace P 2 1 real Continuous gen 41 0.5\n";
const std::string kComplexCurve = "add-trace P 1 1 complex Continuous gen 30\n";
const std::string kNote = "add-note P \"A note over the grid lines\" 3000 3000\n";
const std::string kEye = "add-eye P 1 1 gen prbs 200 40 0.06 0.03\n";
const std::string kContour = "add-contour P 1 1 1 -1 0.25 gen 61 41\n";
const std::string kMarkerOnPolar = "add-marker P m1 \"Trace 1 : Polar\" 10\n";
const std::string kFloating = "legend-option P dock none\n";
// The rows above the window's bottom where the lowest x-marker's tag is drawn (below the delta
// between two, and below the tag above it).
constexpr int kTagRows = 19;
// A marker whose label lies clear of the marker table.
const std::string kPolarMarker = "add-marker P m1 \"Trace 1 : Polar\" 25\n";
const std::string kMarkerOnCartesian = "add-marker P m1 \"Trace 1 : Cartesian\" 20\n";
// The two curves without a docked legend.
const std::string kTwoRealCurves =
    "add-trace P 1 1 real Continuous gen 41\nadd-trace P 2 1 real Continuous gen 41 0.5\n";
// A curve inside a Smith chart's circle.
const std::string kSmithCurve = "add-trace P 1 1 complex Continuous gen 30 0.5\n";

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

// --- Every pixel of a box's outline answers as the box, and no pixel around it does

struct BoxCase {
  const char* name;
  int plotType;
  std::string setup;  // scenario lines for the plot "P" before the box is added
  std::string add;    // the lines that add the box
  std::string item;   // the type name (its start) of the box's drawing
  // A box drawn with a frame (and perhaps a shadow); else a text without one (a marker's label),
  // whose box is the bounding box of its pixels.
  bool framed = true;
  // The first pixel row searched, counted from the window's bottom: an x-marker's tag below the
  // line it ends (the checks around it then stop where hiding it lays the plot out again).
  int fromRow = 0;
  // Whether a press on the frame starts a tracker that moves the box.
  bool moves = true;
  // Searched in the lower half of the window only: the lower of two boxes one above the other.
  bool lowerHalf = false;
  // The type names (their starts) of drawings that may lie over the box (the floating legend
  // over a note in a small window) or beside it (the tables and the legend a marker's coming
  // moves next to its label): their pixels are theirs, and there they answer, not the box.
  std::vector<std::string> over{};
};

// A case at a window size.
struct SizedBoxCase {
  BoxCase c;
  int width = kWidth;
  int height = kHeight;
  // The box has no room at this size: the lines that add it are refused with this message.
  std::string refusal{};
};

class BoxEdgeScenarioTest : public PointingTest,
                            public ::testing::WithParamInterface<SizedBoxCase> {
 protected:
  int m_w = kWidth;
  int m_h = kHeight;
  bool InWindow(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
  // The first row searched for the case's box.
  int FirstRow(const BoxCase& c) const {
    return c.fromRow > 0 ? m_h - c.fromRow : (c.lowerHalf ? m_h / 2 : 0);
  }
  // One flag a pixel of the window, row by row.
  using Mask = std::vector<char>;
  char& At(Mask& mask, int x, int y) const {
    return mask[static_cast<std::size_t>(y) * m_w + static_cast<std::size_t>(x)];
  }
  // Whether a pixel of the 8 around (x, y) is set (or, with `outside`, lies off the window).
  bool Neighbour(Mask& mask, int x, int y, bool outside) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        if (!InWindow(x + dx, y + dy) ? outside : At(mask, x + dx, y + dy) != 0) return true;
      }
    return false;
  }
  // Whether a pixel of the 8 around (x, y) is not set or lies off the window.
  bool Open(Mask& mask, int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!InWindow(x + dx, y + dy) || At(mask, x + dx, y + dy) == 0) return true;
    return false;
  }
  // What answers a press, to tell two answers apart: the hit's class and, for a hit on a whole
  // drawing, the drawing.
  static std::string Describe(const IPlotProbeHit* hit) {
    if (hit == nullptr) return "nothing";
    std::string text = typeid(*hit).name();
    if (const auto* drawing = dynamic_cast<const ProbeDrawingHit*>(hit))
      text += " of drawing " + std::to_string(drawing->GetDrawingID());
    if (const IPlotDrawing* box = DrawingOf(*hit))
      text += " of drawing " + std::to_string(box->GetDrawingID());
    return text;
  }
  // The box as drawn, from the pictures without it and with it: `changed` holds every pixel its
  // drawings changed near where it answers (with room for a shadow), `area` the box those of row
  // fromRow on make. A framed box is its frame, from the frame's top row (the
  // first row wider than a line: an x-marker's line runs into its tag) and the left column where
  // that row starts to the last changed pixel along each, with its shadow: the box that bounds
  // the changed pixels below and right of the frame's top left corner and outside the frame. A
  // text's box bounds its pixels.
  bool FindDrawnArea(const golden::Image& before, const golden::Image& after,
                     const std::vector<IProbeHitProvider*>& items, const BoxCase& c,
                     const Mask& over, Mask& changed, Mask& area, RECT& frame) {
    // Room for a frame's shadow; a text's pixels lie where it answers.
    const int kRoom = c.framed ? 12 : kStep;
    // Looked for only where the pictures differ: the box changes every pixel it draws.
    int cx0 = m_w, cy0 = m_h, cx1 = -1, cy1 = -1;
    for (int y = FirstRow(c); y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if (before.At(x, y) != after.At(x, y)) {
          cx0 = std::min(cx0, x), cy0 = std::min(cy0, y), cx1 = std::max(cx1, x);
          cy1 = std::max(cy1, y);
        }
    // The places of the whole window's grid, every third pixel, near those.
    const int near = kRoom + kStep;
    const int firstY = FirstRow(c) + std::max(0, (cy0 - near - FirstRow(c)) / kStep) * kStep;
    const int firstX = std::max(0, (cx0 - near) / kStep) * kStep;
    int x0 = m_w, y0 = m_h, x1 = -1, y1 = -1;
    for (int y = firstY; y < m_h && y <= cy1 + near; y += kStep)
      for (int x = firstX; x < m_w && x <= cx1 + near; x += kStep)
        if (Ask(items, x, y)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return false;
    changed.assign(static_cast<std::size_t>(m_w * m_h), 0);
    area = changed;
    // A pixel turned to the plot's background is one the item's place took from something else
    // (an axis label the x-marker's row moved), not one it drew. The frame is found from the
    // pixels drawn in colour; the white a scroll bar's outline draws past it joins it after.
    const auto white = [&](int x, int y) { return (after.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
    for (int y = std::max(0, y0 - kRoom); y <= std::min(m_h - 1, y1 + kRoom); ++y)
      for (int x = std::max(0, x0 - kRoom); x <= std::min(m_w - 1, x1 + kRoom); ++x)
        At(changed, x, y) = before.At(x, y) != after.At(x, y) &&
                                    (after.At(x, y) & 0xFFFFFFu) != kTintShown &&
                                    !over[static_cast<std::size_t>(y * m_w + x)]
                                ? 1
                                : 0;
    Mask drawn = changed;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        if (y < FirstRow(c) || white(x, y)) At(drawn, x, y) = 0;
    const auto bound = [&](RECT& box, auto take) {
      box = RECT{m_w, m_h, -1, -1};
      for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
          if (At(drawn, x, y) && take(x, y)) {
            box.left = std::min<long>(box.left, x), box.top = std::min<long>(box.top, y);
            box.right = std::max<long>(box.right, x), box.bottom = std::max<long>(box.bottom, y);
          }
      return box.right >= box.left;
    };
    const auto fill = [&](const RECT& box) {
      for (long y = box.top; y <= box.bottom; ++y)
        for (long x = box.left; x <= box.right; ++x) At(area, x, y) = 1;
    };
    if (!bound(frame, [](int, int) { return true; })) return false;
    if (c.framed) {
      for (frame.top = 0; frame.top < m_h; ++frame.top) {
        int n = 0;
        for (int x = 0; x < m_w; ++x) n += At(drawn, x, frame.top);
        if (n > 4) break;
      }
      if (frame.top >= m_h) return false;
      for (frame.left = 0; frame.left < m_w && !At(drawn, frame.left, frame.top);) ++frame.left;
      // A corner drawn over a line of its colour (a table's corner on the graph's frame line)
      // leaves the pictures alike there: the left side is where the rows below the top start.
      while (frame.left > 0 && frame.top + 2 < m_h && At(drawn, frame.left - 1, frame.top + 1) &&
             At(drawn, frame.left - 1, frame.top + 2))
        --frame.left;
      for (int x = frame.left; x < m_w; ++x)
        if (At(drawn, x, frame.top)) frame.right = x;
      for (int y = frame.top; y < m_h; ++y)
        if (At(drawn, frame.left, y)) frame.bottom = y;
      RECT shadow;
      if (bound(shadow, [&](int x, int y) {
            return x > frame.left && y > frame.top && (x > frame.right || y > frame.bottom);
          }))
        fill(shadow);
    }
    fill(frame);
    // The white drawn beside it, as far as it reaches.
    for (bool grown = true; grown;) {
      grown = false;
      for (int y = FirstRow(c); y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
          if (At(changed, x, y) && white(x, y) && !At(area, x, y) && Neighbour(area, x, y, false))
            At(area, x, y) = 1, grown = true;
    }
    return frame.right - frame.left > 4 && frame.bottom - frame.top > 4;
  }
  // A press on the middle of the frame's top edge, ended by Escape, starts the tracker that
  // moves or resizes the box: drawn, it lies on the frame's pixels (a drawn rectangle leaves
  // out its right column and bottom row).
  // Where drawings lie over part of the box, the tracker shows the whole box: its part outside
  // the box as drawn lies under them.
  template <class OnTop>
  void ExpectTrackerOverFrame(const RECT& frame, const char* name, OnTop onTop, Mask& area) {
    const long x = (frame.left + frame.right) / 2;
    std::ostringstream drag;
    drag << "drag P " << x << " " << frame.top << " " << x << " " << frame.top << " 1 esc\n";
    ASSERT_TRUE(Run(drag.str())) << name << "\n" << m_log.str();
    const std::string log = m_log.str();
    const std::size_t at = log.find(", tracker ");
    ASSERT_NE(at, std::string::npos) << name << ": no tracker\n" << log;
    CRect tracked;
    std::istringstream(log.substr(at + 10)) >> tracked.left >> tracked.top >> tracked.right >>
        tracked.bottom;
    PlotRectTracker tracker(&tracked, kMoveTrackStyle);
    CDC dc;
    tracker.DrawTrackerRect(&tracker.m_rect, nullptr, &dc, nullptr);
    ASSERT_FALSE(dc.GetCallLog().empty()) << name;
    // The tracker as it shows in the window: a box can reach past the window's edge.
    std::istringstream call(dc.GetCallLog().back());
    std::string verb;
    RECT drawn{};
    call >> verb >> drawn.left >> drawn.top >> drawn.right >> drawn.bottom;
    ASSERT_EQ(verb, "DrawDragRect") << name;
    const RECT shown{std::max<long>(drawn.left, 0), std::max<long>(drawn.top, 0),
                     std::min<long>(drawn.right, m_w), std::min<long>(drawn.bottom, m_h)};
    int hidden = 0, bare = 0;
    for (long y = shown.top; y < shown.bottom; ++y)
      for (long x = shown.left; x < shown.right; ++x)
        if (!At(area, static_cast<int>(x), static_cast<int>(y)))
          ++(onTop(static_cast<int>(x), static_cast<int>(y)) ? hidden : bare);
    const bool underOthers = hidden > 0 && bare == 0 && shown.right >= frame.right + 1 &&
                             shown.bottom >= frame.bottom + 1;
    EXPECT_TRUE(
        shown.left == frame.left && shown.top == frame.top &&
        ((shown.right == frame.right + 1 && shown.bottom == frame.bottom + 1) || underOthers))
        << name << ": the tracker is drawn at " << dc.GetCallLog().back() << ", the frame on "
        << frame.left << " " << frame.top << " " << frame.right << " " << frame.bottom << ", "
        << bare << " pixels of it outside the frame lie under nothing";
  }
};

// Every pixel of the box's outline as drawn (its edge and the row and column inside it) answers
// as the box; every pixel of the ring one pixel outside it answers what answers there with the
// box hidden (or nothing), never the box. Where a drawing lies over part of the box (the
// floating legend over a note), the pixels it draws there are its own and answer as it.
// A pixel the box's drawings drew outside the box (an x-marker's line) and those beside it,
// where the line's own reach is, are left out of the ring. A text without a frame (a marker's
// label) answers on its text's box, which its glyphs do not show: only its outline is pressed.
TEST_P(BoxEdgeScenarioTest, TheBoxAnswersOnItsDrawnOutlineAndNotAroundIt) {
  const BoxCase& c = GetParam().c;
  m_w = GetParam().width;
  m_h = GetParam().height;
  std::ostringstream text;
  text << "create P\ninit P " << c.plotType << " " << m_w << " " << m_h << "\n";
  ASSERT_TRUE(Run(text.str())) << c.name << "\n" << m_log.str();
  // On a tinted background the white a box draws (a scroll bar's outline) shows as drawn.
  SetBackground(kTint);
  ASSERT_TRUE(Run(c.setup + "render P box-before.png\n")) << c.name << "\n" << m_log.str();
  // An x-marker's line in a colour no box draws: a border drawn over it (a table's on the
  // digital plot's x-marker at the graph's edge) shows in the pictures.
  if (c.item != "Cartesian X Cursor") {
    for (IPlotDrawing* drawing : DrawingsOf("Cartesian X Cursor")) {
      CartesianXMarkerRenderAttribute* look = XMarkerLook(*drawing);
      ASSERT_NE(look, nullptr) << c.name;
      look->GetCursorOutlineForEdit().SetColor(kXMarkerLine);
    }
  }
  ASSERT_TRUE(Run("render P box-before.png\n")) << c.name << "\n" << m_log.str();
  // The box's drawings: those the added lines made, or those of the plot from the start.
  const long last = c.add.empty() ? -1 : LastDrawingID();
  const std::string& refusal = GetParam().refusal;
  if (!refusal.empty()) {
    ASSERT_TRUE(Run("messages\n" + c.add + "messages\n")) << c.name << "\n" << m_log.str();
    const std::string log = m_log.str();
    EXPECT_NE(log.find(": not run\n"), std::string::npos) << c.name << "\n" << log;
    EXPECT_NE(log.find(refusal), std::string::npos) << c.name << "\n" << log;
    EXPECT_TRUE(DrawingsOf(c.item, last).empty())
        << c.name << ": the refused " << c.item << " was made";
    return;
  }
  ASSERT_TRUE(Run(c.add + "render P box-after.png\n")) << c.name << "\n" << m_log.str();
  const std::vector<IPlotDrawing*> drawings = DrawingsOf(c.item, last);
  ASSERT_FALSE(drawings.empty()) << c.item;
  const std::vector<IProbeHitProvider*> items = ProvidersOf(c.item, last);
  std::string ids;
  for (IPlotDrawing* drawing : drawings) ids += " " + std::to_string(drawing->GetDrawingID());
  if (c.add.empty() || (c.framed && c.fromRow == 0)) {
    // The picture before the box is the plot with the box hidden: a box the plot draws from the
    // start (the legend), or one whose coming moved others (a table settles clear of a marker's
    // label, which then moves the legend) that stay where they are while it is hidden.
    ASSERT_TRUE(Run("hide P" + ids + "\nrender P box-before.png\nshow P" + ids +
                    "\nrender P box-after.png\n"))
        << c.name << "\n"
        << m_log.str();
  } else if (c.fromRow > 0) {
    // Hiding an x-marker lays the plot out again, and its coming moved the tags before it: the
    // picture before its tag is the plot with the x-marker drawn in the background's colour,
    // every place kept.
    const std::vector<XMarkerColours> kept = PaintXMarkers(drawings, kTint);
    ASSERT_TRUE(Run("render P box-before.png\n")) << c.name << "\n" << m_log.str();
    RestoreXMarkers(drawings, kept);
    ASSERT_TRUE(Run("render P box-after.png\n")) << c.name << "\n" << m_log.str();
  }
  const golden::Image before = golden::ReadPng((m_out / "box-before.png").string());
  const golden::Image after = golden::ReadPng((m_out / "box-after.png").string());
  // The pixels of the drawings over the box: those that change when they are hidden.
  Mask over(static_cast<std::size_t>(m_w * m_h), 0);
  std::vector<IProbeHitProvider*> overItems;
  // The pictures without the box and with it, which tell its pixels.
  golden::Image without = before, with = after;
  if (!c.over.empty()) {
    std::string overIds;
    for (const std::string& name : c.over) {
      for (IPlotDrawing* drawing : DrawingsOf(name)) {
        if (std::find(drawings.begin(), drawings.end(), drawing) == drawings.end())
          overIds += " " + std::to_string(drawing->GetDrawingID());
      }
      for (IProbeHitProvider* provider : ProvidersOf(name)) overItems.push_back(provider);
    }
    // Theirs also where both draw alike: what they change on the plot without the box.
    if (!overIds.empty()) {
      ASSERT_TRUE(Run("hide P" + overIds + "\nrender P box-uncovered.png\nhide P" + ids +
                      "\nrender P box-neither.png\nshow P" + ids + overIds +
                      "\nrender P box-shown.png\n"))
          << c.name << "\n"
          << m_log.str();
    }
    const golden::Image uncovered =
        overIds.empty() ? after : golden::ReadPng((m_out / "box-uncovered.png").string());
    const golden::Image neither =
        overIds.empty() ? before : golden::ReadPng((m_out / "box-neither.png").string());
    // A text's pixels are told on the plot without the drawings beside it: what their coming
    // moved (the legend the marker table's coming moves off a marker's label) is then alike in
    // both pictures. What they draw now is theirs.
    // Hiding an x-marker's tag lays the plot out again: the pictures without it then differ
    // from those with it beyond what lies over it.
    if (!c.framed) without = neither, with = uncovered;
    const bool alike = c.framed && c.fromRow == 0;
    for (int y = 0; y < m_h; ++y)
      for (int x = 0; x < m_w; ++x)
        At(over, x, y) =
            after.At(x, y) != uncovered.At(x, y) || (alike && before.At(x, y) != neither.At(x, y));
  }
  Mask drawn, area;
  RECT frame{};
  ASSERT_TRUE(FindDrawnArea(without, with, items, c, over, drawn, area, frame))
      << c.name << ": no " << c.item << " drawn";
  // The pixels of the box beside one outside it, and those outside beside one of the box.
  Mask line = drawn;  // drawn outside the box
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) At(line, x, y) = At(drawn, x, y) && !At(area, x, y);
  // The outline: the box's pixels beside one outside it (or the window's edge), and those
  // beside them inside.
  Mask edge(area.size(), 0);
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) At(edge, x, y) = At(area, x, y) && Open(area, x, y);
  std::vector<POINT> outline, ring;
  for (int y = 0; y < m_h; ++y)
    for (int x = 0; x < m_w; ++x) {
      if (At(edge, x, y) || (At(area, x, y) && Neighbour(edge, x, y, false)))
        outline.push_back(POINT{x, y});
      if (c.framed && !At(area, x, y) && Neighbour(area, x, y, false) && !At(line, x, y) &&
          !Neighbour(line, x, y, false))
        ring.push_back(POINT{x, y});
    }
  // A pixel of a drawing over the box: shown by the pictures, or, where the drawings draw it
  // alike, answered by it (the one on top answers).
  const auto onTop = [&](int x, int y) {
    if (At(over, x, y)) return true;
    if (overItems.empty()) return false;
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    const std::unique_ptr<IPlotProbeHit> top = Ask(overItems, x, y);
    return hit && top && SameHit(*hit, *top);
  };
  int missed = 0;
  std::string first;
  for (const POINT& p : outline) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    // A pixel of a drawing over the box answers as that drawing.
    const std::unique_ptr<IPlotProbeHit> item =
        Ask(At(over, p.x, p.y) ? overItems : items, p.x, p.y);
    if (hit && item && SameHit(*hit, *item)) continue;
    // Where a drawing over the box draws its pixel alike, the one on top answers.
    if (!At(over, p.x, p.y) && onTop(p.x, p.y)) continue;
    if (missed++ == 0)
      first = std::to_string(p.x) + ", " + std::to_string(p.y) + " (" + Describe(hit.get()) + ")";
  }
  EXPECT_EQ(missed, 0) << c.name << ": " << missed << " of the " << outline.size()
                       << " outline pixels of the " << c.item << " do not answer as it, first at "
                       << first;
  // Around it: never the box, and the same answer as with the box hidden.
  std::vector<std::string> shown;
  int taken = 0;
  first.clear();
  for (const POINT& p : ring) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(p.x, p.y);
    shown.push_back(Describe(hit.get()));
    // Under a drawing over it the box is there; only what answers is judged.
    const std::unique_ptr<IPlotProbeHit> item = Ask(items, p.x, p.y);
    if (!item || (onTop(p.x, p.y) && !(hit && SameHit(*hit, *item)))) continue;
    if (taken++ == 0)
      first = std::to_string(p.x) + ", " + std::to_string(p.y) + " (" + shown.back() + ")";
  }
  EXPECT_EQ(taken, 0) << c.name << ": " << taken << " of the " << ring.size()
                      << " pixels around the " << c.item << " answer as it, first at " << first;
  // An x-marker's tag takes a row of its own below the graph: hiding it lays the plot out
  // again, so around it only that it does not answer is checked. It is not moved by a tracker.
  if (c.fromRow > 0) return;
  if (c.framed && c.moves) ExpectTrackerOverFrame(frame, c.name, onTop, area);
  ASSERT_TRUE(Run("hide P" + ids + "\nrender P box-hidden.png\n")) << c.name << "\n" << m_log.str();
  int changed = 0;
  first.clear();
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(ring[k].x, ring[k].y);
    if (Describe(hit.get()) == shown[k]) continue;
    if (changed++ == 0)
      first = std::to_string(ring[k].x) + ", " + std::to_string(ring[k].y) + " (" + shown[k] +
              ", hidden " + Describe(hit.get()) + ")";
  }
  EXPECT_EQ(changed, 0) << c.name << ": " << changed << " of the " << ring.size()
                        << " pixels around the " << c.item
                        << " answer otherwise than with it hidden, first at " << first;
}

// Makes the x-marker just added the current one.
const std::string kCurrent = "xmarker-state P MX1 current\n";
const std::string kNoteOver = "add-note P \"A note over the grid lines\" 3000 3000\n";
// The delta-marker table between two markers at sweep values A and B of trace 1's curve seen
// as VIEW (Cartesian, Polar, Magnitude). Where its default place overlaps the marker table's,
// the marker table is first moved by the drag `moveMarkers` (their shared border pixels would
// not show which table drew them).
BoxCase DeltaTable(const char* name, int plotType, const std::string& curves,
                   const std::string& view, const std::string& a, const std::string& b,
                   const std::string& moveMarkers = "") {
  const std::string on = " \"Trace 1 : " + view + "\" ";
  return {name, plotType,
          curves + "add-marker P m1" + on + a + "\nadd-marker P m2" + on + b + "\n" +
              (moveMarkers.empty() ? "" : "render P placed.png\n" + moveMarkers + "\n"),
          "add-delta-marker P d1" + on + a + " d2" + on + b + "\n", "MarkerLegend"};
}
// A note over the middle of the plot, which the floating legend may lie over in a small window.
BoxCase NoteOver(const char* name, int plotType, const std::string& setup) {
  return {.name = name,
          .plotType = plotType,
          .setup = setup,
          .add = kNoteOver,
          .item = "Note",
          .over = {"Legend"}};
}
// A marker's label, a text without a frame. The marker's coming adds the marker table and
// moves the floating legend clear of the label, close beside it in a small window: the
// pixels the tables and the legend draw or leave are theirs, not the label's. A legend docked
// beside the graph stays where it is (hiding it would lay the plot out again): `beside` names
// the table alone.
BoxCase MarkerLabel(const char* name, int plotType, const std::string& setup,
                    const std::string& add,
                    const std::vector<std::string>& beside = {"Legend", "MarkerLegend"}) {
  return {.name = name,
          .plotType = plotType,
          .setup = setup,
          .add = add,
          .item = "Marker: m1",
          .framed = false,
          .over = beside};
}
const BoxCase kBoxCases[] = {
    {"rect-note", 1, kRealCurves, kNoteOver, "Note"},
    {"rect-note-on-a-grid-line", 1, kRealCurves,
     "add-note P \"A note along a grid line\" 3000 2000\n", "Note"},
    NoteOver("polar-note", 2, kComplexCurve),
    NoteOver("pattern-note", 3, kComplexCurve),
    NoteOver("smith-note", 4, kSmithCurve),
    NoteOver("eye-note", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n"),
    NoteOver("constellation-note", 6, kComplexCurve + "sampling P 1 1 1 0 1\n"),
    NoteOver("contour-note", 7, kContour),
    NoteOver("smith-contour-note", 8, kContour),
    NoteOver("bode-note", 20, kComplexCurve),
    {"stacked-note", 21, kTwoRealCurves, kNoteOver, "Note"},
    NoteOver("nyquist-note", 23, kComplexCurve),
    {"digital-note", 24, kTwoRealCurves, kNoteOver, "Note"},
    {"datatable-note", 25, "add-trace P 1 1 real Continuous gen 41\n", kNoteOver, "Note"},
    NoteOver("pmf-eye-note", 26, "add-eye-pmf P 1 1 gen 16 16\n"),
    // The marker table on every kind that shows markers.
    {"rect-marker-table", 1, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    {"polar-marker-table", 2, kComplexCurve, kPolarMarker, "MarkerLegend"},
    {"pattern-marker-table", 3, kComplexCurve, kPolarMarker, "MarkerLegend"},
    {"smith-marker-table", 4, kSmithCurve, kPolarMarker, "MarkerLegend"},
    {"constellation-marker-table", 6, kTwoRealCurves,
     "add-marker P m1 \"Trace 1 : Cartesian\" 20\n", "MarkerLegend"},
    // The marker's label drawn clear of the table.
    {"bode-marker-table", 20, kComplexCurve, "add-marker P m1 \"Trace 1 : Magnitude\" 25\n",
     "MarkerLegend"},
    {"stacked-marker-table", 21, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    {"nyquist-marker-table", 23, kComplexCurve, "add-marker P m1 \"Trace 1 : Cartesian\" 10\n",
     "MarkerLegend"},
    {"digital-marker-table", 24, kTwoRealCurves, "add-marker P m1 \"Trace 1 : Cartesian\" 20\n",
     "MarkerLegend"},
    // A marker's label on every kind that shows markers.
    MarkerLabel("rect-marker-label", 1, kTwoRealCurves, kMarkerOnCartesian),
    MarkerLabel("polar-marker-label", 2, kComplexCurve, kPolarMarker),
    MarkerLabel("pattern-marker-label", 3, kComplexCurve, kPolarMarker),
    MarkerLabel("smith-marker-label", 4, kSmithCurve, kPolarMarker),
    MarkerLabel("constellation-marker-label", 6, kTwoRealCurves, kMarkerOnCartesian),
    // Where the marker table settles beside a label, the table's pixels would join the label's
    // in the picture: a marker whose label lies apart from it.
    MarkerLabel("bode-marker-label", 20, kComplexCurve,
                "add-marker P m1 \"Trace 1 : Magnitude\" 25\n"),
    MarkerLabel("stacked-marker-label", 21, kTwoRealCurves, kMarkerOnCartesian, {"MarkerLegend"}),
    MarkerLabel("nyquist-marker-label", 23, kComplexCurve,
                "add-marker P m1 \"Trace 1 : Cartesian\" 10\n"),
    MarkerLabel("digital-marker-label", 24, kTwoRealCurves,
                "add-marker P m1 \"Trace 1 : Cartesian\" 35\n", {"MarkerLegend"}),
    // The legend, floating, on every kind that shows it so.
    {"rect-legend", 1, kTwoRealCurves + kFloating, "", "Legend"},
    {"polar-legend", 2, kComplexCurve + kFloating, "", "Legend"},
    {"pattern-legend", 3, kComplexCurve + kFloating, "", "Legend"},
    {"smith-legend", 4, kSmithCurve + kFloating, "", "Legend"},
    {"eye-legend", 5, "add-eye P 1 1 gen prbs 40 20 0.06 0.03\n" + kFloating, "", "Legend"},
    {"constellation-legend", 6, kTwoRealCurves + kFloating, "", "Legend"},
    {"bode-legend", 20, kComplexCurve + kFloating, "", "Legend"},
    {"nyquist-legend", 23, kComplexCurve + kFloating, "", "Legend"},
    {"pmf-eye-legend", 26, "add-eye-pmf P 1 1 gen 16 16\n" + kFloating, "", "Legend"},
    // An x-marker's tag on every kind that shows x-markers, the current one (a two-pixel outline)
    // and one that is not (a one-pixel outline; a new x-marker is current on the digital plot
    // only).
    {"rect-xmarker-tag", 1, kTwoRealCurves, "add-xmarker P 20\n" + kCurrent, "Cartesian X Cursor",
     true, kTagRows},
    {"bode-xmarker-tag", 20, kComplexCurve, "add-xmarker P 12\n" + kCurrent, "Cartesian X Cursor",
     true, kTagRows},
    {"stacked-xmarker-tag", 21, kTwoRealCurves, "add-xmarker P 20\n" + kCurrent,
     "Cartesian X Cursor", true, kTagRows},
    {"digital-xmarker-tag", 24, kTwoRealCurves, "add-xmarker P 30\n", "Cartesian X Cursor", true,
     kTagRows},
    // In the smallest window the floating legend has no room clear of the two tags: over the
    // lower one it is on top, and answers there.
    {.name = "rect-xmarker-tag-not-current",
     .plotType = 1,
     .setup = kTwoRealCurves + "add-xmarker P 8\n",
     .add = "add-xmarker P 30\nxmarker-state P MX2 not-current\n",
     .item = "Cartesian X Cursor",
     .fromRow = kTagRows,
     .over = {"Legend"}},
    {"bode-xmarker-tag-not-current", 20, kComplexCurve, "add-xmarker P 12\n", "Cartesian X Cursor",
     true, kTagRows},
    {"stacked-xmarker-tag-not-current", 21, kTwoRealCurves, "add-xmarker P 20\n",
     "Cartesian X Cursor", true, kTagRows},
    {"digital-xmarker-tag-not-current", 24, kTwoRealCurves + "add-xmarker P 8\n",
     "add-xmarker P 30\nxmarker-state P MX2 not-current\n", "Cartesian X Cursor", true, kTagRows},
    // The delta-marker table on every kind that shows markers.
    DeltaTable("rect-delta-table", 1, kTwoRealCurves, "Cartesian", "10", "30"),
    DeltaTable("polar-delta-table", 2, kComplexCurve, "Polar", "10", "25"),
    DeltaTable("pattern-delta-table", 3, kComplexCurve, "Polar", "10", "25"),
    DeltaTable("smith-delta-table", 4, kSmithCurve, "Polar", "10", "25"),
    DeltaTable("constellation-delta-table", 6, kTwoRealCurves, "Cartesian", "10", "30",
               "drag P 250 32 250 190 4"),
    DeltaTable("bode-delta-table", 20, kComplexCurve, "Magnitude", "10", "20"),
    DeltaTable("stacked-delta-table", 21, kTwoRealCurves, "Cartesian", "10", "30"),
    DeltaTable("nyquist-delta-table", 23, kComplexCurve, "Cartesian", "10", "20",
               "drag P 300 32 300 182 4"),
    DeltaTable("digital-delta-table", 24, kTwoRealCurves, "Cartesian", "10", "30"),
};

// At the smallest size (160x120) the colour key over a contour leaves no room for the note: it
// is refused, with the message that names it.
std::string RefusedAtTheSmallestSize(const std::string& name) {
  static const std::set<std::string> names{"contour-note", "smith-contour-note"};
  return names.contains(name) ? "message 45186 severity 1 group 15 [Note1:A note over the gr..]"
                              : "";
}

// Every case at the usual size and at the smallest; at the two larger sizes, where a case costs
// up to five times as much, every case at one of them in turn (the cases of a kind of box follow
// each other in the table, so each kind of box is run at every size), and a note, a table, the
// legend and an x-marker's tag at both. Each size is a suite of its own, so that the test
// program's shards share them out.
std::vector<SizedBoxCase> UsualSizeCases() {
  std::vector<SizedBoxCase> cases;
  for (const BoxCase& c : kBoxCases) cases.push_back({c});
  return cases;
}
std::vector<SizedBoxCase> SmallestSizeCases() {
  std::vector<SizedBoxCase> cases;
  for (const BoxCase& c : kBoxCases)
    cases.push_back(
        {.c = c, .width = 160, .height = 120, .refusal = RefusedAtTheSmallestSize(c.name)});
  return cases;
}
// The cases at the larger sizes, at the size `which` of them.
std::vector<SizedBoxCase> LargerSizeCases(std::size_t which) {
  std::vector<SizedBoxCase> cases;
  const std::set<std::string> atBoth{"rect-note", "polar-marker-table", "nyquist-legend",
                                     "rect-xmarker-tag"};
  const std::pair<int, int> larger[] = {{800, 600}, {1920, 1080}};
  std::size_t turn = 0;
  for (const BoxCase& c : kBoxCases)
    if (turn++ % std::size(larger) == which || atBoth.contains(c.name))
      cases.push_back({c, larger[which].first, larger[which].second});
  return cases;
}

std::string SizedBoxCaseName(const ::testing::TestParamInfo<SizedBoxCase>& info) {
  std::string name = info.param.c.name;
  if (info.param.width != kWidth || info.param.height != kHeight)
    name += "-" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoxEdgeScenarioTest, ::testing::ValuesIn(UsualSizeCases()),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Smallest, BoxEdgeScenarioTest, ::testing::ValuesIn(SmallestSizeCases()),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Larger, BoxEdgeScenarioTest, ::testing::ValuesIn(LargerSizeCases(0)),
                         SizedBoxCaseName);
INSTANTIATE_TEST_SUITE_P(Largest, BoxEdgeScenarioTest, ::testing::ValuesIn(LargerSizeCases(1)),
                         SizedBoxCaseName);

// --- The tags where an x-marker crosses a curve: a box with a wedge from one side to the
// crossing. The box's other three sides, as drawn, answer as the tag, with the row and column
// inside them, and the ring one pixel outside them does not. The box is the one the plot lists
// (`tags`), checked against the picture: its three sides are drawn, and nothing of the tag
// beside them.

struct TagCase {
  const char* name;
  int plotType;
  std::string setup;  // one curve and an x-marker
  int width = kWidth;
  int height = kHeight;
};

class TagOutlineScenarioTest : public PointingTest,
                               public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagOutlineScenarioTest, ATagAnswersOnItsDrawnOutlineAndNotAroundIt) {
  const TagCase& c = GetParam();
  ASSERT_TRUE(Run("create P\ninit P " + std::to_string(c.plotType) + " " + std::to_string(c.width) +
                  " " + std::to_string(c.height) + "\n" + c.setup + "tags P\n"))
      << m_log.str();
  // The first tag: its side of the crossing and its box (device pixels, y up).
  const std::string log = m_log.str();
  const std::size_t at = log.find(", box ");
  ASSERT_NE(at, std::string::npos) << log;
  const bool wedgeRight = at >= 5 && log.compare(at - 5, 5, " left") == 0;
  long l = 0, b = 0, r = 0, t = 0;
  std::istringstream(log.substr(at + 6)) >> l >> b >> r >> t;
  const std::vector<IPlotDrawing*> tags = DrawingsOf("Renderer for Marker intersection tags");
  ASSERT_EQ(tags.size(), 1u);
  const std::string id = std::to_string(tags.front()->GetDrawingID());
  ASSERT_TRUE(
      Run("hide P " + id + "\nrender P without.png\nshow P " + id + "\nrender P with.png\n"))
      << m_log.str();
  const golden::Image without = golden::ReadPng((m_out / "without.png").string());
  const golden::Image with = golden::ReadPng((m_out / "with.png").string());
  const auto inside = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < c.width && y < c.height;
  };
  const auto drawn = [&](long x, long y) {
    return inside(x, y) && with.At(static_cast<int>(x), static_cast<int>(y)) !=
                               without.At(static_cast<int>(x), static_cast<int>(y));
  };
  // The outline on the screen: a line at device row y lies on screen row height - 1 - y; a
  // selected curve's tag has a two-pixel outline, one pixel further out.
  const long reach = drawn((l + r) / 2, c.height - 2 - t) ? 1 : 0;
  const long left = l - reach, right = r + reach;
  const long top = c.height - 1 - t - reach, bottom = c.height - 1 - b + reach;
  // The side the wedge leaves from is left out; so are the three columns beside it.
  const long from = wedgeRight ? left : left + 3, to = wedgeRight ? right - 3 : right;
  std::string wrong;
  int count = 0;
  const std::vector<IProbeHitProvider*> tag = ProvidersOf("Renderer for Marker intersection tags");
  int covered = 0, outlined = 0;
  // Answers as the tag or not; on the ring, not drawn either.
  const auto expect = [&](long x, long y, bool answer, bool outline) {
    if (!inside(x, y)) return;
    outlined += outline && answer ? 1 : 0;
    const bool answers = Ask(tag, static_cast<int>(x), static_cast<int>(y)) != nullptr;
    const bool shows = drawn(x, y);
    // An outline pixel another item is drawn over shows the same with the tag hidden.
    if (outline && answer && !shows) ++covered;
    if (answers == answer && (answer || !outline || !shows)) return;
    if (count++ < 6)
      wrong += " " + std::to_string(x) + "," + std::to_string(y) +
               (answers ? " answers" : " silent") + (shows ? " drawn" : " blank");
  };
  for (long x = from; x <= to; ++x) {
    expect(x, top, true, true);
    expect(x, bottom, true, true);
    expect(x, top + 1, true, false);
    expect(x, bottom - 1, true, false);
    expect(x, top - 1, false, true);
    expect(x, bottom + 1, false, true);
  }
  const long side = wedgeRight ? left : right, out = wedgeRight ? left - 1 : right + 1;
  for (long y = top; y <= bottom; ++y) {
    expect(side, y, true, true);
    expect(wedgeRight ? side + 1 : side - 1, y, true, false);
    expect(out, y, false, true);
  }
  EXPECT_LT(covered * 10, outlined) << c.name << ": the tag's outline is not drawn";
  EXPECT_EQ(count, 0) << c.name << ": the tag's box is " << left << " " << top << " " << right
                      << " " << bottom << "; " << count << " wrong, at" << wrong;
}

const std::string kTagCurve = "add-trace P 1 1 real Continuous gen 41\nadd-xmarker P 20\n";
const TagCase kTagCases[] = {
    {"rect", 1, kTagCurve},
    {"rect-selected", 1, kTagCurve + "select P 23\n"},
    {"bode", 20, "add-trace P 1 1 complex Continuous gen 30\nadd-xmarker P 12\n"},
    {"stacked", 21, kTagCurve},
    {"rect-800x600", 1, kTagCurve, 800, 600},
    {"rect-selected-1920x1080", 1, kTagCurve + "select P 23\n", 1920, 1080},
    {"stacked-800x600", 21, kTagCurve, 800, 600},
};

INSTANTIATE_TEST_SUITE_P(Kinds, TagOutlineScenarioTest, ::testing::ValuesIn(kTagCases),
                         [](const ::testing::TestParamInfo<TagCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// --- Frames found in the picture: the scroller's trough and a table's vertical scroll bar

struct FrameCase {
  const char* name;
  int plotType;
  std::string setup;  // scenario lines for the plot "P", made at the size below
  int width = kWidth;
  int height = kHeight;
  // The plot's background where it is not white (0x00BBGGRR, the drawing id to select to reach
  // the plot's property tab): what is drawn white then stands out from it.
  std::uint32_t background = 0xFFFFFFu;
  int selectable = 0;
};

class DrawnFrameScenarioTest : public PointingTest,
                               public ::testing::WithParamInterface<FrameCase> {
 protected:
  golden::Image Draw(const FrameCase& c) {
    std::ostringstream text;
    text << "create P\ninit P " << c.plotType << " " << c.width << " " << c.height << "\n"
         << c.setup;
    if (c.background != 0xFFFFFFu) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "0x%08X", c.background);
      text << "select P " << c.selectable << "\nprop P General \"Back Color\" " << colour
           << "\nprop-apply P General\ndeselect P\n";
    }
    text << "render P frame.png\n";
    EXPECT_TRUE(Run(text.str())) << c.name << "\n" << m_log.str();
    return golden::ReadPng((m_out / "frame.png").string());
  }
  // Checks every pixel of the rectangle's outline and of the row and column one inside each edge
  // (`answers` true), and of the ring one pixel outside it (false), as far as the window shows
  // them; `skip` leaves pixels of the ring out. Says where it answered otherwise.
  template <class Answers, class Skip>
  static std::string Expect(const RECT& r, int width, int height, Answers answers, Skip skip) {
    std::string wrong;
    int count = 0;
    const auto expect = [&](int x, int y, bool answer) {
      if (x < 0 || y < 0 || x >= width || y >= height || (!answer && skip(x, y))) return;
      if (answers(x, y) == answer) return;
      if (count++ < 6)
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (answer ? " (silent)" : " (answers)");
    };
    for (long inset = -1; inset <= 1; ++inset) {
      const long left = r.left + inset, right = r.right - inset;
      const long top = r.top + inset, bottom = r.bottom - inset;
      for (long x = left; x <= right; ++x) {
        expect(static_cast<int>(x), static_cast<int>(top), inset >= 0);
        expect(static_cast<int>(x), static_cast<int>(bottom), inset >= 0);
      }
      for (long y = top; y <= bottom; ++y) {
        expect(static_cast<int>(left), static_cast<int>(y), inset >= 0);
        expect(static_cast<int>(right), static_cast<int>(y), inset >= 0);
      }
    }
    return count == 0 ? std::string() : std::to_string(count) + " wrong, at" + wrong;
  }
  // The row above the rectangle and the column right of it, where a scroll bar's arrows and
  // thumb draw their white outline past its track: each pixel there answers where it is drawn
  // and not where the background shows. Says where it answered otherwise.
  template <class Answers, class Drawn>
  static std::string ExpectOutlineBeside(const RECT& r, int width, int height, Answers answers,
                                         Drawn drawn) {
    std::string wrong;
    int count = 0;
    const auto expect = [&](long x, long y) {
      if (x < 0 || y < 0 || x >= width || y >= height) return;
      const bool answer = drawn(static_cast<int>(x), static_cast<int>(y));
      if (answers(static_cast<int>(x), static_cast<int>(y)) == answer) return;
      if (count++ < 6)
        wrong += " " + std::to_string(x) + "," + std::to_string(y) +
                 (answer ? " (silent)" : " (answers)");
    };
    for (long x = r.left; x <= r.right + 1; ++x) expect(x, r.top - 1);
    for (long y = r.top; y <= r.bottom; ++y) expect(r.right + 1, y);
    return count == 0 ? std::string() : std::to_string(count) + " wrong, at" + wrong;
  }
  // Whether the pixel's colour (0xAARRGGBB) lies within `by` of the colour's (0x00BBGGRR, as
  // the plot is given it) on each channel.
  static bool Near(std::uint32_t pixel, std::uint32_t colour, int by) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((pixel >> shift) & 0xFFu);
      const int b = static_cast<int>((colour >> (16 - shift)) & 0xFFu);
      if (std::abs(a - b) > by) return false;
    }
    return true;
  }
};

// The scroller under a rectangular plot answers on the pixels of its trough's frame and inside,
// and not one pixel outside: the thumb's edges, which fill the trough while the plot shows its
// whole X range, keep their grip inside the frame, and the trough answers no row above or below.
using ScrollerFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(ScrollerFrameScenarioTest, TheScrollerAnswersOnItsFrameAndInsideOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  const std::vector<IProbeHitProvider*> scroller =
      ProvidersOf("Cartesian Horizontal Scroll Controller");
  ASSERT_FALSE(scroller.empty()) << c.name;
  const auto answers = [&](int x, int y) {
    BasePlotView& view = View();
    return scroller.front()->ProbeForScreen(x, y, view.GetScreen3DDevice(), view) != nullptr;
  };
  // Where it answers, roughly; then its frame there: the rows mostly drawn, and the columns
  // drawn all along them.
  RECT near{c.width, c.height, -1, -1};
  for (int y = 0; y < c.height; y += 2)
    for (int x = 0; x < c.width; x += 2)
      if (answers(x, y))
        near = RECT{std::min<long>(near.left, x), std::min<long>(near.top, y),
                    std::max<long>(near.right, x), std::max<long>(near.bottom, y)};
  ASSERT_GT(near.right, near.left) << c.name << ": the scroller answers nowhere";
  const auto dark = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) != 0xFFFFFFu; };
  const int x0 = std::max(0, static_cast<int>(near.left) - 6);
  const int x1 = std::min(c.width - 1, static_cast<int>(near.right) + 6);
  const int y0 = std::max(0, static_cast<int>(near.top) - 6);
  const int y1 = std::min(c.height - 1, static_cast<int>(near.bottom) + 6);
  RECT frame{-1, -1, -1, -1};
  for (int y = y0; y <= y1; ++y) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += dark(x, y) ? 1 : 0;
    if (n * 5 >= (x1 - x0) * 4) (frame.top < 0 ? frame.top : frame.bottom) = y, frame.bottom = y;
  }
  ASSERT_GT(frame.bottom, frame.top + 2) << c.name << ": no frame drawn";
  for (int x = x0; x <= x1; ++x) {
    int n = 0;
    for (long y = frame.top; y <= frame.bottom; ++y) n += dark(x, static_cast<int>(y)) ? 1 : 0;
    if (n == frame.bottom - frame.top + 1)
      (frame.left < 0 ? frame.left : frame.right) = x, frame.right = x;
  }
  ASSERT_GT(frame.right, frame.left + 20) << c.name << ": no frame drawn";
  // Around it, the pixels it draws (its end ticks below the frame) are left out.
  EXPECT_EQ(Expect(frame, c.width, c.height, answers, dark), "")
      << c.name << ": the frame is drawn on " << frame.left << " " << frame.top << " "
      << frame.right << " " << frame.bottom;
}

const std::string kScroller = "add-trace P 1 1 real Continuous gen 41\nscroller P show\n";
const FrameCase kScrollerCases[] = {
    {"rect", 1, kScroller},
    {"rect-160x120", 1, kScroller, 160, 120},
    {"rect-800x600", 1, kScroller, 800, 600},
    {"rect-1920x1080", 1, kScroller, 1920, 1080},
    {"stacked", 21, kScroller},
    {"digital", 24, kScroller},
    // The thumb narrowed from the right: its left edge at the frame's end, its right inside.
    {"rect-window", 1, kScroller + "render P placed.png\nscroll P edge right 380 250\n"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScrollerFrameScenarioTest, ::testing::ValuesIn(kScrollerCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A table's vertical scroll bar is drawn right of its frame's line, from a row above the frame to
// a row below it: it answers as the scroll bar on its pixels (the first and last rows too), and
// not on the column left of them, where the table's frame is drawn.
using ScrollBarFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(ScrollBarFrameScenarioTest, TheVerticalScrollBarAnswersOnItsPixelsOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  // What is not drawn: the background (the cells' white, where the plot's is white too).
  const auto white = [&](int x, int y) { return Near(image.At(x, y), c.background, 0); };
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    return dynamic_cast<const CProbeTableScrollBarHit*>(hit.get()) != nullptr;
  };
  // The frame's right line: the rightmost black column on the middle row; the bar: the columns
  // right of it and of the line's grey edge that are not background, on a row where the line
  // shows.
  const int middle = c.height / 2;
  int line = -1;
  for (int x = c.width - 1; x > 0 && line < 0; --x)
    if (black(x, middle)) line = x;
  ASSERT_GT(line, c.width / 2) << c.name << ": no frame drawn";
  int row = middle;
  while (row < c.height - 1 && !black(line, row)) ++row;
  RECT bar{-1, -1, -1, -1};
  for (int x = line + 2; x < c.width; ++x)
    if (!white(x, row)) (bar.left < 0 ? bar.left : bar.right) = x, bar.right = x;
  ASSERT_GE(bar.left, 0) << c.name << ": no scroll bar drawn";
  // Its rows: those around that row where most of its columns are drawn (single white rows part
  // its arrows and thumb).
  const auto drawn = [&](int y) {
    if (y < 0 || y >= c.height) return false;
    int n = 0;
    for (long x = bar.left; x <= bar.right; ++x) n += white(static_cast<int>(x), y) ? 0 : 1;
    return 2 * n > bar.right - bar.left + 1;
  };
  bar.top = bar.bottom = row;
  while (drawn(bar.top - 1) || drawn(bar.top - 2)) bar.top -= drawn(bar.top - 1) ? 1 : 2;
  while (drawn(bar.bottom + 1) || drawn(bar.bottom + 2))
    bar.bottom += drawn(bar.bottom + 1) ? 1 : 2;
  ASSERT_GT(bar.bottom, bar.top + 20) << c.name;
  // The thumb is drawn over the frame's line: left of the bar only where the line shows. Right
  // of the bar its arrows' and thumb's outline.
  const auto besideBar = [&](int x, int y) {
    return (x < bar.left && !black(line, y)) || x == bar.right + 1;
  };
  const auto drawnPixel = [&](int x, int y) { return !white(x, y); };
  EXPECT_EQ(Expect(bar, c.width, c.height, answers, besideBar), "")
      << c.name << ": the scroll bar is drawn on " << bar.left << " " << bar.top << " " << bar.right
      << " " << bar.bottom;
  EXPECT_EQ(ExpectOutlineBeside(bar, c.width, c.height, answers, drawnPixel), "") << c.name;
}

const std::string kManyRows = "add-trace P 1 1 real Continuous gen 200\n";
// A tinted grey background (no colour a scroll bar draws) shows the white rows and columns of
// the arrows' outline as drawn.
constexpr std::uint32_t kGrey = 0xC8D0D8u;
constexpr int kDataTableDrawing = 5;
const FrameCase kScrollBarCases[] = {
    {.name = "datatable",
     .plotType = 25,
     .setup = kManyRows,
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-800x600",
     .plotType = 25,
     .setup = kManyRows,
     .width = 800,
     .height = 600,
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-1920x1080",
     .plotType = 25,
     .setup = "add-trace P 1 1 real Continuous gen 2000\n",
     .width = 1920,
     .height = 1080,
     .background = kGrey,
     .selectable = kDataTableDrawing},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScrollBarFrameScenarioTest, ::testing::ValuesIn(kScrollBarCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A table's horizontal scroll bar is drawn below its frame's line, a border's width past the
// frame's sides: it answers as the scroll bar on its pixels (its first and last columns and its
// first row too), and not on the frame's line and the cells above it, nor on the white row its
// arrows' outline draws below it.
using HorizontalBarFrameScenarioTest = DrawnFrameScenarioTest;

TEST_P(HorizontalBarFrameScenarioTest, TheHorizontalScrollBarAnswersOnItsPixelsOnly) {
  const FrameCase& c = GetParam();
  const golden::Image image = Draw(c);
  // The track's colour runs to white on its last row, where it shows white or all but white:
  // on a white background that row is not told from it.
  const auto white = [&](int x, int y) { return Near(image.At(x, y), c.background, 2); };
  const auto answers = [&](int x, int y) {
    const std::unique_ptr<IPlotProbeHit> hit = View().ProbeHit(x, y);
    return dynamic_cast<const CProbeTableScrollBarHit*>(hit.get()) != nullptr;
  };
  // The bar's rows: the lowest run of drawn pixels on a column, up to the frame's line and its
  // grey edge (black, then not), where the track shows (the thumb's outline reaches a row
  // higher): the lowest such run's top on the columns of the middle half. Its columns: those
  // around the middle where most of its rows are drawn (single white columns part its arrows and
  // thumb).
  const auto black = [&](int x, int y) { return (image.At(x, y) & 0xFFFFFFu) == 0; };
  const int middle = c.width / 2;
  RECT bar{-1, -1, -1, -1};
  for (int x = c.width / 4; x < c.width * 3 / 4; x += 4) {
    int y = c.height - 1;
    while (y > 0 && white(x, y)) --y;
    const int bottom = y;
    while (y > 1 && !white(x, y - 1) && !(black(x, y - 2) && !black(x, y - 1))) --y;
    if (bar.top < 0 || y > bar.top) bar.top = y;
    if (x == middle || bar.bottom < 0) bar.bottom = bottom;
  }
  ASSERT_GT(bar.bottom, bar.top + 4) << c.name << ": no scroll bar drawn";
  const auto drawn = [&](int x) {
    if (x < 0 || x >= c.width) return false;
    int n = 0;
    for (long y = bar.top; y <= bar.bottom; ++y) n += white(x, static_cast<int>(y)) ? 0 : 1;
    return 2 * n > bar.bottom - bar.top + 1;
  };
  bar.left = bar.right = middle;
  while (drawn(bar.left - 1) || drawn(bar.left - 2)) bar.left -= drawn(bar.left - 1) ? 1 : 2;
  while (drawn(bar.right + 1) || drawn(bar.right + 2)) bar.right += drawn(bar.right + 1) ? 1 : 2;
  ASSERT_GT(bar.right, bar.left + 40) << c.name;
  // Right of its end the vertical bar, where the table has one, reaches down to the bar's first
  // row.
  // Above it and right of it its arrows' and thumb's outline.
  const auto besideBar = [&](int x, int y) {
    return (x > bar.right && y <= bar.top) || y == bar.top - 1 || x == bar.right + 1;
  };
  const auto drawnPixel = [&](int x, int y) { return !white(x, y); };
  EXPECT_EQ(Expect(bar, c.width, c.height, answers, besideBar), "")
      << c.name << ": the scroll bar is drawn on " << bar.left << " " << bar.top << " " << bar.right
      << " " << bar.bottom;
  EXPECT_EQ(ExpectOutlineBeside(bar, c.width, c.height, answers, drawnPixel), "") << c.name;
}

// Traces enough that the data table's columns pass the window's width.
std::string ManyTraces(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i)
    lines += "add-trace P " + std::to_string(i) + " 1 real Continuous gen 60\n";
  return lines;
}
const FrameCase kHorizontalBarCases[] = {
    {.name = "datatable",
     .plotType = 25,
     .setup = ManyTraces(12),
     .background = kGrey,
     .selectable = kDataTableDrawing},
    {.name = "datatable-1920x1080",
     .plotType = 25,
     .setup = ManyTraces(30),
     .width = 1920,
     .height = 1080,
     .background = kGrey,
     .selectable = kDataTableDrawing},
};

INSTANTIATE_TEST_SUITE_P(Kinds, HorizontalBarFrameScenarioTest,
                         ::testing::ValuesIn(kHorizontalBarCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Each axis answers on its tick labels and its title as drawn: on the box of each text's drawn
// pixels (its ink, not the box its advance and line height make), and not on the ring one pixel
// around that box (but within two pixels of another drawn pixel, a tick's). The texts are found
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
