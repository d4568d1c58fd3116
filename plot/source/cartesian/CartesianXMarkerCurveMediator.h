#pragma once
// The Cartesian part of the mediators that carry x-markers (rectangular, Bode and stack-type
// plots): the Cartesian part with its x-marker face and the curve-definition map of its curve
// groups. An x-marker shows in the group the scroller moves.
#include <list>
#include <memory>
#include <vector>

#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "cartesian/GroupCurveDrawingMapper.h"
#include "plot/PlotApi.h"

class CartesianCurveGroup;
class IPlotDrawing;

class PLOT_API CartesianXMarkerCurveMediator : public BaseCartesianCurveMediator,
                                               public BaseCartesianXMarkerMediator,
                                               public GroupCurveDrawingMapper {
 public:
  // --- ICartesianServiceProvider: the scroller's group, whatever the x-marker.
  ICartesianCurveGroup* GetCurveGroupForXMarker(const IPlotDrawing* xMarker) const override;
  ICartesianCurveGroup* GetCurveGroupForXMarker2(const IPlotDrawing* xMarker) const override;
  // --- BaseCartesianXMarkerMediator: each group of GetXMarkerTagGroups draws its own tags.
  void DrawKindXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext& view,
                                    const std::list<const IPlotDrawing*>& xMarkers,
                                    Plot2DProbe* probe) override;
  // --- BaseCartesianCurveMediator: a controller over the group GetGroupOfSubView names, at the
  // view's saved camera, else at the group's fit-all window; null without that group.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewRenderController(
      long subViewID, const IPlotRefreshContext& viewContext) override;

 protected:
  explicit CartesianXMarkerCurveMediator(BaseCurveMediator& mediator);
  ~CartesianXMarkerCurveMediator() override;

  // The groups whose curves show x-marker tags, in drawing order.
  virtual std::vector<ICartesianCurveGroup*> GetXMarkerTagGroups() const = 0;
  // The group shown in the sub-view; null when there is none.
  virtual CartesianCurveGroup* GetGroupOfSubView(long subViewID) const = 0;
};
