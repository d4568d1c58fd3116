#pragma once
// The display-type manager of a Bode plot (plot type 20): its parts are the Bode curve mediator
// with its two halves, the Bode link visitor, the Cartesian sorter and selection policy, the
// plot-wide property server and, once the stock sources exist, the x-marker intersection source.
// Coordinate and Cartesian service queries go to the mediator; its read-out is of kind 4.
#include <memory>
#include <typeinfo>
#include <vector>

#include "cartesian/XMarkerIntersectionSourceOwner.h"
#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "stacked/BodeCurveMediator.h"

class PLOT_API BodeDisplayTypeManager : public BaseDisplayTypeManager,
                                        public XMarkerIntersectionSourceOwner {
 public:
  // The read-out kind of Bode plots.
  static constexpr int kBodeCoordinateKind = 4;

  explicit BodeDisplayTypeManager(IPlotDoc& doc);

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

  // The parts' mediator; null while the parts are released.
  BodeCurveMediator* GetBodeMediator() const;

 protected:
  // The mediator's stock sources, then the x-marker intersection source, linked.
  void DoCreateStockSources() override;
  // The mediator's controller of the sub-view for the view's refresh context.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override;
  // The mediator answers the coordinate services.
  const IPlotCoordinate* GetCoordinateSource() const override;

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
