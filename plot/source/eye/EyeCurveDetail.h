#pragma once
// One eye curve of the eye sub-view's group: its drawing, its measurement (replaced at every
// rebuild) and whether that measurement is up to date.
#include <memory>

#include "eyedata/EyeMeasurementData.h"

class IEyeCurveDrawing;

class EyeCurveDetail {
 public:
  explicit EyeCurveDetail(IEyeCurveDrawing* drawing) : m_pDrawing(drawing) {}

  std::unique_ptr<EyeMeasurementData> m_pEyeData;
  IEyeCurveDrawing* m_pDrawing;
  bool m_valid = false;
};
