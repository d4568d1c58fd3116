#pragma once
// One view's layout of a note: its wrapped lines and its box in bottom-up device pixels (top
// the larger y), with the margin kept between box and text. Copies take the lines and the box;
// the margin is set for each use from the plot's scale factor.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

struct PLOT_API NoteViewLayoutData {
  // The margin before any scaling, in pixels.
  static constexpr int kBaseMargin = 4;

  NoteViewLayoutData() = default;
  NoteViewLayoutData(const NoteViewLayoutData& other);
  NoteViewLayoutData& operator=(const NoteViewLayoutData& other);

  // Before every use of a kept layout: the margin follows the plot's scale factor.
  void Reset(double scaleFactor);
  // Off the screen: the box grows by the device's factor.
  void Scale(double factor);

  bool m_valid = false;
  int m_margin = kBaseMargin;
  RECT m_box{0, 0, 0, 0};
  std::vector<AString> m_lines;
};
