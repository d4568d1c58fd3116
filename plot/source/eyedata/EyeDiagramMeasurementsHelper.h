#pragma once
// Measures one eye: folds a transient waveform (or interpolates a probability grid) into a
// density grid, centers the eye in a window of two unit intervals and measures crossing,
// levels and their noise, amplitude, height, width, jitter, rise and fall, slew rates,
// signal-to-noise, opening factor and the empty opening; checks every fold against the mask
// and traces the inner eye of a PMF eye. Made for one Compute and discarded.
//
// Compute refuses at once, leaving the record untouched, what cannot be folded: a unit
// interval that is not a positive finite number, bin counts not above 0, a value span of the
// finite samples that is 0 or not finite, more than kMaxFolds folds, or PMF probabilities that
// are not |x| * |y|.
#include <cmath>
#include <utility>
#include <vector>

#include "eyedata/EyeMeasurementParams.h"
#include "eyedata/EyeTraceData.h"
#include "plot/PlotApi.h"

class EyeDiagramBinAccumulator;
class EyeDiagramBinData;
class EyeMeasurementData;
struct EyeMaskViolation;

class PLOT_API EyeDiagramMeasurementsHelper {
 public:
  // The most folds one measurement takes (so that no hit count can reach its limit).
  static constexpr double kMaxFolds = 10'000'000;

  EyeDiagramMeasurementsHelper(const std::vector<double>& xValues,
                               const std::vector<double>& yValues, const std::vector<char>& orders,
                               const EyeMeasurementParams& params);
  EyeDiagramMeasurementsHelper(const std::vector<double>& xValues,
                               const std::vector<double>& yValues, const std::vector<double>& pmf,
                               const EyeMeasurementParams& params);

  // The whole measurement; true only if every stage succeeded. A failure leaves the results
  // as they were.
  bool Compute(EyeMeasurementData& data);

  double YValueToBin(double value) const;
  int XValueToBin(double time, const EyeDiagramBinData& grid) const;

  // The mask (transient eyes): per column of the two-unit-interval window, the central mask's
  // extent; then, per fold, the first violation.
  bool BuildCentralMaskYLimits(EyeMeasurementData& data);
  bool CheckMaskViolations(std::vector<EyeMaskViolation>& out, const std::vector<double>& minYData,
                           int foldIndex, EyeMeasurementData& data, double delay,
                           const std::vector<double>& maxYData);
  const std::vector<std::pair<double, double>>& GetCentralMaskYLimits() const {
    return m_centeralMaskYLimits;
  }
  // The inner eye (PMF eyes) over the open span [a, b] of the centered two-unit-interval grid.
  bool ComputeInnerEye(int firstOpenColumn, EyeMeasurementData& data, int lastOpenColumn,
                       double crossingRow);
  static bool FindColumnBoundaries(unsigned startRow, unsigned numRows, unsigned& upper,
                                   unsigned& lower, const double* column);

  // Primitives on profiles; ranges are half-open [start, end).
  static bool FindIsland(const std::vector<double>& values, int from, int minRun, int& first,
                         int& end);
  static void FindQuietWindow(const std::vector<double>& values, int& first, int& end);
  static bool ComputeCentroid(const std::vector<double>& values, int start, int end,
                              double& centroid);
  static bool ComputeWeightedMeanAndSigma(const std::vector<double>& values, int start, int end,
                                          double& mean, double& sigma);
  static void FindNearestHits(const std::vector<double>& values, int start, int& lo, int& hi);
  static void TrimZeros(const std::vector<double>& values, int& pos, int& end);

  // The stages of Compute, in its order; public so that their costs can be measured apart.
  struct Results {
    double l0, l1, s0, s1, crossingRow, t1, t2, j1, j2, p1, p2, rise, fall, delay, emptyRows,
        emptyColumns;
  };
  bool SetRanges(EyeMeasurementData& data);
  bool PopulateBinsAndComputeMaskViolations(EyeMeasurementData& data, bool populateBins,
                                            bool computeViolations, double delay);
  bool PopulateBinsFromPMFData(EyeMeasurementData& data);
  bool AddHitsBetween(EyeDiagramBinAccumulator& accumulator, const std::vector<double>& minYData,
                      const std::vector<double>& maxYData) const;
  // The two folds of PopulateBinsAndComputeMaskViolations: counting hits alone, without
  // per-fold value arrays (false, with the accumulator partly filled, where times fall back);
  // and through each fold's column extremes, which the mask check reads.
  bool FoldHitRows(EyeDiagramBinAccumulator& accumulator, double start, long numFolds) const;
  // Folds the trace from `start` into numFolds unit intervals and gives `visit` each fold's
  // number and its Y extremes per X bin.
  template <class Visit>
  void ForEachFold(double start, long numFolds, Visit&& visit) const;
  void FoldAndCheck(EyeMeasurementData& data, EyeDiagramBinAccumulator& accumulator,
                    bool populateBins, bool computeViolations, double start, long numFolds,
                    double delay);
  // The bins' profile along X in the band where the crossings are looked for: the middle row
  // (a tenth of the height) with an automatic crossing amplitude, else the amplitude's row (a
  // hundredth).
  void GetCrossingBandProfile(const EyeDiagramBinData& binData, std::vector<double>& profile) const;
  bool ComputeAutoDelay(const EyeDiagramBinData& binData, double& shift) const;
  bool SetEyeSegmentYValuesAndLbIndices(EyeMeasurementData& data, double delay);
  bool FindCrossings(const EyeDiagramBinData& binData, double& c1, double& c2) const;
  bool FindCrossingLevel(double& crossingLow, double& crossingHigh, double c1, double c2,
                         const EyeDiagramBinData& binData) const;
  bool ComputeEyeLevels(double c1, double c2, double& l0, double& l1, double& s0, double& s1,
                        const EyeDiagramBinData& binData, double crossingRow) const;
  bool ComputeJitter(double& t1, double& t2, double& j1, double& j2, double& p1, double& p2,
                     const EyeDiagramBinData& binData, double crossingRow) const;
  bool FindEyeCenter(double delay, double autoShift, double t1, double t2,
                     const EyeDiagramBinData& binData, double& center) const;
  bool ComputeEyeOpeningHeight(double& emptyRows, const EyeDiagramBinData& binData,
                               double crossingRow, double center) const;
  bool ComputeEyeOpeningWidth(double& emptyColumns, int& first, int& last,
                              const EyeDiagramBinData& binData, double crossingRow,
                              double center) const;
  bool PopulateRiseFallBins(EyeDiagramBinAccumulator& rising, EyeDiagramBinAccumulator& falling,
                            double delay, double y20, double y80) const;
  bool ComputeRiseFallTimes(double& rise, double& fall, double delay, double y20, double y80) const;
  bool FillMeasurements(EyeMeasurementData& data, const Results& r) const;

 private:
  bool IsMeasurable() const;
  int LevelRow(double level) const;
  // LevelRow of a finite level found by multiplying with perRow (1 / m_yBinHeight), divided
  // only where the product lies within rounding distance of a row edge: the same row.
  int LevelRowByProduct(double level, double perRow) const {
    // The product differs from the quotient by a few units in its last place; a row found far
    // more than that from either of its edges is the quotient's row.
    constexpr double kRowSlack = 1e-12;
    const double u = (level - m_yMin) * perRow;
    if (u > 0 && u < m_params.m_numYBins) {
      const int row = static_cast<int>(u);
      if (std::abs(u - row - 0.5) < 0.5 - u * kRowSlack) return row;
    }
    return LevelRow(level);
  }
  double NumFolds(double start) const;

  EyeTraceData m_data;
  EyeMeasurementParams m_params;
  double m_yMin = 0;
  double m_yBinHeight = 0;
  double m_xOrigin = 0;
  double m_xBinWidth = 0;
  std::vector<std::pair<double, double>> m_centeralMaskYLimits;
};
