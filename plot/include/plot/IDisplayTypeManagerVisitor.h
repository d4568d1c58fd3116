#pragma once
// Questions that only a plot kind can answer (display units of a curve, the x range, the
// marker type) are asked by visiting the plot's display-type manager: each manager calls the
// visit of its own kind.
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
  virtual ~IDisplayTypeManagerVisitor();
  virtual void VisitDataTable(CDataTableDisplayTypeManager& manager) = 0;
  virtual void VisitNyquist(NyquistDisplayTypeManager& manager) = 0;
  virtual void VisitDigital(DigitalDisplayTypeManager& manager) = 0;
  virtual void VisitEyeDiagram(EyeDiagramDisplayTypeManager& manager) = 0;
  virtual void VisitStacked(StackedDisplayTypeManager& manager) = 0;
  virtual void VisitBode(BodeDisplayTypeManager& manager) = 0;
  virtual void VisitPolar(PolarDisplayTypeManager& manager) = 0;
  virtual void VisitCartesian(CartesianDisplayTypeManager& manager) = 0;
};
