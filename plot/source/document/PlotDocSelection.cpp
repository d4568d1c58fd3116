/*
 * Keeps the selection twice, as a set that answers quickly whether a drawing is selected and as a
 * list that holds the order of selection, so both must change together. SetSelectionImpl changes
 * them without announcing it; the SetSelection overloads then run OnSelectionChanged once, which
 * updates the status text, the property editor and the views. Highlight is kept apart from
 * selection: a new context replaces the old one, and views are asked to repaint what differs.
 * Questions about a source's drawings go to the display-type manager.
 */
#include "plot/PlotDoc.h"

// The document's selection and highlight, and the drawings of its sources: which drawings are
// selected, which are highlighted, which drawings a source has and in what order they are
// drawn. Every change of the selection that the user can see ends in OnSelectionChanged.
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "cartesian/CartesianDrawingStats.h"
#include "engine/BasicDrawingStats.h"
#include "eye/EyeDiagramDrawingStats.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxface/desktop/IDesktop.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotView.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"
#include "properties/CPlotPropertyServerManager.h"
#include "properties/IPlotPropertyServerManager.h"

// --- Selection

unsigned PlotDoc::GetCurrentSelection(std::list<const IPlotDrawing*>& out) const {
  out = m_selectionOrder;
  return static_cast<unsigned>(out.size());
}

bool PlotDoc::IsDrawingSelected(const IPlotDrawing& drawing) const {
  return m_selection.count(&drawing) > 0;
}

// Sources are matched by id, not by address. A selected drawing without a source is passed over.
bool PlotDoc::IsAnyDrawingSelected(const IPlotDataSource& source) const {
  for (const IPlotDrawing* drawing : m_selectionOrder) {
    const IPlotDataSource* shown = drawing->GetDataSource();
    if (shown && shown->GetID() == source.GetID()) return true;
  }
  return false;
}

// Eye diagram plots sort their curves with their own statistics class, so the plot type decides
// which one looks through the selection. Without an owner the basic statistics are used.
bool PlotDoc::IsAnyCurveSelected() const {
  if (m_pIPlotOwner && m_pIPlotOwner->GetPlotType() == kPTPMFEyeDiagramPlot)
    return IsAnyEyeCurveSelected();
  BasicDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  return !stats.m_curves.empty();
}

// Eye and statistical eye curves count; the mask, histogram and composite do not.
bool PlotDoc::IsAnyEyeCurveSelected() const {
  EyeDiagramDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  return !stats.GetEyeCurveDrawings().empty() || !stats.GetPMFCurveDrawings().empty();
}

bool PlotDoc::IsYAxisSelected(CartesianAxisType axis) const {
  CartesianDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  return stats.GetYAxisDrawing(axis) != nullptr;
}

bool PlotDoc::IsAnyYAxisSelected() const {
  CartesianDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  return stats.GetNumYAxisDrawings() > 0;
}

// The display-type manager is told even when nothing was selected; OnSelectionChanged runs only if
// something was. That is why the old state is read before the containers are emptied.
void PlotDoc::ClearSelectionList() {
  const bool wasSelected = !m_selectionOrder.empty();
  m_selection.clear();
  m_selectionOrder.clear();
  if (wasSelected) OnSelectionChanged();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->NotifySelectionChanged(false);
}

// The refresh here also covers an empty selection, for which ClearSelectionList does not reach
// OnSelectionChanged and its repaint.
void PlotDoc::DeselectAll() {
  ClearSelectionList();
  RefreshAllViews(false, false);
}

// Changes the two containers and nothing else: no status text, property editor or view is updated
// here. The set entry goes first, because erasing from the list ends the life of the node that *it
// reads.
void PlotDoc::RemoveAllCurvesFromSelection() {
  for (auto it = m_selectionOrder.begin(); it != m_selectionOrder.end();) {
    if (dynamic_cast<const ICurveDrawing*>(*it)) {
      m_selection.erase(*it);
      it = m_selectionOrder.erase(it);
    } else {
      ++it;
    }
  }
}

void PlotDoc::MouseDownOnEmptyArea(bool keepSelection) {
  if (keepSelection) return;
  const bool wasEmpty = m_selectionOrder.empty();
  ClearSelectionList();
  // A cleared selection already told the property editor; an empty one tells it now.
  if (wasEmpty)
    if (IPlotPropertyServerManager* properties = GetPropertyServerManager())
      properties->ShowSelectionProperties(m_selectionOrder, false);
}

// The argument must not be m_selectionOrder itself, since remove would destroy the node the loop
// stands on. Drawings that are not selected are skipped, and however many are removed there is one
// notification.
void PlotDoc::RemoveFromSelection(const std::list<const IPlotDrawing*>& drawings) {
  bool any = false;
  for (const IPlotDrawing* d : drawings) {
    if (m_selection.erase(d) > 0) {
      m_selectionOrder.remove(d);
      any = true;
    }
  }
  if (any) OnSelectionChanged();
}

// Selects a drawing and whatever the manager selects along with it, and returns whether the
// selection changed. With add, a drawing is toggled: from {A}, adding B gives {A, B}, and adding A
// again leaves {B}. Without add, the new drawings replace the old ones: from {A, B}, picking B
// gives {B}. Callers do the notifying, so that a loop over many drawings causes one update.
bool PlotDoc::SetSelectionImpl(const IPlotDrawing& drawing, bool add) {
  IDisplayTypeManager* mgr = GetDisplayMgr();
  if (!mgr) {
    KX_FAIL("Drawings are selected through the plot kind's display-type manager");
    return false;
  }
  std::list<const IPlotDrawing*> together;
  mgr->GetDrawingsToSelect(together, drawing);
  const IMultiSelectionPolicy& policy = *mgr;

  bool changed = false;
  bool emptied = false;
  for (const IPlotDrawing* d : together) {
    if (!KX_ASSERT(d && "the drawings selected together are drawings")) continue;
    bool changedHere = false;
    if (add) {
      // A successful erase means the drawing was selected, so this call takes it out. Otherwise
      // the policy is asked against the selection as it stands now, including drawings added
      // earlier in this loop; a refused drawing is left out without an error.
      if (m_selection.erase(d) > 0) {
        m_selectionOrder.remove(d);
        changedHere = true;
      } else if (policy.CanSelectTogether(m_selectionOrder, *d)) {
        m_selection.insert(d);
        m_selectionOrder.push_back(d);
        changedHere = true;
      }
    } else if (!(m_selectionOrder.size() == 1 && m_selectionOrder.front() == d)) {
      // The old selection is dropped once per call, so that later drawings join the earlier ones
      // instead of replacing them: from {C}, a group of A and B ends as {A, B}.
      if (!emptied) {
        m_selection.clear();
        m_selectionOrder.clear();
        emptied = true;
      }
      if (m_selection.insert(d).second) m_selectionOrder.push_back(d);
      changedHere = true;
    }
    // A drawing left as it is still comes to the top once something changed in this call.
    changed = changed || changedHere;
    if (changed) BubbleSelectedDrawingToTop(*d);
  }
  return changed;
}

void PlotDoc::BubbleSelectedDrawingToTop(const IPlotDrawing& drawing) {
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->SortDrawings(&drawing, false);
}

bool PlotDoc::SetSelection(const IPlotDrawing& drawing, bool add) {
  const bool changed = SetSelectionImpl(drawing, add);
  if (changed) OnSelectionChanged();
  return changed;
}

// Selects a list with a single notification at the end. Without add the old selection is emptied
// first, so an empty list clears it, and picking the one drawing already selected still counts as
// a change, unlike in the overload for one drawing. From {C}, the list A, B gives {A, B}, provided
// the policy lets them stand together. With add, SetSelectionImpl toggles, so a listed drawing
// that was already selected is taken out.
bool PlotDoc::SetSelection(const std::list<const IPlotDrawing*>& drawings, bool add) {
  bool changed = false;
  if (!add && !m_selectionOrder.empty()) {
    m_selection.clear();
    m_selectionOrder.clear();
    changed = true;
  }
  // Several drawings given together are all selected, each added to the others.
  const bool additive = add || drawings.size() > 1;
  for (const IPlotDrawing* d : drawings) {
    if (!KX_ASSERT(d && "a selection holds drawings")) continue;
    if (SetSelectionImpl(*d, additive)) changed = true;
  }
  if (changed) {
    OnSelectionChanged();
    if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->NotifySelectionChanged(add);
  }
  return changed;
}

// Must run after both containers are final, since the text, the property editor and the views read
// the new selection. The repaint comes last so that it shows the new sort order.
void PlotDoc::OnSelectionChanged() {
  if (IDesktop* desktop = GetGlobalIDesktop())
    desktop->SetStatusText(
        AString::Format(L"%d items selected.", static_cast<int>(m_selectionOrder.size())));
  if (IPlotPropertyServerManager* properties = GetPropertyServerManager())
    properties->ShowSelectionProperties(m_selectionOrder, false);
  // A drawing no longer selected leaves the front: each view re-sorts with the one selected
  // last (if any) in front, so what a view paints never depends on what was selected before.
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->SortDrawings(nullptr, false);
  RefreshAllViews(false, false);
}

void PlotDoc::HandleSelectionDoubleClick() {
  if (IPlotPropertyServerManager* properties = GetPropertyServerManager())
    properties->ShowSelectionProperties(m_selectionOrder, true);
}

// The pointer is borrowed: it is valid until SetPropertyServerManager replaces the manager, and
// null when there is none.
IPlotPropertyServerManager* PlotDoc::GetPropertyServerManager() const {
  return m_plotPropertyServerManager.get();
}

// Destroys the previous manager, so pointers and owner references taken from it must not be used
// afterwards. A null argument is accepted; users of the manager in this class test for it.
void PlotDoc::SetPropertyServerManager(std::unique_ptr<CPlotPropertyServerManager> manager) {
  m_plotPropertyServerManager = std::move(manager);
}

// --- Drawings by id and by trace

const IPlotDrawing* PlotDoc::GetDrawingByID(long drawingID) const {
  for (const IDrawing3D* d : m_drawings) {
    auto* drawing = dynamic_cast<const IPlotDrawing*>(d);
    if (drawing && drawing->GetDrawingID() == drawingID) return drawing;
  }
  return nullptr;
}

// Matches are appended to out, yet the return value counts just those found by this call.
int PlotDoc::GetAllCurveDrawingsForTrace(std::vector<const IPlotDrawing*>& out,
                                         const AString& traceName, bool select) {
  // "T1:" and not "T10:": the trace name ends where the curve's part begins.
  const std::wstring prefix = traceName.str() + L":";
  std::list<const IPlotDrawing*> found;
  for (const IDrawing3D* d : m_drawings) {
    auto* curve = dynamic_cast<const ICurveDrawing*>(d);
    if (curve && curve->GetName().str().starts_with(prefix)) found.push_back(curve);
  }
  out.insert(out.end(), found.begin(), found.end());
  if (select) {
    m_selection.clear();
    m_selectionOrder.clear();
    // The old selection is already gone, so each curve is toggled on. The policy may still refuse
    // one, so the count returned can exceed the number selected.
    for (const IPlotDrawing* curve : found) SetSelectionImpl(*curve, true);
    RefreshAllViews(true, false);
  }
  return static_cast<int>(found.size());
}

// --- The host's trace selection

void PlotDoc::DeselectTraces() const {
  // With no host trace selected there is nothing to undo, and the repaint is saved.
  if (!m_pIPlotOwner || !m_pIPlotOwner->HasSelectedTraces()) return;
  m_pIPlotOwner->DeselectTraces();
  RefreshAllViews(false, false);
}

// Goes from selected curves to their source ids and from those to trace ids. The sets remove
// repeats, so two curves of one trace name it once. If no trace results, the host's own selection
// stays as it was.
void PlotDoc::SelectTracesOfSelectedCurveDrawings() {
  std::set<long> sourceIDs;
  for (const IPlotDrawing* d : m_selectionOrder) {
    auto* curve = dynamic_cast<const ICurveDrawing*>(d);
    if (curve && curve->GetCurveDataSource())
      sourceIDs.insert(curve->GetCurveDataSource()->GetID());
  }
  std::set<long> traceIDs;
  if (!sourceIDs.empty()) m_pDataMgr->GetTraceIDsFromCurveDataSourceIDs(traceIDs, sourceIDs);
  if (!traceIDs.empty() && m_pIPlotOwner) m_pIPlotOwner->SelectTraces(traceIDs);
}

// --- Highlight

void PlotDoc::HighlightDrawings(std::unique_ptr<CDrawingHighlightContext> context) {
  if (!context) return;
  const CDrawingHighlightContext::Items& current = m_highlightContext.GetItems();
  const CDrawingHighlightContext::Items& next = context->GetItems();
  // A drawing whose entry carries highlight information is drawn anew on either side.
  std::list<const IPlotDrawing*> added;
  for (const auto& [drawing, info] : next) {
    auto it = current.find(drawing);
    // The information tested here belongs to the old entry, and in the loop below to the new one.
    // So a drawing in both contexts is repainted if either entry carries some.
    if (it == current.end() || it->second) added.push_back(drawing);
  }
  std::list<const IPlotDrawing*> dropped;
  for (const auto& [drawing, info] : current) {
    auto it = next.find(drawing);
    if (it == next.end() || it->second) dropped.push_back(drawing);
  }
  // By drawing id, so that what is drawn again goes in the same order on every run.
  const auto byID = [](const IPlotDrawing* a, const IPlotDrawing* b) {
    return (a ? a->GetDrawingID() : id::invalidID) < (b ? b->GetDrawingID() : id::invalidID);
  };
  added.sort(byID);
  dropped.sort(byID);
  if (!added.empty() || !dropped.empty()) {
    std::list<IPlotView*> views;
    GetPlotViews(views);
    for (IPlotView* view : views) {
      if (!dropped.empty()) view->RefreshDrawings(dropped, true);
      if (!added.empty()) view->RefreshDrawings(added, true);
    }
  }
  // Comes last because current refers into m_highlightContext, and both lists are worked out from
  // its old contents.
  m_highlightContext.TakeOver(*context);
}

// The context holds at most this one drawing and replaces the former one whole, so a null drawing
// removes the existing highlight.
void PlotDoc::HighlightDrawing(const IPlotDrawing* drawing,
                               std::unique_ptr<IInterfaceQueriable> info) {
  auto context = std::make_unique<CDrawingHighlightContext>();
  // No drawing highlights nothing: views are never asked to refresh a null drawing.
  if (drawing) context->Add(drawing, std::move(info));
  HighlightDrawings(std::move(context));
}

const CDrawingHighlightContext& PlotDoc::GetHighlightDrawingContext() const {
  return m_highlightContext;
}

// --- Drawings of sources, forwarded to the display-type manager

void PlotDoc::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                           const IPlotDrawing* drawing) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->SortDrawings(drawings, drawing);
}

// Clearing first means that a plot without a display-type manager yields an empty list and zero,
// not leftovers from the caller.
unsigned PlotDoc::GetDrawings(long sourceID, std::list<const IPlotDrawing*>& out) const {
  out.clear();
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawings(sourceID, out);
  return static_cast<unsigned>(out.size());
}

unsigned PlotDoc::GetDrawingsForEdit(long sourceID, std::list<IPlotDrawing*>& out) {
  out.clear();
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->GetDrawingsForEdit(sourceID, out);
  return static_cast<unsigned>(out.size());
}

// A missing manager is reported as a failure here, while the look-ups by source above quietly
// return nothing.
unsigned PlotDoc::GetAllDrawings(DrawingMap& out) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr()) return mgr->GetAllDrawings(out);
  KX_FAIL("No display-type manager to list the drawings");
  out.clear();
  return 0;
}

unsigned PlotDoc::GetAllVisibleDrawings(DrawingMap& out, const IPlotRefreshContext& context) const {
  if (const IDisplayTypeManager* mgr = GetDisplayMgr())
    return mgr->GetAllVisibleDrawings(out, context);
  KX_FAIL("No display-type manager to list the visible drawings");
  out.clear();
  return 0;
}
