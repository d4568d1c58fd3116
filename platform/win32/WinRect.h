#pragma once
// Rectangle helpers and MulDiv with the Windows results.
#include "win32/WinTypes.h"

// (a * b) / c rounded half away from zero; -1 on overflow of 32 bits or c == 0.
int MulDiv(int a, int b, int c);

// The right and bottom edges are outside the rectangle.
BOOL PtInRect(const RECT* r, POINT pt);
BOOL IsRectEmpty(const RECT* r);
BOOL SetRect(RECT* r, long left, long top, long right, long bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL InflateRect(RECT* r, long dx, long dy);
BOOL OffsetRect(RECT* r, long dx, long dy);
// Empty rectangles take no part; an empty result is set to all zeros and answers FALSE.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
