/*
 * Keeps the table's column sources in two orders at once: a map from position to source that
 * GetColumnSources reads out, and a list in linking order from which ResetColumnSequence rebuilds
 * the map. The pointers are stored without ownership.
 */
#include "datatable/CDataTableDataSource.h"

#include <algorithm>

CDataTableDataSource::CDataTableDataSource(long id) : CDataTableStockSource(id, 0) {}

CDataTableDataSource::~CDataTableDataSource() = default;

void CDataTableDataSource::AddColumn(IPlotDataSource* source) {
  if (!source) return;
  m_linkOrder.push_back(source);
  // If 0, 1 and 2 are taken and the source at 1 is removed, the next one still gets 3; the gap
  // stays.
  const int position = m_positions.empty() ? 0 : m_positions.rbegin()->first + 1;
  m_positions[position] = source;
}

void CDataTableDataSource::RemoveColumn(IPlotDataSource* source) {
  m_linkOrder.remove(source);
  std::erase_if(m_positions, [source](const auto& entry) { return entry.second == source; });
}

int CDataTableDataSource::GetColumnSources(std::vector<IPlotDataSource*>& out) const {
  out.clear();
  for (const auto& [position, source] : m_positions) out.push_back(source);
  return static_cast<int>(out.size());
}

void CDataTableDataSource::ResetColumnSequence() {
  m_positions.clear();
  int position = 0;
  for (IPlotDataSource* source : m_linkOrder) m_positions[position++] = source;
}

void CDataTableDataSource::ClearColumns() {
  m_linkOrder.clear();
  m_positions.clear();
}
