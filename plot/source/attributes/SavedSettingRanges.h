#pragma once
// The saved ranges of the settings that only a chooser sets: a saved plot is read in the values
// the chooser gives (the ranges a user types into are in plot/SettingRanges.h).
#include "datamodel/SavedNumberExchange.h"

namespace SettingRanges {

// A colour saved as a plain number: any value a colour item holds.
inline constexpr SavedRange<unsigned int> kColor{.min = 0, .max = 0xFFFFFFFFu};
// A transparency, from 0 (opaque) to 1.
inline constexpr SavedRange<float> kTransparency{.min = 0.0f, .max = 1.0f};

}  // namespace SettingRanges
