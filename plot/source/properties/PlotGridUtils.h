#pragma once
// What the pages of the options sheet share about their grids: the descriptions of colours and
// fonts, integer cells, and column widths fitted to their content.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CVelmarGrid;
class SettingRange;

namespace PlotGridUtils {

// "R=%d,  G=%d,  B=%d" of the colour's bytes, red the lowest.
PLOT_API AString GetColorText(COLORREF color);
// "Bold Italic", "Italic", "Bold" (weight above 599) or "Regular".
PLOT_API AString GetFontStyleText(const LOGFONTA& font);
// "Font Name=%s,  Style=%s,  Height=%d" with the height in points.
PLOT_API AString GetFontText(const LOGFONTA& font);
// The value as decimal text.
PLOT_API void SetIntCellText(CVelmarGrid& grid, long row, long column, int value);
// The cell's decimal integer when the setting's range takes it; otherwise the range's message
// names the text typed, and the answer is false.
PLOT_API bool ReadIntCell(const CVelmarGrid& grid, long row, long column, const SettingRange& range,
                          int& value);
// Every column as wide as its content.
PLOT_API void FitColumnWidths(CVelmarGrid& grid);

}  // namespace PlotGridUtils
