#pragma once
// The one curve group of a Cartesian contour plot: a Cartesian curve group (axes, grid, range
// mask, layout) whose builder brings contour grids into its curve space. The builder builds
// every coordinate list as one run: no splitting at undefined values and no reduction.
#include <memory>

#include "cartesian/CartesianCurveGroup.h"
#include "contour/IContourGroup.h"
#include "plot/PlotApi.h"

class CCartesianContourCurveBuilder;

class PLOT_API CCartesianContourGroup : public CartesianCurveGroup, public IContourGroup {
 public:
  CCartesianContourGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                         std::unique_ptr<CCartesianContourCurveBuilder> builder,
                         IViewSubViewProvider* subViewOwner, long subViewID);
  ~CCartesianContourGroup() override;

  // --- CartesianCurveGroup
  void CreateStockSources() override;
  // The Cartesian answer; a change of a contour colour key's scale resets and resynchronises.
  UpdateKind GetUpdateKind(IVelmarCommand* command) const override;
  // The Y axis shows the grids' Y coordinates: it takes the name of their Y column (when the
  // contours agree on one), not the name of the values drawn as levels.
  AString GetAxisTitleDefault(CartesianAxisType axis) const override;

  // --- IContourGroup: ICurveGroup* answers the group; anything else null.
  void* GetInterface(const std::type_info& type) override;

 private:
  std::unique_ptr<CCartesianContourCurveBuilder> m_pContourBuilder;
};
