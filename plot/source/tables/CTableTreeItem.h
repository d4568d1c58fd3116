#pragma once
// One item of a tree cell: a digital record or signal under its curve data-source id, the text
// its tree line shows, the height of its line in pixels (0 until the legend sets it) and its
// children in the hierarchy's order. A cell copies the whole tree when it is made.
#include <vector>

#include "kxcore/string/AString.h"

struct CTableTreeItem {
  AString m_name;
  long m_id = 0;
  int m_height = 0;
  std::vector<CTableTreeItem> m_children;
};
