/*
 * Wraps the caller's vectors for a measurement without copying them. The constructor chosen sets
 * either m_pOrders or m_pPMF, and the methods tell the two kinds of data apart by m_pPMF alone.
 */
#include "eyedata/EyeTraceData.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"

EyeTraceData::EyeTraceData(const std::vector<double>& xValues, const std::vector<double>& yValues,
                           const std::vector<char>& orders)
    : m_xValues(xValues), m_yValues(yValues), m_pOrders(&orders) {
  KX_ASSERT(xValues.size() == yValues.size());
}

EyeTraceData::EyeTraceData(const std::vector<double>& xValues, const std::vector<double>& yValues,
                           const std::vector<double>& pmf)
    : m_xValues(xValues), m_yValues(yValues), m_pPMF(&pmf) {
  // clang-format off
  KX_ASSERT(xValues.size()*yValues.size() == m_pPMF->size());
  // clang-format on
}

std::size_t EyeTraceData::GetNumSamples() const {
  if (m_pPMF) return m_xValues.size();
  return std::min(m_xValues.size(), m_yValues.size());
}

bool EyeTraceData::IsPMFSizeValid() const {
  // With 3 x positions and 2 y positions, 6 probabilities are needed; transient data gives false.
  return m_pPMF && m_pPMF->size() == m_xValues.size() * m_yValues.size();
}
