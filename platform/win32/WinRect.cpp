/*
 * Does rectangle arithmetic on caller-owned RECTs, plus a rounded a * b / c, with no state of its
 * own. Right and bottom edges lie outside a rectangle, and one with no width or height, or turned
 * inside out, counts as empty; IntersectRect and UnionRect rely on IsRectEmpty for that. Null
 * pointers answer FALSE, except that IsRectEmpty takes null as empty.
 */
#include "win32/WinRect.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int a, int b, int c) {
  // -1 reports failure, yet it is also the true result for inputs such as -1, 1, 1.
  if (c == 0) return -1;
  // Two 32-bit factors cannot overflow 64 bits, so only the quotient needs a range check.
  const std::int64_t num = static_cast<std::int64_t>(a) * b;
  // Round half away from zero on the exact quotient.
  const std::int64_t den = c;
  std::int64_t q = num / den;
  const std::int64_t r = num % den;
  // Division truncates towards zero, so this steps away from it: -21 / 2 gives q = -10 and r = -1,
  // and 2 * 1 >= 2 makes it -11.
  if (r != 0 && 2 * std::llabs(r) >= std::llabs(den)) q += ((num < 0) != (den < 0)) ? -1 : 1;
  if (q > INT32_MAX || q < INT32_MIN) return -1;
  return static_cast<int>(q);
}

BOOL PtInRect(const RECT* r, POINT pt) {
  if (!r) return FALSE;
  return pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL SetRect(RECT* r, long left, long top, long right, long bottom) {
  if (!r) return FALSE;
  r->left = left;
  r->top = top;
  r->right = right;
  r->bottom = bottom;
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL InflateRect(RECT* r, long dx, long dy) {
  if (!r) return FALSE;
  // Negative amounts shrink; too large a one leaves left beyond right, which IsRectEmpty reports
  // as empty.
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

BOOL OffsetRect(RECT* r, long dx, long dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Built aside so that dst may be the same rectangle as a or b.
  RECT out;
  out.left = a->left > b->left ? a->left : b->left;
  out.top = a->top > b->top ? a->top : b->top;
  out.right = a->right < b->right ? a->right : b->right;
  out.bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
  if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&out)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  *dst = out;
  return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  const bool ea = IsRectEmpty(a);
  const bool eb = IsRectEmpty(b);
  if (ea && eb) {
    SetRectEmpty(dst);
    return FALSE;
  }
  // An empty rectangle is left out, so its coordinates do not stretch the union.
  if (ea) {
    *dst = *b;
    return TRUE;
  }
  if (eb) {
    *dst = *a;
    return TRUE;
  }
  RECT out;
  out.left = a->left < b->left ? a->left : b->left;
  out.top = a->top < b->top ? a->top : b->top;
  out.right = a->right > b->right ? a->right : b->right;
  out.bottom = a->bottom > b->bottom ? a->bottom : b->bottom;
  *dst = out;
  return TRUE;
}
