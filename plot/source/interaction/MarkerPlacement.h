#pragma once
// What the marker modes and the marker drag share: the caret box that shows where a marker
// would go, the screen point of a snapped position, its primary sweep value, and a marker
// attached to the snapped curve.
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class CBitmap;
class CView3D;
class IMarkerDataSource;
class IPlotDoc;
class IPlotRefreshContext;

namespace marker_placement {

// The cursor kind shown where no marker can go.
constexpr int kMarkerPointerCursor = 5;

// The caret bitmap: a 12 x 12 box; false when the module holds none.
bool LoadCaretBitmap(CBitmap& bitmap);
// Creates the caret from the bitmap in the window and shows it with its box centred on the
// point (client pixels); nothing without a window.
void ShowCaretAt(CView3D* window, CBitmap& bitmap, int x, int y);
void HideCaretOf(CView3D* window);

// The curve a snap lies on has a snapped position of its own (a data point, or a point between
// two): kinds 2 and 4.
bool IsCurvePoint(const CPlotSnappedData& snap);
// Moves (x, y) to the screen point of the snap's values on its curve (an invalid curve for a
// snap without one); false, with x and y left alone, when the plot cannot place the values.
bool MoveToSnappedPoint(const IPlotDoc& doc, const CPlotSnappedData& snap,
                        const IPlotRefreshContext& context, int& x, int& y);
// The primary sweep value of a curve point: the data point's (kind 2) or the one computed
// between data points (kind 4); false for other kinds and when it cannot be found.
PLOT_API bool GetSnappedSweepValue(const IPlotDoc& doc, const CPlotSnappedData& snap, Value& value);
// A curve point's snap that brings no tooltip lines of its own gets the text of its primary
// sweep value, the value a marker placed there takes (as a marker's snap shows its own).
void AddSweepTooltip(const IPlotDoc& doc, CPlotSnappedData& snap);
// Attaches the marker to the snap's curve at the snapped primary sweep value, with the curve
// definition of that curve's drawing; false, with the marker untouched, when the value cannot
// be found.
bool AttachToSnappedCurve(IMarkerDataSource& marker, const IPlotDoc& doc,
                          const CPlotSnappedData& snap);
// A free marker at the first two values; false, with the marker untouched, for fewer.
bool PlaceFree(IMarkerDataSource& marker, const std::vector<Value>& values);
// The axis values under a client point of the view; empty when the plot gives none.
std::vector<Value> AxisValuesAt(const IPlotDoc& doc, int x, int y,
                                const IPlotRefreshContext& context);

}  // namespace marker_placement
