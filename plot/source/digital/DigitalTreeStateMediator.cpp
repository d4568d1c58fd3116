/*
 * Turns the expanded state of records into shown or hidden rows. A change is first written to the
 * data model, then the digital hierarchy yields the ids of the items below the record, GetStackIDs
 * maps these to stacks, and the drawings lying in those stacks are hidden or shown in each view.
 * Expanding reads the stored state back while it walks down, so writing the state has to come
 * first.
 */
#include "digital/DigitalTreeStateMediator.h"

#include <list>

#include "cartesian/CartesianCurveGroup.h"
#include "digital/DigitalCurveMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/drawing/IDrawing3DSink.h"
#include "kxscene/drawing/INamedDrawing3D.h"
#include "plot/BasePlotView.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"

namespace {

// A null drawing, such as the result of a failed cast, counts as outside. The id is looked up in
// the set only after the stack lookup succeeded.
bool IsInStacks(const IPlotDrawing* drawing, const std::set<long>& stackIDs) {
  long stackID = id::invalidID;
  return drawing != nullptr && StackedUtil::GetStackIDOfDrawing(*drawing, stackID) &&
         stackIDs.count(stackID) != 0;
}

}  // namespace

DigitalTreeStateMediator::DigitalTreeStateMediator(IPlotDoc* doc, DigitalCurveMediator* mediator)
    : m_pDoc(doc), m_pCurveMediator(mediator) {}

DigitalTreeStateMediator::~DigitalTreeStateMediator() = default;

bool DigitalTreeStateMediator::IsRecordExpanded(long id) const {
  if (!KX_ASSERT_TEXT(m_pDoc, "The record tree's state is kept in a plot")) return true;
  return m_pDoc->GetDataModel().GetRecordExpandedState(id);
}

std::set<long> DigitalTreeStateMediator::GetStackIDs(const std::vector<long>& sourceIDs) const {
  std::set<long> stackIDs;
  const IDisplayTypeManager* manager =
      m_pDoc != nullptr ? m_pDoc->GetDisplayTypeManager() : nullptr;
  if (manager == nullptr || m_pCurveMediator == nullptr) return stackIDs;
  const StackedGroupManager& stacks = m_pCurveMediator->GetStackGroupManager();
  for (long sourceID : sourceIDs) {
    std::list<const IPlotDrawing*> drawings;
    manager->GetDrawings(sourceID, drawings);
    // Reset for each source, so that a source without a stack is not given the stack of the one
    // before it. The first curve found in a stack settles the source.
    CartesianCurveGroup* pGrp = nullptr;
    for (const IPlotDrawing* drawing : drawings) {
      const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
      if (curve != nullptr && stacks.FindStackOfCurve(*curve, pGrp)) break;
    }
    if (!KX_ASSERT_TEXT(pGrp, "pGrp")) continue;
    stackIDs.insert(StackRow::StackIDOf(*pGrp));
  }
  return stackIDs;
}

void DigitalTreeStateMediator::CollapseRecord(long id) {
  if (!KX_ASSERT_TEXT(m_pDoc, "The record tree's state is kept in a plot")) return;
  m_pDoc->GetDataModel().SetRecordExpandedState(id, false);
  const DigitalHeirarchyMgr* hierarchy = m_pDoc->GetDigitalMgr();
  std::vector<long> descendants;
  // The whole subtree is requested, as rows of nested records must go too. Their own expanded
  // state is not touched, so expanding this record again brings back the nested rows that were
  // open.
  if (hierarchy != nullptr) hierarchy->GetChildIDs(descendants, id, true);
  if (descendants.empty()) return;
  HideRows(GetStackIDs(descendants));
}

bool DigitalTreeStateMediator::IsBelowCollapsedRecord(long sourceID) const {
  const DigitalHeirarchyMgr* hierarchy = m_pDoc != nullptr ? m_pDoc->GetDigitalMgr() : nullptr;
  if (hierarchy == nullptr) return false;
  // The walk starts at the parent, so the item's own state does not count. For a signal in
  // expanded record B inside collapsed record A, B is passed over and A gives true.
  for (long parent = hierarchy->GetParentID(sourceID); parent != id::invalidID;
       parent = hierarchy->GetParentID(parent)) {
    if (!IsRecordExpanded(parent)) return true;
  }
  return false;
}

void DigitalTreeStateMediator::HideRowBelowCollapsedRecord(long sourceID) {
  if (IsBelowCollapsedRecord(sourceID)) HideRows(GetStackIDs({sourceID}));
}

// Uses the document unchecked: CollapseRecord has asserted it, and HideRowBelowCollapsedRecord
// gets here only after the hierarchy was found through it. An empty set matches no drawing and
// leaves the views as they are.
void DigitalTreeStateMediator::HideRows(const std::set<long>& stackIDs) {
  std::list<BasePlotView*> views;
  m_pDoc->GetAllViewsForEdit(views);
  for (BasePlotView* view : views) {
    std::vector<INamedDrawing3D*> all, hidden;
    view->GetAllNamedDrawings(all);
    for (INamedDrawing3D* named : all)
      if (IsInStacks(dynamic_cast<const IPlotDrawing*>(named), stackIDs)) hidden.push_back(named);
    // A view without any of these rows is spared a new layout.
    if (hidden.empty()) continue;
    view->HideDrawings(hidden);
    view->InvalidateLayout(true);
  }
}

void DigitalTreeStateMediator::ExpandRecord(long id) {
  if (!KX_ASSERT_TEXT(m_pDoc, "The record tree's state is kept in a plot")) return;
  // Must precede the walk below, which asks IsRecordExpanded for this record too; with the old
  // state it would stop at once and show nothing.
  m_pDoc->GetDataModel().SetRecordExpandedState(id, true);
  const DigitalHeirarchyMgr* hierarchy = m_pDoc->GetDigitalMgr();
  if (hierarchy == nullptr) return;
  // Breadth first: the signals and child records of every expanded record of a level; the child
  // records make the next level.
  std::vector<long> rows;
  std::vector<long> level{id};
  while (!level.empty()) {
    std::vector<long> next;
    for (long recordID : level) {
      // A collapsed child record already has its own row in the list from the level above, but
      // adds nothing below it. If A holds signal s and collapsed record B, the rows are s and B,
      // without B's signals.
      if (!IsRecordExpanded(recordID)) continue;
      std::vector<long> signals, children;
      hierarchy->GetChildSignalIDs(signals, recordID);
      rows.insert(rows.end(), signals.begin(), signals.end());
      hierarchy->GetChildIDs(children, recordID, false);
      for (long childID : children) {
        // Signals were already taken by GetChildSignalIDs, so only records pass here.
        if (!hierarchy->IsDigitalRecord(childID)) continue;
        rows.push_back(childID);
        next.push_back(childID);
      }
    }
    level = std::move(next);
  }
  if (rows.empty()) return;
  const std::set<long> stackIDs = GetStackIDs(rows);
  std::vector<INamedDrawing3D*> shown;
  std::list<const IDrawing3D*> added;
  if (const IDisplayTypeManager* manager = m_pDoc->GetDisplayTypeManager()) {
    ISourceDrawingMapper::DrawingMap all;
    manager->GetAllDrawings(all);
    for (const auto& [sourceID, drawings] : all)
      for (const IPlotDrawing* drawing : drawings)
        if (IsInStacks(drawing, stackIDs)) {
          shown.push_back(const_cast<IPlotDrawing*>(drawing));
          added.push_back(drawing);
        }
  }
  std::list<BasePlotView*> views;
  m_pDoc->GetAllViewsForEdit(views);
  for (BasePlotView* view : views) {
    // A restored plot keeps the rows it was saved with hidden out of its views: they join them
    // now (a view takes no drawing twice).
    if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) sink->AddDrawObject(added, false);
    // Comes after the adding, so that rows which have just joined the view are shown as well.
    view->ShowDrawings(shown);
    view->InvalidateLayout(true);
  }
}
