/*
 * Shifts the first visible column by n, stopping at 0 only on the way left.
 */
#include "tables/CDummyHorizColumnScrollCoordinator.h"

#include <algorithm>

int CDummyHorizColumnScrollCoordinator::ScrollColumnsRight(int n) {
  m_firstVisibleColumn += n;
  return n;
}

int CDummyHorizColumnScrollCoordinator::ScrollColumnsLeft(int n) {
  m_firstVisibleColumn = std::max(0, m_firstVisibleColumn - n);
  return n;
}
