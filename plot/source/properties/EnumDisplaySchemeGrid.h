#pragma once
// The grid of the enum display scheme dialogs: one row per enum value, ascending, with its
// display text and number, colour, line style, relative height and bus contribution.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CVelmarGrid;
class EnumDisplayScheme;
class SavedEnumDisplayScheme;
namespace postp {
class EnumTypeInfo;
}

namespace EnumDisplaySchemeGrid {

inline constexpr int kValueColumn = 0;
inline constexpr int kColorColumn = 1;
inline constexpr int kLineStyleColumn = 2;
inline constexpr int kHeightColumn = 3;
inline constexpr int kBusContributionColumn = 4;

// The nine line-style names joined by "," without blanks, "Solid" first.
PLOT_API AString JoinLineStyleNames();
// Fills the grid with the record: a row per value of its texts, ascending; the value and
// contribution columns read-only, heights taken only from 0 to 1.
PLOT_API void FillSchemeGrid(CVelmarGrid& grid, const SavedEnumDisplayScheme& record);
// Reads colour, line style (by name, any case; an unknown name is "Solid") and relative height
// (0.0 when the text is no number) of each row into the entry of the type's value that the row
// shows, in ascending order as FillSchemeGrid put them. The bus contribution is not read.
PLOT_API void ReadSchemeRows(const CVelmarGrid& grid, const postp::EnumTypeInfo& type,
                             EnumDisplayScheme& scheme);

}  // namespace EnumDisplaySchemeGrid
