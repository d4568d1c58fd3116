#pragma once
// Exchange of small value types that block I/O has no direct form for, shared by the attribute
// classes and the data model: a unit as its unit text, a rectangle as a named sub-block.
// Reading true restores, false saves; every item's result is combined (io::CReadError).
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

namespace io {
class CBlock;
}

// A unit as its unit text; a missing key reads as the empty text's unit.
PLOT_API io::ReadError DoDataExchangeUnits(io::CBlock& block, bool reading, const AString& key,
                                           Units::FullUnitType& unit);
// A rectangle in a sub-block named by the key. Saved plots pair the keys with the members
// crosswise: "Top" holds left, "Left" top, "Bottom" right, "Right" bottom.
PLOT_API io::ReadError DoDataExchangeRect(io::CBlock& block, bool reading, const AString& key,
                                          RECT& rect);
