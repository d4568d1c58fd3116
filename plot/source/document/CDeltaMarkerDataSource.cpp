/*
 * Keeps a pair of marker ids and lets that pair be compared, copied, saved, pasted and kept in
 * step with the markers it joins. Marker names are looked up through the owner's marker manager on
 * each call and are not cached here; without an owner they come out empty. Exchange with scripts
 * goes through those names, other exchange through the ids. UpdateForCommand is the reaction to a
 * command: it asks the command's record which markers were deleted, created or edited, and adds
 * this object's own deletion or edit to that same record.
 */
#include "document/CDeltaMarkerDataSource.h"

#include <algorithm>
#include <vector>

#include "datamodel/SavedNumberExchange.h"
#include "engine/CPlotDataSourceValidator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotTracePasteContext.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"

CDeltaMarkerDataSource::CDeltaMarkerDataSource(const long& id, PlotDisplayDataManager* owner)
    : MarkerDataSourceBase(id, owner),
      m_firstMarkerID(id::invalidID),
      m_secondMarkerID(id::invalidID) {
  ReadUndoableFromStorage();
}

CDeltaMarkerDataSource::CDeltaMarkerDataSource(const CDeltaMarkerDataSource& other)
    : CDeltaMarkerDataSource(other.m_id, other.m_owner) {
  Assign(&other);
}

CDeltaMarkerDataSource::~CDeltaMarkerDataSource() = default;

void CDeltaMarkerDataSource::GetMarkerIDs(long& firstMarkerID, long& secondMarkerID) const {
  firstMarkerID = m_firstMarkerID;
  secondMarkerID = m_secondMarkerID;
}

void CDeltaMarkerDataSource::SetMarkerIDs(long firstMarkerID, long secondMarkerID) {
  m_firstMarkerID = firstMarkerID;
  m_secondMarkerID = secondMarkerID;
}

// Order counts and m_id does not: the pair (3,7) equals another (3,7) with a different id, but not
// (7,3). A null or differently typed object compares unequal.
bool CDeltaMarkerDataSource::IsSame(const IBaseMarkerDataSource* other) const {
  const auto* delta = dynamic_cast<const CDeltaMarkerDataSource*>(other);
  return delta && delta->m_firstMarkerID == m_firstMarkerID &&
         delta->m_secondMarkerID == m_secondMarkerID;
}

// Takes over the source's id along with its pair, but leaves m_owner alone. A null source, another
// type or the object itself changes nothing.
void CDeltaMarkerDataSource::Assign(const MUndoableObject* source) {
  const auto* other = dynamic_cast<const CDeltaMarkerDataSource*>(source);
  if (!other || other == this) return;
  m_id = other->m_id;
  m_firstMarkerID = other->m_firstMarkerID;
  m_secondMarkerID = other->m_secondMarkerID;
}

AString CDeltaMarkerDataSource::GetItemName() const { return L"DeltaMarkerDataSource"; }

AString CDeltaMarkerDataSource::MarkerName(long id) const {
  return m_owner ? m_owner->GetMarkerMgr().GetMarkerNameByID(id) : AString();
}

AString CDeltaMarkerDataSource::GetName() const {
  return L"d(" + MarkerName(m_firstMarkerID) + L"," + MarkerName(m_secondMarkerID) + L")";
}

io::ReadError CDeltaMarkerDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    io::CReadError result;
    // Outside scripting the object's own id and both marker ids are exchanged as numbers, and the
    // early return keeps the name lookups below for scripts.
    if (!IsInScripting()) {
      result += io::DoDataExchange(sub, reading, L"MarkerID", m_id);
      result += DoDataExchangeInRange(sub, reading, L"Marker1", m_firstMarkerID, kSavedIDRange);
      result += DoDataExchangeInRange(sub, reading, L"Marker2", m_secondMarkerID, kSavedIDRange);
      return static_cast<io::ReadError>(result);
    }
    // Scripts name the markers.
    AString first = MarkerName(m_firstMarkerID);
    AString second = MarkerName(m_secondMarkerID);
    result += io::DoDataExchange(sub, reading, L"Marker1", first);
    result += io::DoDataExchange(sub, reading, L"Marker2", second);
    // Names are turned back into ids only on reading; writing leaves both members as they were.
    // With no owner there is nowhere to look the names up, so both ids become invalid.
    if (reading) {
      const long unknown = id::invalidID;
      m_firstMarkerID = m_owner ? m_owner->GetMarkerMgr().GetMarkerIDByName(first) : unknown;
      m_secondMarkerID = m_owner ? m_owner->GetMarkerMgr().GetMarkerIDByName(second) : unknown;
    }
    return static_cast<io::ReadError>(result);
  });
}

void CDeltaMarkerDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitDeltaMarker(*this);
}

// Maps the two referred ids through the paste context. The object's own m_id is not changed here,
// and without a context nothing is.
void CDeltaMarkerDataSource::UpdateReferredIDs(IPlotTracePasteContext* context) {
  if (!context) return;
  m_firstMarkerID = context->MapID(m_firstMarkerID);
  m_secondMarkerID = context->MapID(m_secondMarkerID);
}

// Answers true once a deletion or edit has been handled under the command. The lists are tested in
// the order deleted, created, edited, and the first hit decides: for the pair (7,8) and a command
// that deletes 7 and edits 8, the deletion is recorded and the validator does not run.
bool CDeltaMarkerDataSource::UpdateForCommand(IVelmarCommand* command) {
  IPlotOwner* owner = m_owner ? m_owner->GetIPlotOwner() : nullptr;
  if (!owner || !command) return false;
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return false;
  const long ownerID = m_owner->GetOwnerID();
  // Runs one of the record's list getters for this owner and tells whether either marker of the
  // pair is listed; one hit is enough.
  auto listed = [&](int (IPlotVelmarCommandInfo::*get)(std::vector<long>&, long) const) {
    std::vector<long> ids;
    (record->*get)(ids, ownerID);
    return std::find(ids.begin(), ids.end(), m_firstMarkerID) != ids.end() ||
           std::find(ids.begin(), ids.end(), m_secondMarkerID) != ids.end();
  };
  auto recordEdited = [&] {
    record->AddInfoType(VelmarCommandInfo::kObjectChange);
    record->AddInfoSubType(VelmarCommandInfo::kObjectDeleted);
    std::vector<long> created;
    record->GetCreatedDeltaMarkers(created, ownerID);
    // A delta marker created by this same command gets no edit entry on top of its creation, yet
    // the answer is still true.
    if (std::find(created.begin(), created.end(), m_id) == created.end())
      record->RecordEditedDataSource(this, ownerID);
    return true;
  };

  // A delta marker whose marker is gone names nothing: it goes under the same command, so
  // that undo brings both back.
  if (listed(&IPlotVelmarCommandInfo::GetDeletedMarkers)) {
    record->AddInfoType(VelmarCommandInfo::kObjectChange);
    record->AddInfoSubType(VelmarCommandInfo::kObjectDeleted);
    record->RecordDeletedDeltaMarker(m_id, ownerID);
    return true;
  }
  if (listed(&IPlotVelmarCommandInfo::GetCreatedMarkers)) return recordEdited();
  if (!listed(&IPlotVelmarCommandInfo::GetEditedMarkers)) return false;
  if (m_owner->GetManagedPlotDocs().empty()) {
    KX_FAIL("A delta marker is checked against the curves of a served document");
    return false;
  }
  const MarkerMgr& markers = m_owner->GetMarkerMgr();
  IMarkerDataSource* first = markers.GetMarkerDataSourceByID(m_firstMarkerID);
  IMarkerDataSource* second = markers.GetMarkerDataSourceByID(m_secondMarkerID);
  CPlotDataSourceValidator validator(m_owner, m_owner->GetPlotCoordinate(),
                                     m_owner->GetCurveManager(), m_owner, false);
  // One validator visits the markers that were found, then the delta marker itself, and is asked
  // for its verdict once at the end.
  if (first) first->Accept(validator);
  if (second) second->Accept(validator);
  Accept(validator);
  // The object holds only ids, so an edit that leaves the validator satisfied changes nothing
  // stored here and needs no entry.
  if (validator.IsValid()) return false;
  return recordEdited();
}
