#pragma once
// A display-type manager visitor for questions that only a few kinds answer: it passes over
// every kind its derived class does not override, keeping the visitor's first answer.
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API IgnoringDisplayTypeManagerVisitor : public IDisplayTypeManagerVisitor {
 public:
  void VisitDataTable(CDataTableDisplayTypeManager&) override {}
  void VisitNyquist(NyquistDisplayTypeManager&) override {}
  void VisitDigital(DigitalDisplayTypeManager&) override {}
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager&) override {}
  void VisitStacked(StackedDisplayTypeManager&) override {}
  void VisitBode(BodeDisplayTypeManager&) override {}
  void VisitPolar(PolarDisplayTypeManager&) override {}
  void VisitCartesian(CartesianDisplayTypeManager&) override {}
};
