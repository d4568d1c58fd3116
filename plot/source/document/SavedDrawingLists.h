#pragma once
// Reading the saved id lists of the data manager's drawing and sub-view maps: which saved
// numbers are plot types or transformation keys, the values at a place of a list, and the
// pairs a list holds, with the damaged values said (45181) as they are dropped.
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "kxcore/io/CBlock_value.h"

namespace io {
class CBlock;
class CBlock_func;
}  // namespace io

namespace SavedDrawingLists {

// Whether a saved number is one of the plot types drawings are kept for.
bool IsPlotTypeKey(long saved);

// Whether a saved number is a key drawings are asked for under: -1, or the code of a sub-view,
// a small number.
bool IsTransformationKey(long saved);

// The value at a place of a saved list ("-" past its end or for a nested item).
io::CBlock_value SavedListItem(const io::CBlock_func& list, std::size_t at);

// The whole number at a place of a saved list; false when it holds none.
bool SavedListID(const io::CBlock_func& list, std::size_t at, long& id);

// The (id, id) pairs of a saved list from a place on: a pair that is not two whole numbers,
// or a value left without its pair, is dropped and said (45181).
void ReadIDPairs(const io::CBlock_func& list, std::size_t first, const wchar_t* key,
                 std::map<long, long>& pairs);

// The (source, drawing) pairs of a saved drawing list from a place on, when one value of it
// was deleted or repeated (the values left do not pair): the pairs are found again by which ids
// are sources'. A value repeated beside itself is dropped (45181); a source left without its
// drawing, or a drawing without its source, comes with "-" in the other place, as a damaged id.
std::vector<std::pair<io::CBlock_value, io::CBlock_value>> RealignedDrawingPairs(
    const io::CBlock_func& list, std::size_t first, const std::set<long>& sources);

// The keys the sub-view map in the block (the data manager's) saves sub-views under, as read,
// for the drawing map read before it: a drawing list whose first value is one of them keeps it
// as its key.
std::set<long> SavedSubViewKeys(const io::CBlock& block);

}  // namespace SavedDrawingLists
