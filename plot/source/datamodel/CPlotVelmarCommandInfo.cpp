/*
 * Collects, by owner, which data sources a command created, edited or deleted, and answers queries
 * about them. The Record calls that get a source sort it by its run-time type into maps from owner
 * to id; those that get only an id go straight to one map. Change flags sit in maps beside these,
 * keyed by owner or by owner and id. Some list getters empty the caller's vector first (Replace)
 * and others add to it (Append), so the choice of helper is part of a getter's behaviour. Ids are
 * unique within one map and owner, but not across maps.
 */
#include "plot/CPlotVelmarCommandInfo.h"

#include <algorithm>

#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "kxcore/diag/Assert.h"
#include "plot/BaseCartesianPlotDataSource.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDataSource.h"

namespace {

using IDMultimap = std::multimap<long, long>;

// Searches only the owner's range, so the same id under another owner does not count: with id 5
// recorded for owner 1, asking for owner 2 and id 5 gives false.
bool HasPair(const IDMultimap& map, long owner, long id) {
  auto [first, last] = map.equal_range(owner);
  return std::any_of(first, last, [id](const auto& entry) { return entry.second == id; });
}

// Equal keys keep their insertion order, so an owner's ids come out in recording order.
void AddPair(IDMultimap& map, long owner, long id) {
  if (!HasPair(map, owner, id)) map.emplace(owner, id);
}

bool HasOwner(const IDMultimap& map, long owner) { return map.find(owner) != map.end(); }

// Keeps what the vector already holds and returns its whole length, not the number added: a vector
// holding 9 and an owner with ids 5 and 6 give 9, 5, 6 and the answer 3.
int Append(const IDMultimap& map, long owner, std::vector<long>& ids) {
  auto [first, last] = map.equal_range(owner);
  for (auto it = first; it != last; ++it) ids.push_back(it->second);
  return static_cast<int>(ids.size());
}

// Because the vector is emptied first, the result is the number of this owner's ids, and an owner
// with no entries leaves the vector empty.
int Replace(const IDMultimap& map, long owner, std::vector<long>& ids) {
  ids.clear();
  return Append(map, owner, ids);
}

// The three marker kinds are recorded apart from every other source.
enum class MarkerKind { kMarker, kDeltaMarker, kXMarker, kNone };

// The first matching cast wins, so a source that fits two marker types counts as the earlier one.
// Axes and grids come out as kNone and are told apart later.
MarkerKind MarkerKindOf(const IPlotDataSource& source) {
  if (dynamic_cast<const IMarkerDataSource*>(&source)) return MarkerKind::kMarker;
  if (dynamic_cast<const IDeltaMarkerDataSource*>(&source)) return MarkerKind::kDeltaMarker;
  if (dynamic_cast<const CartesianXMarkerDataSource*>(&source)) return MarkerKind::kXMarker;
  return MarkerKind::kNone;
}

// The Cartesian stock sources whose edits are recorded apart, as each source tells by its own
// visit.
class CartesianStockKind : public ICartesianPlotDataSourceVisitor {
 public:
  bool lineAxis = false;
  bool grid = false;
  void VisitHorizScroller(BaseCartesianPlotDataSource&) override {}
  void VisitXMarker(BaseCartesianPlotDataSource&) override {}
  void VisitLineAxis(BaseCartesianPlotDataSource&) override { lineAxis = true; }
  void VisitGrid(BaseCartesianPlotDataSource&) override { grid = true; }
};

// A source that is not Cartesian is not visited and comes back with both flags false.
CartesianStockKind CartesianStockKindOf(const IPlotDataSource& source) {
  CartesianStockKind kind;
  // Accepting a visitor only dispatches; the source stays as it is.
  if (auto* cartesian = dynamic_cast<const BaseCartesianPlotDataSource*>(&source))
    const_cast<BaseCartesianPlotDataSource*>(cartesian)->Accept(kind);
  return kind;
}

// Bits are checked (std::bitset::set throws std::out_of_range) before an entry is made.
template <std::size_t N, typename Key>
void SetFlag(std::map<Key, std::bitset<N>>& flags, const Key& key, std::size_t bit) {
  std::bitset<N> added;
  added.set(bit);
  // A missing key starts with all bits clear, and the OR keeps earlier bits: bit 0 and then bit 2
  // leave 101.
  flags[key] |= added;
}

}  // namespace

CPlotVelmarCommandInfo::CPlotVelmarCommandInfo() = default;

CPlotVelmarCommandInfo::CPlotVelmarCommandInfo(InfoType type, InfoSubType subType)
    : VelmarCommandInfo(type, subType) {}

CPlotVelmarCommandInfo::~CPlotVelmarCommandInfo() = default;

int CPlotVelmarCommandInfo::GetCreatedMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_createdMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetEditedMarkers(std::vector<long>& ids, long owner) const {
  return Replace(m_editedMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetDeletedMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_deletedMarkers, owner, ids);
}

bool CPlotVelmarCommandInfo::HasDeletedMarker(long id, long owner) const {
  return HasPair(m_deletedMarkers, owner, id);
}

bool CPlotVelmarCommandInfo::HasEditedMarker(long id, long owner) const {
  return HasPair(m_editedMarkers, owner, id);
}

int CPlotVelmarCommandInfo::GetCreatedDeltaMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_createdDeltaMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetEditedDeltaMarkers(std::vector<long>& ids, long owner) const {
  return Replace(m_editedDeltaMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetDeletedDeltaMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_deletedDeltaMarkers, owner, ids);
}

bool CPlotVelmarCommandInfo::HasDeletedDeltaMarker(long id, long owner) const {
  return HasPair(m_deletedDeltaMarkers, owner, id);
}

bool CPlotVelmarCommandInfo::HasEditedDeltaMarker(long id, long owner) const {
  return HasPair(m_editedDeltaMarkers, owner, id);
}

int CPlotVelmarCommandInfo::GetCreatedXMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_createdXMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetEditedXMarkers(std::vector<long>& ids, long owner) const {
  return Replace(m_editedXMarkers, owner, ids);
}

int CPlotVelmarCommandInfo::GetDeletedXMarkers(std::vector<long>& ids, long owner) const {
  return Append(m_deletedXMarkers, owner, ids);
}

bool CPlotVelmarCommandInfo::HasDeletedXMarker(long id, long owner) const {
  return HasPair(m_deletedXMarkers, owner, id);
}

bool CPlotVelmarCommandInfo::HasEditedXMarker(long id, long owner) const {
  return HasPair(m_editedXMarkers, owner, id);
}

// Starts from the edited axes and joins the flags to them, so an axis recorded without flags still
// appears, with no bit set. If axes 12 and 13 were edited and only 13 was given bit 1, the map
// holds 12 with no bits and 13 with bit 1, and the answer is 2.
int CPlotVelmarCommandInfo::GetEditedAxesWithFlags(std::map<long, AxisChangeFlags>& axes,
                                                   long owner) const {
  axes.clear();
  auto [first, last] = m_editedAxes.equal_range(owner);
  for (auto it = first; it != last; ++it) {
    auto flags = m_axisChangeFlags.find({owner, it->second});
    axes[it->second] = flags != m_axisChangeFlags.end() ? flags->second : AxisChangeFlags();
  }
  return static_cast<int>(axes.size());
}

int CPlotVelmarCommandInfo::GetEditedAxes(std::vector<long>& ids, long owner) const {
  return Replace(m_editedAxes, owner, ids);
}

bool CPlotVelmarCommandInfo::HasEditedAxis(long id, long owner) const {
  return HasPair(m_editedAxes, owner, id);
}

// An unrecorded source gets all-clear flags, the same answer as a source recorded without a flag,
// and the lookup adds no entry.
IPlotVelmarCommandInfo::SourceChangeFlags CPlotVelmarCommandInfo::GetSourceChangeFlags(
    long id, long owner) const {
  auto it = m_sourceChangeFlags.find({owner, id});
  return it != m_sourceChangeFlags.end() ? it->second : SourceChangeFlags();
}

// The maps are joined in a fixed order: markers, delta markers, x-markers, axes, other sources.
// The grid map is left out because RecordEditedDataSource also puts a grid into m_editedSources,
// and reading both would list it twice. Ids are not compared across maps: a marker passed to
// RecordEditedDataSource and then by id to RecordEditedSource appears twice.
int CPlotVelmarCommandInfo::GetAllEditedSources(std::vector<long>& ids, long owner) const {
  ids.clear();
  for (const IDMultimap* map : {&m_editedMarkers, &m_editedDeltaMarkers, &m_editedXMarkers,
                                &m_editedAxes, &m_editedSources})
    Append(*map, owner, ids);
  return static_cast<int>(ids.size());
}

int CPlotVelmarCommandInfo::GetAllDeletedSources(std::vector<long>& ids, long owner) const {
  ids.clear();
  for (const IDMultimap* map :
       {&m_deletedMarkers, &m_deletedDeltaMarkers, &m_deletedXMarkers, &m_deletedSources})
    Append(*map, owner, ids);
  return static_cast<int>(ids.size());
}

bool CPlotVelmarCommandInfo::IsSourceEdited(long id, long owner) const {
  return HasPair(m_editedDeltaMarkers, owner, id) || HasPair(m_editedMarkers, owner, id) ||
         HasPair(m_editedXMarkers, owner, id) || HasPair(m_editedSources, owner, id);
}

// Checks the same four maps that GetAllDeletedSources joins; a new deleted kind must go into both
// for them to agree.
bool CPlotVelmarCommandInfo::IsSourceDeleted(long id, long owner) const {
  return HasPair(m_deletedDeltaMarkers, owner, id) || HasPair(m_deletedMarkers, owner, id) ||
         HasPair(m_deletedXMarkers, owner, id) || HasPair(m_deletedSources, owner, id);
}

// Grids reach this map through RecordEditedDataSource; an edit recorded by id with
// RecordEditedSource does not show here.
int CPlotVelmarCommandInfo::GetEditedGrids(std::vector<long>& ids, long owner) const {
  return Replace(m_editedGrids, owner, ids);
}

IPlotVelmarCommandInfo::OwnerChangeFlags CPlotVelmarCommandInfo::GetOwnerChangeFlags(
    long owner) const {
  auto it = m_ownerChangeFlags.find(owner);
  return it != m_ownerChangeFlags.end() ? it->second : OwnerChangeFlags();
}

void CPlotVelmarCommandInfo::RecordEditedAxis(long axisID, long owner) {
  if (!HasEditedAxis(axisID, owner)) m_editedAxes.emplace(owner, axisID);
}

// The axis is recorded along with its flag because GetEditedAxesWithFlags starts from the edited
// axes and would miss a flag stored alone.
void CPlotVelmarCommandInfo::RecordEditedAxisWithFlag(long axisID, long owner, std::size_t bit) {
  RecordEditedAxis(axisID, owner);
  SetFlag(m_axisChangeFlags, OwnerAndID(owner, axisID), bit);
}

// Merges by OR, so bits recorded earlier stay set: 001 followed by 100 gives 101. An empty set of
// flags still records the axis as edited.
void CPlotVelmarCommandInfo::RecordEditedAxisWithFlags(long axisID, long owner,
                                                       const AxisChangeFlags& flags) {
  RecordEditedAxis(axisID, owner);
  m_axisChangeFlags[{owner, axisID}] |= flags;
}

// Marks the owner itself and records no source, so the lists of sources do not change.
void CPlotVelmarCommandInfo::SetOwnerChangeFlag(long owner, std::size_t bit) {
  SetFlag(m_ownerChangeFlags, owner, bit);
}

// Null is reported and nothing is recorded. The id is read here and the pointer is not kept, so
// the record does not depend on the source living on.
void CPlotVelmarCommandInfo::RecordCreatedDataSource(const IPlotDataSource* source, long owner) {
  if (!KX_ASSERT(source && "A created source must be given to be recorded")) return;
  const long id = source->GetID();
  switch (MarkerKindOf(*source)) {
    case MarkerKind::kMarker:
      return AddPair(m_createdMarkers, owner, id);
    case MarkerKind::kDeltaMarker:
      return AddPair(m_createdDeltaMarkers, owner, id);
    case MarkerKind::kXMarker:
      return AddPair(m_createdXMarkers, owner, id);
    case MarkerKind::kNone:
      return AddPair(m_createdSources, owner, id);
  }
}

// The type is tested on the live object, so this must run before the source is destroyed.
// RecordDeletedMarker and RecordDeletedDeltaMarker need only the id.
void CPlotVelmarCommandInfo::RecordDeletedDataSource(const IPlotDataSource* source, long owner) {
  if (!KX_ASSERT(source && "A deleted source must be given to be recorded")) return;
  const long id = source->GetID();
  switch (MarkerKindOf(*source)) {
    case MarkerKind::kMarker:
      return AddPair(m_deletedMarkers, owner, id);
    case MarkerKind::kDeltaMarker:
      return AddPair(m_deletedDeltaMarkers, owner, id);
    case MarkerKind::kXMarker:
      return AddPair(m_deletedXMarkers, owner, id);
    case MarkerKind::kNone:
      return AddPair(m_deletedSources, owner, id);
  }
}

// The marker kinds leave through the switch; only the remaining sources go on to the visit that
// tells axes and grids apart.
void CPlotVelmarCommandInfo::RecordEditedDataSource(const IPlotDataSource* source, long owner) {
  if (!KX_ASSERT(source && "An edited source must be given to be recorded")) return;
  const long id = source->GetID();
  switch (MarkerKindOf(*source)) {
    case MarkerKind::kMarker:
      return AddPair(m_editedMarkers, owner, id);
    case MarkerKind::kDeltaMarker:
      return AddPair(m_editedDeltaMarkers, owner, id);
    case MarkerKind::kXMarker:
      return AddPair(m_editedXMarkers, owner, id);
    case MarkerKind::kNone:
      break;
  }
  // An edited axis is among all edited sources through its own set; a grid stays an edited
  // source as well, which is how undo and redo re-synchronise it.
  const CartesianStockKind stock = CartesianStockKindOf(*source);
  if (stock.lineAxis) return RecordEditedAxis(id, owner);
  // A grid is recorded both as an edited grid and as an edited source.
  if (stock.grid) AddPair(m_editedGrids, owner, id);
  AddPair(m_editedSources, owner, id);
}

// With only an id there is no type to test: a marker's or axis's id given here lands among the
// general edited sources.
void CPlotVelmarCommandInfo::RecordEditedDataSourceWithFlag(std::size_t bit, long id, long owner) {
  AddPair(m_editedSources, owner, id);
  SetFlag(m_sourceChangeFlags, OwnerAndID(owner, id), bit);
}

void CPlotVelmarCommandInfo::RecordEditedSource(long id, long owner) {
  AddPair(m_editedSources, owner, id);
}

// Serves a caller that has only the id; the caller answers for the kind, since there is no source
// to test.
void CPlotVelmarCommandInfo::RecordDeletedMarker(long id, long owner) {
  AddPair(m_deletedMarkers, owner, id);
}

void CPlotVelmarCommandInfo::RecordDeletedDeltaMarker(long id, long owner) {
  AddPair(m_deletedDeltaMarkers, owner, id);
}

// Trace characteristics have maps of their own, which the source queries do not read, so recording
// one here does not make its id an edited source.
void CPlotVelmarCommandInfo::RecordAddedTraceCharacteristics(long id, long owner) {
  AddPair(m_addedTraceCharacteristics, owner, id);
}

void CPlotVelmarCommandInfo::RecordEditedTraceCharacteristics(long id, long owner) {
  AddPair(m_editedTraceCharacteristics, owner, id);
}

void CPlotVelmarCommandInfo::RecordDeletedTraceCharacteristics(long id, long owner) {
  AddPair(m_deletedTraceCharacteristics, owner, id);
}

bool CPlotVelmarCommandInfo::HasAddedTraceCharacteristics(long owner) const {
  return HasOwner(m_addedTraceCharacteristics, owner);
}

bool CPlotVelmarCommandInfo::HasEditedTraceCharacteristics(long owner) const {
  return HasOwner(m_editedTraceCharacteristics, owner);
}

bool CPlotVelmarCommandInfo::HasDeletedTraceCharacteristics(long owner) const {
  return HasOwner(m_deletedTraceCharacteristics, owner);
}

// Adds to the caller's vector, as the edited and deleted variants do, and returns its total
// length.
int CPlotVelmarCommandInfo::GetAddedTraceCharacteristics(std::vector<long>& ids, long owner) const {
  return Append(m_addedTraceCharacteristics, owner, ids);
}

int CPlotVelmarCommandInfo::GetEditedTraceCharacteristics(std::vector<long>& ids,
                                                          long owner) const {
  return Append(m_editedTraceCharacteristics, owner, ids);
}

int CPlotVelmarCommandInfo::GetDeletedTraceCharacteristics(std::vector<long>& ids,
                                                           long owner) const {
  return Append(m_deletedTraceCharacteristics, owner, ids);
}
