/*
 * Wraps the Win32 rectangle functions and adds forms that work on the four edges directly.
 */
#include "mfc/core/CRect.h"

#include <utility>

#include "win32/WinRect.h"

// Right and bottom are computed: a corner at (10, 20) with size (30, 40) gives right 40 and bottom
// 60.
CRect::CRect(POINT topLeft, SIZE size) {
  left = topLeft.x;
  top = topLeft.y;
  right = left + size.cx;
  bottom = top + size.cy;
}

CRect::CRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft, bottomRight); }

// The leading :: is needed, since the member would otherwise hide the Win32 function. Points on
// the right or bottom edge count as outside.
bool CRect::PtInRect(POINT p) const { return ::PtInRect(this, p) != 0; }
bool CRect::EqualRect(const RECT* r) const { return ::EqualRect(this, r) != 0; }

void CRect::SetRect(POINT topLeft, POINT bottomRight) {
  left = topLeft.x;
  top = topLeft.y;
  right = bottomRight.x;
  bottom = bottomRight.y;
}

void CRect::InflateRect(long dx, long dy) { ::InflateRect(this, dx, dy); }

void CRect::InflateRect(const RECT* r) { InflateRect(r->left, r->top, r->right, r->bottom); }

// Each edge moves outward by its own amount; negative amounts move it inward, which DeflateRect
// relies on.
void CRect::InflateRect(long l, long t, long r, long b) {
  left -= l;
  top -= t;
  right += r;
  bottom += b;
}

void CRect::DeflateRect(const RECT* r) { InflateRect(-r->left, -r->top, -r->right, -r->bottom); }

void CRect::OffsetRect(long dx, long dy) { ::OffsetRect(this, dx, dy); }

void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool CRect::IntersectRect(const RECT* a, const RECT* b) {
  // The result goes through a local, so a or b may be this rectangle. It is stored even when the
  // answer is false.
  RECT out;
  const bool ok = ::IntersectRect(&out, a, b) != 0;
  *static_cast<RECT*>(this) = out;
  return ok;
}

bool CRect::UnionRect(const RECT* a, const RECT* b) {
  RECT out;
  const bool ok = ::UnionRect(&out, a, b) != 0;
  *static_cast<RECT*>(this) = out;
  return ok;
}
