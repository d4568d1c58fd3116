#pragma once
// The ranges of the settings an enum value's look is made of: its line style, its line height and
// what it adds to a bus value. They belong with the other settings' ranges (plot/SettingRanges.h,
// which includes this header) and live here, below the attributes, because the enum display
// schemes of the digital values check their setters and saved entries against them too.
#include <climits>

#include "plot/AttributeMessages.h"
#include "plot/EnumValueDisplayEntry.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRange.h"

namespace SettingRanges {

// The index of a line style in its name table.
inline constexpr SettingRange kLineStyle{0, PlotNameTables::kNumLineStyleNames - 1,
                                         AttributeMessages::kNumberOutOfRange};
// What an enum value adds to a bus value: none (-1) or a whole number.
inline constexpr SettingRange kBusContribution{EnumValueDisplayEntry::kNoBusContribution, INT_MAX,
                                               AttributeMessages::kNumberOutOfRange};
// The height of an enum value's line, a fraction of its row.
inline constexpr DecimalSettingRange kEnumLineHeight{EnumValueDisplayEntry::kLowestLineHeight,
                                                     EnumValueDisplayEntry::kHighestLineHeight};

}  // namespace SettingRanges
