/*
 * Takes id lists out of saved blocks and sorts sound values from damaged ones. SavedListItem and
 * SavedListID read one place of a list; the two pair readers build on them and post a repair for
 * each value they drop, while SavedSubViewKeys passes over a bad key silently.
 */
#include "document/SavedDrawingLists.h"

#include <climits>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/string/AString.h"
#include "plot/PlotType.h"

namespace SavedDrawingLists {

bool IsPlotTypeKey(long saved) {
  switch (saved) {
    case kPTCartesianPlot:
    case kPTPolarPlot:
    case kPTRadiationPatternPlot:
    case kPTSmithChartPlot:
    case kEyeDiagramPlot:
    case kPTConstellationPlot:
    case kPTCartesianContourPlot:
    case kPTSmithContourPlot:
    case kPTBodePlot:
    case kPTStackedPlot:
    case kPTNyquistPlot:
    case kPTDigitalPlot:
    case kPTDataTable:
    case kPTPMFEyeDiagramPlot:
      return true;
    default:
      return false;
  }
}

bool IsTransformationKey(long saved) { return saved >= -1 && saved <= SHRT_MAX; }

io::CBlock_value SavedListItem(const io::CBlock_func& list, std::size_t at) {
  const auto* value = dynamic_cast<const io::CBlock_named_value*>(list.Item(at));
  return value ? value->GetBlockValue() : io::CBlock_value(AString(L"-"));
}

bool SavedListID(const io::CBlock_func& list, std::size_t at, long& id) {
  const auto* value = dynamic_cast<const io::CBlock_named_value*>(list.Item(at));
  return value && value->GetBlockValue().GetValue(id);
}

void ReadIDPairs(const io::CBlock_func& list, std::size_t first, const wchar_t* key,
                 std::map<long, long>& pairs) {
  // The step stays two even after a bad pair, so later pairs keep their places. When a first id
  // comes twice, the later pair wins.
  for (std::size_t i = first; i < list.Size(); i += 2) {
    long one = 0, other = 0;
    const bool oneRead = SavedListID(list, i, one);
    if (oneRead && SavedListID(list, i + 1, other)) {
      pairs[one] = other;
      continue;
    }
    // Posts the value at fault: for (7, x) that is x, but for a lone 7 at the end it is the 7
    // itself.
    const bool secondIsWrong = oneRead && i + 1 < list.Size();
    PostSavedValueRepaired(key, SavedListItem(list, secondIsWrong ? i + 1 : i),
                           AString(L"dropped"));
  }
}

std::vector<std::pair<io::CBlock_value, io::CBlock_value>> RealignedDrawingPairs(
    const io::CBlock_func& list, std::size_t first, const std::set<long>& sources) {
  // No id of a sound list repeats the one before it.
  std::vector<io::CBlock_value> values;
  for (std::size_t i = first; i < list.Size(); ++i) {
    long id = 0, before = 0;
    // Each value is compared with its neighbour in the list, not with the last one kept, so 5 5 5
    // leaves a single 5.
    if (i > first && SavedListID(list, i, id) && SavedListID(list, i - 1, before) && id == before)
      PostSavedValueRepaired(L"TransSrcDwg", SavedListItem(list, i), AString(L"dropped"));
    else
      values.push_back(SavedListItem(list, i));
  }
  // A value that is not a number counts as no source, so right after a source it is paired as that
  // source's drawing.
  auto isSource = [&](std::size_t at) {
    long id = 0;
    return at < values.size() && values[at].GetValue(id) && sources.count(id);
  };
  const io::CBlock_value none(AString(L"-"));
  std::vector<std::pair<io::CBlock_value, io::CBlock_value>> pairs;
  // Each turn uses up one or two values, so none is lost. With sources 1 and 2, the values 1 2 20
  // give (1, -) and (2, 20), and 10 2 20 give (-, 10) and (2, 20).
  for (std::size_t i = 0; i < values.size();) {
    if (!isSource(i)) {
      pairs.emplace_back(none, values[i]);
      ++i;
    } else if (i + 1 < values.size() && !isSource(i + 1)) {
      pairs.emplace_back(values[i], values[i + 1]);
      i += 2;
    } else {
      pairs.emplace_back(values[i], none);
      ++i;
    }
  }
  return pairs;
}

std::set<long> SavedSubViewKeys(const io::CBlock& block) {
  std::set<long> keys;
  const io::CBlock_item* item = block.Find(L"AllPtSVID", io::CBlock_item::kBlockItem);
  // The found flag ends up true whether or not the map is there; a missing map only means an empty
  // set.
  block.ResetFound(true);
  const io::CBlock* all = item ? item->AsBlock() : nullptr;
  if (!all) return keys;
  for (const auto& entry : *all) {
    if (entry->GetKind() != io::CBlock_item::kFunctionItem || entry->GetName() != AString(L"PtID"))
      continue;
    // The kind check above is what makes this static cast valid.
    const auto& list = static_cast<const io::CBlock_func&>(*entry);
    // The plot type first, then (key, sub-view id) pairs.
    for (std::size_t i = 1; i < list.Size(); i += 2)
      if (long key = 0; SavedListID(list, i, key)) keys.insert(key);
  }
  return keys;
}

}  // namespace SavedDrawingLists
