#pragma once
// The display-type manager of a stacked plot (plot type 21): it owns the stacked mediator with
// its stacks, the stacked link visitor, the Cartesian sorter and selection policy, the plot-wide
// property server and, once the stock sources exist, the x-marker intersection source. The
// curve legend docks at the left by default, never floats and is never transposed.
#include <memory>
#include <typeinfo>
#include <vector>

#include "plot/PlotApi.h"
#include "stacked/BaseStackedDisplayTypeManager.h"

class CartesianXMarkerPlotAnnotationDataSource;
class StackedCurveMediator;

class PLOT_API StackedDisplayTypeManager : public BaseStackedDisplayTypeManager {
 public:
  static constexpr int kStackedPlotType = 21;

  explicit StackedDisplayTypeManager(IPlotDoc& doc);
  ~StackedDisplayTypeManager() override;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kStackedPlotType; }
  // The mediator sees the command first (the X axes made one), then the drawings.
  bool BroadcastToDrawings(IVelmarCommand* command) override;
  bool SynchronizeTraceStates(IVelmarCommand* command) override;
  bool IsCurveReducible(long curveSourceID) const override;

  // --- BaseDisplayTypeManager: the kind's parts
  const ICurveMediator* GetCurveMediator() const override;
  ICurveMediator* GetCurveMediatorForEdit() override;

  // --- IInterfaceQueriable: ICartesianAxisGridController* and ICartesianServiceProvider* (the
  // mediator's faces), BaseCartesianCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  StackedCurveMediator* GetStackedMediator() const { return m_pCurveMediator.get(); }
  CartesianXMarkerPlotAnnotationDataSource* GetXMarkerIntersectionSource() const {
    return m_xMarkerIntersectionDS.get();
  }

 protected:
  // The mediator's stock sources (the X-axis stack among them), then the x-marker intersection
  // source, linked.
  void DoCreateStockSources() override;
  void OnRemoveDrawing(const IPlotDrawing& drawing) override;
  BaseStackedCurveMediator* GetStackMediator() const override;

 private:
  std::unique_ptr<StackedCurveMediator> m_pCurveMediator;
  std::unique_ptr<CartesianXMarkerPlotAnnotationDataSource> m_xMarkerIntersectionDS;
};
