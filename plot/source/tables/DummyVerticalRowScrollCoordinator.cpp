/*
 * Keeps a table's top row as a plain index that the setter and both scroll steps check against
 * zero, with no upper limit applied here.
 */
#include "tables/DummyVerticalRowScrollCoordinator.h"

#include "kxcore/diag/Assert.h"

void DummyVerticalRowScrollCoordinator::SetTopRow(int topRow) {
  KX_ASSERT(topRow >= 0);
  m_topRowIdx = topRow;
}

void DummyVerticalRowScrollCoordinator::ScrollDown(int n) {
  m_topRowIdx += n;
  KX_ASSERT(m_topRowIdx >= 0);
}

void DummyVerticalRowScrollCoordinator::ScrollUp(int n) {
  m_topRowIdx -= n;
  KX_ASSERT(m_topRowIdx >= 0);
}

bool DummyVerticalRowScrollCoordinator::GetRowRect(RECT&, const IViewIdentifier&) const {
  KX_FAIL("A table's own row scroll state keeps no row rectangles");
  return false;
}
