#pragma once
// The base of the display-type managers of the contour plots (plot types 7, Cartesian contour,
// and 8, Smith contour): their parts are one contour mediator, a link visitor, a drawing sorter
// and a multi-selection policy, which the kind makes. Contour plots are not visited (Accept
// calls no visit, so every display-type visitor keeps its first answer), keep no legend and
// reduce no data.
#include <memory>
#include <vector>

#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CContourMediator;

class PLOT_API CContourDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  CContourDisplayTypeManager(IPlotDoc& doc, int plotType);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_nPlotType; }
  bool SupportsDataReduction() const override { return false; }
  // The base's rule, for a curve of a known trace only.
  bool IsCurveReducible(long curveSourceID) const override;

  // --- ICurveManager: the parts' mediator alone, also for a kind that maps its curves elsewhere.
  const ICurveMediator* GetCurveContainer() const override;

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out is Cartesian for
  // plot type 7 and the Smith chart's otherwise.
  int GetCoordinateKind() const override;
  // The values under a screen point, as the contour group reads them: a free marker is placed
  // or dropped there.
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  // The parts' mediator; null while the parts are released.
  const CContourMediator* GetMediator() const;
  CContourMediator* GetMediatorForEdit();
  // The mediator's graph sub-view; id::invalidID without a mediator.
  long GetGraphSubViewID() const;

 protected:
  // The contour group's stock sources.
  void DoCreateStockSources() override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

  int m_nPlotType;
};
