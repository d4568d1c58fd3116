#pragma once
// The density grid of an eye: one or two unit intervals of columns over the value range in
// rows. Cell (xInd, yInd) is at xInd * numYBins + yInd, a column's rows contiguous. After
// Initialize or Normalize the largest value is 1.0 and empty cells are 0.
#include <memory>
#include <vector>

#include "plot/PlotApi.h"

class EyeDiagramBinAccumulator;

class PLOT_API EyeDiagramBinData {
 public:
  EyeDiagramBinData() = default;
  EyeDiagramBinData(const EyeDiagramBinData& other) { *this = other; }
  EyeDiagramBinData& operator=(const EyeDiagramBinData& other);

  void Allocate(int numXBins, int numYBins);
  void Clear();

  double GetValue(int xInd, int yInd) const {
    if (xInd < 0 || xInd >= m_numXBins || yInd < 0 || yInd >= m_numYBins) return 0;
    return m_bins[static_cast<std::size_t>(xInd) * m_numYBins + yInd];
  }
  int GetNumXBins() const { return m_numXBins; }
  int GetNumYBins() const { return m_numYBins; }
  bool IsBinDataForTwiceUI() const { return m_isBinDataForTwiceUI; }
  // The values, null when empty.
  const double* GetBins() const { return m_bins.get(); }

  // Densities from hit counts (transient eyes).
  void Initialize(const EyeDiagramBinAccumulator& accumulator);
  // Densities from a probability grid (PMF eyes): pmf[j * |x| + i] is the probability of
  // (xValues[i], yValues[j]), x in unit intervals; rows map onto [yLow, yHigh]. A window that
  // gives no rows (one output column, yHigh = yLow, not finite) leaves the grid all zero.
  void Interpolate(const std::vector<double>& pmf, const std::vector<double>& xValues,
                   const std::vector<double>& yValues, int numXBins, int numYBins, double yLow,
                   double yHigh);
  // The PMF columns of one unit interval, column after column.
  static std::unique_ptr<double[]> CreatePMFGridLimitToUI(const std::vector<double>& pmf,
                                                          const std::vector<double>& xValues,
                                                          const std::vector<double>& yValues,
                                                          int& numColumns);

  bool Accumulate(const EyeDiagramBinData& other);
  void Normalize();
  // New column c is old column (c + delay) modulo the column count.
  bool ApplyDelay(int delay);
  bool ConvertToBinDataForTwiceUI();
  bool ConvertToBinDataForUI();

  // Sums over a band of rows (one value per column) or of columns (one value per row).
  bool GetRowBandProfile(std::vector<double>& out, int row, double fraction) const;
  bool GetColumnBandProfile(std::vector<double>& out, int column, double fraction) const;
  bool GetColumnBandProfile(std::vector<double>& out, int column, int width) const;

 private:
  int m_numXBins = 0;
  int m_numYBins = 0;
  std::unique_ptr<double[]> m_bins;
  bool m_isBinDataForTwiceUI = false;
};
