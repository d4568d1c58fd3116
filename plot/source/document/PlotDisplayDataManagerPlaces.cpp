// The blocks a saved plot holds once each, at one place: the plot's view, document and data
// manager, and the data manager's lists, stores and managers. A damaged file may carry one into
// another block: a block moved, or the line that closes a block swapped with the line that
// opens the next, which then opens inside the first. Each is read by name where it belongs, so
// one carried away would be passed over and its items lost without a word; it is taken back
// before the plot is read.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

// A block of the plot: its holder (none: the plot's own block) and its name.
struct Place {
  const wchar_t* holder;
  const wchar_t* name;
};

// In the order they are taken back: a holder before what it holds.
constexpr Place kPlaces[] = {
    {nullptr, L"WrapperView"},
    {nullptr, L"WrapperDoc"},
    {nullptr, L"PlotDisplayDataManager"},
    {L"PlotDisplayDataManager", L"SourceList"},
    {L"PlotDisplayDataManager", L"DocAttributes"},
    {L"PlotDisplayDataManager", L"DocDefaultAttributes"},
    {L"PlotDisplayDataManager", L"PerViewPlotAttributeStoreMap"},
    {L"PlotDisplayDataManager", L"SourceIDMap"},
    {L"PlotDisplayDataManager", L"TraceCharacteristicsMgr"},
    {L"PlotDisplayDataManager", L"CartesianXMarkerManager"},
    {L"PlotDisplayDataManager", L"AllTransSrcDwg"},
    {L"PlotDisplayDataManager", L"AllPtSVID"},
};

// Whether a block of the name stands among the items of the holder (none: the plot's block).
bool StandsIn(const wchar_t* holder, const AString& name) {
  const auto sameHolder = [holder](const wchar_t* other) {
    return holder == nullptr ? other == nullptr
                             : other != nullptr && AString(holder) == AString(other);
  };
  for (const Place& place : kPlaces)
    if (sameHolder(place.holder) && name == AString(place.name)) return true;
  // The data manager's header, which no damage carries away unnoticed: its reader looks for it.
  return sameHolder(L"PlotDisplayDataManager") && name == AString(L"PlotHeaderDataSource");
}

// Where a block stands: the block that holds it and its index there.
struct Found {
  io::CBlock* holder = nullptr;
  std::size_t index = 0;
};

// The first block named `name`, depth first, that is not an item of `place` itself.
Found FindAway(io::CBlock& block, const AString& name, const io::CBlock* place) {
  for (std::size_t i = 0; i < block.Size(); ++i) {
    io::CBlock_item* item = block.Item(i);
    if (!item->IsBlock()) continue;
    if (&block != place && item->GetName() == name) return {.holder = &block, .index = i};
    if (const Found found = FindAway(*item->AsBlock(), name, place); found.holder) return found;
  }
  return {};
}

// The first block of the name among the block's own items, or null.
io::CBlock* ItemBlock(io::CBlock& block, const AString& name) {
  for (std::size_t i = 0; i < block.Size(); ++i)
    if (io::CBlock_item* item = block.Item(i); item->IsBlock() && item->GetName() == name)
      return item->AsBlock();
  return nullptr;
}

// The item `index` out of `holder`, with the items after it when `withRest`.
io::CBlock::Items TakeOut(io::CBlock& holder, std::size_t index, bool withRest) {
  io::CBlock::Items taken = holder.TakeFrom(index);
  if (!withRest)
    for (std::size_t i = 1; i < taken.size(); ++i) holder.Add(std::move(taken[i]));
  if (!withRest) taken.resize(1);
  return taken;
}

// A list holding, after items of its own, an empty list of its name with items after it: the
// line that closed the first and the line that opened the second were swapped, and the items
// after the second are its own. The second goes after the first again, with its items, said.
void SplitSwappedLists(io::CBlock& block) {
  for (std::size_t i = 0; i < block.Size(); ++i) {
    io::CBlock_item* item = block.Item(i);
    if (item->IsBlock()) {
      SplitSwappedLists(*item->AsBlock());
      continue;
    }
    io::CBlock_func* list = item->AsFunction();
    if (list == nullptr) continue;
    for (std::size_t k = 1; k + 1 < list->Size(); ++k) {
      const io::CBlock_func* inner = list->Item(k)->AsFunction();
      if (inner == nullptr || inner->GetName() != list->GetName() || inner->Size() != 0) continue;
      io::CBlock_func::Items taken = list->TakeFrom(k);
      std::unique_ptr<io::CBlock_item> second = std::move(taken.front());
      for (std::size_t j = 1; j < taken.size(); ++j) second->AsFunction()->Add(std::move(taken[j]));
      PostSavedValueRepaired(list->GetName(), io::CBlock_value(list->GetName()), AString(L"moved"));
      io::CBlock::Items after = block.TakeFrom(i + 1);
      block.Add(std::move(second));
      for (auto& each : after) block.Add(std::move(each));
      break;
    }
  }
}

// A source's block opened where its list item should, with the list item first in it holding
// the source's values: the lines that opened the two were swapped. Each takes its name back.
void TakeBackSwappedSourceItems(io::CBlock& plot) {
  io::CBlock* manager = ItemBlock(plot, AString(L"PlotDisplayDataManager"));
  io::CBlock* list = manager ? ItemBlock(*manager, AString(L"SourceList")) : nullptr;
  if (list == nullptr) return;
  const AString listItem(L"ListItem");
  for (std::size_t i = 0; i < list->Size(); ++i) {
    io::CBlock_item* outer = list->Item(i);
    if (!outer->IsBlock() || outer->GetName() == listItem) continue;
    io::CBlock_item* inner = outer->AsBlock()->Item(0);
    if (inner == nullptr || !inner->IsBlock() || inner->GetName() != listItem) continue;
    const io::CBlock& held = *inner->AsBlock();
    if (std::any_of(held.begin(), held.end(), [](const auto& item) { return item->IsBlock(); }))
      continue;
    const AString source = outer->GetName();
    inner->SetName(source);
    outer->SetName(listItem);
    PostSavedValueRepaired(listItem, io::CBlock_value(source), AString(L"moved"));
  }
  // A list item holds its source's block alone: a value beside it (the line that closed the
  // source's block swapped with the value's) is the source's, when the source lacks it.
  for (std::size_t i = 0; i < list->Size(); ++i) {
    io::CBlock* item = list->Item(i)->AsBlock();
    if (item == nullptr || item->GetName() != listItem) continue;
    std::vector<io::CBlock*> blocks;
    for (std::size_t k = 0; k < item->Size(); ++k)
      if (item->Item(k)->IsBlock()) blocks.push_back(item->Item(k)->AsBlock());
    if (blocks.size() != 1) continue;
    io::CBlock* source = blocks.front();
    io::CBlock::Items taken = item->TakeFrom(0);
    for (auto& each : taken) {
      const auto* value = dynamic_cast<const io::CBlock_named_value*>(each.get());
      if (value == nullptr || source->FindValue(value->GetName()) != nullptr) {
        item->Add(std::move(each));
        continue;
      }
      PostSavedValueRepaired(value->GetName(), value->GetBlockValue(), AString(L"moved"));
      source->Add(std::move(each));
    }
    source->ResetFound();
  }
}

}  // namespace

void PlotDisplayDataManager::TakeBackMovedBlocks(io::CBlock& plot) {
  SplitSwappedLists(plot);
  for (const Place& place : kPlaces) {
    io::CBlock* at = place.holder == nullptr ? &plot : ItemBlock(plot, AString(place.holder));
    if (at == nullptr) continue;
    const AString name(place.name);
    // Each block of the name found away from its place, one at a time: taking one back may
    // bring another with it.
    for (Found away = FindAway(plot, name, at); away.holder != nullptr;
         away = FindAway(plot, name, at)) {
      const AString stoodIn = away.holder->GetName();
      if (ItemBlock(*at, name) != nullptr) {
        PostSavedValueRepaired(name, io::CBlock_value(stoodIn), AString(L"dropped"));
        TakeOut(*away.holder, away.index, false);
        continue;
      }
      // Found first in a block that stands where it belongs and never stands there itself: the
      // lines that opened the two were swapped, and each holds what the other should. They
      // take each other's names back.
      if (away.index == 0 && ItemBlock(*at, stoodIn) == away.holder &&
          !StandsIn(place.holder, stoodIn)) {
        away.holder->Item(0)->SetName(stoodIn);
        away.holder->SetName(name);
        PostSavedValueRepaired(name, io::CBlock_value(stoodIn), AString(L"moved"));
        continue;
      }
      // Found empty with items after it: the line that closed the block it stands in and the
      // line that opened it were swapped, and what follows it is its own.
      const bool swapped = away.holder->Item(away.index)->AsBlock()->IsEmpty() &&
                           away.index + 1 < away.holder->Size();
      io::CBlock::Items taken = TakeOut(*away.holder, away.index, swapped);
      io::CBlock* back = taken.front()->AsBlock();
      for (std::size_t i = 1; i < taken.size(); ++i) back->Add(std::move(taken[i]));
      PostSavedValueRepaired(name, io::CBlock_value(stoodIn), AString(L"moved"));
      at->Add(std::move(taken.front()));
    }
  }
  TakeBackSwappedSourceItems(plot);
}
