#pragma once
// The saved ranges of the settings that only a chooser sets: a saved plot is read in the values
// the chooser gives (the ranges a user types into, and the transparencies that scripts and the
// host set too, are in plot/SettingRanges.h).
#include "datamodel/SavedNumberExchange.h"

namespace SettingRanges {

// A colour saved as a plain number: any value a colour item holds.
inline constexpr SavedRange<unsigned int> kColor{.min = 0, .max = 0xFFFFFFFFu};

}  // namespace SettingRanges
