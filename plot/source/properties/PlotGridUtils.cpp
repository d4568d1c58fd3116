/*
 * Formats colours, fonts and integers as text for grid cells, and reads integers back. Writing and
 * reading convert between AString and the grid's own string type, while SettingRange decides
 * whether a typed number is accepted.
 */
#include "properties/PlotGridUtils.h"

#include "kxface/grid/CVelmarGrid.h"
#include "plot/FontAttribute.h"
#include "plot/SettingRange.h"

namespace {

// The comparison is strict: weight 599 is still regular and 600 is bold.
constexpr LONG kBoldWeight = 599;

}  // namespace

namespace PlotGridUtils {

// For example, 0x00FF8000 reads "R=0,  G=128,  B=255", since blue is the highest of the three
// bytes.
AString GetColorText(COLORREF color) {
  return AString::Format(L"R=%d,  G=%d,  B=%d", static_cast<int>(GetRValue(color)),
                         static_cast<int>(GetGValue(color)), static_cast<int>(GetBValue(color)));
}

AString GetFontStyleText(const LOGFONTA& font) {
  const bool bold = font.lfWeight > kBoldWeight;
  if (font.lfItalic) return bold ? L"Bold Italic" : L"Italic";
  return bold ? L"Bold" : L"Regular";
}

AString GetFontText(const LOGFONTA& font) {
  return AString::Format(L"Font Name=%s,  Style=%s,  Height=%d",
                         i18n::AStr(font.lfFaceName).c_str(), GetFontStyleText(font).c_str(),
                         FontAttribute::PixelsToPts(static_cast<int>(font.lfHeight)));
}

void SetIntCellText(CVelmarGrid& grid, long row, long column, int value) {
  grid.SetCellText(row, column, CString(i18n::CStr(AString::Format(L"%d", value)).c_str()));
}

bool ReadIntCell(const CVelmarGrid& grid, long row, long column, const SettingRange& range,
                 int& value) {
  return range.TakeText(i18n::AStr(grid.GetCellText(row, column).GetString()), value);
}

void FitColumnWidths(CVelmarGrid& grid) {
  // A grid without columns is left as it is.
  for (long column = 0; column < grid.GetNumberOfColumns(); ++column)
    grid.SetColumnWidth(column, grid.GetIdealColumnWidth(column, 0));
}

}  // namespace PlotGridUtils
