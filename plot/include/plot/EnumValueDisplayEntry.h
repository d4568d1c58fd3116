#pragma once
// How one enum value of a digital signal is drawn.
#include <cstdint>

#include "win32/WinTypes.h"

struct EnumValueDisplayEntry {
  COLORREF m_color = 255;               // pure red
  int m_lineStyle = 0;                  // ELineStyle, "Solid"
  double m_relativeLineHeight = 0.5;    // fraction of the signal's row
  std::int32_t m_busContribution = -1;  // -1: none

  friend bool operator==(const EnumValueDisplayEntry&, const EnumValueDisplayEntry&) = default;
};
