#pragma once
// Exchange of small value types that block I/O has no direct form for, shared by the attribute
// classes and the data model: a unit as its unit text, a rectangle as a named sub-block.
// Reading true restores, false saves; every item's result is combined (io::CReadError).
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

namespace io {
class CBlock;
}

// A place in a view's logical units, where the plot spans 0 to 10000 each way. A window
// narrower than its margins and texts lays them out beyond that span (a 75-pixel margin lies at
// 75000 in a 10-pixel window), so a saved place may lie outside it; one further out than ten
// thousand spans is no layout's, and no place within this range overflows a conversion to pixels.
inline constexpr int kMaxLogicalPlace = 100'000'000;
inline constexpr SavedRange<long> kLogicalPlaceRange{.min = -kMaxLogicalPlace,
                                                     .max = kMaxLogicalPlace};

// A unit as its unit text; a missing key reads as the empty text's unit.
PLOT_API io::ReadError DoDataExchangeUnits(io::CBlock& block, bool reading, const AString& key,
                                           Units::FullUnitType& unit);
// A rectangle in a sub-block named by the key. Saved plots pair the keys with the members
// crosswise: "Top" holds left, "Left" top, "Bottom" right, "Right" bottom. Each is read in
// kLogicalPlaceRange; one outside it is repaired to the member's value (DoDataExchangeInRange).
PLOT_API io::ReadError DoDataExchangeRect(io::CBlock& block, bool reading, const AString& key,
                                          RECT& rect);
