#pragma once
// The mediator of the Cartesian contour plot: its contour group is a Cartesian contour group
// with a Cartesian contour builder; every contour curve maps to curve definition 0.
#include "contour/CContourMediator.h"
#include "plot/PlotApi.h"

class CCartesianContourGroup;

class PLOT_API CCartesianContourMediator : public CContourMediator {
 public:
  // The curve definition of every contour curve.
  static constexpr long kCartesianContourCurveDefinition = 0;

  CCartesianContourMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                            IPlotDoc* doc);
  ~CCartesianContourMediator() override;

  // --- ICurveMediator: the data unit of the curve's Y axis.
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;

  // The group as a Cartesian contour group; null without one.
  CCartesianContourGroup* GetCartesianContourGroup() const;

 protected:
  void CreateContourGroup() override;
  // The group's axis aggregates and curves, in one synchronisation.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
};
