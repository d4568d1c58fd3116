/*
 * Gives a plain SIZE construction from two lengths or a point, comparison, and arithmetic that
 * treats width and height separately.
 */
#pragma once
#include "win32/WinTypes.h"

class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(long w, long h) {
    cx = w;
    cy = h;
  }
  CSize(SIZE s) : SIZE(s) {}
  /* Reads an offset as an extent: x becomes the width and y the height. */
  CSize(POINT p) {
    cx = p.x;
    cy = p.y;
  }

  void SetSize(long w, long h) {
    cx = w;
    cy = h;
  }
  bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
  bool operator!=(const SIZE& s) const { return !(*this == s); }
  CSize& operator+=(const SIZE& s) {
    cx += s.cx;
    cy += s.cy;
    return *this;
  }
  CSize& operator-=(const SIZE& s) {
    cx -= s.cx;
    cy -= s.cy;
    return *this;
  }
  CSize operator+(const SIZE& s) const { return CSize(cx + s.cx, cy + s.cy); }
  CSize operator-(const SIZE& s) const { return CSize(cx - s.cx, cy - s.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
};
