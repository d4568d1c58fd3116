#pragma once
// A curve legend as the plot kinds, the stacked layout and a curve row's hit take it, whichever
// table shows it (LegendDrawing's rows of curves, or the digital plots' tree of records and
// signals): the table it is, and the switches a plot kind sets when it binds the legend.
#include <cstddef>

#include "plot/PlotApi.h"

class CTableDrawing;

class PLOT_API ICurveLegend {
 public:
  // The owner's change flag of a new dock mode: the legend's property server sets it, and the
  // legend and the views lay out again.
  static constexpr std::size_t kDockModeChangedBit = 10;

  virtual ~ICurveLegend();

  virtual CTableDrawing& GetTable() = 0;
  virtual const CTableDrawing& GetTable() const = 0;
  // The named drawing's legend flag (HasLegendFlag); on until the plot kind switches it off.
  virtual void SetDrawingQueryFlag(bool on) = 0;
  // Whether hovering a curve's row highlights the curve itself, not only its markers.
  virtual void SetHighlightCurveOnHover(bool on) = 0;
  virtual bool GetHighlightCurveOnHover() const = 0;
};
