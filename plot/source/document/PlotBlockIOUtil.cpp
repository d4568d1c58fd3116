/*
 * Saves a mixed list of data sources to a block and reads it back, also from damaged or older
 * plots. A table ties the name of an item's first sub-block to a maker and an id key;
 * ReadSourceListItem uses it to build the source, let it read itself and repair what it read.
 * DoDataExchangeSourceList runs that over the list in its place, and ReadMisplacedSourceItems over
 * source blocks it finds elsewhere, wrapped as items where needed. Results are added into one
 * ReadError, so a bad item does not stop the next. PlaceTranslatedMarkers turns the curve and
 * point indices of older markers into a curve id and a sweep value.
 */
#include "document/PlotBlockIOUtil.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "contour/CContourDataSource.h"
#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "datamodel/SavedRepeats.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CMarkerDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/units/UnitDefinition.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

using SourceMaker = IPlotDataSource* (*)(PlotDisplayDataManager*);

// A row with a null maker is still found by KindOfItem, so its block counts as the item's own when
// misplaced blocks are searched, although ReadSourceListItem makes nothing of it. A null idKey
// keeps such an item out of the check for repeats.
struct SourceKind {
  const wchar_t* itemName;
  SourceMaker make;      // null: read as an unknown kind
  const wchar_t* idKey;  // the key the kind saves its id under
};

// Like the other makers, this one hands out a source without an id; the id comes with the read or
// is set by the reader afterwards.
IPlotDataSource* MakeMarkerLegend(PlotDisplayDataManager*) {
  return new CMarkerLegendDataSource(id::invalidID, 0);
}
IPlotDataSource* MakeNote(PlotDisplayDataManager*) { return new NoteDataSource(id::invalidID); }
IPlotDataSource* MakeHeader(PlotDisplayDataManager*) {
  return new PlotHeaderDataSource(id::invalidID);
}
IPlotDataSource* MakeContour(PlotDisplayDataManager*) {
  return new CContourDataSource(id::invalidID);
}
IPlotDataSource* MakeCurve(PlotDisplayDataManager* manager) {
  return new CurveDataSource(id::invalidID, manager);
}

// An x-marker whose block does not name it is still called something.
IPlotDataSource* MakeXMarker(PlotDisplayDataManager*) {
  auto* xMarker = new CartesianXMarkerDataSource(id::invalidID);
  xMarker->SetName(L"UnNamed");
  return xMarker;
}

IPlotDataSource* MakeMarker(PlotDisplayDataManager* manager) {
  return new CMarkerDataSource(id::invalidID, manager);
}
IPlotDataSource* MakeDeltaMarker(PlotDisplayDataManager* manager) {
  return new CDeltaMarkerDataSource(id::invalidID, manager);
}

// The kinds a saved source list may hold.
const SourceKind kSourceKinds[] = {
    {L"CartesianGridDataSource", nullptr, nullptr},
    {L"CartesianLineAxisDataSource", nullptr, nullptr},
    {L"CartesianXMarkerDataSource", &MakeXMarker, L"CartesianXMarkerID"},
    {L"ContourDataSource", &MakeContour, L"CurveID"},
    {L"CurveDataSource", &MakeCurve, L"CurveID"},
    {L"DeltaMarkerDataSource", &MakeDeltaMarker, L"MarkerID"},
    {L"LegendDataSource", nullptr, nullptr},
    {L"MarkerDataSource", &MakeMarker, L"MarkerID"},
    {L"MarkerLegendDataSource", &MakeMarkerLegend, L"SourceID"},
    {L"NoteDataSource", &MakeNote, L"SourceID"},
    {L"PolarGridDataSource", nullptr, nullptr},
    {L"PlotHeaderDataSource", &MakeHeader, L"SourceID"},
};

// The kind of a list item, by the name of its first sub-block; null for a kind not listed.
const SourceKind* KindOfItem(const std::vector<const io::CBlock*>& subBlocks) {
  // An item with no sub-block has no kind, and callers read it as unknown. A non-null result
  // therefore also tells them that subBlocks.front() exists.
  if (subBlocks.empty()) return nullptr;
  for (const SourceKind& k : kSourceKinds)
    if (subBlocks.front()->GetName() == AString(k.itemName)) return &k;
  return nullptr;
}

}  // namespace

IPlotDataSource* ReadSourceListItem(const io::CBlock& item, io::ReadError& result,
                                    PlotDisplayDataManager* manager, SavedSourceID* savedID) {
  // Starting from the caller's result adds this item's outcome to those of earlier items instead
  // of replacing them.
  io::CReadError collected = result;
  std::vector<const io::CBlock*> subBlocks;
  io::GetSubBlocks_G(item, subBlocks);
  const SourceKind* kind = KindOfItem(subBlocks);
  // An unlisted name and a listed one without a maker both end in a null source here and are
  // reported alike as kReadUnknown.
  std::unique_ptr<IPlotDataSource> source(kind && kind->make ? kind->make(manager) : nullptr);
  if (!source) {
    collected += io::kReadUnknown;
    result = collected;
    return nullptr;
  }
  io::ReadError own = source->Read(item);
  collected += own;
  // Stored before the failure check, so that the caller learns of a failed read even though it
  // gets no source. The unique_ptr deletes the source on that return, and savedID is left
  // unfilled.
  result = collected;
  // Judged by its own result: an earlier item's failure must not drop later good sources.
  if (own == io::kReadFailed) return nullptr;
  if (savedID != nullptr) {
    // The id is judged with every other id of the plot: here only whether it is one.
    const io::CBlock_named_value* named = subBlocks.front()->FindValue(kind->idKey);
    // The tests in isID run left to right: the value must exist, then convert into id, and then
    // lie between initialID and kLastID. A missing key gives the text "-" as the saved value and
    // isID false.
    long id = id::invalidID;
    *savedID = {.source = source.get(),
                .key = AString(kind->idKey),
                .saved = named ? named->GetBlockValue() : io::CBlock_value(AString(L"-")),
                .isID = named && named->GetBlockValue().GetValue(id) && id >= id::initialID &&
                        id <= PlotDisplayDataManager::kLastID};
    // The rejected number stays in savedID->saved for the caller, while the source itself goes on
    // without an id.
    if (!savedID->isID) source->SetID(id::invalidID);
  } else if (source->GetID() < 0 && manager != nullptr) {
    // A damaged id names no source: the source takes a new one.
    const long taken = manager->GetIDServer().GetNewID();
    // Posted before SetID because the text quotes the old id from the source. With a saved id of
    // -7 the message carries the key, "-7" and the new id.
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                           {AString(kind->idKey), AString::Format(L"%ld", source->GetID()),
                            AString::Format(L"%ld", taken)},
                           nullptr);
    source->SetID(taken);
    collected += io::kReadNotTaken;
    result = collected;
  }
  // An x-marker stands at a number: another position is repaired to where a new one stands.
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(source.get());
  // NaN and both infinities fail this test; the cast gives null for other kinds, which skip it. As
  // with the id, the message goes out before the value is overwritten, since it shows both.
  if (xMarker && !std::isfinite(xMarker->GetXValue())) {
    constexpr double taken = 0.0;
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1,
                           {AString(L"XValue"), PlotUtils::MessageNumber(xMarker->GetXValue()),
                            PlotUtils::MessageNumber(taken)},
                           nullptr);
    xMarker->SetXValue(taken);
    collected += io::kReadNotTaken;
    result = collected;
  }
  // From here the caller owns the source; the two lists readers below pass that on to their source
  // list.
  return source.release();
}

io::ReadError DoDataExchangeSourceList(io::CBlock& block, bool reading, const AString& listKey,
                                       const AString& itemKey, std::list<IPlotDataSource*>& sources,
                                       PlotDisplayDataManager* manager,
                                       std::vector<SavedSourceID>* savedIDs) {
  io::CBlockPtr list(listKey);
  // Saving keeps the order of the sources. An item's block goes into the list even when its source
  // reported an error, and that error is added to the result.
  if (!reading) {
    io::CReadError result;
    for (IPlotDataSource* source : sources) {
      io::CBlockPtr item(itemKey);
      result += source->DoDataExchange(*item, false);
      *list << item;
    }
    block << list;
    return result;
  }
  block >> list;
  // The failed lookup leaves its mark in the block's found state, so it is cleared before
  // returning, or a later check of the same block would see this miss.
  if (!block.Found()) {
    block.ResetFound(true);  // a missing list is no error
    return io::kReadOK;
  }
  io::ReadError result = io::kReadOK;
  // Lives across the whole loop, as an item is compared with those read before it.
  SavedRepeats repeats;
  for (const auto& entry : *list) {
    // The cast below holds for block items alone, so another kind of entry has to be skipped
    // first.
    if (entry->GetKind() != io::CBlock_item::kBlockItem) {
      KX_FAIL("An entry of the source list is not a block");
      continue;
    }
    const auto& item = static_cast<const io::CBlock&>(*entry);
    // A source saved twice, id and all, is one source.
    const std::vector<const io::CBlock*> subBlocks = io::GetSubBlocks_G(item);
    const SourceKind* kind = KindOfItem(subBlocks);
    if (kind && kind->idKey && repeats.Drops(item, *subBlocks.front(), kind->idKey)) {
      result = io::CReadError(result) + io::kReadNotTaken;
      continue;
    }
    SavedSourceID savedID;
    // Passing no savedID makes the item reader replace a negative id at once; passing one leaves
    // that decision to the caller.
    IPlotDataSource* source =
        ReadSourceListItem(item, result, manager, savedIDs ? &savedID : nullptr);
    if (!source) continue;
    sources.push_back(source);
    // Appended together with the source and skipped together with a null one, so the two lists
    // gain entries in the same order.
    if (savedIDs) savedIDs->push_back(savedID);
  }
  return result;
}

namespace {

// Whether a block is a listed source's own (a kind the list makes sources of).
bool IsListedKind(const io::CBlock& block) {
  // Wrapped in a list of one to reuse the lookup by first sub-block. Kinds that fail here, such as
  // LegendDataSource or the header, are not collected; the search goes on inside their blocks.
  const std::vector<const io::CBlock*> one = {&block};
  const SourceKind* kind = KindOfItem(one);
  return kind != nullptr && kind->make != nullptr && kind->make != &MakeHeader;
}

// Holds copies, so an entry does not depend on the temporary item block wrapped around a bare
// source.
struct Misplaced {
  io::CBlock item;  // a list item holding the source's block
  AString name;     // the block's name
  AString where;    // the name of the block it stood in
};

void FindMisplaced(const io::CBlock& block, const AString& itemKey, std::vector<Misplaced>& found);

// The blocks of a list item past its source's own, and those inside the source's block.
void FindMisplacedInItem(const io::CBlock& item, const AString& itemKey,
                         std::vector<Misplaced>& found) {
  const std::vector<const io::CBlock*> subBlocks = io::GetSubBlocks_G(item);
  const SourceKind* kind = KindOfItem(subBlocks);
  // A copy of the item's own block repeats it whole: read once, the copy said and dropped.
  SavedRepeats repeats;
  // The answer is not used: the call makes the item's own block known to repeats, so that a later
  // copy of it is recognized in the loop.
  if (kind != nullptr && kind->idKey != nullptr)
    repeats.Drops(*subBlocks.front(), *subBlocks.front(), kind->idKey);
  for (std::size_t i = 0; i < subBlocks.size(); ++i) {
    const io::CBlock& sub = *subBlocks[i];
    // If the first block is of an unlisted kind, no block is the item's own, and the first one is
    // treated like the rest.
    const bool own = i == 0 && kind != nullptr;
    if (!own && kind != nullptr && kind->idKey != nullptr &&
        sub.GetName() == subBlocks[0]->GetName() && repeats.Drops(sub, sub, kind->idKey))
      continue;
    if (own) {
      // The list reader has already taken this block as a source, so it is searched for strays
      // inside but not collected itself.
      FindMisplaced(sub, itemKey, found);
    } else if (sub.GetName() == itemKey) {
      found.push_back({.item = sub, .name = sub.GetName(), .where = item.GetName()});
    } else if (IsListedKind(sub)) {
      // ReadSourceListItem finds the kind in the first sub-block of an item, so a bare source
      // block needs an item around it. A stray that already is an item is taken whole above.
      io::CBlock wrapped(itemKey);
      wrapped << sub;
      found.push_back({.item = std::move(wrapped), .name = sub.GetName(), .where = item.GetName()});
    } else {
      FindMisplaced(sub, itemKey, found);
    }
  }
}

// Goes down depth first and stops at a block it collects; what lies inside that block stays part
// of the collected copy.
void FindMisplaced(const io::CBlock& block, const AString& itemKey, std::vector<Misplaced>& found) {
  for (const io::CBlock* sub : io::GetSubBlocks_G(block)) {
    if (sub->GetName() == itemKey) {
      found.push_back({.item = *sub, .name = sub->GetName(), .where = block.GetName()});
    } else if (IsListedKind(*sub)) {
      io::CBlock wrapped(itemKey);
      wrapped << *sub;
      found.push_back(
          {.item = std::move(wrapped), .name = sub->GetName(), .where = block.GetName()});
    } else if (sub->GetName() != AString(L"TranslatedNotes")) {
      FindMisplaced(*sub, itemKey, found);
    }
  }
}

}  // namespace

io::ReadError ReadMisplacedSourceItems(const io::CBlock& block, const AString& listKey,
                                       const AString& itemKey, std::list<IPlotDataSource*>& sources,
                                       PlotDisplayDataManager* manager,
                                       std::vector<SavedSourceID>* savedIDs) {
  std::vector<Misplaced> found;
  bool listSeen = false;
  for (const io::CBlock* sub : io::GetSubBlocks_G(block)) {
    // The first block named listKey is the one whose items count as being in place; further ones
    // are passed over whole.
    if (sub->GetName() == listKey && listSeen) continue;  // a copy of the list: read once
    if (sub->GetName() == listKey) {
      // The list the reader read: its items' own blocks stand in place.
      listSeen = true;
      for (const io::CBlock* item : io::GetSubBlocks_G(*sub)) {
        if (item->GetName() == itemKey)
          FindMisplacedInItem(*item, itemKey, found);
        else
          FindMisplaced(*item, itemKey, found);
      }
      continue;
    }
    if (sub->GetName() == itemKey || IsListedKind(*sub)) {
      io::CBlock wrapped(itemKey);
      wrapped << *sub;
      // A stray item is stored as it is and a bare source inside the wrapper, so both reach
      // ReadSourceListItem in the same shape.
      found.push_back({.item = sub->GetName() == itemKey ? *sub : std::move(wrapped),
                       .name = sub->GetName(),
                       .where = block.GetName()});
      continue;
    }
    if (sub->GetName() != AString(L"TranslatedNotes")) FindMisplaced(*sub, itemKey, found);
  }
  io::ReadError result = io::kReadOK;
  for (const Misplaced& misplaced : found) {
    // Said before the read, so the move is reported even when the block then yields no source. For
    // the same reason kReadNotTaken is added for each find, whatever the read returns.
    PlotUtils::PostMessage(1, kSavedValueRepaired, -1, {misplaced.name, misplaced.where, listKey},
                           nullptr);
    result = io::CReadError(result) + io::kReadNotTaken;
    SavedSourceID savedID;
    IPlotDataSource* source =
        ReadSourceListItem(misplaced.item, result, manager, savedIDs ? &savedID : nullptr);
    if (!source) continue;
    sources.push_back(source);
    if (savedIDs) savedIDs->push_back(savedID);
  }
  return result;
}

void PlaceTranslatedMarkers(IPlotDoc& doc, std::list<IPlotDataSource*>& translated,
                            std::list<IPlotDataSource*>& sourceList) {
  std::vector<long> curveIDs;
  // Without a curve manager the id list stays empty, no curve index passes the range check below,
  // and the markers are dropped.
  if (const ICurveManager* curves = doc.GetCurveManager()) curves->GetAllCurveSourceIDs(curveIDs);
  for (IPlotDataSource* source : translated) {
    // Takes ownership at once, so that each continue below deletes the marker. Only a marker that
    // reaches the end is released into the source list.
    std::unique_ptr<IPlotDataSource> owned(source);
    auto* marker = dynamic_cast<CMarkerDataSource*>(source);
    if (!marker || !marker->IsAttachedToDrawing()) continue;
    // The curve field holds the curve's index, the first value the point's index.
    const long curveIndex = marker->GetCurveID();
    if (curveIndex < 0 || curveIndex >= static_cast<long>(curveIDs.size())) continue;
    const double point = marker->GetPrimarySweepValue().GetValue();
    // Checked before the cast, because a negative double has no unsigned value. The cast cuts
    // fractions: 3.7 would name point 3.
    if (point < 0) continue;
    const long curveID = curveIDs[static_cast<std::size_t>(curveIndex)];
    Value sweep(0.0, static_cast<Units::FullUnitType>(90));
    if (!doc.GetPrimarySweepValueFromDataIndex(sweep, static_cast<unsigned>(point), curveID))
      continue;
    marker->SetCurveID(curveID);
    // The sweep field held the point index until now. With curve ids 12, 15 and 20, a marker with
    // curve index 1 and point 3 ends up with curve id 15 and the sweep value of that curve's point
    // 3.
    marker->SetPrimarySweepValue(sweep);
    sourceList.push_back(owned.release());
  }
  // The pointers left here are either deleted or owned by the source list, so they must not stay
  // reachable through this list.
  translated.clear();
}
