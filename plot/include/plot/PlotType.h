#pragma once
// The plot type: the integer the host gives when it initialises a plot. Any int value may be
// held; the named ones are those the code refers to.
enum PlotType : int {
  kEyeDiagramPlot = 5,
  kPTDigitalPlot = 24,
  kPTDataTable = 25,
  kPTPMFEyeDiagramPlot = 26,
  kPTNoPlotType = 99,  // what a plot without a display-type manager answers
};
