#include "kxpost/column/DoubleColumn.h"

#include <algorithm>
#include <cmath>

bool DoubleColumn::Accept(Visitor& visitor) const { return visitor.VisitDoubleColumn(*this); }

bool DoubleColumn::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  if (!CheckLoaded()) return false;
  out = GetValues();
  return true;
}

bool DoubleColumn::GetRange(double& min, double& max) const {
  if (!CheckLoaded()) return false;
  bool any = false;
  for (double v : GetValues()) {
    if (!std::isfinite(v) || v == kInvalidValue) continue;
    if (!any || v < min) min = v;
    if (!any || v > max) max = v;
    any = true;
  }
  return any;
}

bool DoubleColumn::IsAscending() const {
  if (!CheckLoaded()) return false;
  if (m_ascendingRevision != GetRevision()) {
    const std::vector<double>& v = GetValues();
    // !(a <= b) also catches a NaN on either side.
    m_ascending = std::adjacent_find(v.begin(), v.end(),
                                     [](double a, double b) { return !(a <= b); }) == v.end() &&
                  (v.empty() || !std::isnan(v.front()));
    m_ascendingRevision = GetRevision();
  }
  return m_ascending;
}
