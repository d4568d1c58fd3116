/*
 * Counts how many scopes hold each column. A scope takes shared ownership of each column's state,
 * raises its depth once, and lowers it again on destruction. The moves from 0 to 1 and back to 0
 * count as a load and an unload, both per column and in the global totals.
 */
#include "kxpost/column/FileColumnManager.h"

#include <algorithm>

#include "kxpost/column/Column.h"
#include "kxpost/column/ColumnLoadState.h"

namespace {
unsigned long g_numLoads = 0;
unsigned long g_numUnloads = 0;
}  // namespace

using Ctxt = FileColumnManager::LoadAndOptionallyUnloadCtxt;

Ctxt::LoadAndOptionallyUnloadCtxt(const Column& col, IProgressMonitor*) { Hold(&col); }

Ctxt::LoadAndOptionallyUnloadCtxt(const Column& a, const Column& b, IProgressMonitor*) {
  Hold(&a);
  Hold(&b);
}

Ctxt::LoadAndOptionallyUnloadCtxt(const Column& a, const Column& b, const Column& c,
                                  IProgressMonitor*) {
  Hold(&a);
  Hold(&b);
  Hold(&c);
}

Ctxt::LoadAndOptionallyUnloadCtxt(std::initializer_list<const Column*> cols, IProgressMonitor*) {
  for (const Column* c : cols) Hold(c);
}

Ctxt::LoadAndOptionallyUnloadCtxt(const std::set<const Column*>& cols, IProgressMonitor*) {
  for (const Column* c : cols) Hold(c);
}

Ctxt::LoadAndOptionallyUnloadCtxt(const std::vector<const Column*>& cols, IProgressMonitor*) {
  for (const Column* c : cols) Hold(c);
}

void Ctxt::Hold(const Column* col) {
  if (!col) return;
  const auto& state = col->m_loadState;
  // One scope adds at most one to a column's depth, matching the single decrement in the
  // destructor.
  if (std::find(m_held.begin(), m_held.end(), state) != m_held.end()) return;
  // Two overlapping scopes take the depth 0, 1, 2, 1, 0, giving one load and one unload.
  if (state->depth++ == 0) {
    ++state->loads;
    ++g_numLoads;
  }
  m_held.push_back(state);
}

Ctxt::~LoadAndOptionallyUnloadCtxt() {
  for (const auto& state : m_held) {
    if (--state->depth == 0 && state->alive) {
      ++state->unloads;
      ++g_numUnloads;
    }
  }
}

unsigned long FileColumnManager::GetNumLoads() { return g_numLoads; }
unsigned long FileColumnManager::GetNumUnloads() { return g_numUnloads; }

// Clears the totals only; the counts kept per column go on.
void FileColumnManager::ResetCounters() {
  g_numLoads = 0;
  g_numUnloads = 0;
}
