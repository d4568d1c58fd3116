#pragma once
// The colours of one table scroll bar, made afresh for every draw.
#include "win32/WinTypes.h"

struct TableScrollBarColors {
  // 0 vertical bar, 1 horizontal bar.
  int m_orientation = 0;
  COLORREF m_trackColor = 0xFFFFFF;
  // The arrow buttons and the thumb.
  COLORREF m_buttonColor = 0xF1D2BE;
};
