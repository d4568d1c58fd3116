/*
 * Adds tests, moves and set operations to a plain RECT without adding data, so a CRect can be
 * passed wherever a RECT pointer is wanted. Many members reduce to a few primitives: the moving
 * operators go through OffsetRect, the set operators through IntersectRect and UnionRect. Width
 * and height are plain differences and turn negative when the sides are crossed, until
 * NormalizeRect swaps them.
 */
#pragma once
// A RECT with the member operations; the rules of the free functions (win32/WinRect.h) hold:
// PtInRect leaves the right and bottom edges out.
#include "mfc/core/CPoint.h"
#include "mfc/core/CSize.h"
#include "win32/WinTypes.h"

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(long l, long t, long r, long b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  CRect(const RECT& r) : RECT(r) {}
  // Dereferences r at once, so it must not be null.
  CRect(const RECT* r) : RECT(*r) {}
  CRect(POINT topLeft, SIZE size);
  CRect(POINT topLeft, POINT bottomRight);

  long Width() const { return right - left; }
  long Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: sides 0 and 5 give 2, sides -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  operator RECT*() { return this; }
  operator const RECT*() const { return this; }

  // Crossed sides count as empty too: left 10 and right 4 make a width of -6.
  bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
  // Stricter than IsRectEmpty: 5, 5, 5, 5 is empty but not null.
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool PtInRect(POINT p) const;
  bool EqualRect(const RECT* r) const;

  void SetRect(long l, long t, long r, long b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  void SetRect(POINT topLeft, POINT bottomRight);
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  void CopyRect(const RECT* r) { *static_cast<RECT*>(this) = *r; }
  void InflateRect(long dx, long dy);
  void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
  void InflateRect(const RECT* r);  // grows each side by r's member
  void InflateRect(long l, long t, long r, long b);
  void DeflateRect(long dx, long dy) { InflateRect(-dx, -dy); }
  void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
  void DeflateRect(const RECT* r);
  void DeflateRect(long l, long t, long r, long b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(long dx, long dy);
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  void MoveToX(long x) {
    // right must be set first, because Width() still needs the old left. Moving 10..30 to 50 sets
    // right to 70 and then left to 50.
    right = x + Width();
    left = x;
  }
  void MoveToY(long y) {
    // The same order as in MoveToX: Height() has to read the old top.
    bottom = y + Height();
    top = y;
  }
  void MoveToXY(long x, long y) {
    MoveToX(x);
    MoveToY(y);
  }
  void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }
  void NormalizeRect();  // swaps sides so that left <= right and top <= bottom
  bool IntersectRect(const RECT* a, const RECT* b);
  bool UnionRect(const RECT* a, const RECT* b);

  bool operator==(const RECT& r) const { return EqualRect(&r); }
  bool operator!=(const RECT& r) const { return !EqualRect(&r); }
  CRect& operator+=(POINT p) {
    OffsetRect(p);
    return *this;
  }
  CRect& operator-=(POINT p) {
    OffsetRect(-p.x, -p.y);
    return *this;
  }
  CRect& operator&=(const RECT& r) {
    // This rectangle is both input and result, so IntersectRect must read its inputs before it
    // overwrites them.
    IntersectRect(this, &r);
    return *this;
  }
  CRect& operator|=(const RECT& r) {
    UnionRect(this, &r);
    return *this;
  }
  CRect operator+(POINT p) const {
    CRect r(*this);
    r.OffsetRect(p);
    return r;
  }
  CRect operator-(POINT p) const {
    CRect r(*this);
    r.OffsetRect(-p.x, -p.y);
    return r;
  }
  CRect operator&(const RECT& o) const {
    CRect r;
    r.IntersectRect(this, &o);
    return r;
  }
  CRect operator|(const RECT& o) const {
    CRect r;
    r.UnionRect(this, &o);
    return r;
  }
};
