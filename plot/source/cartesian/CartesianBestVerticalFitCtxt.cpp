/*
 * Keeps the display factors sparse: a drawing without an entry reads as 1, and only factors that
 * differ from 1 are stored.
 */
#include "cartesian/CartesianBestVerticalFitCtxt.h"

#include "kxcore/numeric/Tolerance.h"

ICurveVisualYScalingContext::~ICurveVisualYScalingContext() = default;

CartesianBestVerticalFitCtxt::CartesianBestVerticalFitCtxt(IPlotDoc* doc) : m_pDoc(doc) {}

CartesianBestVerticalFitCtxt::~CartesianBestVerticalFitCtxt() = default;

double CartesianBestVerticalFitCtxt::GetScale(long drawingID) const {
  auto it = m_scales.find(drawingID);
  return it != m_scales.end() ? it->second : 1.0;
}

void CartesianBestVerticalFitCtxt::SetScale(long drawingID, double factor) {
  // Storing 1 would make HasScaling report a scaling that changes nothing.
  if (core::IsEqualWithinTolerance(factor, 1.0, 1.0, 1e-14, 1e-14)) {
    m_scales.erase(drawingID);
    return;
  }
  m_scales[drawingID] = factor;
}
