#pragma once
// How one enum value of a digital signal is drawn.
#include <cstdint>

#include "win32/WinTypes.h"

struct EnumValueDisplayEntry {
  // A line's height is a fraction of the row, from none to all of it; a contribution to a bus
  // value is a whole number from kNoBusContribution on.
  static constexpr double kLowestLineHeight = 0.0;
  static constexpr double kHighestLineHeight = 1.0;
  static constexpr std::int32_t kNoBusContribution = -1;

  COLORREF m_color = 255;             // pure red
  int m_lineStyle = 0;                // ELineStyle, "Solid"
  double m_relativeLineHeight = 0.5;  // fraction of the signal's row
  std::int32_t m_busContribution = kNoBusContribution;

  friend bool operator==(const EnumValueDisplayEntry&, const EnumValueDisplayEntry&) = default;
};
