#pragma once
// The measurement's view of one eye curve's input; it owns nothing, and the vectors must
// outlive it. Transient data: sample times and values, with one order flag per sample. PMF
// data: the grid's x positions (unit intervals) and y positions with |x| * |y| probabilities.
#include <cstddef>
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API EyeTraceData {
 public:
  EyeTraceData(const std::vector<double>& xValues, const std::vector<double>& yValues,
               const std::vector<char>& orders);
  EyeTraceData(const std::vector<double>& xValues, const std::vector<double>& yValues,
               const std::vector<double>& pmf);

  bool IsPMFData() const { return m_pPMF != nullptr; }
  // Transient data: the samples that have both a time and a value (the shorter length of the
  // two, should they differ). PMF data: the x positions.
  std::size_t GetNumSamples() const;
  // PMF data whose probabilities are |x| * |y|.
  bool IsPMFSizeValid() const;

  const std::vector<double>& m_xValues;
  const std::vector<double>& m_yValues;
  const std::vector<double>* m_pPMF = nullptr;
  const std::vector<char>* m_pOrders = nullptr;
};
