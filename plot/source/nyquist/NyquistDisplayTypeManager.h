#pragma once
// The display-type manager of a Nyquist plot (plot type 23): the Cartesian machinery over a
// Nyquist curve group (imaginary against real part), with the Nyquist link visitor and no
// x-markers. Coordinate, curve-container and Cartesian service queries go to the mediator; the
// read-out is of kind 3.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/MediatorDisplayTypeManager.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

// Instantiated with the rectangular plot's manager, whose mediator Nyquist plots share.
extern template class MediatorDisplayTypeManager<CartesianCurveMediator>;

class PLOT_API NyquistDisplayTypeManager
    : public MediatorDisplayTypeManager<CartesianCurveMediator> {
 public:
  static constexpr int kNyquistPlotType = 23;
  // The read-out kind of Nyquist plots (real, imaginary, angle, magnitude).
  static constexpr int kNyquistCoordinateKind = 3;

  explicit NyquistDisplayTypeManager(IPlotDoc& doc);
  ~NyquistDisplayTypeManager() override;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kNyquistPlotType; }
  // No Nyquist curve is reduced by its trace texts.
  bool IsCurveReducible(long) const override { return false; }

  // --- IInterfaceQueriable: ICartesianAxisGridController* (the group's),
  // ICartesianServiceProvider* (the mediator's), CartesianCurveMediator* and
  // BaseCartesianCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out kind is the
  // manager's own.
  int GetCoordinateKind() const override { return kNyquistCoordinateKind; }
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;

  CartesianCurveMediator* GetCartesianMediator() const { return m_mediator.get(); }

 protected:
  // The mediator's stock sources; no x-marker source.
  void DoCreateStockSources() override;
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;

 private:
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;
};
