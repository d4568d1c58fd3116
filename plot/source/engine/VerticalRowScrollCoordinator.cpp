/*
 * Moves the top row index and keeps one rectangle per view ID. Each move stores the new index
 * first and checks it afterwards, so an index out of range stays in place after the report. Rows
 * that were never given a rectangle are simply not found.
 */
#include "engine/VerticalRowScrollCoordinator.h"

#include <climits>

#include "kxcore/diag/Assert.h"
#include "plot/ICurveMediator.h"
#include "plot/IViewIdentifier.h"

namespace {

// The index moves by n without the undefined overflow of int; the checks report the result.
int MovedBy(int index, long long n) {
  // The sum is formed in long long and then limited to int: INT_MAX moved by 1 stays INT_MAX
  // instead of wrapping to a negative row.
  const long long moved = index + n;
  return moved > INT_MAX ? INT_MAX : (moved < INT_MIN ? INT_MIN : static_cast<int>(moved));
}

}  // namespace

VerticalRowScrollCoordinator::VerticalRowScrollCoordinator(const ICurveMediator& mediator)
    : m_mediator(mediator) {}

VerticalRowScrollCoordinator::~VerticalRowScrollCoordinator() = default;

void VerticalRowScrollCoordinator::SetTopRow(int topRow) {
  if (topRow == m_topRowIdx) return;
  m_topRowIdx = topRow;
  KX_ASSERT(topRow >= 0);
  // Without managed curves no upper bound applies, so row 0 can be set on an empty plot.
  KX_ASSERT(m_mediator.GetNumManagedCurves() == 0 ||
            (m_topRowIdx < m_mediator.GetNumManagedCurves()));
}

void VerticalRowScrollCoordinator::ScrollDown(int n) {
  m_topRowIdx = MovedBy(m_topRowIdx, n);
  KX_ASSERT(m_topRowIdx >= 0);
  KX_ASSERT(m_topRowIdx < m_mediator.GetNumManagedCurves());
}

void VerticalRowScrollCoordinator::ScrollUp(int n) {
  // Widened before the sign change, because -INT_MIN does not fit in an int.
  m_topRowIdx = MovedBy(m_topRowIdx, -static_cast<long long>(n));
  KX_ASSERT(m_topRowIdx >= 0);
}

bool VerticalRowScrollCoordinator::GetRowRect(RECT& out, const IViewIdentifier& row) const {
  auto it = m_rowRects.find(row.GetViewID());
  if (it == m_rowRects.end()) return false;
  out = it->second;
  return true;
}

void VerticalRowScrollCoordinator::SetRowRect(const IViewIdentifier& row, const RECT& rect) {
  m_rowRects[row.GetViewID()] = rect;
}
