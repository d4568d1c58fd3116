#pragma once
// The display-type manager of a Bode plot (plot type 20): it owns the Bode curve mediator with
// its two halves, the Bode link visitor, the Cartesian sorter and selection policy, the
// plot-wide property server and, once the stock sources exist, the x-marker intersection source.
// Coordinate and Cartesian service queries go to the mediator; its read-out is of kind 4.
#include <memory>
#include <typeinfo>
#include <vector>

#include "cartesian/CartesianFamilyDisplayTypeManager.h"
#include "cartesian/XMarkerIntersectionSourceOwner.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "stacked/BodeCurveMediator.h"

// Instantiated in the source. The mediator is complete here: the instantiations take their
// (exported) visibility from it, whichever file a unity batch starts with.
extern template class MediatorDisplayTypeManager<BodeCurveMediator>;
extern template class CartesianFamilyDisplayTypeManager<BodeCurveMediator>;

class PLOT_API BodeDisplayTypeManager : public CartesianFamilyDisplayTypeManager<BodeCurveMediator>,
                                        public XMarkerIntersectionSourceOwner {
 public:
  // The read-out kind of Bode plots.
  static constexpr int kBodeCoordinateKind = 4;

  explicit BodeDisplayTypeManager(IPlotDoc& doc);
  ~BodeDisplayTypeManager() override;

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kPTBodePlot; }
  // A curve's magnitude and phase drawings stand for each other.
  void GetDrawingsToSelect(std::list<const IPlotDrawing*>& out,
                           const IPlotDrawing& drawing) const override;

  // --- IInterfaceQueriable: ICartesianAxisGridController* and ICartesianServiceProvider* (the
  // mediator's faces), BaseCartesianCurveMediator* (the mediator); null for any other type.
  void* GetInterface(const std::type_info& type) override;

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out kind is the
  // manager's own.
  int GetCoordinateKind() const override { return kBodeCoordinateKind; }

  BodeCurveMediator* GetBodeMediator() const { return m_mediator.get(); }

 protected:
  // The mediator's stock sources, then the x-marker intersection source, linked.
  void DoCreateStockSources() override;
};
