#pragma once
// The map between a grid's column ids and its column indices, with the groups the columns are
// kept in so that a group can be shown, hidden or enabled at once.
#include <map>
#include <vector>

class ColumnIDManager {
 public:
  // Records the id for the index, in the group (-1 for none); a repeated id replaces its entry.
  void AddColumn(long id, long index, long group);
  // Puts a recorded column into a group; false for an unknown id.
  bool AddToGroup(long id, long group);
  bool HasColumnID(long id) const { return m_columns.count(id) != 0; }
  // -1 when none.
  long GetColumnIndex(long id) const;
  long GetColumnID(long index) const;
  bool HasGroup(long group) const;
  // The indices of the group's columns in index order; group -1 gives every column.
  std::vector<long> GetGroupIndices(long group) const;

 private:
  struct Column {
    long index = -1;
    long group = -1;
  };
  std::map<long, Column> m_columns;
};
