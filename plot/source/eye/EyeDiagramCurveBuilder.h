#pragma once
// Prepares one eye measurement: loads a curve's columns, gathers its trace's eye settings from
// the host, measures the curve into its measurement data on a grid of 500 columns per unit
// interval by 500 rows, and widens the result to two unit intervals when the plot shows the
// front-panel eye. Transient curves (sampled waveforms) and statistical eyes (probability
// grids) each have their build.
//
// EYE_CROSSINGAMPLITUDE, when set to a number, is the crossing level of every eye, whatever the
// host says.
#include "plot/PlotApi.h"

class EyeDiagramPMFDataSource;
class EyeMeasurementData;
class ICurveDataSource;
class IPlotDoc;

class PLOT_API EyeDiagramCurveBuilder {
 public:
  // False, and the data untouched, when the host knows no eye period for the curve; false
  // with the default data when the curve has no usable samples; true otherwise, whatever the
  // measurement found. The mask is checked only when asked for.
  static bool BuildEyeDiagramMeasurementData(EyeMeasurementData& data, IPlotDoc& doc,
                                             const ICurveDataSource& source, bool checkMask);
  // The statistical eye interpolated over the Y window (yLow, yHigh) that all curves of the
  // plot share. False with the default data when the grid has no usable values.
  static bool BuildEyeDiagramMeasurementData(EyeMeasurementData& data, IPlotDoc& doc,
                                             const EyeDiagramPMFDataSource& source, double yLow,
                                             double yHigh);
};
