/*
 * A POINT with arithmetic, whose operators take points and sizes alike.
 */
#pragma once
#include "win32/WinTypes.h"

// Declaring CSize is enough for a return type and avoids including its header here.
class CSize;

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(long ix, long iy) {
    x = ix;
    y = iy;
  }
  CPoint(POINT p) : POINT(p) {}
  CPoint(SIZE s) {
    x = s.cx;
    y = s.cy;
  }
  // Explicit, so that a plain integer does not silently become a point. A low word of 0xFFFB gives
  // x = -5.
  explicit CPoint(LPARAM lp);  // signed low word x, high word y

  void Offset(long dx, long dy) {
    x += dx;
    y += dy;
  }
  void Offset(POINT p) { Offset(p.x, p.y); }
  void SetPoint(long ix, long iy) {
    x = ix;
    y = iy;
  }

  bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  bool operator!=(const POINT& p) const { return !(*this == p); }
  CPoint& operator+=(const POINT& p) {
    x += p.x;
    y += p.y;
    return *this;
  }
  CPoint& operator-=(const POINT& p) {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  CPoint& operator+=(const SIZE& s) {
    x += s.cx;
    y += s.cy;
    return *this;
  }
  CPoint& operator-=(const SIZE& s) {
    x -= s.cx;
    y -= s.cy;
    return *this;
  }
  CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
  CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator-() const { return CPoint(-x, -y); }
  // The difference of two points is a distance, hence a size: (10, 7) minus (4, 2) gives (6, 5).
  CSize operator-(const POINT& p) const;
};
