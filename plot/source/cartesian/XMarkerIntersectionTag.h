#pragma once
// One tag where an x-marker crosses a curve: the value text (or the difference to the reference
// x-marker), the box it is drawn in beside the crossing, and the crossing as the curve probe
// found it.
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/CurveProbe.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class PLOT_API XMarkerIntersectionTag {
 public:
  // Sides of a tag relative to its crossing.
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;

  bool m_bSelected = false;
  int m_side = kLeft;
  AString m_text;
  // The crossing in device pixels (y up).
  POINT m_point{0, 0};
  // Device pixels, y up: top is the larger y.
  RECT m_box{0, 0, 0, 0};
  AString m_format;
  // The one the value text is written with.
  AString m_valueFormat;
  Units::FullUnitType m_xUnit = Units::knone;
  Units::FullUnitType m_yUnit = Units::knone;
  // The axis names no unit (it holds unlike ones): the text names the curve's.
  bool m_writeYUnit = false;
  // SI.
  double m_markerX = 0.0;
  // SI, without the curve's visual Y scaling factor.
  double m_yValue = 0.0;
  // The probe's record: partID is the curve's id, x and y the crossing in normalised axis
  // coordinates.
  CurveProbe::Result m_hit;
  // False when the reference x-marker has no tag on the same curve.
  bool m_bShown = true;
  long m_curveDrawingID = 0;

  // The curve's id as the curve probe registered it.
  long GetCurveID() const { return m_hit.m_curveID; }
  // Both extents meet, ends included.
  bool Overlaps(const XMarkerIntersectionTag& other) const;
  // Places the box beside the crossing on the given side, centred vertically on it, keeping
  // its width and height.
  void PlaceOnSide(int side);
};
