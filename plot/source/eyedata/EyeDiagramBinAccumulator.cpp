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
