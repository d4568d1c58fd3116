#pragma once
// Block I/O helpers of the document: the exchange of small value types, mixed lists of data
// sources, translated markers. The stock item names live with the data model.
// Exchange functions follow the block I/O conventions: reading true restores, false saves;
// results of all items are combined (io::CReadError), never stopping at the first failure.
#include <list>
#include <vector>

#include "attributes/BlockValueExchange.h"
#include "attributes/LogFontExchange.h"
#include "kxcore/io/CBlock_value.h"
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

// The id a saved list item gave its source, for a reader that judges every id of a plot at once.
struct SavedSourceID {
  IPlotDataSource* source = nullptr;  // not owned
  AString key;                        // the key the kind saves its id under
  io::CBlock_value saved;             // as the file gave it
  bool isID = false;                  // it read as an id; otherwise the source holds none (-1)
};

// A list of sources of mixed kinds in a sub-block named by listKey, one itemKey block each.
// Reading appends what it reads to the list; a missing list is no error. An item of an
// unknown kind adds -2; a source whose own read fails (-1) is dropped. With `savedIDs`, the
// ids read are left for the caller to judge, one entry per source read.
PLOT_API io::ReadError DoDataExchangeSourceList(io::CBlock& block, bool reading,
                                                const AString& listKey, const AString& itemKey,
                                                std::list<IPlotDataSource*>& sources,
                                                PlotDisplayDataManager* manager,
                                                std::vector<SavedSourceID>* savedIDs = nullptr);
// Reads one list item (the kind is the name of its first sub-block); null when nothing came
// of it. The item's result is added to `result`. Without `savedID`, an id that is none takes a
// new one (45181); with it, the id read is given there and left as read (none when it is not
// an id).
PLOT_API IPlotDataSource* ReadSourceListItem(const io::CBlock& item, io::ReadError& result,
                                             PlotDisplayDataManager* manager,
                                             SavedSourceID* savedID = nullptr);

// A damaged file's listed sources moved out of their list's place, into another block of the
// plot (a font's, a sibling item's, a source's own): each is read where it stands and appended
// as the list reads it, said with 45181 naming the block, where it stood and the list, so that
// no source is passed over in silence. `block` holds the list; the header's own block and the
// notes of older projects are read elsewhere and are no list's.
PLOT_API io::ReadError ReadMisplacedSourceItems(const io::CBlock& block, const AString& listKey,
                                                const AString& itemKey,
                                                std::list<IPlotDataSource*>& sources,
                                                PlotDisplayDataManager* manager,
                                                std::vector<SavedSourceID>* savedIDs);

// Places markers translated from older projects: each attached marker whose curve index and
// point index name a point of the document goes to the source list; the others are dropped.
// The translated list is empty afterwards.
PLOT_API void PlaceTranslatedMarkers(IPlotDoc& doc, std::list<IPlotDataSource*>& translated,
                                     std::list<IPlotDataSource*>& sourceList);
