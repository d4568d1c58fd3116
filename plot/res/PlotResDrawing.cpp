// The drawings' category names, the plot's cursors, the bitmap of the coloured plot cursors, the
// marker caret box and the table cell bitmap.
#include "res/PlotResources.h"

namespace {

constexpr COLORREF kTransparentMark = 0x0000FF;  // pure red
constexpr COLORREF kColoredMark = 0x00FF00;      // pure green
constexpr COLORREF kOutline = 0x000000;

// A pointer with its tip at the top-left pixel: a black outline around the area that takes the
// requested colour, everything else transparent.
ResBitmap ColoredCursorBitmap() {
  ResBitmap b;
  b.width = 32;
  b.height = 32;
  b.bitsPixel = 4;
  b.pixels.assign(32 * 32, kTransparentMark);
  constexpr int kHeight = 16;
  for (int y = 0; y < kHeight; ++y) {
    const int right = (y * 2) / 3;
    for (int x = 0; x <= right; ++x) {
      const bool edge = x == 0 || x == right || y == kHeight - 1;
      b.pixels[static_cast<std::size_t>(y * 32 + x)] = edge ? kOutline : kColoredMark;
    }
  }
  return b;
}

// The bitmap a table's bitmap cell is sized by: a 16 by 12 grid icon.
ResBitmap TableCellBitmap() {
  ResBitmap b;
  b.width = 16;
  b.height = 12;
  b.bitsPixel = 4;
  b.pixels.assign(16 * 12, 0xFFFFFF);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (y % 4 == 0 || x % 5 == 0 || y == 11 || x == 15) {
        b.pixels[static_cast<std::size_t>(y * 16 + x)] = 0x808080;
      }
    }
  }
  return b;
}

// The caret of the marker modes and the marker drag: a 12 by 12 box, one pixel of black frame
// around white.
ResBitmap MarkerCaretBitmap() {
  constexpr int kSide = 12;
  ResBitmap b;
  b.width = kSide;
  b.height = kSide;
  b.bitsPixel = 4;
  b.pixels.assign(kSide * kSide, 0xFFFFFF);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1)
        b.pixels[static_cast<std::size_t>(y * kSide + x)] = kOutline;
    }
  }
  return b;
}

}  // namespace

void AddDrawingResources(ResourceModule& res) {
  res.AddString(45415, "Traces");
  res.AddString(45416, "Notes");
  res.AddString(45417, "Markers");
  res.AddString(45418, "Graph Drawings");
  res.AddString(45419, "Legends");
  res.AddString(45536, "Cloud");
  res.AddString(45537, "Line");
  res.AddString(45538, "Line And Cloud");
  res.AddBitmap(45123, ColoredCursorBitmap());
  // The marker cursors: the arrow with an M (45412), with a triangle above the M (45413), and
  // bolder with a shadow (45414); 32 x 32 with the hot spot at the arrow's tip.
  for (UINT id : {45412u, 45413u, 45414u}) res.AddCursor(id, ResCursor{});
  res.AddBitmap(45525, MarkerCaretBitmap());
  res.AddBitmap(45540, TableCellBitmap());
}
