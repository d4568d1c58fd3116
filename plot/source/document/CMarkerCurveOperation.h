#pragma once
// One point marker on its curve: where the next or previous data point, the last one, or the
// next or previous peak or minimum lies. Every operation gathers the marker, the curve and its
// points afresh and answers the index of the chosen point with its primary sweep value, or -1
// (nothing chosen, the marker stays). Moving to the first point is the document's.
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API CMarkerCurveOperation {
 public:
  CMarkerCurveOperation(long markerID, IPlotDoc& doc, double tolerance);

  // Wraps from the last point to the first.
  int MoveToNextDataPoint(Value& sweep);
  // From a marker between two points: the point below it; otherwise wraps from the first
  // point to the last.
  int MoveToPreviousDataPoint(Value& sweep);
  // -1 on a curve without points.
  int MoveToLastDataPoint(Value& sweep);
  int MoveToNextPeak(Value& sweep);
  int MoveToNextMinimum(Value& sweep);
  // The backward searches start at the point before the marker: a peak or minimum right
  // before it is skipped.
  int MoveToPreviousPeak(Value& sweep);
  int MoveToPreviousMinimum(Value& sweep);

 private:
  // Finds the marker, its curve drawing, its position and the curve's points; false when any
  // of them is missing.
  bool Prepare();
  // The primary sweep value of the point; the index, or -1 when it cannot be computed.
  int Choose(int index, Value& sweep) const;

  IPlotDoc& m_doc;
  long m_markerID;
  double m_tolerance;
  int m_position = 0;
  long m_curveID;
  long m_curveDrawingID;
  bool m_bBetweenPoints = false;
  std::vector<std::vector<Value>> m_dataPoints;
  std::vector<Value> m_values;
};
