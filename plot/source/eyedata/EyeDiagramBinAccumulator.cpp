#include "eyedata/EyeDiagramBinAccumulator.h"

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

void EyeDiagramBinAccumulator::ResolveSpans() {
  if (m_spans.empty()) return;
  for (int x = 0; x < m_numXBins; ++x) {
    const std::int32_t* span = m_spans.data() + static_cast<std::size_t>(x) * (m_numYBins + 1);
    std::uint32_t* cell = m_hitCountVec.data() + static_cast<std::size_t>(x) * m_numYBins;
    std::int64_t running = 0;
    for (int y = 0; y < m_numYBins; ++y) {
      running += span[y];
      const std::uint64_t sum = cell[y] + static_cast<std::uint64_t>(running);
      cell[y] = sum < kMaxCount ? static_cast<std::uint32_t>(sum) : kMaxCount;
    }
  }
  m_spans.clear();
  m_spans.shrink_to_fit();
}
