#pragma once
// What the polar curve group keeps of one curve: its drawing and the ranges of the two
// components the builder extracts (angle in x, magnitude in y; on a radiation pattern the
// imaginary and the real part), 0..1 until the builder has measured the curve.
class ICurveDrawing;

struct PolarCurveDetails {
  ICurveDrawing* m_pCurveDrawing = nullptr;
  double m_xMin = 0.0;
  double m_xMax = 1.0;
  double m_yMin = 0.0;
  double m_yMax = 1.0;
};
