/*
 * Reads real values and remembers facts about them: whether they ascend, whether they are all
 * finite, and the extremes of each block. Each fact is stored with the revision of the values it
 * was found for, so a changed revision makes it stale without any explicit reset. Readers that
 * already pass over the data can record facts through the Note methods.
 */
#include "kxpost/column/DoubleColumn.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool DoubleColumn::Accept(Visitor& visitor) const { return visitor.VisitDoubleColumn(*this); }

bool DoubleColumn::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  if (!CheckLoaded()) return false;
  out = GetValues();
  return true;
}

// With no usable value, min and max are left as the caller had them.
bool DoubleColumn::GetRange(double& min, double& max) const {
  if (!CheckLoaded()) return false;
  bool any = false;
  for (double v : GetValues()) {
    if (!std::isfinite(v) || v == kInvalidValue) continue;
    if (!any || v < min) min = v;
    if (!any || v > max) max = v;
    any = true;
  }
  return any;
}

namespace {

// Whether v[i] <= v[i + 1] for every i (a NaN anywhere fails it): two pairs at a time, with a
// look at the flag every few hundred values so that a falling column is told early.
bool NeverFalls(const double* v, std::size_t n) {
  // Shared by both loops: the scalar one resumes where the blocks stop. With n = 514, one block
  // checks pairs 0 to 511 and the scalar loop checks pair 512.
  std::size_t i = 0;
#if defined(__SSE2__)
  constexpr std::size_t kBlock = 512;
  while (i + kBlock + 1 < n) {
    __m128d falls = _mm_setzero_pd();
    // The second load reaches v[end], which the loop condition keeps inside the array. The
    // not-less-or-equal compare is also true for NaN.
    for (const std::size_t end = i + kBlock; i < end; i += 2)
      falls = _mm_or_pd(falls, _mm_cmpnle_pd(_mm_loadu_pd(v + i), _mm_loadu_pd(v + i + 1)));
    if (_mm_movemask_pd(falls) != 0) return false;
  }
#endif
  for (; i + 1 < n; ++i)
    if (!(v[i] <= v[i + 1])) return false;
  return true;
}

}  // namespace

bool DoubleColumn::IsAscending() const {
  if (!CheckLoaded()) return false;
  if (m_ascendingRevision != GetRevision()) {
    const std::vector<double>& v = GetValues();
    // A single value forms no pair, so a lone NaN is caught only by the test of the front.
    m_ascending = NeverFalls(v.data(), v.size()) && (v.empty() || !std::isnan(v.front()));
    m_ascendingRevision = GetRevision();
  }
  return m_ascending;
}

void DoubleColumn::NoteAscending(bool ascending) const {
  m_ascending = ascending;
  m_ascendingRevision = GetRevision();
}

bool DoubleColumn::IsKnownFinite() const {
  // The load check comes last, so a missing or stale note answers false without reporting an
  // access.
  return m_finiteRevision != ~0ULL && m_finiteRevision == GetRevision() && CheckLoaded();
}

void DoubleColumn::NoteFinite(bool finite) const {
  m_finiteRevision = finite ? GetRevision() : ~0ULL;
}

const double* DoubleColumn::KnownBlockRanges() const {
  return m_blockRangesRevision != ~0ULL && m_blockRangesRevision == GetRevision() && CheckLoaded()
             ? m_blockRanges.data()
             : nullptr;
}

double* DoubleColumn::BlockRangesToFill() const {
  // Drops the old note first, so half-filled pairs are never handed out.
  m_blockRangesRevision = ~0ULL;
  // Rounds up for a short last block: 130 values give 193 / 64 = 3 blocks, so 6 doubles.
  const std::size_t blocks = (GetValues().size() + kRangeBlock - 1) / kRangeBlock;
  // The same room serves the next values of the same length without being cleared again.
  if (m_blockRanges.size() != 2 * blocks) {
    m_blockRanges.clear();
    m_blockRanges.resize(2 * blocks);
  }
  return m_blockRanges.data();
}

void DoubleColumn::NoteBlockRanges(bool kept) const {
  m_blockRangesRevision = kept ? GetRevision() : ~0ULL;
}
