#pragma once
// The small part of GDI that lives outside drawing: bitmaps as pixel stores, object deletion,
// raster-op and text-format constants. Rendering belongs to the drawing stand-ins.
#include <cstdint>
#include <vector>

#include "win32/WinTypes.h"

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};

// A bitmap's pixels, 0x00BBGGRR each, row 0 at the top.
struct BitmapData {
  int width = 0;
  int height = 0;
  int bitsPixel = 0;
  std::vector<COLORREF> pixels;
};

// Null for a non-positive size. Bits, when given, are read as the packed rows of the format
// (1 bit: set = white; 4/8 bits: grey index; 24/32 bits: BGR(A)).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits);
// Null for a handle that is not a live bitmap.
BitmapData* GetBitmapData(HBITMAP bmp);
int GetLiveBitmapCount();
// For a bitmap: fills BITMAP and answers its size; 0 for anything else.
int GetObject(HGDIOBJ obj, int size, void* out);
BOOL DeleteObject(HGDIOBJ obj);

constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;

BOOL GdiFlush();
