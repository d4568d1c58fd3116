#pragma once
#include "mfc/core/CSize.h"
#include "mfc/gdi/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  CBitmap() = default;
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  static CBitmap* FromHandle(HBITMAP bmp);  // a temporary wrapper kept until the bitmap dies

  // Through the application's resource search. FALSE when no module holds it or one is
  // already loaded.
  BOOL LoadBitmap(UINT id);
  BOOL LoadBitmap(const char* id);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits);
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  int GetBitmap(BITMAP* out) const;  // answers sizeof(BITMAP), 0 without a bitmap
  CSize GetBitmapDimension() const;  // width and height in pixels
  BitmapData* GetData() const { return GetBitmapData(static_cast<HBITMAP>(m_hObject)); }
  DWORD GetBitmapBits(DWORD count, void* bits) const;  // 32-bit pixels, as stored
  DWORD SetBitmapBits(DWORD count, const void* bits);
};
