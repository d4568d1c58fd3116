#pragma once
// What the host reads of an eye plot's eye sub-view: each eye curve's measurement, the
// composite cloud of a statistical eye plot, which curve holds each measurement's minimum and
// maximum (the legend filter's table) and the eye's X and Y1 axis details.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/CartesianAxisDetails.h"
#include "plot/PlotApi.h"

class IPlotDoc;
class IPlotRefreshContext;

struct EyePlotGrid {
  int numXBins = 0;
  int numYBins = 0;
  bool twoUI = false;
};

struct EyePlotCurve {
  long drawingID = 0;
  long sourceID = 0;
  // The measurement is up to date.
  bool valid = false;
  // The 17 results in the record's order, by field name; empty without a measurement.
  std::vector<std::pair<std::string, double>> results;
  EyePlotGrid grid;
  // The violations of the plot's mask, checked as the violation export checks them; none for a
  // statistical curve, which is not mask-checked, or when the check cannot be computed.
  std::optional<std::size_t> maskViolations;
};

struct EyePlotExtreme {
  int condition = 0;  // 0 minimum, 1 maximum
  std::wstring measurement;
  long drawingID = 0;
  double value = 0;
};

struct EyePlotData {
  std::vector<EyePlotCurve> curves;  // in drawing-id order
  std::optional<EyePlotGrid> composite;
  std::vector<EyePlotExtreme> extremes;  // minima first, then maxima, by measurement index
  std::optional<CartesianAxisDetails> xAxis;
  std::optional<CartesianAxisDetails> y1Axis;
};

namespace EyePlotAccess {

// False when the plot has no eye sub-view (it is no eye plot).
PLOT_API bool GetEyePlotData(IPlotDoc& doc, EyePlotData& out);

// The width and height in pixels of the eye's grid in the view (0 each without a grid); false
// when the plot has no eye sub-view. The eye maps a point of its grid only when the grid is at
// least two pixels each way: a host points at a grid smaller than that at its own fault.
PLOT_API bool GetEyeGridPixels(IPlotDoc& doc, const IPlotRefreshContext& view, int& width,
                               int& height);

}  // namespace EyePlotAccess
