#pragma once
// The record every snap answers: what the pointer snapped to (nothing, a curve's data point, an
// existing marker, a computed curve position), the snapped point's values and where it lies.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"

class ICurveDrawing;
class IMarkerDataSource;

class PLOT_API CPlotSnappedData {
 public:
  enum Kind : int {
    kNothing = 0,
    kCurveDataPoint = 2,
    kMarker = 3,
    kCurvePosition = 4,
  };

  CPlotSnappedData() = default;
  CPlotSnappedData(const CPlotSnappedData&) = default;
  CPlotSnappedData& operator=(const CPlotSnappedData&) = default;
  virtual ~CPlotSnappedData();

  // Compares everything but the texts.
  bool operator==(const CPlotSnappedData& other) const;

  // Replaces the caller's values with the record's; answers their number.
  int GetValues(std::vector<Value>& out) const;

  int m_kind = kNothing;
  std::vector<Value> m_values;
  const ICurveDrawing* m_pCurveDrawing = nullptr;
  int m_index1 = 0;
  int m_index2 = 0;
  int m_index3 = 0;
  const IMarkerDataSource* m_pMarkerSource = nullptr;
  std::vector<AString> m_texts;
};
