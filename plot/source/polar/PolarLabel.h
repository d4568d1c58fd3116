#pragma once
// One label of the polar axes and grids: its text, its box in window pixels (y growing upwards,
// top at or above bottom) and how the text sits in the box (the font's alignment values:
// horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 centre, 2 bottom).
#include "kxcore/string/AString.h"

struct PolarLabel {
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  AString text;
  Box rect;
  int horizAlign = 0;
  int vertAlign = 0;
};
