#pragma once
// What reducing one run gives: the kept points, where each segment starts among them, and per
// segment a map from a point's index in the segment to its sample in the trace's columns.
#include <map>
#include <vector>

class DataReductionResult {
 public:
  using IndexMap = std::map<unsigned, unsigned>;

  void Clear() {
    m_x.clear();
    m_y.clear();
    startIdxOfSegs.clear();
    reducedToOrigIdxMaps.clear();
  }

  std::vector<double> m_x;
  std::vector<double> m_y;
  std::vector<unsigned> startIdxOfSegs;
  std::vector<IndexMap> reducedToOrigIdxMaps;
};
