#pragma once
// The curve group of a transient eye plot's full-waveform sub-view: a rectangular curve group
// named "EyeCartesian" whose stock sources are tagged for that sub-view, and which owns the
// overlay that marks the unit intervals over the waveforms it shows.
#include <memory>

#include "cartesian/CartesianCurveGroup.h"
#include "plot/PlotApi.h"

class FullSignalOverlayDataSource;
class ICurveMediator;

class PLOT_API EyeDiagramCartesianCurveGroup : public CartesianCurveGroup {
 public:
  // The mediator is not owned.
  EyeDiagramCartesianCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                                IViewSubViewProvider* subViews, ICurveMediator* mediator,
                                long subViewID);
  // Unlinks and deletes the overlay source.
  ~EyeDiagramCartesianCurveGroup() override;

  // The curve's source joins (leaves) the overlay's curves too.
  void AddCurve(ICurveDrawing* curve) override;
  void RemoveCurve(ICurveDrawing* curve) override;
  // The axes and grid, then the overlay source once.
  void CreateStockSources() override;
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute*, IPlotDoc*,
                           bool) override;
  void OnAxisSourceCreated(CartesianLineAxisDataSource* source, IPlotDoc*, LineAxisRenderAttribute*,
                           bool) override;

  FullSignalOverlayDataSource* GetOverlaySource() const { return m_pOverlayDs.get(); }
  ICurveMediator* GetMediator() const { return m_pMediator; }

 private:
  void TagForFullSignal(long sourceID);

  ICurveMediator* m_pMediator;
  std::unique_ptr<FullSignalOverlayDataSource> m_pOverlayDs;
};
