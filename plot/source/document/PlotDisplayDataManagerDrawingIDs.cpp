#include "plot/PlotDisplayDataManager.h"

// The drawing lists of a saved plot judged once everything is read: of entries naming one source
// or one drawing, the damaged one is set aside, and a damaged drawing id is found again among the
// settings nobody claims.
#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "datamodel/INoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "document/SavedOwnerCandidates.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/names/VelmarIDServer.h"
#include "plot/IPlotDataSource.h"
#include "plot/PlotAttributeManager.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"

namespace {

using Owners = std::map<long, std::set<VelmarTypeInfo>>;

}  // namespace

void PlotDisplayDataManager::SetAsideDamagedDrawingEntries(
    std::vector<ReadDrawingEntry> read, const std::vector<SavedSourceID>* listed) {
  // The saved next id may be the damaged one: an id stands below the largest a plot saves.
  auto sound = [](const io::CBlock_value& saved, long& id) {
    return saved.GetValue(id) && InIDRange(id) && id < kLastSavedNextID;
  };
  // Ids of sources read: a drawing id that is one of them is the damaged one of the two. A
  // stock id that is also a drawing's is judged with the stock ids, whose rule holds it the
  // damaged one, unless the settings under it say otherwise (below); the header's id is the
  // header's whatever a drawing says.
  std::set<long> readDrawings;
  for (const ReadDrawingEntry& entry : read) {
    long drawing = id::invalidID;
    if (sound(entry.drawing, drawing)) readDrawings.insert(drawing);
  }
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  m_pAttrManager->GetViewOwners(owners);
  using Kind = SavedOwnerCandidates::Kind;
  // The kind of the source, where the plot knows it.
  auto kindOf = [&](long sourceID, Kind& kind) {
    kind = Kind::Axis;
    bool known = false;
    if (m_pHeaderDs && m_pHeaderDs->GetID() == sourceID) {
      kind = Kind::Header;
      known = true;
    }
    for (const auto& [name, stockID] : m_stockNameIDMap)
      if (!known && stockID == sourceID) known = SavedOwnerCandidates::KindOfStockName(name, kind);
    for (const auto& [key, id] : m_curveSourceIDMap)
      if (!known && id == sourceID) {
        kind = Kind::Curve;
        known = true;
      }
    for (const IPlotDataSource* source : m_sourceList)
      if (!known && source->GetID() == sourceID && dynamic_cast<const INoteDataSource*>(source)) {
        kind = Kind::Note;
        known = true;
      }
    return known;
  };
  // Whether a class of the settings saved under the drawing id passes the test for the source's
  // kind (false where the kind is not known).
  auto savedUnderDrawing = [&](long sourceID, long drawingID, auto test) {
    Kind kind = Kind::Axis;
    if (!kindOf(sourceID, kind)) return false;
    const auto held = owners.find(drawingID);
    return held != owners.end() &&
           std::any_of(held->second.begin(), held->second.end(),
                       [kind, &test](const VelmarTypeInfo& type) { return test(type, kind); });
  };
  // Whether the source's kind draws a class of the settings saved under the drawing id.
  auto drawsSavedSettingsOf = [&](long sourceID, long drawingID) {
    return savedUnderDrawing(sourceID, drawingID, &SavedOwnerCandidates::DrawnByKind);
  };
  // A stock id that is also a drawing's is the stock source's where the settings saved under it
  // are the ones its kind keeps, which no drawing keeps: the drawing id is the damaged one.
  auto keepsStockSettings = [&](const AString& name, long id) {
    Kind kind = Kind::Axis;
    const auto held = owners.find(id);
    return SavedOwnerCandidates::KindOfStockName(name, kind) && held != owners.end() &&
           std::any_of(held->second.begin(), held->second.end(), [kind](const VelmarTypeInfo& t) {
             return SavedOwnerCandidates::KeptByKind(t, kind);
           });
  };
  // So is one an entry names as its source beside the entry naming it a drawing: a stock id
  // damaged to a drawing's leaves the stock source's own entry naming the id it had.
  std::set<long> namedSources;
  for (const ReadDrawingEntry& entry : read) {
    long source = id::invalidID;
    if (sound(entry.source, source)) namedSources.insert(source);
  }
  // So is one of no kind with nothing under it that the source of the entry naming it a drawing
  // draws, while what that source draws waits under the one id that nothing else names: the
  // drawing id was damaged to the stock id, and the drawing takes that id back.
  std::set<long> readSources = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) readSources.insert(stockID);
  auto drawingWaitsElsewhere = [&](long stockID) {
    for (const ReadDrawingEntry& entry : read) {
      long source = id::invalidID, drawing = id::invalidID;
      if (!sound(entry.source, source) || !sound(entry.drawing, drawing) || drawing != stockID ||
          drawsSavedSettingsOf(source, stockID))
        continue;
      const std::size_t waiting = std::count_if(owners.begin(), owners.end(), [&](const auto& o) {
        const auto& [id, types] = o;
        return InIDRange(id) && !readDrawings.count(id) && !readSources.count(id) &&
               drawsSavedSettingsOf(source, id) &&
               std::none_of(types.begin(), types.end(), SavedOwnerCandidates::KeptBySubViewsAlone);
      });
      if (waiting == 1) return true;
    }
    return false;
  };
  std::set<long> sources = GetIDsOfReadSources();
  for (const auto& [name, stockID] : m_stockNameIDMap) {
    Kind kind = Kind::Axis;
    if (!readDrawings.count(stockID) || keepsStockSettings(name, stockID) ||
        namedSources.count(stockID) ||
        (!SavedOwnerCandidates::KindOfStockName(name, kind) && !owners.contains(stockID) &&
         drawingWaitsElsewhere(stockID)))
      sources.insert(stockID);
  }
  if (m_pHeaderDs) sources.insert(m_pHeaderDs->GetID());
  // A curve's id that is also a drawing's, where none of a curve's settings stand, is the
  // curve's damaged id: the curves' ids are judged after the drawings (RepairCurveSourceIDs).
  for (long id : CurveIDsTakenFromDrawings(readDrawings)) sources.erase(id);
  // A pair whose source id names no source read, before a drawing id that names one that has no
  // other entry in its map, is the pair with its two values swapped: it is taken the right way
  // round, said with the source id read and the one taken. Judged as read, the source's drawing
  // would be lost and a pair naming nothing kept in its place.
  for (ReadDrawingEntry& entry : read) {
    long source = id::invalidID, drawing = id::invalidID;
    if (!sound(entry.source, source) || sources.count(source) || !sound(entry.drawing, drawing) ||
        !sources.count(drawing))
      continue;
    const bool listed = std::any_of(read.begin(), read.end(), [&](const ReadDrawingEntry& other) {
      long id = id::invalidID;
      return &other != &entry && other.plotType == entry.plotType &&
             other.transformationKey == entry.transformationKey && other.source.GetValue(id) &&
             id == drawing;
    });
    if (listed) continue;
    PostSavedValueRepaired(L"TransSrcDwg", entry.source, IDText(drawing));
    std::swap(entry.source, entry.drawing);
  }
  // So is a drawing id that names a source read, no entry naming it as its source, before a
  // source id of the next pair of its list that names none, no entry naming it a drawing: the
  // two lines were swapped ((7, 8), (16, 17) for (7, 16), (8, 17)). Each goes back, said with
  // the drawing id read and the one taken; judged as read, the source's drawing would take a
  // new id and be laid out anew while its own place waited under the id.
  auto namedAs = [&read](long id, io::CBlock_value ReadDrawingEntry::*part) {
    return std::any_of(read.begin(), read.end(), [&](const ReadDrawingEntry& other) {
      long each = id::invalidID;
      return (other.*part).GetValue(each) && each == id;
    });
  };
  for (std::size_t i = 0; i + 1 < read.size(); ++i) {
    ReadDrawingEntry& entry = read[i];
    ReadDrawingEntry& next = read[i + 1];
    long source = id::invalidID, drawing = id::invalidID;
    long nextSource = id::invalidID, nextDrawing = id::invalidID;
    if (next.plotType != entry.plotType || next.transformationKey != entry.transformationKey ||
        !sound(entry.source, source) || !sources.count(source) || !sound(entry.drawing, drawing) ||
        !sources.count(drawing) || !sound(next.source, nextSource) || sources.count(nextSource) ||
        !sound(next.drawing, nextDrawing) || sources.count(nextDrawing) ||
        namedAs(drawing, &ReadDrawingEntry::source) ||
        namedAs(nextSource, &ReadDrawingEntry::drawing) ||
        std::any_of(m_sourceList.begin(), m_sourceList.end(),
                    [drawing](const IPlotDataSource* each) { return each->GetID() == drawing; }))
      continue;
    PostSavedValueRepaired(L"TransSrcDwg", entry.drawing, IDText(nextSource));
    std::swap(entry.drawing, next.source);
  }
  // Ids are handed out once: a listed source (a marker, an x-marker, a note) whose id is a
  // drawing's had its id damaged when one entry alone names a source no item read and no
  // drawing. The source takes that id back, where its drawing and settings wait; judged as
  // read, the drawing would take a new id and the source's own drawing be laid out anew. It is
  // judged once swapped pairs are taken the right way round.
  readDrawings.clear();
  for (const ReadDrawingEntry& entry : read) {
    long drawing = id::invalidID;
    if (sound(entry.drawing, drawing)) readDrawings.insert(drawing);
  }
  std::vector<const SavedSourceID*> onDrawings;
  for (std::size_t i = 0; listed && i < listed->size(); ++i)
    if (const SavedSourceID& saved = (*listed)[i];
        saved.isID && readDrawings.count(saved.source->GetID()) &&
        std::find(m_sourceList.begin(), m_sourceList.end(), saved.source) != m_sourceList.end())
      onDrawings.push_back(&saved);
  std::set<long> waiting;
  for (const ReadDrawingEntry& entry : read) {
    long source = id::invalidID;
    if (sound(entry.source, source) && !sources.count(source) && !readDrawings.count(source))
      waiting.insert(source);
  }
  // So had a trace characteristic's, read before the drawings: it takes the id back under the
  // message naming its id, and the drawing keeps its own.
  std::vector<long> charsOnDrawings;
  if (m_traceCharsMgr) {
    std::vector<long> ids;
    m_traceCharsMgr->GetAllIDs(ids);
    for (long id : ids)
      if (readDrawings.count(id)) charsOnDrawings.push_back(id);
  }
  if (onDrawings.empty() && charsOnDrawings.size() == 1 && waiting.size() == 1) {
    const long damaged = charsOnDrawings.front();
    const long taken = *waiting.begin();
    m_traceCharsMgr->SetAsideFrom(LONG_MAX, {damaged});
    for (const TraceCharacteristicsMgr::SetAside& aside : m_traceCharsMgr->GetSetAside())
      if (aside.source->GetID() == damaged) aside.source->SetID(taken);
    PostSavedValueRepaired(L"ID", io::CBlock_value(damaged), IDText(taken));
    sources.erase(damaged);
    sources.insert(taken);
  }
  if (onDrawings.size() == 1 && charsOnDrawings.empty() && waiting.size() == 1) {
    IPlotDataSource* source = onDrawings.front()->source;
    const long taken = *waiting.begin();
    PostSavedValueRepaired(onDrawings.front()->key, onDrawings.front()->saved, IDText(taken));
    sources.erase(source->GetID());
    source->SetID(taken);
    sources.insert(taken);
  }
  struct Judged {
    long source = id::invalidID;
    long drawing = id::invalidID;
    bool sourceStands = false;
    bool drawingStands = false;
  };
  // A view's id, read with its settings before the drawings, is the view's: a source id that is
  // one and no source's was damaged, and its entry waits for the source that asks for it. So
  // was a drawing id that is one with no settings under it while settings that tell a kind wait
  // under an id nothing claims: the drawing takes that id back. Otherwise the view's id may be
  // the damaged one, and the drawing keeps its id.
  const std::set<long> views = m_pAttrManager->GetViewIDs();
  const bool settingsWait = std::any_of(owners.begin(), owners.end(), [&](const auto& owner) {
    const auto& [id, types] = owner;
    return InIDRange(id) && !sources.count(id) && !readDrawings.count(id) && !views.contains(id) &&
           std::any_of(types.begin(), types.end(), SavedOwnerCandidates::TellsAKind) &&
           std::none_of(types.begin(), types.end(), SavedOwnerCandidates::KeptBySubViewsAlone);
  });
  auto ofTheView = [&](long drawingID) {
    return views.contains(drawingID) && !owners.contains(drawingID) && settingsWait;
  };
  std::vector<Judged> judged(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    Judged& j = judged[i];
    j.sourceStands =
        sound(read[i].source, j.source) && !(views.contains(j.source) && !sources.count(j.source));
    j.drawingStands =
        sound(read[i].drawing, j.drawing) && !sources.count(j.drawing) && !ofTheView(j.drawing);
  }
  // The header is drawn under one key of a plot type: of two entries naming it under two keys,
  // either source id may be the damaged one, and both wait for the sources asking under their
  // keys. Two under one key are two entries of one source in a map (below).
  if (m_pHeaderDs) {
    std::map<int, std::set<long>> headerKeys;
    for (std::size_t i = 0; i < read.size(); ++i)
      if (judged[i].sourceStands && judged[i].source == m_pHeaderDs->GetID())
        headerKeys[read[i].plotType].insert(read[i].transformationKey);
    for (std::size_t i = 0; i < read.size(); ++i)
      if (judged[i].sourceStands && judged[i].source == m_pHeaderDs->GetID() &&
          headerKeys[read[i].plotType].size() > 1)
        judged[i].sourceStands = false;
  }
  // A list is saved in the ascending order of its source ids: the one entry out of that order,
  // the others ascending without it, names the wrong source.
  for (std::size_t first = 0; first < read.size();) {
    std::size_t end = first;
    while (end < read.size() && read[end].plotType == read[first].plotType &&
           read[end].transformationKey == read[first].transformationKey)
      ++end;
    std::vector<std::size_t> listed;
    for (std::size_t i = first; i < end; ++i)
      if (judged[i].sourceStands) listed.push_back(i);
    auto ascendingWithout = [&](std::size_t left) {
      long last = LONG_MIN;
      for (std::size_t i : listed) {
        if (i == left) continue;
        if (judged[i].source <= last) return false;
        last = judged[i].source;
      }
      return true;
    };
    std::vector<std::size_t> outOfOrder;
    if (!ascendingWithout(read.size()))
      for (std::size_t i : listed)
        if (ascendingWithout(i)) outOfOrder.push_back(i);
    if (outOfOrder.size() == 1) judged[outOfOrder.front()].sourceStands = false;
    first = end;
  }
  // Whether the source is one whose drawings keep none of the classes that tell a kind: a stock
  // source of no kind (a range mask, a scroller) or a listed source other than a note (a marker,
  // an x-marker).
  auto drawsNoSettings = [&](long sourceID) {
    for (const auto& [name, stockID] : m_stockNameIDMap) {
      Kind kind = Kind::Axis;
      if (stockID == sourceID)
        return SavedOwnerCandidates::IsStockName(name) &&
               !SavedOwnerCandidates::KindOfStockName(name, kind);
    }
    return std::any_of(m_sourceList.begin(), m_sourceList.end(), [&](const IPlotDataSource* s) {
      return s->GetID() == sourceID && dynamic_cast<const INoteDataSource*>(s) == nullptr;
    });
  };
  // Whether the settings saved under the drawing id tell another kind than the source's.
  auto holdsSettingsOfAnotherKind = [&](long sourceID, long drawingID) {
    Kind kind = Kind::Axis;
    if (!kindOf(sourceID, kind) && drawsNoSettings(sourceID)) {
      const auto held = owners.find(drawingID);
      return held != owners.end() &&
             std::any_of(held->second.begin(), held->second.end(), [](const VelmarTypeInfo& type) {
               return SavedOwnerCandidates::TellsAKind(type);
             });
    }
    return savedUnderDrawing(sourceID, drawingID, [](const VelmarTypeInfo& type, Kind kind) {
      return SavedOwnerCandidates::TellsAKind(type) &&
             !SavedOwnerCandidates::DrawnByKind(type, kind) &&
             !SavedOwnerCandidates::KeptByKind(type, kind);
    });
  };
  // An entry whose drawing, named by no other entry, keeps settings that tell a kind other than
  // its source's names the wrong source: its source id is the damaged one. The drawing waits for
  // the source that asks under the entry's key, which takes it back with the message; judged as
  // read, that source's drawing would be laid out anew and the settings left to a source that
  // never draws them. A drawing two entries name is judged below.
  // Where the drawing keeps settings its source's kind draws as well, or another drawing listed
  // lacks the class its source's kind draws and this drawing keeps, or no source of the plot
  // type without a drawing draws those settings, they were moved onto the drawing: the settings
  // are judged, not the entry.
  std::map<long, int> namings;
  std::set<std::pair<int, long>> drawn;
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (judged[i].drawingStands) ++namings[judged[i].drawing];
    if (judged[i].sourceStands) drawn.insert({read[i].plotType, judged[i].source});
  }
  auto lacksTheDrawing = [&](int plotType, long drawingID) {
    std::set<long> known;
    for (const auto& [name, stockID] : m_stockNameIDMap) known.insert(stockID);
    for (const auto& [key, id] : m_curveSourceIDMap) known.insert(id);
    for (const IPlotDataSource* source : m_sourceList)
      if (dynamic_cast<const INoteDataSource*>(source)) known.insert(source->GetID());
    return std::any_of(known.begin(), known.end(), [&](long id) {
      return !drawn.contains({plotType, id}) && drawsSavedSettingsOf(id, drawingID);
    });
  };
  auto lostElsewhere = [&](long drawingID) {
    const auto held = owners.find(drawingID);
    if (held == owners.end()) return false;
    for (const Judged& other : judged) {
      if (!other.sourceStands || !other.drawingStands || other.drawing == drawingID) continue;
      const auto own = owners.find(other.drawing);
      for (const VelmarTypeInfo& type : held->second) {
        Kind kind = Kind::Axis;
        if (kindOf(other.source, kind) && SavedOwnerCandidates::DrawnByKind(type, kind) &&
            (own == owners.end() || !own->second.contains(type)))
          return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < read.size(); ++i)
    if (judged[i].sourceStands && judged[i].drawingStands && namings[judged[i].drawing] == 1 &&
        !drawsSavedSettingsOf(judged[i].source, judged[i].drawing) &&
        holdsSettingsOfAnotherKind(judged[i].source, judged[i].drawing) &&
        !lostElsewhere(judged[i].drawing) && lacksTheDrawing(read[i].plotType, judged[i].drawing))
      judged[i].sourceStands = false;
  // Of entries of one source in a map, the one whose drawing keeps settings the source's kind
  // draws (else the one alone whose drawing keeps none another kind's) is the source's; the
  // others' source id is the damaged one.
  std::map<std::tuple<int, long, long>, std::vector<std::size_t>> entriesOfSource;
  for (std::size_t i = 0; i < read.size(); ++i)
    if (judged[i].sourceStands && judged[i].drawingStands)
      entriesOfSource[{read[i].plotType, read[i].transformationKey, judged[i].source}].push_back(i);
  for (const auto& [key, entries] : entriesOfSource) {
    if (entries.size() < 2) continue;
    std::vector<std::size_t> drawn;
    for (std::size_t i : entries)
      if (drawsSavedSettingsOf(judged[i].source, judged[i].drawing)) drawn.push_back(i);
    if (drawn.empty())
      for (std::size_t i : entries)
        if (!holdsSettingsOfAnotherKind(judged[i].source, judged[i].drawing)) drawn.push_back(i);
    if (drawn.size() != 1) continue;
    for (std::size_t i : entries)
      if (i != drawn.front()) judged[i].sourceStands = false;
  }
  // A source other than a curve is drawn under one key of a plot type: of its entries under two
  // keys, the one whose drawing keeps settings the source's kind draws is its own, and the
  // others' source id is the damaged one.
  std::map<std::pair<int, long>, std::vector<std::size_t>> keysOfSource;
  for (std::size_t i = 0; i < read.size(); ++i)
    if (judged[i].sourceStands && judged[i].drawingStands &&
        std::none_of(m_curveSourceIDMap.begin(), m_curveSourceIDMap.end(),
                     [&](const auto& curve) { return curve.second == judged[i].source; }))
      keysOfSource[{read[i].plotType, judged[i].source}].push_back(i);
  for (const auto& [key, entries] : keysOfSource) {
    std::vector<std::size_t> drawn;
    for (std::size_t i : entries)
      if (drawsSavedSettingsOf(judged[i].source, judged[i].drawing)) drawn.push_back(i);
    if (entries.size() < 2 || drawn.size() != 1) continue;
    for (std::size_t i : entries)
      if (i != drawn.front()) judged[i].sourceStands = false;
  }
  // A source id that is a drawing's and no source's read is the damaged one; of two entries of
  // one source in a map left standing above, or of one drawing, the later is.
  std::set<long> drawings;
  for (const Judged& j : judged)
    if (j.drawingStands) drawings.insert(j.drawing);
  std::set<std::tuple<int, long, long>> sourcesOfMaps;
  for (std::size_t i = 0; i < read.size(); ++i) {
    Judged& j = judged[i];
    if (j.sourceStands && drawings.count(j.source) && !sources.count(j.source))
      j.sourceStands = false;
    if (j.sourceStands &&
        !sourcesOfMaps.insert({read[i].plotType, read[i].transformationKey, j.source}).second)
      j.sourceStands = false;
  }
  std::set<long> standingSources;
  for (const Judged& j : judged)
    if (j.sourceStands) standingSources.insert(j.source);
  // Of entries naming one drawing id, the one whose source's kind draws the settings saved
  // under the id keeps it; the others' drawing id is the damaged one (else the later entry's).
  std::map<long, std::vector<std::size_t>> entriesOfDrawing;
  for (std::size_t i = 0; i < judged.size(); ++i)
    if (judged[i].sourceStands && judged[i].drawingStands)
      entriesOfDrawing[judged[i].drawing].push_back(i);
  // Where that does not tell, an entry whose source's settings wait under an id no entry names
  // lost its own drawing id: the one entry left keeps the id.
  std::vector<long> unnamed;
  for (const auto& [id, types] : owners)
    if (InIDRange(id) && !sources.count(id) && !entriesOfDrawing.contains(id))
      unnamed.push_back(id);
  auto lostItsDrawing = [&](long sourceID) {
    return std::any_of(unnamed.begin(), unnamed.end(),
                       [&](long id) { return drawsSavedSettingsOf(sourceID, id); });
  };
  for (const auto& [drawing, entries] : entriesOfDrawing) {
    if (entries.size() < 2) continue;
    std::vector<std::size_t> drawers;
    for (std::size_t i : entries)
      if (drawsSavedSettingsOf(judged[i].source, drawing)) drawers.push_back(i);
    if (drawers.empty())
      for (std::size_t i : entries)
        if (!lostItsDrawing(judged[i].source)) drawers.push_back(i);
    if (drawers.size() != 1) continue;
    for (std::size_t i : entries)
      if (i != drawers.front()) judged[i].drawingStands = false;
  }
  std::set<long> drawingsTaken;
  for (Judged& j : judged)
    if (j.drawingStands &&
        (standingSources.count(j.drawing) || !drawingsTaken.insert(j.drawing).second))
      j.drawingStands = false;

  for (std::size_t i = 0; i < read.size(); ++i) {
    const Judged& j = judged[i];
    const ReadDrawingEntry& entry = read[i];
    if (j.sourceStands && j.drawingStands) {
      m_transformationSrcDwgIDMap[entry.plotType][entry.transformationKey][j.source] = j.drawing;
    } else if (j.sourceStands || j.drawingStands) {
      // The neighbours in the list of an entry whose source id was damaged.
      long after = LONG_MIN, before = LONG_MAX;
      for (std::size_t k = 0; !j.sourceStands && k < read.size(); ++k) {
        if (k == i || !judged[k].sourceStands || read[k].plotType != entry.plotType ||
            read[k].transformationKey != entry.transformationKey)
          continue;
        if (k < i)
          after = judged[k].source;
        else if (before == LONG_MAX)
          before = judged[k].source;
      }
      m_asideDrawingEntries.push_back({.plotType = entry.plotType,
                                       .transformationKey = entry.transformationKey,
                                       .sourceID = j.sourceStands ? j.source : id::invalidID,
                                       .drawingID = j.drawingStands ? j.drawing : id::invalidID,
                                       .saved = j.sourceStands ? entry.drawing : entry.source,
                                       .after = after,
                                       .before = before});
    } else {
      PostSavedValueRepaired(L"TransSrcDwg", entry.source, AString(L"dropped"));
    }
  }
}

bool PlotDisplayDataManager::SetAsideDrawingOfSubViewID(long id) {
  // A drawing keeps no class only a sub-view keeps (a group of curves' layout): where one waits
  // under the id, the drawing id is the damaged one, and the drawing takes back the id its own
  // settings wait under once the next id is final.
  Owners owners;
  m_pAttrManager->GetDocOwners(owners);
  m_pAttrManager->GetViewOwners(owners);
  const auto held = owners.find(id);
  if (held == owners.end() ||
      std::none_of(held->second.begin(), held->second.end(), [](const VelmarTypeInfo& type) {
        return SavedOwnerCandidates::KeptBySubViewsAlone(type);
      }))
    return false;
  bool setAside = false;
  for (auto& [plotType, keys] : m_transformationSrcDwgIDMap)
    for (auto& [key, drawings] : keys)
      for (auto entry = drawings.begin(); entry != drawings.end();) {
        if (entry->second != id) {
          ++entry;
          continue;
        }
        m_asideDrawingEntries.push_back({.plotType = plotType,
                                         .transformationKey = key,
                                         .sourceID = entry->first,
                                         .drawingID = id::invalidID,
                                         .saved = io::CBlock_value(id)});
        entry = drawings.erase(entry);
        setAside = true;
      }
  return setAside;
}

void PlotDisplayDataManager::RepairAsideDrawingIDs() {
  std::vector<AsideDrawingEntry*> damaged;
  for (AsideDrawingEntry& aside : m_asideDrawingEntries)
    if (aside.drawingID == id::invalidID) damaged.push_back(&aside);
  if (damaged.empty()) return;
  // The ids settings are kept under that no source, stock source, sub-view, row, drawing or
  // view claims are the drawings' the damaged ids meant.
  std::set<long> claimed = GetIDsOfOwnersButSubViews();
  const std::set<long> subViews = GetAllSubViewIDs();
  claimed.insert(subViews.begin(), subViews.end());
  std::set<long> owners;
  m_pAttrManager->GetAllIDs(owners, false);
  std::vector<long> meant;
  for (long id : owners)
    if (InIDRange(id) && id < m_pIDServer->PeekNextID() && !claimed.count(id)) meant.push_back(id);
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    AsideDrawingEntry& aside = *damaged[i];
    const long taken = meant.size() == damaged.size() ? meant[i] : m_pIDServer->GetNewID();
    m_transformationSrcDwgIDMap[aside.plotType][aside.transformationKey].emplace(aside.sourceID,
                                                                                 taken);
    PostSavedValueRepaired(L"TransSrcDwg", aside.saved, IDText(taken));
  }
  std::erase_if(m_asideDrawingEntries,
                [](const AsideDrawingEntry& aside) { return aside.drawingID == id::invalidID; });
}

long PlotDisplayDataManager::TakeAsideDrawingID(int plotType, long transformationKey,
                                                long sourceID) {
  const auto list = std::find_if(m_asideDrawingLists.begin(), m_asideDrawingLists.end(),
                                 [&](const AsideDrawingList& a) {
                                   return a.plotType == plotType && a.drawings.contains(sourceID);
                                 });
  if (list != m_asideDrawingLists.end()) {
    const long taken = list->drawings.at(sourceID);
    m_transformationSrcDwgIDMap[plotType][transformationKey].insert(list->drawings.begin(),
                                                                    list->drawings.end());
    PostSavedValueRepaired(L"TransSrcDwg", list->savedKey,
                           AString::Format(L"%ld", transformationKey));
    m_asideDrawingLists.erase(list);
    return taken;
  }
  // A drawing whose source id was damaged is the one of a source that fits where its entry
  // stood in the ascending list; another source asking under the key takes a new drawing.
  auto waits = [&](const AsideDrawingEntry& a) {
    return a.plotType == plotType && a.transformationKey == transformationKey &&
           a.sourceID == id::invalidID && a.after < sourceID && sourceID < a.before;
  };
  // The source the entry names takes it back first.
  auto waiting = std::find_if(m_asideDrawingEntries.begin(), m_asideDrawingEntries.end(),
                              [&](const AsideDrawingEntry& a) {
                                long saved = id::invalidID;
                                return waits(a) && a.saved.GetValue(saved) && saved == sourceID;
                              });
  if (waiting == m_asideDrawingEntries.end())
    waiting = std::find_if(m_asideDrawingEntries.begin(), m_asideDrawingEntries.end(), waits);
  if (waiting == m_asideDrawingEntries.end()) return id::invalidID;
  const long taken = waiting->drawingID;
  // The source that was judged the wrong one may yet be the one asking: nothing is repaired.
  long saved = id::invalidID;
  if (!waiting->saved.GetValue(saved) || saved != sourceID)
    PostSavedValueRepaired(L"TransSrcDwg", waiting->saved, IDText(sourceID));
  m_asideDrawingEntries.erase(waiting);
  return taken;
}

bool PlotDisplayDataManager::AdoptDrawingMapOfNoDoc(int plotType) {
  std::set<long> shown;
  for (const IPlotDoc* doc : m_managedDocs)
    if (const IDisplayTypeManager* manager = doc->GetDisplayTypeManager())
      shown.insert(manager->GetPlotType());
  const auto unshown =
      std::find_if(m_transformationSrcDwgIDMap.begin(), m_transformationSrcDwgIDMap.end(),
                   [&shown](const auto& entry) { return !shown.contains(entry.first); });
  if (unshown == m_transformationSrcDwgIDMap.end()) return false;
  const int saved = unshown->first;
  PostSavedValueRepaired(L"ID", io::CBlock_value(static_cast<long>(saved)),
                         AString::Format(L"%d", plotType));
  auto adopted = m_transformationSrcDwgIDMap.extract(unshown);
  adopted.key() = plotType;
  m_transformationSrcDwgIDMap.insert(std::move(adopted));
  for (AsideDrawingEntry& aside : m_asideDrawingEntries)
    if (aside.plotType == saved) aside.plotType = plotType;
  for (AsideDrawingList& aside : m_asideDrawingLists)
    if (aside.plotType == saved) aside.plotType = plotType;
  return true;
}
