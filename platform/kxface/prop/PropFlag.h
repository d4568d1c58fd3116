#pragma once
// The flags of a property row, as a set passed by value with each row. Of the 24 flags the plot
// uses five raw values: 256 an ordinary editable row, 8 a row shown read-only, 11 a row that
// does not apply in the item's present state, 264 a row that does not apply now or cannot be
// edited, and 0 for some text rows. The editor treats a row with bit 8 as read-only.
#include <cstdint>

#include "kxcore/records/EnumSet_T.h"

enum class PropFlag : std::uint32_t {
  kDimmed = 1u << 0,
  kNotApplicable = 1u << 1,
  kHidden = 1u << 2,
  kReadOnly = 1u << 3,
  kBold = 1u << 4,
  kMultiLine = 1u << 5,
  kExpanded = 1u << 6,
  kPassword = 1u << 7,
  kEditable = 1u << 8,
  kDefaultValue = 1u << 9,
  kMixed = 1u << 10,
  kUnitsShown = 1u << 11,
  kSorted = 1u << 12,
  kAdvanced = 1u << 13,
  kScripted = 1u << 14,
  kUndoable = 1u << 15,
  kRequired = 1u << 16,
  kChanged = 1u << 17,
  kInherited = 1u << 18,
  kOverridden = 1u << 19,
  kVirtual = 1u << 20,
  kSeparator = 1u << 21,
  kTooltip = 1u << 22,
  kRefreshOnChange = 1u << 23,
};

using PropFlags = base::EnumSet_T<PropFlag>;

// A set from its raw value (256, 8, 11, 264, 0 ...).
inline constexpr PropFlags MakePropFlags(std::uint32_t raw) { return PropFlags::FromRaw(raw); }
