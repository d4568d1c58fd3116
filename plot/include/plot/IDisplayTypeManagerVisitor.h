#pragma once
// A question about the plot that only its kind can answer. Each display-type manager's Accept
// calls the one visit of its kind with itself; contour managers call none, so a visitor keeps
// its first answer for them.
#include "plot/PlotApi.h"

class BodeDisplayTypeManager;
class CDataTableDisplayTypeManager;
class CartesianDisplayTypeManager;
class DigitalDisplayTypeManager;
class EyeDiagramDisplayTypeManager;
class NyquistDisplayTypeManager;
class PolarDisplayTypeManager;
class StackedDisplayTypeManager;

class PLOT_API IDisplayTypeManagerVisitor {
 public:
  // Data table plots (type 25).
  virtual void VisitDataTable(CDataTableDisplayTypeManager& manager) = 0;
  // Nyquist plots (type 23).
  virtual void VisitNyquist(NyquistDisplayTypeManager& manager) = 0;
  // Digital waveform plots (type 24).
  virtual void VisitDigital(DigitalDisplayTypeManager& manager) = 0;
  // Eye diagrams (types 5 and 26).
  virtual void VisitEyeDiagram(EyeDiagramDisplayTypeManager& manager) = 0;
  // Stacked plots (type 21).
  virtual void VisitStacked(StackedDisplayTypeManager& manager) = 0;
  // Bode plots (type 20).
  virtual void VisitBode(BodeDisplayTypeManager& manager) = 0;
  // Polar plots, radiation patterns and Smith charts (types 2, 3 and 4).
  virtual void VisitPolar(PolarDisplayTypeManager& manager) = 0;
  // Rectangular plots (types 1 and 6).
  virtual void VisitCartesian(CartesianDisplayTypeManager& manager) = 0;
  virtual ~IDisplayTypeManagerVisitor();
};
