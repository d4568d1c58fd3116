/*
 * Keeps the floating box area as an optional copy, so the caller's rectangle need not outlive the
 * call that set it.
 */
#include "engine/BasicLayoutManager.h"

BasicLayoutManager::BasicLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context)
    : BaseLayoutManager(doc, context) {}

BasicLayoutManager::~BasicLayoutManager() = default;

bool BasicLayoutManager::GetFloatingBoxArea(RECT& area) const {
  // The caller's rectangle stays untouched when no area is stored.
  if (!m_floatingBoxArea) return false;
  area = *m_floatingBoxArea;
  return true;
}

void BasicLayoutManager::SetFloatingBoxArea(const RECT* area) {
  if (area == nullptr)
    m_floatingBoxArea.reset();
  else
    m_floatingBoxArea = *area;
}
