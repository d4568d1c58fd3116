#pragma once
// Hit counts of an eye grid, filled while a waveform is folded unit interval by unit interval.
// The count of cell (xInd, yInd) is at xInd * numYBins + yInd.
#include <cstdint>
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API EyeDiagramBinAccumulator {
 public:
  // The largest count a cell reaches; further hits leave it there.
  static constexpr std::uint32_t kMaxCount = 0xFFFFFFFFu;

  void Initialize(int numXBins, int numYBins);
  void AddHit(int xInd, int yInd);
  // One hit in each row from yLow to yHigh of column xInd, the range already checked: the fold
  // loop's path (fewer folds than kMaxCount, so it never reaches the limit).
  void AddHitsInColumn(int xInd, int yLow, int yHigh) {
    std::uint32_t* cell = m_hitCountVec.data() + static_cast<std::size_t>(xInd) * m_numYBins;
    for (int y = yLow; y <= yHigh; ++y) cell[y] += cell[y] < kMaxCount;
  }

  // Spans counted at their ends while a long waveform is folded: after BeginSpans, AddHits
  // keeps a column's span as +1 at its lowest row and -1 past its highest, two writes whatever
  // its height, at most once per column between two EndFold calls; ResolveSpans adds each
  // column's running sum to the counts, as AddHitsInColumn would have, and ends the spans. The
  // span ends are kept row by row in 16 bits, so that a fold's neighbouring columns, whose rows
  // are near each other, write near each other and the grid stays in a small cache; they are
  // added to the counts before a 16-bit end could overflow.
  void BeginSpans() {
    m_spans.assign(static_cast<std::size_t>(m_numYBins + 1) * m_numXBins, 0);
    m_foldsInSpans = 0;
  }
  void AddHits(int xInd, int yLow, int yHigh) {
    if (m_spans.empty()) return AddHitsInColumn(xInd, yLow, yHigh);
    const std::size_t rowStride = static_cast<std::size_t>(m_numXBins);
    ++m_spans[yLow * rowStride + xInd];
    --m_spans[(yHigh + 1) * rowStride + xInd];
  }
  // The span ends written by AddHits, row by row (numXBins to a row; row yHigh + 1 ends a
  // span), for a fold that writes them itself; null where no spans are kept.
  std::int16_t* SpanEnds() { return m_spans.empty() ? nullptr : m_spans.data(); }
  void EndFold() {
    if (++m_foldsInSpans == kMaxFoldsInSpans) AddSpansToCounts();
  }
  void ResolveSpans();

  int GetNumXBins() const { return m_numXBins; }
  int GetNumYBins() const { return m_numYBins; }
  const std::vector<std::uint32_t>& GetHitCountVec() const { return m_hitCountVec; }
  std::vector<std::uint32_t>& GetHitCountVecForEdit() { return m_hitCountVec; }

 private:
  std::vector<std::uint32_t> m_hitCountVec;
  static constexpr int kMaxFoldsInSpans = 32767;
  void AddSpansToCounts();

  std::vector<std::int16_t> m_spans;
  int m_foldsInSpans = 0;
  int m_numXBins = 0;
  int m_numYBins = 0;
};
