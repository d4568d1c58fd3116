#pragma once
// The flags of a property tab (nine). 0x40 shows each server's display name as a heading over
// its rows; the plot sets it on every tab but those whose server asks to go without.
#include <cstdint>

#include "kxcore/records/EnumSet_T.h"

enum class PropTabFlag : std::uint32_t {
  kScrollable = 1u << 0,
  kSorted = 1u << 1,
  kCategorized = 1u << 2,
  kReadOnly = 1u << 3,
  kHelpPane = 1u << 4,
  kToolbar = 1u << 5,
  kServerHeadings = 1u << 6,
  kCollapsible = 1u << 7,
  kScripted = 1u << 8,
};

using PropTabFlags = base::EnumSet_T<PropTabFlag>;
