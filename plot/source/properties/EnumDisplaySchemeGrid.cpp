/*
 * Moves an enum display scheme into a grid and back. Filling and reading both go through the enum
 * values in ascending order, and the row number alone ties a row to its value; the value text in
 * the first column is never read back. The two directions therefore agree only while the record's
 * texts and the enum type hold the same values.
 */
#include "properties/EnumDisplaySchemeGrid.h"

#include <algorithm>
#include <map>
#include <vector>

#include "kxcore/string/NumberText.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/PlotNameTables.h"
#include "plot/SavedEnumDisplayScheme.h"
#include "properties/PlotGridUtils.h"

namespace EnumDisplaySchemeGrid {

namespace {

CString SchemeCellText(const AString& text) { return CString(text.ToUtf8().c_str()); }

// "Solid" for a name not in the table.
int LineStyleFromName(const AString& name) {
  // The position in the name table is itself the style number.
  for (int style = 0; style < PlotNameTables::kNumLineStyleNames; ++style)
    if (PlotNameTables::LineStyleNames()[style].EqualsNoCase(name)) return style;
  return PlotNameTables::kDefaultFallback;
}

double HeightFromText(const AString& text) {
  double height = 0.0;
  return NumberText::FromText(text.c_str(), height) ? height : 0.0;
}

}  // namespace

AString JoinLineStyleNames() {
  AString joined;
  for (int style = 0; style < PlotNameTables::kNumLineStyleNames; ++style) {
    if (style > 0) joined += L",";
    joined += PlotNameTables::LineStyleNames()[style];
  }
  return joined;
}

void FillSchemeGrid(CVelmarGrid& grid, const SavedEnumDisplayScheme& record) {
  grid.SetShowRowNumber(false);
  grid.SetShowLeftMargin(true);
  grid.SetFloatValidation(kHeightColumn, 0.0, 1.0, 15, true, true, true);
  grid.SetColumnReadOnly(kValueColumn, true);
  grid.SetColumnReadOnly(kBusContributionColumn, true);

  const EnumDisplayScheme& scheme = record.GetScheme();
  const std::vector<int> values = record.GetEnumValues();
  // The larger count wins, so a scheme may have more entries than there are texts: with 3 values
  // and 5 entries the grid gets 5 rows, and the loop below writes only the first 3.
  grid.SetNumRows(
      std::max(static_cast<long>(values.size()), static_cast<long>(scheme.GetNumEnumValues())));
  grid.AddMenuStrings(kLineStyleColumn, SchemeCellText(JoinLineStyleNames()), 0, 0);

  long row = 0;
  for (const int value : values) {
    grid.SetCellText(
        row, kValueColumn,
        SchemeCellText(record.GetStringRepresentation(value) + AString::Format(L" (%d)", value)));
    grid.SetCellValue(row, kColorColumn, static_cast<long>(scheme.GetColor(value)));
    const int style = scheme.GetLineStyle(value);
    // A style outside the table is shown under the first name, and reading the grid back then
    // stores it as 0.
    const int shownStyle = style >= 0 && style < PlotNameTables::kNumLineStyleNames ? style : 0;
    grid.SetCellText(row, kLineStyleColumn,
                     SchemeCellText(PlotNameTables::LineStyleNames()[shownStyle]));
    grid.SetCellText(
        row, kHeightColumn,
        SchemeCellText(AString::Format(L"%.15g", scheme.GetRelativeLineHeight(value))));
    const int contribution = scheme.GetBusContribution(value);
    grid.SetCellText(row, kBusContributionColumn,
                     SchemeCellText(contribution == -1 ? AString(L"n.a.")
                                                       : AString::Format(L"%d", contribution)));
    ++row;
  }
  PlotGridUtils::FitColumnWidths(grid);
}

void ReadSchemeRows(const CVelmarGrid& grid, const postp::EnumTypeInfo& type,
                    EnumDisplayScheme& scheme) {
  // A std::map iterates in key order, which is what matches values to rows: for the values 5, 1
  // and 3, row 0 belongs to 1, row 1 to 3 and row 2 to 5.
  std::map<int, AString> texts = type.GetStringRepresentations();
  long row = 0;
  for (const auto& [value, text] : texts) {
    // When the grid has fewer rows than the type has values, the remaining values keep the
    // settings they had in the scheme.
    if (row >= grid.GetNumRows()) break;
    scheme.SetColor(value, static_cast<COLORREF>(grid.GetCellValue(row, kColorColumn)));
    scheme.SetLineStyle(
        value,
        LineStyleFromName(AString::FromUtf8(grid.GetCellText(row, kLineStyleColumn).GetString())));
    scheme.SetRelativeLineHeight(
        value, HeightFromText(AString::FromUtf8(grid.GetCellText(row, kHeightColumn).GetString())));
    ++row;
  }
}

}  // namespace EnumDisplaySchemeGrid
