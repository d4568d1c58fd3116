#pragma once
// What the pointing tests share: the window's size and steps, the colours they tint items with,
// the fixture that lays out a plot in process and finds its drawn pixels, and the commands that
// build the plots they point at.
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
