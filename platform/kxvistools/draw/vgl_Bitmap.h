#pragma once
// A fill pattern (stipple) for polygons: a square of on/off bits repeated over the device.
#include <cstdint>

class vgl_Bitmap {
 public:
  static constexpr int kSize = 8;
  // The predefined patterns Load knows.
  static constexpr int kPatternHatch = 32;  // diagonal hatch, one line in four

  // Loads a predefined pattern; false (and all bits off) for an unknown one.
  bool Load(int pattern);
  void SetBits(const std::uint8_t rows[kSize]);
  // Bit of the cell (x, y), each taken modulo the size.
  bool IsOn(int x, int y) const;

 private:
  std::uint8_t m_rows[kSize] = {};
};

vgl_Bitmap* vgl_BitmapBegin();
void vgl_BitmapEnd(vgl_Bitmap* bitmap);
bool vgl_BitmapLoad(vgl_Bitmap* bitmap, int pattern);
