/*
 * Finds grid columns by id, index or group in one map keyed by id. Lookups by id use the key,
 * while those by index or group go through the entries. When asked for, group -1 stands for all
 * columns, not just those without a group.
 */
#include "kxfacekit/grid/ColumnIDManager.h"

#include <algorithm>

void ColumnIDManager::AddColumn(long id, long index, long group) {
  m_columns[id] = Column{.index = index, .group = group};
}

bool ColumnIDManager::AddToGroup(long id, long group) {
  const auto found = m_columns.find(id);
  if (found == m_columns.end()) return false;
  found->second.group = group;
  return true;
}

long ColumnIDManager::GetColumnIndex(long id) const {
  const auto found = m_columns.find(id);
  return found == m_columns.end() ? -1 : found->second.index;
}

long ColumnIDManager::GetColumnID(long index) const {
  // If two ids share an index, the smaller id is returned, since the map runs in id order.
  for (const auto& [id, column] : m_columns)
    if (column.index == index) return id;
  return -1;
}

bool ColumnIDManager::HasGroup(long group) const {
  // True even when no column is recorded.
  if (group == -1) return true;
  return std::any_of(m_columns.begin(), m_columns.end(),
                     [group](const auto& entry) { return entry.second.group == group; });
}

std::vector<long> ColumnIDManager::GetGroupIndices(long group) const {
  std::vector<long> indices;
  for (const auto& [id, column] : m_columns)
    if (group == -1 || column.group == group) indices.push_back(column.index);
  // The map gives id order, not index order: ids 1 and 2 at indices 5 and 3 must come out as 3, 5.
  std::sort(indices.begin(), indices.end());
  return indices;
}
