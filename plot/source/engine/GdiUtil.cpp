/*
 * Stateless GDI helpers; the animation puts the device context back as it found it and does
 * nothing without one.
 */
#include "engine/GdiUtil.h"

#include "mfc/gdi/CDC.h"
#include "mfc/gdi/CPen.h"
#include "win32/WinGdi.h"
#include "win32/WinSystem.h"

// Negative coordinates also move toward zero: with a factor of 1.5, -3 becomes -4, not -5.
void ScaleRect(RECT& rect, double factor) {
  rect.left = static_cast<LONG>(rect.left * factor);
  rect.top = static_cast<LONG>(rect.top * factor);
  rect.right = static_cast<LONG>(rect.right * factor);
  rect.bottom = static_cast<LONG>(rect.bottom * factor);
}

COLORREF XorColors(COLORREF a, COLORREF b) { return (a ^ b) & 0x00FFFFFF; }

void GetRGBBytes(BYTE& red, BYTE& green, BYTE& blue, const BYTE* colorRecord) {
  red = colorRecord[0];
  green = colorRecord[1];
  blue = colorRecord[2];
}

void AnimateZoomRect(CDC* dc, const RECT& from, const RECT& to) {
  if (!dc) return;
  GdiFlush();
  Sleep(50);
  const int saved = dc->SaveDC();
  CPen pen(PS_SOLID, 2, 0);
  dc->SelectObject(&pen);
  // R2_NOT inverts the pixels under the pen, so the second Polyline of each frame restores them.
  dc->SetROP2(R2_NOT);
  const auto step = [](LONG a, LONG b, double t) {
    return static_cast<LONG>(a + static_cast<LONG>(t * (b - a)));
  };
  // t runs from 0 to 0.9: an edge going from 0 to 100 is last drawn at 90.
  for (int i = 0; i < 10; ++i) {
    const double t = i / 10.0;
    const LONG left = step(from.left, to.left, t);
    const LONG top = step(from.top, to.top, t);
    const LONG right = step(from.right, to.right, t);
    const LONG bottom = step(from.bottom, to.bottom, t);
    const POINT frame[5] = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc->Polyline(frame, 5);
    GdiFlush();
    Sleep(25);
    dc->Polyline(frame, 5);
    GdiFlush();
  }
  // Restoring deselects the pen, which GDI requires before it is deleted.
  dc->RestoreDC(saved);
  pen.DeleteObject();
}
