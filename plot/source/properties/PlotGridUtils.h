#pragma once
// What the pages of the options sheet share about their grids: the descriptions of colours and
// fonts, integer cells, and column widths fitted to their content.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CVelmarGrid;

namespace PlotGridUtils {

// "R=%d,  G=%d,  B=%d" of the colour's bytes, red the lowest.
PLOT_API AString GetColorText(COLORREF color);
// "Bold Italic", "Italic", "Bold" (weight above 599) or "Regular".
PLOT_API AString GetFontStyleText(const LOGFONTA& font);
// "Font Name=%s,  Style=%s,  Height=%d" with the height in points.
PLOT_API AString GetFontText(const LOGFONTA& font);
// The value as decimal text.
PLOT_API void SetIntCellText(CVelmarGrid& grid, long row, long column, int value);
// The cell's decimal integer; text that is not one fails the check "bIsNumber" and gives the
// fallback.
PLOT_API int GetIntCellValue(const CVelmarGrid& grid, long row, long column, int fallback);
// Every column as wide as its content.
PLOT_API void FitColumnWidths(CVelmarGrid& grid);

}  // namespace PlotGridUtils
