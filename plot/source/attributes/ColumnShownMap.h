#pragma once
// Which columns of a marker table are shown: column name to shown, ordered by plain,
// case-sensitive wide comparison. A column the map does not name is shown.
//
// DoDataExchangeBoolMap saves the map as one function item named by the key, with a named
// boolean per entry in map order (an empty map: an item without arguments). Reading empties
// the map and takes every argument holding a boolean (the first of two equal names wins); any
// other argument is skipped and makes the result 1. A missing item leaves the map as it was
// and answers 2 (thrown instead with exception request 1).
#include <map>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

namespace io {
class CBlock;
}

using ColumnShownMap = std::map<AString, bool>;

// The map's value for the column; true for a column it does not name.
PLOT_API bool IsColumnShownIn(const ColumnShownMap& map, const AString& column);
// Inserts or overwrites the column's entry; answers the stored value.
PLOT_API bool& SetColumnShownIn(ColumnShownMap& map, bool shown, const AString& column);

PLOT_API io::ReadError DoDataExchangeBoolMap(io::CBlock& block, bool reading, const AString& key,
                                             ColumnShownMap& map, io::TExcRq rq);
