#pragma once
// The rows of a table's look, shared by the legend, the marker and delta tables and the data
// table: the body font (labelled as each table names it), the data table's header-row font and
// background, and the background, border and grid.
#include "properties/PropRows.h"

enum class TableLookRow : int {
  kBodyFont = kTableLookRowBlock + 1,
  kHeaderFont,
  kHeaderBackColor,
  kBackColor,
  kBorderColor,
  kBorderWidth,
  kGridColor,
  kGridLineWidth,
};
inline constexpr auto kTableLookRows = MakePropRows<TableLookRow>({
    {TableLookRow::kBodyFont, L"Font"},
    {TableLookRow::kHeaderFont, L"Header Row Font"},
    {TableLookRow::kHeaderBackColor, L"Header Row Back Color"},
    {TableLookRow::kBackColor, L"Back Color"},
    {TableLookRow::kBorderColor, L"Border Color"},
    {TableLookRow::kBorderWidth, L"Border Width"},
    {TableLookRow::kGridColor, L"Grid Color"},
    {TableLookRow::kGridLineWidth, L"Grid Line Width"},
});
