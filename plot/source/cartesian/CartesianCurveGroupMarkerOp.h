#pragma once
// The work a Cartesian curve group does for its x-markers in one call: find where each x-marker
// crosses the group's curves, write a tag per crossing (the value, or the difference to the
// reference x-marker), keep the tags inside the group's area, place them left or right of their
// crossing so that they do not overlap, and draw them. The digital curve group takes the tag
// texts of one x-marker instead.
#include <list>
#include <map>
#include <vector>

#include "cartesian/XMarkerIntersection.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CartesianCurveGroup;
class CartesianXMarkerDrawing;
class IDraw3DDevice;
class IPlotDrawing;
class IPlotRefreshContext;
class Plot2DProbe;

class PLOT_API CartesianCurveGroupMarkerOp {
 public:
  // At most this many x-markers take part.
  static constexpr size_t kMaxXMarkers = 2;

  explicit CartesianCurveGroupMarkerOp(CartesianCurveGroup& group) : m_group(group) {}

  // Finds, lays out and draws the tags of at most two x-markers; with more it reports and
  // draws nothing. The tags are registered with the probe data when given.
  void DrawXMarkerIntersections(IDraw3DDevice* device,
                                const std::list<const IPlotDrawing*>& xMarkerDwgs,
                                IPlotRefreshContext* context, Plot2DProbe* probe);
  // The tag texts of one x-marker by curve drawing id (an id already present keeps its text);
  // the map's size, 0 without a drawing or when its x cannot be placed on the screen.
  int GetXMarkerIntersections(std::map<long, AString>& texts, IDraw3DDevice* device,
                              const CartesianXMarkerDrawing* drawing, IPlotRefreshContext* context);
  // The shared first half: the x-marker's place and its tags. Unless forDrawing, the texts are
  // made (without a reference) and the tags filtered to the group's area.
  bool ComputeXMarkerIntersections(XMarkerIntersection& record, IDraw3DDevice* device,
                                   const CartesianXMarkerDrawing* drawing,
                                   IPlotRefreshContext* context, bool forDrawing);

  // Everything but the drawing: the records of at most two x-markers with their tags' texts,
  // kept inside the group's area and laid out. False (with nothing) when refused.
  bool LayoutXMarkerIntersections(std::vector<XMarkerIntersection>& records, IDraw3DDevice* device,
                                  const std::list<const IPlotDrawing*>& xMarkerDwgs,
                                  IPlotRefreshContext* context);

  // --- Steps, public for the listings and the tests.
  // The crossing tolerance in normalised X: three device pixels of the visible X width.
  double ComputeTolerance(IDraw3DDevice* device, IPlotRefreshContext* context) const;
  // Texts and boxes; the reference, when given, turns values into differences.
  void MakeTagTexts(XMarkerIntersection& record, const XMarkerIntersection* reference,
                    IDraw3DDevice* device) const;
  // Keeps the tags whose crossing lies in the rectangle (ends included) and, when given, in
  // the viewport.
  static void FilterTags(XMarkerIntersection& record, const RECT& rect, const RECT* viewport);
  // Sides, vertical order and overlap swaps of one or two records.
  static void LayoutTags(std::vector<XMarkerIntersection>& records, const RECT& rect);

 private:
  void FindTags(XMarkerIntersection& record, IDraw3DDevice* device,
                IPlotRefreshContext* context) const;
  // The group's device rectangle and, when the sub-view has one, its viewport.
  bool GetDeviceRects(IDraw3DDevice* device, IPlotRefreshContext* context, RECT& rect,
                      RECT& viewport, bool& hasViewport) const;
  void DrawTags(IDraw3DDevice* device, const XMarkerIntersection& record, Plot2DProbe* probe);

  CartesianCurveGroup& m_group;
};
