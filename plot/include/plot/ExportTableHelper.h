#pragma once
// The plot's table export from its menus: asks for the file in the host's export dialog and
// hands file and table kind (0 markers, 1 delta markers, 2 the curve legend) to the plot's
// scripted table export, which reports its own failures. Also the colour split that the
// property pages use to fill colour editors.
#include <cstdint>

#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;

class PLOT_API ExportTableHelper {
 public:
  // An unknown kind is reported and nothing happens; a cancelled dialog ends it quietly.
  static void ExportTable(int kind, IPlotDoc& doc);
};

// The first, second and third byte of the colour (red, green, blue), zero-extended.
PLOT_API void GetRGBShorts(std::uint16_t& red, std::uint16_t& green, std::uint16_t& blue,
                           COLORREF color);
