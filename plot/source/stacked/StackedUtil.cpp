#include "stacked/StackedUtil.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "attributes/MapAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "datamodel/PlotMessagePoster.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/IStackOwner.h"
#include "stacked/StackRow.h"
#include "stacked/StackedGroupManager.h"

namespace {
const wchar_t* const kStackRowItem = L"stacked.row";

// The stored id, or else a new one from the id server, stored.
long StoredOrNewStackID(PlotAttributeServer& server, long sourceID, IIDServer& ids) {
  long stackID = id::invalidID;
  if (StackedUtil::GetStackID(server, sourceID, stackID)) {
    if (stackID >= 0) return stackID;
    // A damaged file's row id names no row: the curve gets a row of its own, saved so.
    const long taken = StackedUtil::ReassignStackID(server, sourceID, ids);
    PlotUtils::PostMessage(
        1, kSavedValueRepaired, -1,
        {kStackRowItem, AString::Format(L"%ld", stackID), AString::Format(L"%ld", taken)}, nullptr);
    return taken;
  }
  stackID = ids.GetNewID();
  StackedUtil::SetStackID(server, sourceID, stackID);
  return stackID;
}

// Whether the row was made for the source rather than for another saved curve that names it:
// a row takes its id right after its first curve, so that curve's id is the largest of theirs
// below the row's (with none below it, the smallest of theirs keeps the row).
bool MadeForTheCurve(const IPlotDoc& doc, long sourceID, long stackID) {
  const IPlotDisplayDataManager& data = doc.GetDataModel();
  std::map<long, std::set<VelmarTypeInfo>> owners;
  doc.GetAttributeManager().GetDocOwners(owners);
  std::vector<long> curves = {sourceID};
  for (const auto& [ownerID, types] : owners) {
    long traceID = id::invalidID, curveID = id::invalidID, row = id::invalidID;
    if (ownerID != sourceID &&
        data.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, ownerID) &&
        StackedUtil::GetStackID(doc.GetDocAttribServer(), ownerID, row) && row == stackID)
      curves.push_back(ownerID);
  }
  std::sort(curves.begin(), curves.end());
  const auto above = std::lower_bound(curves.begin(), curves.end(), stackID);
  return (above == curves.begin() ? curves.front() : *std::prev(above)) == sourceID;
}

}  // namespace

bool StackedUtil::GetStackID(const PlotAttributeServer& server, long sourceID, long& stackID) {
  stackID = id::invalidID;
  const MapAttribute* named = nullptr;
  if (!server.GetAttrib(&named, sourceID) || named == nullptr) return false;
  long value = id::invalidID;
  if (!named->GetIdValue(kStackRowItem, value)) return false;
  stackID = value;
  return true;
}

bool StackedUtil::IsRowTag(const MapAttribute& tag) {
  long value = id::invalidID;
  return tag.GetIdValue(kStackRowItem, value);
}

bool StackedUtil::GetStackIDOfDrawing(const IPlotDrawing& drawing, long& stackID) {
  stackID = id::invalidID;
  const IPlotDataSource* source = drawing.GetDataSource();
  const IPlotDoc* doc = drawing.GetPlotDoc();
  if (source == nullptr || doc == nullptr) return false;
  return GetStackID(doc->GetDocAttribServer(), source->GetID(), stackID);
}

bool StackedUtil::SetStackID(PlotAttributeServer& server, long sourceID, long stackID) {
  if (!KX_ASSERT(stackID >= 0 && "stackID >= 0")) return false;
  long currStackID = id::invalidID;
  if (GetStackID(server, sourceID, currStackID)) {
    if (currStackID != stackID) {
      // A damaged file's row id names another row or none: the source is put in the row it
      // belongs to.
      bool created = false;
      MapAttribute* named = nullptr;
      if (!server.GetAttribForEdit(created, &named, sourceID) || named == nullptr) return false;
      named->ReplaceIdValue(kStackRowItem, stackID);
      PlotUtils::PostMessage(
          1, kSavedValueRepaired, -1,
          {kStackRowItem, AString::Format(L"%ld", currStackID), AString::Format(L"%ld", stackID)},
          nullptr);
      return true;
    }
    return true;
  }
  auto named = std::make_unique<MapAttribute>();
  named->SetIdValue(kStackRowItem, stackID);
  server.SetAttrib(named.release(), sourceID);
  return true;
}

void StackedUtil::GetSavedRows(const IPlotDoc& doc, long sourceID, std::set<long>& rows,
                               std::set<long>& curveRows) {
  rows.clear();
  curveRows.clear();
  const IPlotDisplayDataManager& data = doc.GetDataModel();
  std::vector<AString> stockNames;
  data.GetStockSourceNames(stockNames);
  for (const AString& name : stockNames) {
    long stackID = id::invalidID;
    if (StackRow::GetStackIDOfStockName(name, stackID)) rows.insert(stackID);
  }
  std::map<long, std::set<VelmarTypeInfo>> owners;
  doc.GetAttributeManager().GetDocOwners(owners);
  for (const auto& [ownerID, types] : owners) {
    long traceID = id::invalidID, curveID = id::invalidID, stackID = id::invalidID;
    if (ownerID != sourceID &&
        data.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, ownerID) &&
        GetStackID(doc.GetDocAttribServer(), ownerID, stackID))
      curveRows.insert(stackID);
  }
}

long StackedUtil::GetOrAssignStackID(const IPlotDoc& doc, long sourceID, long xAxisStackID,
                                     IIDServer& ids) {
  PlotAttributeServer& server = doc.GetDocAttribServer();
  long stackID = id::invalidID;
  const bool stored = GetStackID(server, sourceID, stackID);
  const MapAttribute* tag = nullptr;
  const bool tagged = server.GetAttrib(&tag, sourceID) && tag != nullptr;
  std::set<long> rows, curveRows;
  if (tagged) GetSavedRows(doc, sourceID, rows, curveRows);
  // A row another curve or the X axis holds is a pasted curve's as much as a damaged file's: it
  // is left to the caller, which gives the curve a row of its own.
  const bool damaged = !stored || stackID < 0 || !rows.contains(stackID);
  std::vector<long> free;
  for (long row : rows)
    if (!curveRows.contains(row) && row != xAxisStackID) free.push_back(row);
  // Where a saved row is left with no curve, a curve that names a row another saved curve names
  // took a damaged row id: the curve a row was made for is the one whose id was handed out last
  // before the row's, and it keeps the row.
  const bool claimed = stored && stackID >= 0 && curveRows.contains(stackID) &&
                       !MadeForTheCurve(doc, sourceID, stackID);
  if (tagged && (damaged || claimed) && free.size() == 1) {
    // The axes and grid of the curve's row wait in the one saved row no curve holds.
    if (stored) {
      bool created = false;
      MapAttribute* named = nullptr;
      if (server.GetAttribForEdit(created, &named, sourceID) && named != nullptr)
        named->ReplaceIdValue(kStackRowItem, free.front());
      PlotUtils::PostMessage(
          1, kSavedValueRepaired, -1,
          {kStackRowItem, AString::Format(L"%ld", stackID), AString::Format(L"%ld", free.front())},
          nullptr);
    } else {
      SetStackID(server, sourceID, free.front());
    }
    return free.front();
  }
  return StoredOrNewStackID(server, sourceID, ids);
}

long StackedUtil::ReassignStackID(PlotAttributeServer& server, long sourceID, IIDServer& ids) {
  const long stackID = ids.GetNewID();
  bool created = false;
  MapAttribute* named = nullptr;
  if (!server.GetAttribForEdit(created, &named, sourceID) || named == nullptr) return id::invalidID;
  named->ReplaceIdValue(kStackRowItem, stackID);
  return stackID;
}

void StackedUtil::SortStackIDs(std::vector<long>& stackIDs, long xAxisStackID) {
  std::sort(stackIDs.begin(), stackIDs.end(), std::greater<long>());
  auto xIter = std::find(stackIDs.begin(), stackIDs.end(), xAxisStackID);
  if (xIter == stackIDs.end()) return;
  stackIDs.erase(xIter);
  stackIDs.insert(stackIDs.begin(), xAxisStackID);
}

long StackedUtil::GetTopStackID(const IStackOwner& mediator) {
  std::vector<long> stackIDs;
  for (const CartesianCurveGroup* group : mediator.GetStackGroupManager().GetStacks())
    stackIDs.push_back(StackRow::StackIDOf(*group));
  if (stackIDs.empty()) return id::invalidID;
  mediator.SortRowStackIDs(stackIDs);
  return stackIDs.back();
}

int StackedUtil::GetCurrentStackHeight(const IStackOwner& mediator,
                                       const IPlotRefreshContext& view) {
  const std::vector<CartesianCurveGroup*> grps = mediator.GetStackGroupManager().GetStacks();
  const CartesianCurveGroup* pXAxisGrp = mediator.GetFirstDataStackGroup();
  KX_ASSERT_TEXT(pXAxisGrp, "pXAxisGrp");
  KX_ASSERT_TEXT(grps.size() >= 1, "grps.size() >= 1");
  const long subViewID = pXAxisGrp != nullptr ? pXAxisGrp->GetSubViewID() : id::invalidID;
  const BasicLayoutAttribute* pBLA = nullptr;
  PlotAttributeServer* server = view.GetViewAttrServer();
  if (KX_ASSERT_TEXT(subViewID != id::invalidID, "subViewID != id::invalidID") && server != nullptr)
    server->GetAttrib(&pBLA, subViewID);
  if (KX_ASSERT_TEXT(pBLA, "pBLA")) {
    const RECT& rect = pBLA->GetLayoutRect();
    return rect.bottom - rect.top;
  }
  KX_ASSERT_TEXT(false, "0");
  int height = 10;
  view.ScreenToLogicalY(view.GetScreenDevice(), height);
  return height;
}
