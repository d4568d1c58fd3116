/*
 * Carries heights from the layout that computes them to the legend that reads them. The getters
 * with an out parameter answer false and leave it untouched when nothing was set, so callers can
 * preload a fallback. Reset has to come before a new round of curve heights, because existing ones
 * are not replaced.
 */
#include "attributes/DockableLegendSyncLayoutAttribute.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/SubBlockExchange.h"

// Reset gives the plain members their first values; they have no initialisers of their own.
DockableLegendSyncLayoutAttribute::DockableLegendSyncLayoutAttribute() { Reset(); }

DockableLegendSyncLayoutAttribute::~DockableLegendSyncLayoutAttribute() = default;

bool DockableLegendSyncLayoutAttribute::GetSyncedHeight(int& height) const {
  if (m_syncedHeightSet) height = m_syncedHeaderHeight;
  return m_syncedHeightSet;
}

void DockableLegendSyncLayoutAttribute::SetSyncedHeight(int height) {
  KX_ASSERT(height >= 0);
  m_syncedHeaderHeight = height;
  // The separate flag lets a height of 0 count as set.
  m_syncedHeightSet = true;
}

void DockableLegendSyncLayoutAttribute::SetBottomReserve(int ht) {
  KX_ASSERT(ht >= 0);
  m_bottomReserve = ht;
}

void DockableLegendSyncLayoutAttribute::SetCurveCellHeight(int curveID, int curveCellHeight) {
  KX_ASSERT(curveCellHeight >= 0);
  // emplace keeps an existing entry: 20 and then 30 for the same curve leaves 20.
  m_curveCellHeights.emplace(curveID, curveCellHeight);
}

bool DockableLegendSyncLayoutAttribute::GetCurveCellHeight(int curveID, int& height) const {
  auto it = m_curveCellHeights.find(curveID);
  if (it == m_curveCellHeights.end()) return false;
  height = it->second;
  return true;
}

void DockableLegendSyncLayoutAttribute::Reset() {
  m_syncedHeightSet = false;
  m_syncedHeaderHeight = 0;
  m_bottomReserve = 0;
  m_curveCellHeights.clear();
}

io::ReadError DockableLegendSyncLayoutAttribute::DoDataExchange(io::CBlock& parent, bool reading) {
  return io::DoDataExchangeSubBlock(parent, reading, GetItemName(), [&](io::CBlock& block) {
    return DoDataExchangeFields(block, reading);
  });
}

// Nothing is exchanged, so the sub-block is written without items.
io::ReadError DockableLegendSyncLayoutAttribute::DoDataExchangeFields(io::CBlock&, bool) {
  return io::kReadOK;
}
