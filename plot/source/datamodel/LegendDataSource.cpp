/*
 * Keeps the legend's curve ids in two structures that must agree: a map that counts how often a
 * curve was added and a list that holds the order. An id is in the list once for as long as its
 * count is above zero. The data exchange passes on only the base's fields, not the curves.
 */
#include "datamodel/LegendDataSource.h"

#include <algorithm>

#include "datamodel/PlotItemNames.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/IPlotDataSourceVisitor.h"

LegendDataSource::LegendDataSource(long id) : BasePlotDataSource(id, GetPlotItemName(1)) {}

LegendDataSource::~LegendDataSource() = default;

int LegendDataSource::GetCurveIDs(std::vector<long>& ids) const {
  ids.assign(m_curveOrder.begin(), m_curveOrder.end());
  return static_cast<int>(ids.size());
}

int LegendDataSource::GetCurveCount() const { return static_cast<int>(m_curveOrder.size()); }

void LegendDataSource::AddCurve(long curveSourceID) {
  auto [it, inserted] = m_curveUseMap.emplace(curveSourceID, 1);
  if (inserted)
    m_curveOrder.push_back(curveSourceID);
  else
    ++it->second;
}

void LegendDataSource::RemoveCurve(long curveSourceID) {
  auto it = m_curveUseMap.find(curveSourceID);
  if (it == m_curveUseMap.end()) return;
  // A curve added twice needs two removals: its count goes from 2 to 1 and then 0, and only then
  // does it leave the order.
  if (--it->second > 0) return;
  m_curveUseMap.erase(it);
  m_curveOrder.remove(curveSourceID);
}

void LegendDataSource::ClearCurves() {
  m_curveUseMap.clear();
  m_curveOrder.clear();
}

// Ids that the legend does not hold are skipped, as are repeats, since a moved id is no longer
// found. Curves not named follow at the end in their old order: 1, 2, 3 ordered by 3, 9, 1 becomes
// 3, 1, 2.
void LegendDataSource::OrderCurves(const std::vector<long>& curveSourceIDs) {
  std::list<long> ordered;
  for (long id : curveSourceIDs) {
    auto it = std::find(m_curveOrder.begin(), m_curveOrder.end(), id);
    if (it != m_curveOrder.end()) ordered.splice(ordered.end(), m_curveOrder, it);
  }
  ordered.splice(ordered.end(), m_curveOrder);
  m_curveOrder = std::move(ordered);
}

AString LegendDataSource::GetItemName() const { return L"LegendDataSource"; }

void LegendDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitLegend(*this); }

io::ReadError LegendDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}
