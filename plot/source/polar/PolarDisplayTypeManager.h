#pragma once
// The display-type manager of the polar family: plot types 2 (polar plot), 3 (radiation
// pattern) and 4 (Smith chart). It keeps the plot type it was made for; its parts are the
// family's selection policy, sorter, curve mediator (with the one curve group), link visitor and
// display-type property.
#include <memory>
#include <typeinfo>

#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "polar/PolarCurveMediator.h"

class PolarCurveGroup;

class PLOT_API PolarDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  PolarDisplayTypeManager(IPlotDoc& doc, int plotType);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return m_plotType; }
  bool IsCurveReducible(long) const override { return false; }

  // --- IPlotCoordinate: the mediator's answers (through the base, which also gives the values
  // at a sweep); the read-out kind is the manager's own.
  int GetCoordinateKind() const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  // --- IInterfaceQueriable: ICartesianAxisGridController* (the group's no-ops),
  // PolarCurveMediator* and IPolarCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  // The parts' mediator; null while the parts are released.
  PolarCurveMediator* GetPolarMediator() const;

 protected:
  // The mediator's legend source, then the chart's circle axis and grid sources.
  void DoCreateStockSources() override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc, int plotType);
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

  int m_plotType;
};
