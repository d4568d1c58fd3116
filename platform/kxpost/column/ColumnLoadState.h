#pragma once
// Loading state of one column, shared with the scopes that hold it so that a scope outliving
// its column stays safe.

namespace kxpost_detail {

struct ColumnLoadState {
  int depth = 0;  // scopes holding the column
  unsigned loads = 0;
  unsigned unloads = 0;
  bool alive = true;  // false once the column is destroyed
};

}  // namespace kxpost_detail
