#pragma once
// The display-type manager of a Nyquist plot (plot type 23): the Cartesian machinery over a
// Nyquist curve group (imaginary against real part), with the Nyquist link visitor and no
// x-markers. Coordinate, curve-container and Cartesian service queries go to the mediator; the
// read-out is of kind 3.
#include "cartesian/CartesianMediatorDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class PLOT_API NyquistDisplayTypeManager : public CartesianMediatorDisplayTypeManager {
 public:
  // The read-out kind of Nyquist plots (real, imaginary, angle, magnitude).
  static constexpr int kNyquistCoordinateKind = 3;

  explicit NyquistDisplayTypeManager(IPlotDoc& doc);

  // --- IDisplayTypeManager
  void Accept(IDisplayTypeManagerVisitor& visitor) override;
  long GetPlotType() const override { return kPTNyquistPlot; }
  // No Nyquist curve is reduced by its trace texts.
  bool IsCurveReducible(long) const override { return false; }

  // --- IPlotCoordinate: the mediator's answers (through the base); the read-out kind is the
  // manager's own. No x-marker source among the stock sources.
  int GetCoordinateKind() const override { return kNyquistCoordinateKind; }

 private:
  // The Cartesian parts over a mediator with a Nyquist curve group, and the Nyquist link
  // visitor.
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
