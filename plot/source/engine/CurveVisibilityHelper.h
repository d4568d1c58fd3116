#pragma once
// The markers that go with curves being hidden or shown in a view: the markers attached to those
// curves and, for a delta marker, its other end, so that no delta marker is left half visible.
// Every call maps all drawings of the view afresh: curve to its markers, marker to its curve,
// marker to its delta-marker partner.
#include <list>
#include <map>
#include <set>

#include "plot/PlotApi.h"

class ICurveManager;
class IPlotDrawing;

namespace CurveVisibilityHelper {

using DrawingList = std::list<IPlotDrawing*>;
using CurveMarkerMap = std::map<const IPlotDrawing*, std::list<const IPlotDrawing*>>;
using MarkerCurveMap = std::map<const IPlotDrawing*, const IPlotDrawing*>;
using MarkerPartnerMap = std::map<const IPlotDrawing*, const IPlotDrawing*>;

// Whether a marker with a partner may go along with the curves being shown.
class PLOT_API IDeltaMarkerFilter {
 public:
  virtual ~IDeltaMarkerFilter() = default;
  virtual bool Accept(const IPlotDrawing* marker, const IPlotDrawing* curve) const = 0;
};

// Fills the maps that are given (each may be null) from all drawings.
PLOT_API void BuildMarkerMaps(CurveMarkerMap* curveMarkers, MarkerCurveMap* markerCurves,
                              MarkerPartnerMap* partners, const ICurveManager& curveManager,
                              const DrawingList& allDrawings);
PLOT_API void BuildMarkerPartnerMap(MarkerPartnerMap& partners,
                                    const std::list<const IPlotDrawing*>& markers,
                                    const std::list<const IPlotDrawing*>& deltaMarkers);
PLOT_API void BuildMarkerCurveMaps(CurveMarkerMap* curveMarkers, MarkerCurveMap* markerCurves,
                                   const ICurveManager& curveManager,
                                   const std::list<const IPlotDrawing*>& curves,
                                   const std::list<const IPlotDrawing*>& markers);
// The markers of the changed curves, with the partners the filter lets through (all without a
// filter), each once and in no particular order.
PLOT_API DrawingList GetAffectedMarkers(const ICurveManager& curveManager,
                                        const DrawingList& changed, const DrawingList& allDrawings,
                                        const IDeltaMarkerFilter* filter);
// Every delta marker with one end on a hidden curve goes whole.
PLOT_API DrawingList GetMarkersToHide(const ICurveManager& curveManager, const DrawingList& changed,
                                      const DrawingList& allDrawings);
// A delta marker comes back only when the curves under both its ends are visible or shown.
PLOT_API DrawingList GetMarkersToShow(const ICurveManager& curveManager, const DrawingList& changed,
                                      const DrawingList& allDrawings,
                                      const std::set<const IPlotDrawing*>& visible);

}  // namespace CurveVisibilityHelper
