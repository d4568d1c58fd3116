/*
 * Keeps which x-marker of a plot is current, which is the reference, and which trace and curve
 * each is tied to. The markers themselves are data sources of the display data manager; here they
 * are known only by ID, and looked up afresh whenever needed. The IDs live in one undoable object,
 * which the setters register with the command before changing it. Adding and editing markers goes
 * through a command manager, while Update and Synchronize clean up the IDs after a command has
 * deleted sources. On loading, DoDataExchange fills the IDs, and RepairSavedIDs then checks them
 * against the markers present.
 */
#include "plot/XMarkerMgr.h"

#include <algorithm>
#include <climits>
#include <list>
#include <memory>
#include <vector>

#include "cartesian/CCartesianDataSourceStats.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "document/CPlotCmdExecManager.h"
#include "document/PlotSourceStats.h"
#include "engine/PlotUtils.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/names/IIDServer.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"

namespace {

constexpr int kLimitMessage = 45151;
// A deletion would leave a plot that keeps an x-marker without one: that one stays.
constexpr int kLastXMarkerKept = 45191;

// Plot types that allow x-markers at all, with their limit; the digital plot has none.
int XMarkerLimitOf(int plotType) {
  // A type not listed gets 0, and since the limit test is count >= limit, such a plot counts as
  // full even with no x-marker.
  switch (plotType) {
    case kPTCartesianPlot:
    case kPTBodePlot:
    case kPTStackedPlot:
      return 2;
    default:
      return 0;
  }
}

// Either id is none or the id of an x-marker; the x-markers are sources, read before.
constexpr SavedRange<long> kSavedXMarkerIDRange{.min = id::invalidID, .max = LONG_MAX};

bool NamesXMarker(const std::list<CartesianXMarkerDataSource*>& xMarkers, long xMarkerID) {
  for (const CartesianXMarkerDataSource* xMarker : xMarkers)
    if (xMarker->GetID() == xMarkerID) return true;
  return false;
}

void PostXMarkerIDRepaired(const wchar_t* key, long read, long taken) {
  PlotUtils::PostMessage(
      1, kSavedValueRepaired, -1,
      {AString(key), AString::Format(L"%ld", read), AString::Format(L"%ld", taken)}, nullptr);
}

}  // namespace

XMarkerMgr::XMarkerMgr(PlotDisplayDataManager& dataMgr) : m_dataMgr(dataMgr) {}

// The copy works on the same data manager, held by reference, but has its own undoable state, so
// later changes to one do not show in the other.
XMarkerMgr::XMarkerMgr(const XMarkerMgr& other)
    : IXMarkerMgr(other), m_dataMgr(other.m_dataMgr), m_undoable(other.m_undoable) {}

XMarkerMgr::~XMarkerMgr() = default;

void XMarkerMgr::CollectXMarkers(std::list<CartesianXMarkerDataSource*>& xMarkers) const {
  // The statistics object is built anew on each call, so callers get the markers the manager holds
  // now. The pointers are borrowed: nothing here deletes them.
  PlotSourceStats<CCartesianDataSourceStats> stats(m_dataMgr);
  stats.GetXMarkerDataSources(xMarkers);
}

void XMarkerMgr::RegisterForUndo(IVelmarCommand* command) {
  // Callers register before they change m_undoable, so that the command meets the state as it was.
  // Without a command the change is still made, just not registered for undo.
  if (command) command->AddObjectToUndo(&m_undoable);
}

// --- Current and reference

bool XMarkerMgr::IsXMarkerReference(const CartesianXMarkerDataSource& xMarker) const {
  return xMarker.GetID() == m_undoable.m_refMarkerID;
}

bool XMarkerMgr::IsXMarkerCurrent(const CartesianXMarkerDataSource& xMarker) const {
  return xMarker.GetID() == m_undoable.m_currentMarkerID;
}

XMarkerMgr::EXMarkerDrawMode XMarkerMgr::GetXMarkerDrawMode(
    const CartesianXMarkerDataSource& xMarker) const {
  // The mode depends on the whole plot: with no reference set, every marker gets kNoReference;
  // once one is set, it gets kIsReference and the rest kOtherIsReference.
  if (m_undoable.m_refMarkerID == id::invalidID) return kNoReference;
  return IsXMarkerReference(xMarker) ? kIsReference : kOtherIsReference;
}

void XMarkerMgr::SetXMarkerReference(IVelmarCommand* command,
                                     const CartesianXMarkerDataSource& xMarker, bool reference) {
  RegisterForUndo(command);
  // Passing false clears the reference whichever marker is given, even one that was not the
  // reference.
  m_undoable.m_refMarkerID = reference ? xMarker.GetID() : id::invalidID;
}

void XMarkerMgr::SetXMarkerCurrent(IVelmarCommand* command,
                                   const CartesianXMarkerDataSource& xMarker, bool current) {
  RegisterForUndo(command);
  if (current) {
    m_undoable.m_currentMarkerID = xMarker.GetID();
    return;
  }
  // There is no plain "not current": the role passes to the first other marker. With markers 4 and
  // 7, switching off 4 makes 7 current; if 4 is the only marker, the ID is left as it was.
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  for (const CartesianXMarkerDataSource* other : xMarkers) {
    if (other->GetID() == xMarker.GetID()) continue;
    m_undoable.m_currentMarkerID = other->GetID();
    return;
  }
}

// --- Reference curves

bool XMarkerMgr::GetMarkerReferenceCurveIntersection(const CartesianXMarkerDataSource& xMarker,
                                                     long& traceID, long& curveID) const {
  auto it = m_undoable.m_referenceCurves.find(xMarker.GetID());
  // On false the two output IDs are left untouched, so callers must test the result before using
  // them.
  if (it == m_undoable.m_referenceCurves.end()) return false;
  traceID = it->second.first;
  curveID = it->second.second;
  return true;
}

void XMarkerMgr::SetCurveDataSourceIDAsReferenceIntersection(
    IVelmarCommand* command, const CartesianXMarkerDataSource& xMarker, long traceID,
    long curveID) {
  RegisterForUndo(command);
  m_undoable.m_referenceCurves.emplace(xMarker.GetID(), std::make_pair(traceID, curveID));
}

// --- Lookups

void XMarkerMgr::GetAllXMarkers(XMarkerList& xMarkers) const {
  std::list<CartesianXMarkerDataSource*> all;
  CollectXMarkers(all);
  xMarkers.assign(all.begin(), all.end());
}

const CartesianXMarkerDataSource* XMarkerMgr::GetCurrentXMarkerDataSource() const {
  // No current marker is a legal state and gives null quietly; an ID that matches no marker also
  // gives null, but is reported as a broken invariant.
  if (m_undoable.m_currentMarkerID == id::invalidID) return nullptr;
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  for (const CartesianXMarkerDataSource* xMarker : xMarkers)
    if (xMarker->GetID() == m_undoable.m_currentMarkerID) return xMarker;
  KX_FAIL("The current x-marker id names no x-marker of the plot");
  return nullptr;
}

AString XMarkerMgr::GetXMarkerNameByID(long id) const {
  return PlotSourceStats<CCartesianDataSourceStats>(m_dataMgr).GetXMarkerNameByID(id);
}

long XMarkerMgr::GetXMarkerIDByName(const AString& name) const {
  return PlotSourceStats<CCartesianDataSourceStats>(m_dataMgr).GetXMarkerIDByName(name);
}

bool XMarkerMgr::CanDeleteXMarker(const CartesianXMarkerDataSource&) const {
  const IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  // Only a digital plot must keep its last x-marker. A missing owner is treated like a digital
  // plot, the stricter case.
  if (owner && owner->GetPlotType() != kPTDigitalPlot) return true;
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  return xMarkers.size() > 1;
}

// Trims a list of source IDs about to be deleted, under the same plot-type rule as
// CanDeleteXMarker, but for a whole batch, where each single deletion could be allowed and all
// together not.
void XMarkerMgr::KeepOneXMarker(std::vector<long>& ids) const {
  const IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (owner && owner->GetPlotType() != kPTDigitalPlot) return;
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  const auto deleted = [&ids](long id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  // The empty test has to come first: all_of is true for an empty range, and front() below would
  // then be undefined. One marker outside the list is enough to leave the list alone.
  if (xMarkers.empty() || !std::all_of(xMarkers.begin(), xMarkers.end(),
                                       [&](const auto* x) { return deleted(x->GetID()); }))
    return;
  // The current marker is preferred, the first one is the fallback. With markers 4, 7 and 9 all
  // listed and 7 current, 7 is taken out and 4 and 9 remain to be deleted.
  const CartesianXMarkerDataSource* kept = xMarkers.front();
  for (const CartesianXMarkerDataSource* xMarker : xMarkers)
    if (xMarker->GetID() == m_undoable.m_currentMarkerID) kept = xMarker;
  // The erase after remove takes out every occurrence, so an ID listed twice does not slip
  // through.
  ids.erase(std::remove(ids.begin(), ids.end(), kept->GetID()), ids.end());
  PlotUtils::PostMessage(1, kLastXMarkerKept, -1, {kept->GetName()}, owner);
}

// --- Edits

void XMarkerMgr::AddDefaultXMarker() {
  auto xMarker = std::make_unique<CartesianXMarkerDataSource>(m_dataMgr.GetIDServer().GetNewID());
  xMarker->SetName(m_dataMgr.GetUniqueName(L"MX", 0));
  xMarker->SetXValue(0.0);
  m_undoable.m_currentMarkerID = xMarker->GetID();
  // Ownership moves only when the manager accepts the source; if it refuses, the unique_ptr still
  // holds the marker and deletes it on return.
  if (m_dataMgr.AddDefaultDataSource(xMarker.get())) xMarker.release();
}

// Establishes that the plot has an x-marker and that the current ID names one: an empty plot gets
// a default marker, a valid ID is left alone.
void XMarkerMgr::EnsureCurrentXMarker() {
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  if (xMarkers.empty()) {
    AddDefaultXMarker();
    return;
  }
  if (NamesXMarker(xMarkers, m_undoable.m_currentMarkerID)) return;
  // Only a damaged file leaves such a plot without one (its id was repaired to none, or none
  // was saved): the first x-marker is taken, as when the current one is deleted.
  const long taken = xMarkers.front()->GetID();
  // Posted before the assignment, since the message shows both the old ID and the one taken.
  PostXMarkerIDRepaired(L"CurrentMarkerID", m_undoable.m_currentMarkerID, taken);
  m_undoable.m_currentMarkerID = taken;
}

bool XMarkerMgr::XMarkerCountLimitReached(int& limit) const {
  // Callers read -1 as "no limit determined"; it stays so for a digital plot, which returns false
  // however many markers it has.
  limit = -1;
  if (m_dataMgr.GetManagedPlotDocs().empty()) {
    KX_FAIL("No docs!!");
    // Without documents the answer is "reached", which stops both add methods before they start a
    // command.
    return true;
  }
  std::list<CartesianXMarkerDataSource*> xMarkLst;
  CollectXMarkers(xMarkLst);
  const IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (owner) {
    if (owner->GetPlotType() == kPTDigitalPlot) return false;
    limit = XMarkerLimitOf(owner->GetPlotType());
  } else {
    KX_FAIL("No Owner. Defaulting XMarker limits to 2");
    limit = 2;
  }
  // Too many markers is only reported; the comparison below still answers true. With a limit of 2,
  // one marker gives false, two or three give true.
  if (static_cast<int>(xMarkLst.size()) > limit) KX_FAIL("xMarkLst.size() <= limit");
  return static_cast<int>(xMarkLst.size()) >= limit;
}

void XMarkerMgr::PostXMarkerCountLimitReachedError(int limit) const {
  PlotUtils::PostMessage(1, kLimitMessage, -1, {AString::Format(L"%d", limit)},
                         m_dataMgr.GetIPlotOwner());
}

// The limit is tested before the command manager is created, so a refused add runs no command. The
// user gets a message, the caller kLimitReached, and the error text is not written here.
VelmarCommandError XMarkerMgr::AddCartesianXMarker(AString& error, double x) {
  int limit = -1;
  if (XMarkerCountLimitReached(limit)) {
    PostXMarkerCountLimitReachedError(limit);
    return velmar_cmd::kLimitReached;
  }
  CPlotCmdExecManager exec(m_dataMgr);
  return exec.AddCartesianXMarker(error, x);
}

VelmarCommandError XMarkerMgr::AddCartesianXMarker(AString& error, const AString& name, double x) {
  int limit = -1;
  if (XMarkerCountLimitReached(limit)) {
    PostXMarkerCountLimitReachedError(limit);
    return velmar_cmd::kLimitReached;
  }
  CPlotCmdExecManager exec(m_dataMgr);
  return exec.AddCartesianXMarker(error, name, x);
}

VelmarCommandError XMarkerMgr::EditCartesianXMarker(AString& error, const AString& name, double x) {
  // An edit leaves the number of markers unchanged, so it needs no limit test.
  CPlotCmdExecManager exec(m_dataMgr);
  return exec.EditCartesianXMarker(error, name, x);
}

bool XMarkerMgr::OnDeleteAllXMarkers(VelmarCommand* command) {
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  std::vector<long> ids;
  // Despite the method's name the current marker is spared, so a plot with a valid current marker
  // keeps one. If no marker is current, every ID is collected.
  for (const CartesianXMarkerDataSource* xMarker : xMarkers)
    if (xMarker->GetID() != m_undoable.m_currentMarkerID) ids.push_back(xMarker->GetID());
  return m_dataMgr.OnDeleteDataSource(ids, command);
}

// --- After a host command

void XMarkerMgr::Update(IVelmarCommand* command) {
  IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (!owner) return;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return;
  const long ownerID = m_dataMgr.GetOwnerID();
  // The test for none comes first, so the record is never asked about an ID that names nothing.
  // Reference and current are judged separately, as one command may delete either or both.
  const bool currentGone = m_undoable.m_currentMarkerID != id::invalidID &&
                           record->IsSourceDeleted(m_undoable.m_currentMarkerID, ownerID);
  const bool referenceGone = m_undoable.m_refMarkerID != id::invalidID &&
                             record->IsSourceDeleted(m_undoable.m_refMarkerID, ownerID);
  if (!currentGone && !referenceGone) return;
  // A deleted x-marker is no longer current nor the reference: the first one left becomes
  // current (none when none is left), and the plot has no reference until one is made.
  RegisterForUndo(command);
  if (referenceGone) m_undoable.m_refMarkerID = id::invalidID;
  if (currentGone) {
    std::list<CartesianXMarkerDataSource*> xMarkers;
    CollectXMarkers(xMarkers);
    // Set to none before the search, so that this is the result if the loop finds no survivor.
    m_undoable.m_currentMarkerID = id::invalidID;
    for (const CartesianXMarkerDataSource* xMarker : xMarkers) {
      // The collected list may still hold markers the command has deleted, so each is checked
      // against the record before it is chosen. If 4 and 7 are deleted and 9 is left, 9 becomes
      // current.
      if (record->IsSourceDeleted(xMarker->GetID(), ownerID)) continue;
      m_undoable.m_currentMarkerID = xMarker->GetID();
      break;
    }
  }
}

void XMarkerMgr::Synchronize(IVelmarCommand* command) {
  // The erasure is part of the command's change: registered while the command is first done,
  // so that undo brings the reference curves back and redo removes them again. Undo and redo
  // replay the registered state and must not erase anything themselves.
  if (!command || !command->IsDo()) return;
  IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (!owner) return;
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return;
  std::vector<long> deleted;
  record->GetDeletedXMarkers(deleted, m_dataMgr.GetOwnerID());
  // Registers once, just before the first real erasure; a command whose deleted markers had no
  // reference curve leaves the undo list alone.
  bool registered = false;
  for (long id : deleted) {
    auto it = m_undoable.m_referenceCurves.find(id);
    if (it == m_undoable.m_referenceCurves.end()) continue;
    if (!registered) RegisterForUndo(command);
    registered = true;
    m_undoable.m_referenceCurves.erase(it);
  }
}

// --- Block

namespace {

// A damaged file's id that names no x-marker of the plot names none (no current x-marker, or
// no reference), and that is said.
io::ReadError RepairSavedXMarkerID(const std::list<CartesianXMarkerDataSource*>& xMarkers,
                                   const wchar_t* key, long& xMarkerID) {
  // None is a valid saved value and passes without a message, as does an ID that a marker of the
  // plot bears.
  if (xMarkerID == id::invalidID || NamesXMarker(xMarkers, xMarkerID)) return io::kReadOK;
  PostXMarkerIDRepaired(key, xMarkerID, id::invalidID);
  xMarkerID = id::invalidID;
  return io::kReadNotTaken;
}

}  // namespace

// Needs the x-marker sources and the saved IDs to be in place already; run earlier, it would find
// no markers and reset good IDs to none. Both IDs are checked even if the first one needed repair.
io::ReadError XMarkerMgr::RepairSavedIDs() {
  std::list<CartesianXMarkerDataSource*> xMarkers;
  CollectXMarkers(xMarkers);
  io::CReadError result;
  result += RepairSavedXMarkerID(xMarkers, L"RefMarkerID", m_undoable.m_refMarkerID);
  result += RepairSavedXMarkerID(xMarkers, L"CurrentMarkerID", m_undoable.m_currentMarkerID);
  return result;
}

io::ReadError XMarkerMgr::DoDataExchange(io::CBlock& block, bool reading) {
  // One lambda serves both directions, so the keys for reading and writing stay together. The
  // writing branch returns early; what follows it only reads.
  return io::DoDataExchangeSubBlock(
      block, reading, L"CartesianXMarkerManager", [&](io::CBlock& mgr) {
        io::CReadError result;
        // The range check sees only the number itself. Whether a marker with that ID exists is
        // settled later by RepairSavedIDs.
        result += DoDataExchangeInRange(mgr, reading, L"RefMarkerID", m_undoable.m_refMarkerID,
                                        kSavedXMarkerIDRange);
        result += DoDataExchangeInRange(mgr, reading, L"CurrentMarkerID",
                                        m_undoable.m_currentMarkerID, kSavedXMarkerIDRange);
        io::CBlockPtr curves(L"ReferenceCurves");
        if (!reading) {
          for (const auto& [xMarkerID, ids] : m_undoable.m_referenceCurves) {
            io::CBlockPtr entry(L"XMarkerCurveReference");
            // The map is walked through const references, so the IDs are copied into plain
            // variables for the two-way exchange.
            long srcID = xMarkerID;
            long traceID = ids.first;
            long curveID = ids.second;
            io::DoDataExchange(*entry, false, L"XMarkerSrcID", srcID);
            io::DoDataExchange(*entry, false, L"TraceID", traceID);
            io::DoDataExchange(*entry, false, L"CurveID", curveID);
            *curves << entry;
          }
          mgr << curves;
          return static_cast<io::ReadError>(result);
        }
        mgr >> curves;
        if (!mgr.Found()) {
          // Older blocks have no reference curves: the map stays as it is.
          mgr.ResetFound(true);
          return static_cast<io::ReadError>(result);
        }
        // Cleared only once the block has been found, so the entries read replace the old ones
        // instead of mixing with them.
        m_undoable.m_referenceCurves.clear();
        for (const auto& item : *curves) {
          const auto* entry = dynamic_cast<const io::CBlock*>(item.get());
          // A damaged file may leave a value among the reference curves (a line out of
          // place): it names none, and is dropped with the message.
          if (entry == nullptr) {
            PostSavedValueRepaired(item->GetName(), io::CBlock_value(curves->GetName()),
                                   AString(L"dropped"));
            result += io::kReadNotTaken;
            continue;
          }
          // Works on a copy, because the entry is reached through a pointer to const.
          io::CBlock fields(*entry);
          long srcID = id::invalidID;
          long traceID = id::invalidID;
          long curveID = id::invalidID;
          result += DoDataExchangeSaved(fields, true, L"XMarkerSrcID", srcID);
          result += DoDataExchangeSaved(fields, true, L"TraceID", traceID);
          result += DoDataExchangeSaved(fields, true, L"CurveID", curveID);
          // An entry counts only with all three IDs. One with marker 12 and trace 3 but curve none
          // is skipped, and reading goes on with the next.
          if (srcID == id::invalidID || traceID == id::invalidID || curveID == id::invalidID)
            continue;
          // If two entries name the same marker, the first one read stays: emplace does not
          // overwrite.
          m_undoable.m_referenceCurves.emplace(srcID, std::make_pair(traceID, curveID));
        }
        return static_cast<io::ReadError>(result);
      });
}
