/*
 * Runs the rows of a digital plot together: it makes and orders them, refreshes them after a
 * command and collects their texts at the x-marker. The rows share the one curve builder owned
 * here, which also gets a pointer to the synchronisation data while that is being gathered.
 * Synchronize deals with changed texts and trace types before the stacked base class does its
 * part. The order of rows follows the document's hierarchy of records and signals, and rows the
 * hierarchy does not place are still kept.
 */
#include "digital/DigitalCurveMediator.h"

#include <algorithm>
#include <functional>
#include <list>
#include <set>

#include "cartesian/CartesianMediatorSyncData.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "digital/CDigitalMarkerOperation.h"
#include "digital/DigitalCurveBuilder.h"
#include "digital/DigitalCurveGroup.h"
#include "digital/DigitalWaveformRenderer.h"
#include "digital/IDigitalCurveDrawing.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/UnitDefinition.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "stacked/StackedUtil.h"

namespace {

// Clears the builder's gathered data however the gathering ends.
class SyncDataBeingBuilt {
 public:
  // The builder holds a plain pointer to data the caller owns, valid only while this object lives.
  // The destructor sets it to null and does not bring back an earlier pointer, so two of these
  // must not be nested on one builder.
  SyncDataBeingBuilt(DigitalCurveBuilder& builder, CartesianMediatorSyncData& data)
      : m_builder(builder) {
    m_builder.m_pSyncDataBeingBuilt = &data;
  }
  ~SyncDataBeingBuilt() { m_builder.m_pSyncDataBeingBuilt = nullptr; }
  // A copy would clear the builder's pointer when it died, while the first object was still in
  // use.
  SyncDataBeingBuilt(const SyncDataBeingBuilt&) = delete;
  SyncDataBeingBuilt& operator=(const SyncDataBeingBuilt&) = delete;

 private:
  DigitalCurveBuilder& m_builder;
};

// The digital drawings of a source.
std::vector<IDigitalCurveDrawing*> DigitalDrawingsOf(IDisplayTypeManager* manager, long sourceID) {
  std::vector<IDigitalCurveDrawing*> out;
  std::list<IPlotDrawing*> drawings;
  // A missing manager gives an empty list, so callers can loop without a test. Drawings of the
  // source that are not digital are left out, and the returned pointers are not owned.
  if (manager == nullptr) return out;
  manager->GetDrawingsForEdit(sourceID, drawings);
  for (IPlotDrawing* drawing : drawings)
    if (auto* digital = dynamic_cast<IDigitalCurveDrawing*>(drawing)) out.push_back(digital);
  return out;
}

}  // namespace

DigitalCurveMediator::DigitalCurveMediator(BaseDisplayTypeManager* manager,
                                           IViewSubViewProvider* subViews, IPlotDoc* doc)
    : BaseStackedCurveMediator(manager, subViews, doc),
      m_pDigiCurveBuilder(std::make_unique<DigitalCurveBuilder>(true)) {}

DigitalCurveMediator::~DigitalCurveMediator() = default;

// Changed drawings are dealt with before the base class runs, so that it finds the new texts and
// the rebuild marks in place. Without a document, owner, command record or hierarchy that step is
// skipped, but the base synchronisation still takes place.
bool DigitalCurveMediator::Synchronize(IVelmarCommand* command) {
  IPlotDoc* doc = GetPlotDocForEdit();
  IPlotOwner* owner = doc != nullptr ? doc->GetDataModel().GetIPlotOwner() : nullptr;
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  const DigitalHeirarchyMgr* hierarchy = doc != nullptr ? doc->GetDigitalMgr() : nullptr;
  // The command record is looked up only when there is an owner, so a record that is not null also
  // vouches for the owner used in the loop.
  if (record != nullptr && hierarchy != nullptr) {
    std::set<long> ids;
    hierarchy->GetAllHierarchyIDs(ids, true);
    std::vector<long> literalIDs, rebuildIDs;
    for (long id : ids) {
      // The two flags are tested separately: an item whose texts and trace type both changed goes
      // on both lists.
      const auto flags = record->GetSourceChangeFlags(id, owner->GetID());
      if (flags.test(kDigitalLiteralChangedBit)) literalIDs.push_back(id);
      if (flags.test(kDigitalTraceTypeChangedBit)) rebuildIDs.push_back(id);
    }
    // The texts are written again at once: rows that draw no text (waveforms, events) would
    // otherwise keep an empty cache until their next build, and their value at the x-marker and
    // under the mouse would be gone.
    for (long id : literalIDs)
      for (IDigitalCurveDrawing* drawing : DigitalDrawingsOf(GetDisplayTypeManager(), id)) {
        // The cache has to be emptied first: GetLiteralStrings answers from a filled cache when
        // the representation fits, and would give back the old texts.
        drawing->ClearLiteralCache();
        drawing->UpdateLiteralCache();
      }
    // These drawings are only marked for a rebuild, after the texts are done; no building takes
    // place in this loop.
    for (long id : rebuildIDs)
      for (IDigitalCurveDrawing* drawing : DigitalDrawingsOf(GetDisplayTypeManager(), id))
        drawing->SetNeedsRebuild();
  }
  return BaseStackedCurveMediator::Synchronize(command);
}

void DigitalCurveMediator::TwoPhaseSyncGetSyncData(CartesianMediatorSyncData& syncData,
                                                   const CartesianSyncOptions& options,
                                                   int option) {
  // This must be a named object declared before the base call. It lives until the method returns,
  // whereas an unnamed temporary would clear the builder's pointer before the gathering began.
  const SyncDataBeingBuilt gathering(*m_pDigiCurveBuilder, syncData);
  BaseStackedCurveMediator::TwoPhaseSyncGetSyncData(syncData, options, option);
}

std::unique_ptr<CartesianCurveGroup> DigitalCurveMediator::CreateStackGroup(long stackID,
                                                                            long subViewID) {
  // The row takes the builder by reference, so there must be one before it is dereferenced. The
  // caller owns the new row, while the builder stays with the mediator.
  if (!KX_ASSERT_TEXT(m_pDigiCurveBuilder, "A digital plot's rows are made with its curve builder"))
    return nullptr;
  return std::make_unique<DigitalCurveGroup>(
      dynamic_cast<BaseDisplayTypeManager*>(GetDisplayTypeManager()), GetPlotDocForEdit(),
      *m_pDigiCurveBuilder, stackID, GetViewSubViewProvider(), this, subViewID);
}

void DigitalCurveMediator::OnStackCurveUpdated(ICurveDrawing& curve) { curve.SetNeedsRebuild(); }

// Orders the rows by walking the hierarchy depth first, a record before its children, and writes
// the result back reversed, so the last ID is the top row. With the X axis stack 1, a record in
// stack 2 and its signals in stacks 3 and 4, the walk gives 2, 3, 4 and the outcome is 1, 4, 3, 2.
void DigitalCurveMediator::SortRowStackIDs(std::vector<long>& stackIDs) const {
  BaseStackedCurveMediator::SortRowStackIDs(stackIDs);
  const long xAxisStackID = GetXAxisGroupStackID();
  const IPlotDoc* doc = GetPlotDoc();
  const DigitalHeirarchyMgr* hierarchy = doc != nullptr ? doc->GetDigitalMgr() : nullptr;
  // The X axis stack keeps its place when the base class put it first. With fewer than two rows
  // behind it, or no hierarchy, the base class's order stands.
  const auto rowsBegin =
      stackIDs.begin() + (!stackIDs.empty() && stackIDs.front() == xAxisStackID ? 1 : 0);
  if (hierarchy == nullptr || stackIDs.end() - rowsBegin < 2) return;

  // Each row's item: the source of its one curve drawing (rows without one have none).
  std::vector<long> rows(rowsBegin, stackIDs.end());
  // Sorting by stack ID makes the order of top-level items and of rows without an item independent
  // of the order the base class gave.
  std::sort(rows.begin(), rows.end());
  std::map<long, long> rowOfItem;
  std::map<long, long> itemOfRow;
  for (const long stackID : rows) {
    CartesianCurveGroup* group = nullptr;
    if (!GetStackGroupManager().FindStackByStackID(stackID, group) || group == nullptr) continue;
    std::list<const ICurveDrawing*> drawings;
    group->GetCurveDrawings(drawings);
    const ICurveDataSource* source =
        drawings.size() == 1 ? drawings.front()->GetCurveDataSource() : nullptr;
    if (source == nullptr) continue;
    // Two maps are kept because the walk goes from an item to its row, while the loop after it
    // goes from a row to its item. If two rows showed one source, the higher stack ID would stay
    // in rowOfItem.
    rowOfItem[source->GetID()] = stackID;
    itemOfRow[stackID] = source->GetID();
  }

  std::vector<long> topDown;
  std::set<long> placed;
  // The walk goes on to the children even when the item has no row, so rows below such a record
  // are still reached. The placed set keeps a row from being added twice. The recursion ends only
  // because a hierarchy has no cycles; it has no check of its own. It is a std::function so that
  // it can call itself by name.
  const std::function<void(long)> walk = [&](long itemID) {
    auto row = rowOfItem.find(itemID);
    if (row != rowOfItem.end() && placed.insert(row->second).second) topDown.push_back(row->second);
    std::vector<long> children;
    hierarchy->GetChildIDs(children, itemID, false);
    for (const long child : children) walk(child);
  };
  for (const long stackID : rows) {
    auto item = itemOfRow.find(stackID);
    if (item == itemOfRow.end()) {
      if (placed.insert(stackID).second) topDown.push_back(stackID);
      continue;
    }
    // A row below a record that has a row of its own comes with that record.
    if (rowOfItem.count(hierarchy->GetParentID(item->second)) == 0) walk(item->second);
  }
  // Catches rows the walk did not reach, such as the lower of two stacks showing one source. The
  // copy below fills the whole range only if each row is in topDown once.
  for (const long stackID : rows)
    if (placed.insert(stackID).second) topDown.push_back(stackID);
  std::copy(topDown.rbegin(), topDown.rend(), rowsBegin);
}

// Gives the rows in three blocks: curves that are no records by falling source ID, then records
// from the bottom of the hierarchy up, then rows without a single curve source. Signals with
// source IDs 5 and 9 under a record with ID 7 come out as 9, 5, 7. Fewer than two rows are
// returned as they are.
std::vector<CartesianCurveGroup*> DigitalCurveMediator::SortDataStackGroups(
    const std::vector<CartesianCurveGroup*>& groupVec) const {
  if (groupVec.size() < 2) return groupVec;
  std::map<long, CartesianCurveGroup*> srcIdGrpMap;
  std::vector<CartesianCurveGroup*> others;
  for (CartesianCurveGroup* group : groupVec) {
    std::list<const ICurveDrawing*> dwgList;
    group->GetCurveDrawings(dwgList);
    const ICurveDataSource* source =
        dwgList.size() == 1 ? dwgList.front()->GetCurveDataSource() : nullptr;
    if (source != nullptr) {
      srcIdGrpMap[source->GetID()] = group;
      continue;
    }
    KX_ASSERT_TEXT(dwgList.size() <= 1, "A digital row holds one curve at most");
    others.push_back(group);
  }
  std::vector<CartesianCurveGroup*> records;
  const IPlotDoc* doc = GetPlotDoc();
  const DigitalHeirarchyMgr* hierarchy = doc != nullptr ? doc->GetDigitalMgr() : nullptr;
  // Without a hierarchy no records are picked out, and their rows stay in the map, ordered by
  // source ID like the signals.
  if (hierarchy != nullptr) {
    std::vector<long> recordIDs;
    hierarchy->GetRecordIDsBottomUp(recordIDs);
    for (long id : recordIDs) {
      auto grpIter = srcIdGrpMap.find(id);
      if (!KX_ASSERT_TEXT(grpIter != srcIdGrpMap.end(),
                          "Every record of the hierarchy has its row"))
        continue;
      records.push_back(grpIter->second);
      // Taking the record out leaves only the other curves in the map for the loop below;
      // otherwise its row would be listed twice.
      srcIdGrpMap.erase(grpIter);
    }
  }
  std::vector<CartesianCurveGroup*> retVec;
  for (auto it = srcIdGrpMap.rbegin(); it != srcIdGrpMap.rend(); ++it) retVec.push_back(it->second);
  retVec.insert(retVec.end(), records.begin(), records.end());
  retVec.insert(retVec.end(), others.begin(), others.end());
  // The map holds one group per source ID, so two rows showing the same source would lose one of
  // them; the count brings that to light.
  KX_ASSERT_TEXT(retVec.size() == groupVec.size(),
                 "The rows in their order are the rows the plot has, each once");
  return retVec;
}

// Trips an assertion and changes nothing, whichever axis or scale is asked for; the request is not
// passed to the base class.
void DigitalCurveMediator::SetAxisScale(CartesianAxisType, ECartesianAxisScale, bool) {
  KX_ASSERT_TEXT(false, "0");
}

void DigitalCurveMediator::SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit,
                                        bool refresh) {
  if (!KX_ASSERT_TEXT(axis == AXIS_X, "Cannot set Y units for stack-type plots!!")) return;
  const UnitDefinition* pUnitDef = Units::GetUnitDef(unit);
  if (!KX_ASSERT_TEXT(pUnitDef, "The X axis's unit is one the unit table defines")) return;
  // A known unit that does not measure time is ignored quietly, since the rows share a time axis.
  // A Y axis or an undefined unit trips an assertion instead.
  if (pUnitDef->GetUnitType() != kTimeUnitType) return;
  BaseStackedCurveMediator::SetAxisUnits(axis, unit, refresh);
}

// Fills out with one text per row, keyed by the ID of the row's drawing, and returns their number.
// Without a current x-marker drawing the assertion trips and the result is 0 with an empty map.
int DigitalCurveMediator::GetXCursorIntersectionValues(std::map<long, AString>& out, IDraw3DDevice*,
                                                       const IPlotRefreshContext& view) const {
  out.clear();
  const IPlotDoc* doc = GetPlotDoc();
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  const IPlotDataSource* xMarkerSource =
      doc != nullptr ? doc->GetDataModel().GetXMarkerMgr().GetCurrentXMarkerDataSource() : nullptr;
  std::list<const IPlotDrawing*> drList;
  if (xMarkerSource != nullptr && manager != nullptr)
    manager->GetDrawings(xMarkerSource->GetID(), drList);
  KX_ASSERT_TEXT(drList.size() <= 1, "The current x-marker has one drawing at most");
  const auto* xMarker =
      drList.empty() ? nullptr : dynamic_cast<const CartesianXMarkerDrawing*>(drList.front());
  if (!KX_ASSERT_TEXT(xMarker, "0")) return 0;
  for (CartesianCurveGroup* group : GetStackGroupManager().GetStacks()) {
    // The X axis stack and empty rows are passed over before the cast, so that they do not trip
    // the assertions meant for rows with a curve.
    if (IsXAxisStackGroup(*group)) continue;
    std::list<const ICurveDrawing*> allGrpDwgs;
    if (group->GetCurveDrawings(allGrpDwgs) == 0) continue;
    const auto* row = dynamic_cast<const DigitalCurveGroup*>(group);
    if (!KX_ASSERT_TEXT(row, "0")) continue;
    if (!KX_ASSERT_TEXT(allGrpDwgs.size() == 1, "A digital row with a curve holds exactly one"))
      continue;
    AString text;
    // A row with no value at the marker is left out, so the count returned can be smaller than the
    // number of rows.
    if (!row->GetXCursorValue(text, *xMarker, view)) continue;
    // A signal's literal that is no decimal number stands in quotes; a number, and an analog
    // row's value with its unit, as it is.
    double number = 0.0;
    const bool signal = dynamic_cast<const IDigitalCurveDrawing*>(allGrpDwgs.front()) != nullptr;
    // A literal 42 stays 42, while IDLE becomes 'IDLE'. For an analog row the number test is not
    // even run, as its text with a unit could fail it and be put in quotes.
    if (signal && !text.IsNumber(number)) text = AString(L"'") + text + AString(L"'");
    out[allGrpDwgs.front()->GetDrawingID()] = text;
  }
  return static_cast<int>(out.size());
}

// The source's row is found through the stack ID kept in the document's attributes. A source
// without one gets null even when creation is allowed, since there would be no stack to make the
// row for.
CartesianCurveGroup* DigitalCurveMediator::GetGroupForDataSource(const IPlotDataSource& source,
                                                                 bool allowCreate) {
  const IPlotDoc* doc = GetPlotDoc();
  long stackID = id::invalidID;
  if (doc == nullptr ||
      !StackedUtil::GetStackID(doc->GetDocAttribServer(), source.GetID(), stackID))
    return nullptr;
  CartesianCurveGroup* pGrp = nullptr;
  if (GetStackGroupManager().FindStackByStackID(stackID, pGrp) || !allowCreate) return pGrp;
  bool created = false;
  GetStackGroupManagerForEdit().FindOrCreateStack(stackID, GetPlotWrapperXAxisSettings(), pGrp,
                                                  created);
  if (!KX_ASSERT_TEXT(pGrp, "pGrp")) return nullptr;
  // Only a newly made row gets stock sources here, and only once the plot's own have been created;
  // a row that was there before is not given a second set.
  if (created && AreStockSourcesCreated()) pGrp->CreateStockSources();
  return pGrp;
}

bool DigitalCurveMediator::GetLegendFont(FontAttribute& out) const {
  return DigitalWaveformRenderer::GetLegendFont(out, this, GetPlotDoc());
}

bool DigitalCurveMediator::GetTransitionWindow(double x, const std::vector<long>& curveIDs,
                                               double& left, double& right) const {
  // The marker operation is made for this one call, so nothing is kept between calls, and its
  // answer is passed on unchanged.
  return CDigitalMarkerOperation(GetPlotDoc()).GetTransitionWindow(x, curveIDs, left, right);
}
