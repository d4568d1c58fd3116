#pragma once
// A dialog template of the module's resources in one expression: its caption, its size in
// dialog units, its controls and, where it names one, its font.
#include <string>
#include <utility>
#include <vector>

#include "win32/WinResource.h"

inline ResDialog PlotResDialog(std::string caption, int width, int height,
                               std::vector<ResControl> controls, std::string fontName = {},
                               int fontSize = 0) {
  ResDialog dialog;
  dialog.caption = std::move(caption);
  dialog.width = width;
  dialog.height = height;
  dialog.controls = std::move(controls);
  dialog.fontName = std::move(fontName);
  dialog.fontSize = fontSize;
  return dialog;
}
