#pragma once
// Block I/O helpers of the document: the exchange of small value types, mixed lists of data
// sources, translated markers. The stock item names live with the data model.
// Exchange functions follow the block I/O conventions: reading true restores, false saves;
// results of all items are combined (io::CReadError), never stopping at the first failure.
#include <list>

#include "attributes/BlockValueExchange.h"
#include "attributes/LogFontExchange.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDataSource;
class IPlotDoc;
class PlotDisplayDataManager;
namespace io {
class CBlock;
}

// The unit, rectangle, byte and font exchanges live with the attributes, which use them too.

// A list of sources of mixed kinds in a sub-block named by listKey, one itemKey block each.
// Reading appends what it reads to the list; a missing list is no error. An item of an
// unknown kind adds -2; a source whose own read fails (-1) is dropped.
PLOT_API io::ReadError DoDataExchangeSourceList(io::CBlock& block, bool reading,
                                                const AString& listKey, const AString& itemKey,
                                                std::list<IPlotDataSource*>& sources,
                                                PlotDisplayDataManager* manager);
// Reads one list item (the kind is the name of its first sub-block); null when nothing came
// of it. The item's result is added to `result`.
PLOT_API IPlotDataSource* ReadSourceListItem(const io::CBlock& item, io::ReadError& result,
                                             PlotDisplayDataManager* manager);

// Places markers translated from older projects: each attached marker whose curve index and
// point index name a point of the document goes to the source list; the others are dropped.
// The translated list is empty afterwards.
PLOT_API void PlaceTranslatedMarkers(IPlotDoc& doc, std::list<IPlotDataSource*>& translated,
                                     std::list<IPlotDataSource*>& sourceList);
