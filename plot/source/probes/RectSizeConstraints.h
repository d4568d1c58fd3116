#pragma once
// The limits of a manipulated rectangle's size: a maximum and a minimum width and height, each
// set or not and each in logical plot units (0 .. 10000 across the view) or in pixels. Cleared:
// maxima 10000, minima 100, all logical, none set. Values must be positive.
#include "plot/PlotApi.h"

class ICoordinateMapper;
class IDraw3DDevice;

class PLOT_API RectSizeConstraints {
 public:
  RectSizeConstraints() { ClearAll(); }

  void SetMaxX(int value, bool logical);
  void SetMaxY(int value, bool logical);
  void SetMinX(int value, bool logical);
  void SetMinY(int value, bool logical);
  void ClearMaxX();
  void ClearMaxY();
  void ClearMinX();
  void ClearMinY();
  void ClearAll();

  bool IsMinWidthConstraintLogical() const { return m_minXLogical; }
  bool IsMaxWidthConstraintLogical() const { return m_maxXLogical; }
  bool IsMinHeightConstraintLogical() const { return m_minYLogical; }
  bool IsMaxHeightConstraintLogical() const { return m_maxYLogical; }
  bool HasMaxX() const { return m_hasMaxX; }
  bool HasMaxY() const { return m_hasMaxY; }
  bool HasMinX() const { return m_hasMinX; }
  bool HasMinY() const { return m_hasMinY; }
  bool GetMaxX(int& value) const;
  bool GetMaxY(int& value) const;
  bool GetMinX(int& value) const;
  bool GetMinY(int& value) const;
  bool HasAnyConstraint() const;

  // Every logical value becomes pixels (x conversion for widths, y for heights).
  void ToPixels(const ICoordinateMapper& mapper, const IDraw3DDevice* device);

 private:
  int m_maxX;
  int m_maxY;
  bool m_hasMaxX;
  bool m_hasMaxY;
  bool m_maxXLogical;
  bool m_maxYLogical;
  int m_minX;
  int m_minY;
  bool m_hasMinX;
  bool m_hasMinY;
  bool m_minXLogical;
  bool m_minYLogical;
};
