/*
 * Copies one value per point of a curve drawing, then finds the points near its extremes by
 * sorting value and index pairs and walking in from one end.
 */
#include "document/CCurveOperation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/IPlotCoordinate.h"

CCurveOperation::CCurveOperation(long curveDrawingID, const IPlotCoordinate& coordinate,
                                 double tolerance)
    : m_tolerance(tolerance) {
  std::vector<std::vector<Value>> points;
  unsigned component = 0;
  if (!coordinate.GetCurveDataPoints(points, component, curveDrawingID)) return;
  m_values.reserve(points.size());
  for (const std::vector<Value>& point : points) {
    // Stopping here, instead of skipping the point, keeps each index in m_values equal to the
    // point's index in the drawing.
    if (component >= point.size()) break;
    m_values.push_back(point[component]);
  }
}

CCurveOperation::~CCurveOperation() = default;

namespace {

// The finite values with their indices, by value ascending; equal values keep index order.
std::vector<std::pair<double, unsigned>> SortedFinite(const std::vector<Value>& values) {
  std::vector<std::pair<double, unsigned>> sorted;
  for (unsigned i = 0; i < values.size(); ++i) {
    const double v = values[i].GetValue();
    // NaN would break the ordering that the sort needs, and an infinity would become the extreme
    // itself.
    if (std::isfinite(v)) sorted.emplace_back(v, i);
  }
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return sorted;
}

}  // namespace

unsigned CCurveOperation::FindAllMaxima(std::vector<unsigned>& indices) const {
  indices.clear();
  const auto sorted = SortedFinite(m_values);
  if (sorted.empty()) return 0;
  const double largest = sorted.back().first;
  // With values 3, 5, 4.9, NaN, 5 and tolerance 0.2, the walk gives indices 4, 1, 2 and stops at
  // 3.
  for (auto it = sorted.rbegin(); it != sorted.rend() && largest - it->first <= m_tolerance; ++it)
    indices.push_back(it->second);
  return static_cast<unsigned>(indices.size());
}

unsigned CCurveOperation::FindAllMinima(std::vector<unsigned>& indices) const {
  indices.clear();
  const auto sorted = SortedFinite(m_values);
  if (sorted.empty()) return 0;
  const double smallest = sorted.front().first;
  // The mirror case: values 2, 1, 1 with tolerance 0 give indices 1, 2.
  for (auto it = sorted.begin(); it != sorted.end() && it->first - smallest <= m_tolerance; ++it)
    indices.push_back(it->second);
  return static_cast<unsigned>(indices.size());
}
