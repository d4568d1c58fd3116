#pragma once
// The one curve group of a Smith contour plot: a polar group of the Smith chart (plot type 4)
// whose contour builder takes a grid node's angle in degrees from the Y column and its
// reflection magnitude from the X column. The read-out of a given angle and magnitude, without
// a curve, adds the Smith quantities of that reflection coefficient.
#include <memory>
#include <typeinfo>
#include <vector>

#include "contour/IContourGroup.h"
#include "plot/PlotApi.h"
#include "polar/PolarCurveGroup.h"

class CSmithContourCurveBuilder;

class PLOT_API CSmithContourGroup : public PolarCurveGroup, public IContourGroup {
 public:
  // The group owns the builder from now on.
  CSmithContourGroup(IDisplayTypeManager* manager, IPlotDoc* doc,
                     std::unique_ptr<CSmithContourCurveBuilder> builder,
                     IViewSubViewProvider* subViews, long subViewID);
  ~CSmithContourGroup() override;

  // Real columns only, each coordinate list as one run, no whole-curve reduction; the angle
  // from the Y column's real values, the magnitude from the X column's.
  virtual void SetupContourBuilder();

  // --- PolarCurveGroup: a curve's values at the index; for id::invalidID the list holds the
  // angle (degrees) and the magnitude, to which the Smith quantities are appended.
  bool GetCurveValuesAtSweepIndex(std::vector<Value>& values, long sweepIndex,
                                  long curveDrawingID) const override;

  // --- IContourGroup: ICurveGroup* answers the group; anything else null.
  void* GetInterface(const std::type_info& type) override;
  // The Smith chart's circle axis and grid sources.
  void CreateStockSources() override;
};
