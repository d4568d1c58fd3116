/*
 * Fills and reads an 8 by 8 on/off pattern, one byte a row with bit x for column x.
 */
#include "kxvistools/draw/vgl_Bitmap.h"

bool vgl_Bitmap::Load(int pattern) {
  for (auto& r : m_rows) r = 0;
  if (pattern != kPatternHatch) return false;
  for (int y = 0; y < kSize; ++y) {
    // Rising diagonals, one pixel in four along each row.
    std::uint8_t row = 0;
    for (int x = 0; x < kSize; ++x) {
      // Row 0 sets bits 0 and 4 (0x11), row 1 sets bits 3 and 7 (0x88).
      if ((x + y) % 4 == 0) row = static_cast<std::uint8_t>(row | (1u << x));
    }
    m_rows[y] = row;
  }
  return true;
}

void vgl_Bitmap::SetBits(const std::uint8_t rows[kSize]) {
  for (int y = 0; y < kSize; ++y) m_rows[y] = rows[y];
}

bool vgl_Bitmap::IsOn(int x, int y) const {
  // The remainder of a negative number is negative in C++: -1 gives -1, then 7 after adding 8, so
  // the pattern also repeats left of and below zero.
  x = ((x % kSize) + kSize) % kSize;
  y = ((y % kSize) + kSize) % kSize;
  return (m_rows[y] >> x) & 1u;
}

vgl_Bitmap* vgl_BitmapBegin() { return new vgl_Bitmap(); }
void vgl_BitmapEnd(vgl_Bitmap* bitmap) { delete bitmap; }
bool vgl_BitmapLoad(vgl_Bitmap* bitmap, int pattern) {
  return bitmap != nullptr && bitmap->Load(pattern);
}
