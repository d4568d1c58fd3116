/*
 * Compares snap results and hands out their values. Equality takes the curve drawing and marker
 * source by pointer, and the value lists element by element in order.
 */
#include "plot/CPlotSnappedData.h"

CPlotSnappedData::~CPlotSnappedData() = default;

bool CPlotSnappedData::operator==(const CPlotSnappedData& other) const {
  return m_kind == other.m_kind && m_pCurveDrawing == other.m_pCurveDrawing &&
         m_index1 == other.m_index1 && m_index2 == other.m_index2 && m_index3 == other.m_index3 &&
         m_values == other.m_values && m_pMarkerSource == other.m_pMarkerSource;
}

int CPlotSnappedData::GetValues(std::vector<Value>& out) const {
  out = m_values;
  return static_cast<int>(out.size());
}
