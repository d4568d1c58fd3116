/*
 * Stores bitmaps as one COLORREF per pixel, whatever their source format, in a process-wide map
 * that owns them under their own address as handle. CreateBitmap unpacks the caller's rows through
 * ReadPixel once; afterwards GetBitmapData gives direct access to the pixels, and GetObject
 * describes the format from the recorded depth. DeleteObject erases the record, which ends the
 * life of any BitmapData pointer taken from it.
 */
#include "win32/WinGdi.h"

#include <cstring>
#include <map>
#include <memory>

struct HBITMAP__ {
  BitmapData data;
};

namespace {
std::map<HBITMAP, std::unique_ptr<HBITMAP__>>& Bitmaps() {
  static std::map<HBITMAP, std::unique_ptr<HBITMAP__>> b;
  return b;
}

COLORREF ReadPixel(const unsigned char* bits, int bpp, int stride, int x, int y) {
  const unsigned char* row = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
  switch (bpp) {
    case 1:
      // The highest bit is the leftmost pixel: x = 10 reads bit 5 of byte 1.
      return (row[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFF : 0;
    case 4: {
      const int v = (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2]) & 0xF;
      // Spreads 0 to 15 over the full grey range, 15 * 17 being 255.
      const int g = v * 17;
      return RGB(g, g, g);
    }
    case 8:
      return RGB(row[x], row[x], row[x]);
    case 24:
      // Bytes lie in the order blue, green, red, hence the falling offsets.
      return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 32:
      return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    default:
      return 0;
  }
}
}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits) {
  (void)planes;
  if (width <= 0 || height <= 0) return nullptr;
  auto b = std::make_unique<HBITMAP__>();
  b->data.width = width;
  b->data.height = height;
  b->data.bitsPixel = static_cast<int>(bitsPixel);
  b->data.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  if (bits) {
    // Rows are padded to 16 bits, as CreateBitmap expects.
    const int stride = ((width * static_cast<int>(bitsPixel) + 15) / 16) * 2;
    const auto* p = static_cast<const unsigned char*>(bits);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        b->data.pixels[static_cast<std::size_t>(y * width + x)] =
            ReadPixel(p, static_cast<int>(bitsPixel), stride, x, y);
  }
  HBITMAP h = b.get();
  Bitmaps().emplace(h, std::move(b));
  return h;
}

BitmapData* GetBitmapData(HBITMAP bmp) {
  auto it = Bitmaps().find(bmp);
  return it == Bitmaps().end() ? nullptr : &it->second->data;
}

int GetLiveBitmapCount() { return static_cast<int>(Bitmaps().size()); }

int GetObject(HGDIOBJ obj, int size, void* out) {
  BitmapData* d = GetBitmapData(static_cast<HBITMAP>(obj));
  if (!d) return 0;
  if (!out) return static_cast<int>(sizeof(BITMAP));
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP bm;
  bm.bmWidth = d->width;
  bm.bmHeight = d->height;
  bm.bmBitsPixel = static_cast<WORD>(d->bitsPixel);
  // The same 16-bit row padding as in CreateBitmap: 3 pixels of 24 bits take 9 bytes, rounded up
  // to 10.
  bm.bmWidthBytes = ((d->width * d->bitsPixel + 15) / 16) * 2;
  std::memcpy(out, &bm, sizeof bm);
  return static_cast<int>(sizeof bm);
}

// The erase compares the pointer without reading through it, so a handle that is not in the map
// just answers FALSE.
BOOL DeleteObject(HGDIOBJ obj) { return Bitmaps().erase(static_cast<HBITMAP>(obj)) ? TRUE : FALSE; }

BOOL GdiFlush() { return TRUE; }
