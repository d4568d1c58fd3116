#pragma once
// Bin cells of an eye grid onto the eye axes: the grid's size, the range its cells cover (SI),
// and the eye data transform that carries those values onto the eye sub-view's unit square.
#include <limits>

#include "eye/EyeDataTransform.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class EyeDiagramEyeCurveGroup;
class ICurveDrawing;

class PLOT_API EyeCurveTransform {
 public:
  // Which axis range a grid of known size covers.
  enum RangeType { CSRT_ORIGINAL = 0, CSRT_NICE = 1 };

  // A transient curve: its bin range and grid size from the group.
  EyeCurveTransform(const EyeDiagramEyeCurveGroup& group, const ICurveDrawing& drawing);
  // A grid of the given size over the axes' data (or nice) range.
  EyeCurveTransform(const EyeDiagramEyeCurveGroup& group, int numXBins, int numYBins,
                    CartesianAxisType yAxis, int rangeType);

  // binMin + index (binMax - binMin) / cells, for index 0 .. cells.
  double CellEdge(int cellIdx, CartesianAxisType axis) const;
  double NormalizedCellEdge(int cellIdx, CartesianAxisType axis) const;
  // (cells - 1) (value - binMin) / (binMax - binMin), truncated toward zero.
  int CellIndex(double value, CartesianAxisType axis) const;

  int GetNumXBins() const { return m_numXBins; }
  int GetNumYBins() const { return m_numYBins; }
  const EyeDataTransform& GetDataTransform() const { return m_dataTransform; }

 private:
  EyeDataTransform m_dataTransform;
  bool m_bHaveEyeData = false;
  int m_numXBins = 0;
  int m_numYBins = 0;
  bool m_bHaveCurveData = false;
  double m_xMinSI = std::numeric_limits<double>::quiet_NaN();
  double m_xMaxSI = std::numeric_limits<double>::quiet_NaN();
  double m_yMinSI = std::numeric_limits<double>::quiet_NaN();
  double m_yMaxSI = std::numeric_limits<double>::quiet_NaN();
};
