#pragma once
// The measured eye of one curve: its density grid, results, inner-eye contour, fold vectors,
// mask violations and ranges.
#include <vector>

#include "eyedata/EyeDiagramBinData.h"
#include "eyedata/EyeDiagramInnerEyeBinData.h"
#include "eyedata/EyeMaskViolation.h"
#include "eyedata/EyeMeasurements.h"
#include "plot/PlotApi.h"

class PLOT_API EyeMeasurementData {
 public:
  // Level 0: everything back to new; level 1: the grid and the vectors only (results, ranges
  // and inner eye stay); other levels change nothing.
  void Reset(int level);
  // One cell of 1.0 over [0, 1] x [0, 1], for a curve without usable samples; the results,
  // vectors and violations stay.
  void InitializeDefault();
  void SetMeasurements(const EyeMeasurements& measurements) { m_measurements = measurements; }
  void SetXRange(double xMin, double xMax) { m_xMin = xMin, m_xMax = xMax; }
  void SetYRange(double yMin, double yMax) { m_yMin = yMin, m_yMax = yMax; }

  const EyeDiagramBinData& GetBinData() const { return m_binData; }
  EyeDiagramBinData& GetBinDataForEdit() { return m_binData; }
  const EyeMeasurements& GetMeasurements() const { return m_measurements; }
  const EyeDiagramInnerEyeBinData& GetInnerEye() const { return m_innerEye; }
  EyeDiagramInnerEyeBinData& GetInnerEyeForEdit() { return m_innerEye; }
  const std::vector<unsigned>& GetLbIndices() const { return m_lbIndices; }
  std::vector<unsigned>& GetLbIndicesForEdit() { return m_lbIndices; }
  const std::vector<double>& GetSegmentYValues() const { return m_segmentYValues; }
  std::vector<double>& GetSegmentYValuesForEdit() { return m_segmentYValues; }
  const std::vector<EyeMaskViolation>& GetMaskViolations() const { return m_maskViolations; }
  std::vector<EyeMaskViolation>& GetMaskViolationsForEdit() { return m_maskViolations; }
  double GetXMin() const { return m_xMin; }
  double GetXMax() const { return m_xMax; }
  double GetYMin() const { return m_yMin; }
  double GetYMax() const { return m_yMax; }

 private:
  EyeDiagramBinData m_binData;
  EyeMeasurements m_measurements;
  EyeDiagramInnerEyeBinData m_innerEye;
  std::vector<unsigned> m_lbIndices;
  std::vector<double> m_segmentYValues;
  std::vector<EyeMaskViolation> m_maskViolations;
  double m_xMin = 0;
  double m_xMax = 0;
  double m_yMin = 0;
  double m_yMax = 0;
};
