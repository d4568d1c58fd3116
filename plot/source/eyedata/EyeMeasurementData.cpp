/*
 * Brings one curve's measured eye to a known state: Reset clears it at one of two depths, and
 * InitializeDefault fills the grid from a one-cell accumulator holding a single hit.
 */
#include "eyedata/EyeMeasurementData.h"

#include "eyedata/EyeDiagramBinAccumulator.h"

void EyeMeasurementData::Reset(int level) {
  if (level != 0 && level != 1) return;
  m_binData.Clear();
  m_lbIndices.clear();
  m_segmentYValues.clear();
  m_maskViolations.clear();
  if (level != 0) return;
  m_measurements = EyeMeasurements();
  m_xMin = m_xMax = m_yMin = m_yMax = 0;
  m_innerEye.Reset();
}

void EyeMeasurementData::InitializeDefault() {
  EyeDiagramBinAccumulator one;
  one.Initialize(1, 1);
  one.AddHit(0, 0);
  m_binData.Initialize(one);
  SetXRange(0, 1);
  SetYRange(0, 1);
  m_innerEye.Reset();
}
