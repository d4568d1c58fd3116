/*
 * Builds a cursor in a requested colour from a bitmap in the module's resources. Each source pixel
 * is translated into a pair of pixels, one in a mask and one in a colour bitmap, and Windows
 * combines the two into a cursor. Nothing is cached here, so each call makes a new cursor.
 */
#include "probes/CursorUtil.h"

#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CBitmap.h"
#include "mfc/gdi/CDC.h"
#include "win32/WinInput.h"

namespace {

constexpr UINT kColoredCursorBitmap = 45123;
// A COLORREF is laid out as 0x00BBGGRR, so red is the low byte.
constexpr COLORREF kTransparentMark = 0x0000FF;  // pure red
constexpr COLORREF kColoredMark = 0x00FF00;      // pure green

}  // namespace

HCURSOR CursorUtil::CreateColoredCursor(COLORREF color) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CBitmap source;
  const bool bOk = source.LoadBitmap(kColoredCursorBitmap) != FALSE;
  KX_ASSERT(bOk);
  BITMAP info;
  // Without bitmap data the size becomes 0 by 0 and the pixel loop below does not run.
  if (!source.GetBitmap(&info)) info = BITMAP{};

  CDC sourceDC;
  CDC maskDC;
  CDC colorDC;
  sourceDC.CreateCompatibleDC(nullptr);
  maskDC.CreateCompatibleDC(nullptr);
  colorDC.CreateCompatibleDC(nullptr);
  CBitmap mask;
  CBitmap colored;
  mask.CreateCompatibleBitmap(&sourceDC, info.bmWidth, info.bmHeight);
  colored.CreateCompatibleBitmap(&sourceDC, info.bmWidth, info.bmHeight);
  CBitmap* oldSource = sourceDC.SelectObject(&source);
  CBitmap* oldMask = maskDC.SelectObject(&mask);
  CBitmap* oldColor = colorDC.SelectObject(&colored);
  for (int y = 0; y < info.bmHeight; ++y) {
    for (int x = 0; x < info.bmWidth; ++x) {
      const COLORREF pixel = sourceDC.GetPixel(x, y);
      if (pixel == kTransparentMark) {
        // A white mask pixel keeps the screen and a black colour pixel adds nothing to it, so the
        // pixel is see-through; both values are needed.
        maskDC.SetPixel(x, y, 0xFFFFFF);
        colorDC.SetPixel(x, y, 0);
      } else {
        // A black mask pixel makes the colour pixel opaque. With color 0x123456 a green source
        // pixel becomes 0x123456, while a white one stays white.
        maskDC.SetPixel(x, y, 0);
        colorDC.SetPixel(x, y, pixel == kColoredMark ? color : pixel);
      }
    }
  }
  // GDI bitmaps must be out of their device contexts before they are deleted or used elsewhere, so
  // the old ones go back first.
  sourceDC.SelectObject(oldSource);
  maskDC.SelectObject(oldMask);
  colorDC.SelectObject(oldColor);
  sourceDC.DeleteDC();
  maskDC.DeleteDC();
  colorDC.DeleteDC();
  source.DeleteObject();

  const HCURSOR cursor = CreateCursorFromBitmaps(static_cast<HBITMAP>(mask.Detach()),
                                                 static_cast<HBITMAP>(colored.Detach()), 0, 0);
  return cursor;
}

HCURSOR CreateCursorFromBitmaps(HBITMAP mask, HBITMAP color, int hotX, int hotY) {
  ICONINFO info;
  // FALSE asks for a cursor rather than an icon; Windows uses the hot spot only for cursors.
  info.fIcon = FALSE;
  info.xHotspot = static_cast<DWORD>(hotX);
  info.yHotspot = static_cast<DWORD>(hotY);
  info.hbmMask = mask;
  info.hbmColor = color;
  HCURSOR hCursor = CreateIconIndirect(&info);
  KX_ASSERT(hCursor != 0);
  return hCursor;
}
