/*
 * Owns the rows of a stack-type plot and finds them by stack id, sub-view id or curve. The vector
 * owns the groups in creation order, and both maps hold plain pointers to the same groups, so
 * creating or deleting a row must update all three. The first element is the X-axis stack:
 * EnsureXAxisStack has to run before any row is made for a curve. New groups come from the owner,
 * which also supplies the document.
 */
#include "stacked/StackedGroupManager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "stacked/IStackOwner.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"

StackedGroupManager::StackedGroupManager(IStackOwner& owner) : m_owner(owner) {}

// The maps go first, so that no lookup can return a group while the vector destroys it.
StackedGroupManager::~StackedGroupManager() {
  m_stackIDStackMap.clear();
  m_subViewIDStackMap.clear();
  m_stackGrpVec.clear();
}

const CartesianCurveGroup* StackedGroupManager::GetXAxisStackGroup() const {
  if (!KX_ASSERT_TEXT(m_stackGrpVec.size() > 0, "A stacked plot has its X-axis row"))
    return nullptr;
  return m_stackGrpVec.front().get();
}

CartesianCurveGroup* StackedGroupManager::GetXAxisStackGroupForEdit() {
  if (!KX_ASSERT_TEXT(m_stackGrpVec.size() > 0, "A stacked plot has its X-axis row"))
    return nullptr;
  return m_stackGrpVec.front().get();
}

// The pointers are borrowed, with the X-axis stack first; one is dead once DeleteStack removes its
// row.
std::vector<CartesianCurveGroup*> StackedGroupManager::GetStacks() const {
  std::vector<CartesianCurveGroup*> out;
  out.reserve(m_stackGrpVec.size());
  for (const auto& group : m_stackGrpVec) out.push_back(group.get());
  return out;
}

bool StackedGroupManager::FindStackByStackID(long stackID, CartesianCurveGroup*& out) const {
  auto iter = m_stackIDStackMap.find(stackID);
  out = iter != m_stackIDStackMap.end() ? iter->second : nullptr;
  return out != nullptr;
}

bool StackedGroupManager::FindStackBySubViewID(long subViewID, CartesianCurveGroup*& out) const {
  auto iter = m_subViewIDStackMap.find(subViewID);
  out = iter != m_subViewIDStackMap.end() ? iter->second : nullptr;
  return out != nullptr;
}

// Asks every row for the drawing id, so it needs no stack id, unlike the overload below, which
// goes through the id kept for the drawing.
bool StackedGroupManager::FindStackOfCurve(long curveDrawingID, CartesianCurveGroup*& out) const {
  out = nullptr;
  for (const auto& group : m_stackGrpVec) {
    if (group->GetCurveDrawing(curveDrawingID) == nullptr) continue;
    out = group.get();
    return true;
  }
  return false;
}

bool StackedGroupManager::FindStackOfCurve(const ICurveDrawing& curve,
                                           CartesianCurveGroup*& out) const {
  out = nullptr;
  long stackID = id::invalidID;
  if (!StackedUtil::GetStackIDOfDrawing(curve, stackID)) return false;
  return FindStackByStackID(stackID, out);
}

CartesianCurveGroup* StackedGroupManager::CreateStack(long stackID) {
  if (!KX_ASSERT_TEXT(m_stackIDStackMap.find(stackID) == m_stackIDStackMap.end(),
                      "A new row takes a stack id no row has"))
    return nullptr;
  IPlotDoc* doc = m_owner.GetStackDocument();
  // The data manager keeps a sub-view id for each stack id under the plot type; without a document
  // the group gets invalidID.
  const long subViewID = doc != nullptr
                             ? doc->GetDataModel().GetSubViewID(m_owner.GetStackPlotType(), stackID)
                             : id::invalidID;
  std::unique_ptr<CartesianCurveGroup> group = m_owner.CreateStackGroup(stackID, subViewID);
  // Nothing has been recorded yet, so a failed creation leaves the vector and maps as they were.
  if (!group) return nullptr;
  CartesianCurveGroup* raw = group.get();
  m_stackIDStackMap[stackID] = raw;
  m_subViewIDStackMap[subViewID] = raw;
  m_stackGrpVec.push_back(std::move(group));
  return raw;
}

// An existing row is returned with created false and its X axis untouched; the settings go only to
// a new row.
bool StackedGroupManager::FindOrCreateStack(long stackID, const XAxisSettings& settings,
                                            CartesianCurveGroup*& out, bool& created) {
  created = false;
  out = nullptr;
  if (!KX_ASSERT_TEXT(m_stackGrpVec.size() > 0, "A stacked plot has its X-axis row")) return false;
  if (FindStackByStackID(stackID, out)) {
    KX_ASSERT_TEXT(out->GetNumCurves() == 0, "A row found for a new curve holds no curve yet");
    return true;
  }
  out = CreateStack(stackID);
  if (!KX_ASSERT_TEXT(out, "*ppFillThis")) return false;
  created = true;
  // Each setting is applied only if its own flag is set, and without a refresh.
  if (settings.m_bTitleSet) out->SetAxisTitle(AXIS_X, settings.m_title, false);
  if (settings.m_bUnitSet) out->SetAxisUnits(AXIS_X, settings.m_unit, false);
  return true;
}

void StackedGroupManager::EnsureXAxisStack() {
  // Repeated calls do nothing, and the X-axis stack can only be made while there are no rows,
  // which keeps it at the front.
  if (!m_stackGrpVec.empty()) return;
  IPlotDoc* doc = m_owner.GetStackDocument();
  if (doc == nullptr) return;
  IPlotDisplayDataManager& data = doc->GetDataModel();
  // A saved plot's X-axis stack is one of the rows whose axes and grid it holds; another id
  // would make a new row beside them and leave theirs unused. The rows the saved curves lie in
  // tell the X-axis row, which holds none, from theirs.
  std::set<long> rows, curveRows;
  // With saved rows 0, 1 and 2 and curves in 1 and 2, only row 0 is left as the X-axis row.
  StackedUtil::GetSavedRows(*doc, id::invalidID, rows, curveRows);
  data.RepairXAxisStackID(std::vector<long>(rows.begin(), rows.end()),
                          std::vector<long>(curveRows.begin(), curveRows.end()));
  // The id is read after the repair, so the new row takes the corrected one.
  CreateStack(data.GetXAxisStackID());
}

// A lone row survives and loses only the curve. With two or more rows the curve's whole row goes,
// so removing the curve of row 1 from a plot with the X-axis stack and row 1 leaves the X-axis
// stack alone. False means the drawing has no stack id.
bool StackedGroupManager::RemoveCurve(ICurveDrawing& curve) {
  long stackID = id::invalidID;
  if (!StackedUtil::GetStackIDOfDrawing(curve, stackID)) return false;
  if (m_stackGrpVec.size() == 1) {
    auto mapIter = m_stackIDStackMap.find(stackID);
    if (KX_ASSERT_TEXT(mapIter != m_stackIDStackMap.end(),
                       "A curve removed lies in a row the plot has"))
      mapIter->second->RemoveCurve(&curve);
  } else if (m_stackGrpVec.size() >= 2) {
    DeleteStack(stackID);
  } else {
    KX_ASSERT(!"Internal error. Should have atleast one stack!!!");
  }
  return true;
}

void StackedGroupManager::DeleteStack(long stackID) {
  auto mapIter = m_stackIDStackMap.find(stackID);
  if (mapIter == m_stackIDStackMap.end()) {
    KX_ASSERT(!"Cannot find stack for deletion!!");
    return;
  }
  // Kept because the map entry is erased next, while the sub-view lookup and the search in the
  // vector still need the group.
  CartesianCurveGroup* group = mapIter->second;
  m_stackIDStackMap.erase(mapIter);
  auto svIter = m_subViewIDStackMap.find(group->GetSubViewID());
  if (KX_ASSERT_TEXT(svIter != m_subViewIDStackMap.end(), "A row deleted has its sub-view"))
    m_subViewIDStackMap.erase(svIter);
  auto vecIter = std::find_if(m_stackGrpVec.begin(), m_stackGrpVec.end(),
                              [group](const auto& owned) { return owned.get() == group; });
  // Erasing the owning pointer destroys the group, so this comes after both maps have let go of
  // it.
  if (vecIter != m_stackGrpVec.end()) m_stackGrpVec.erase(vecIter);
}

void StackedGroupManager::RefreshXAxisStack() {
  // Reads the vector directly, so a plot without rows returns quietly instead of raising the
  // assertion of GetXAxisStackGroupForEdit.
  if (m_stackGrpVec.empty()) return;
  CartesianCurveGroup* xStack = m_stackGrpVec.front().get();
  if (!xStack->IsValid()) xStack->EnsureValid(0);
}
