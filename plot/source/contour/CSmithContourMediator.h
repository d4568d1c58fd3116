#pragma once
// The mediator of the Smith contour plot: its contour group is a Smith contour group (a polar
// group of the Smith chart) with a Smith contour builder, which the drawings and views of the
// polar family reach as the polar curve group. Every contour curve maps to curve key 1, and the
// views' controllers are the polar chart's.
#include "contour/CContourMediator.h"
#include "plot/PlotApi.h"
#include "polar/IPolarCurveMediator.h"

class CSmithContourGroup;

class PLOT_API CSmithContourMediator : public CContourMediator, public IPolarCurveMediator {
 public:
  // The curve definition of every contour curve.
  static constexpr long kSmithContourCurveDefinition = 1;

  CSmithContourMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                        IPlotDoc* doc);
  ~CSmithContourMediator() override;

  // --- ICurveMediator: magnitudes and angles of the chart carry no unit.
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;

  // A polar chart controller with the camera saved for the view; null (reported) for another
  // sub-view. Without a saved camera no fit is asked.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(
      long subViewID, const IPlotRefreshContext& viewContext) override;

  // --- IPolarCurveMediator: the contour group.
  PolarCurveGroup* GetPolarCurveGroup() const override;

  // The group as a Smith contour group; null without one.
  CSmithContourGroup* GetSmithContourGroup() const;

 protected:
  void CreateContourGroup() override;
  // The group's rho range and curves, when they need a rebuild.
  void DoSynchronizeCurveData(IProgressMonitor* monitor) override;
};
