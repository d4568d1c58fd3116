/*
 * Counts hits per grid cell, either directly or through span ends that are summed into the counts
 * later. Until ResolveSpans has run, the counts lack the spans still pending. Counts stop at
 * kMaxCount instead of wrapping.
 */
#include "eyedata/EyeDiagramBinAccumulator.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "kxcore/diag/Assert.h"

void EyeDiagramBinAccumulator::Initialize(int numXBins, int numYBins) {
  KX_ASSERT(numXBins * numYBins > 0);
  m_numXBins = numXBins > 0 ? numXBins : 0;
  m_numYBins = numYBins > 0 ? numYBins : 0;
  m_hitCountVec.assign(static_cast<std::size_t>(m_numXBins) * m_numYBins, 0u);
}

void EyeDiagramBinAccumulator::AddHit(int xInd, int yInd) {
  if (!KX_ASSERT(xInd >= 0 && xInd < m_numXBins)) return;
  if (!KX_ASSERT(yInd >= 0 && yInd < m_numYBins)) return;
  std::uint32_t& count = m_hitCountVec[static_cast<std::size_t>(xInd) * m_numYBins + yInd];
  // clang-format off
  if (count < kMaxCount)
    KX_ASSERT(m_hitCountVec[xInd*m_numYBins+yInd] + 1 < (std::numeric_limits<unsigned int>::max)());
  // clang-format on
  // A count at the limit stays there: one more would wrap it to 0.
  if (count < kMaxCount) ++count;
}

void EyeDiagramBinAccumulator::AddSpansToCounts() {
  // One running sum per column: a span over rows 2 to 4 has +1 at row 2 and -1 at row 5, so it
  // adds 1 to rows 2, 3 and 4. Ends are zeroed as they are read, ready for further folds.
  std::vector<std::int32_t> running(static_cast<std::size_t>(m_numXBins), 0);
  for (int y = 0; y < m_numYBins; ++y) {
    std::int16_t* span = m_spans.data() + static_cast<std::size_t>(y) * m_numXBins;
    for (int x = 0; x < m_numXBins; ++x) {
      running[x] += span[x];
      span[x] = 0;
      std::uint32_t& cell = m_hitCountVec[static_cast<std::size_t>(x) * m_numYBins + y];
      const std::uint64_t sum = cell + static_cast<std::uint64_t>(running[x]);
      cell = sum < kMaxCount ? static_cast<std::uint32_t>(sum) : kMaxCount;
    }
  }
  // The extra row past the grid holds the ends of spans that reach the top row; the loop above
  // does not visit it.
  std::fill(m_spans.begin() + static_cast<std::ptrdiff_t>(m_numYBins) * m_numXBins, m_spans.end(),
            std::int16_t{0});
  m_foldsInSpans = 0;
}

void EyeDiagramBinAccumulator::ResolveSpans() {
  if (m_spans.empty()) return;
  AddSpansToCounts();
  m_spans.clear();
  m_spans.shrink_to_fit();
}
