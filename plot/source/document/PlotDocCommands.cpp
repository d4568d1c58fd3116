/*
 * Brings the plot up to date with its data and with executed commands, and turns requests to move
 * markers or add notes into commands. The move requests start from the document's selection order,
 * which is sorted into markers, curves and x-markers, and then look for a target along the curves.
 * The stored data source is not changed directly: a copy gets the new position and goes to a
 * CPlotCmdExecManager built on the display data manager. In the other direction, Update and
 * Synchronize pass a command to the display-type manager first and to the views second.
 */
#include "plot/PlotDoc.h"

// The document's commands: synchronisation with the host's commands, the selected markers,
// curves and x-markers, marker and x-marker moves along their curves, and notes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <vector>

#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "cartesian/ICartesianServiceProvider.h"
#include "datamodel/NoteDataSource.h"
#include "document/CMarkerCurveOperation.h"
#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "document/CXMarkerCurveOperation.h"
#include "engine/BasicDrawingStats.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/id/Ids.h"
#include "kxscene/view/CView3D.h"
#include "mfc/app/ModuleState.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/DigitalView.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotView.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "properties/CPlotNoteDlg.h"
#include "win32/WinSystem.h"

// --- Synchronisation

void PlotDoc::SynchronizeCurveData(bool invalidate, IProgressMonitor* monitor) {
  MemoryTimeProfilerScope scope(L"PlotDoc::SynchronizeCurveData");
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) {
    std::list<IPlotView*> views;
    GetPlotViews(views);
    // The views lay themselves out below: a long curve is reduced once, on the pixel columns
    // of that layout, instead of once before it on none.
    const bool outer = m_layoutFollowsCurveSync;
    // With no views no layout will follow, so the flag is then false. The former value is kept in
    // outer and put back after the call, so a nested synchronisation does not end the deferral of
    // the one around it.
    m_layoutFollowsCurveSync = !views.empty();
    mgr->SynchronizeCurveData(monitor);
    m_layoutFollowsCurveSync = outer;
    views.clear();
    // The views are listed again because the loop must use those the document has after the
    // manager's synchronisation, not pointers taken before it.
    GetPlotViews(views);
    for (IPlotView* view : views) {
      view->SynchronizeDrawings();
      if (!invalidate) continue;
      if (CView3D* view3D = view->GetView3D()) view3D->Invalidate(TRUE);
    }
    // A curve left for a layout that did not come (no screen, a failed layout) is built now.
    if (!outer)
      if (auto* mediator = dynamic_cast<BaseCurveMediator*>(mgr->GetCurveContainerForEdit())) {
        // Reached only by the outermost call. A nested one leaves the deferred curves alone, since
        // the layout they wait for is still to come from its caller.
        std::vector<ICurveGroup*> groups;
        mediator->GetAllCurveGroups(groups);
        for (ICurveGroup* group : groups)
          if (group != nullptr) group->BuildCurvesLeftForLayout();
      }
  }
  // Runs last, after the curves are synchronised, and also when there is no display-type manager.
  GetDisplayDataManager().SynchronizeMarkersAndMarkerTables();
}

void PlotDoc::SynchronizePlotDerivedData(bool invalidate, IProgressMonitor* monitor) {
  // Must come before the hidden list is dropped: AddDrawObject2 filters by that flag and those
  // IDs, so a drawing added during this call is still held back if it was saved as hidden.
  SynchronizeCurveData(invalidate, monitor);
  // From now on drawings are shown as the view defaults say: the hidden list of a restored
  // plot applied only to the drawings it was saved with.
  m_bHiddenDrawingsRestored = false;
  m_hiddenDrawingIDs.clear();
}

// The drawings get the command before the views do, so a view reacts to drawings that have already
// handled it.
void PlotDoc::Update(IVelmarCommand* command) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->BroadcastToDrawings(command);
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) view->UpdateForCommand(command);
}

void PlotDoc::Synchronize(IVelmarCommand* command) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr()) mgr->SynchronizeTraceStates(command);
  // Without a command the trace states are still synchronised, but the views are neither updated
  // nor laid out.
  if (!command) return;
  std::list<IPlotView*> views;
  GetPlotViews(views);
  for (IPlotView* view : views) {
    // An undo or a redo reaches the plot here only: a command that moved drawings between the
    // view's layers (a legend docked or undocked) has them sorted again whichever way it went,
    // or the view would keep the order the command's last step left.
    if (!command->IsDo()) view->UpdateForCommand(command);
    view->UpdateLayout(false);
  }
}

// Without a display-type manager this asserts and does nothing more.
void PlotDoc::SynchronizeLegend() {
  IDisplayTypeManager* mgr = GetDisplayMgr();
  if (KX_ASSERT(mgr && "The legend belongs to the display-type manager")) mgr->RefreshLegend();
}

// --- The selected markers, curves and x-markers

void PlotDoc::GetSelectedMarkerDataSourceID(std::vector<long>& ids) const {
  BasicDrawingStats stats;
  // Reading m_selectionOrder gives the IDs in an order that follows the selection. They are
  // appended to what ids already holds, and a marker without a data source is left out.
  stats.CollectStats(m_selectionOrder);
  for (const IPlotDrawing* marker : stats.m_markers)
    if (const IPlotDataSource* source = marker->GetDataSource()) ids.push_back(source->GetID());
}

void PlotDoc::GetSelectedCurveDrawings(std::vector<const ICurveDrawing*>& out) const {
  BasicDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  out.insert(out.end(), stats.m_curves.begin(), stats.m_curves.end());
}

void PlotDoc::GetSelectedXMarkers(std::list<const CartesianXMarkerDrawing*>& out) const {
  CartesianDrawingStats stats;
  stats.CollectStats(m_selectionOrder);
  std::list<const IPlotDrawing*> drawings;
  // The statistics hand x-markers over as plain plot drawings, so each is cast back and one of
  // another class is dropped. Like the other two getters, this appends without clearing out.
  stats.GetXMarkerDrawings(drawings);
  for (const IPlotDrawing* drawing : drawings)
    if (auto* xMarker = dynamic_cast<const CartesianXMarkerDrawing*>(drawing))
      out.push_back(xMarker);
}

// --- Point markers stepped along their curves

void PlotDoc::MoveMarkerToNextDataPoint() { MoveSelectedMarkers(MarkerMove::kNextPoint); }
void PlotDoc::MoveMarkerToPreviousDataPoint() { MoveSelectedMarkers(MarkerMove::kPreviousPoint); }
void PlotDoc::MoveMarkerToFirstDataPoint() { MoveSelectedMarkers(MarkerMove::kFirstPoint); }
void PlotDoc::MoveMarkerToLastDataPoint() { MoveSelectedMarkers(MarkerMove::kLastPoint); }
void PlotDoc::MoveMarkerToNextCurve() { MoveSelectedMarkers(MarkerMove::kNextCurve); }
void PlotDoc::MoveMarkerToPreviousCurve() { MoveSelectedMarkers(MarkerMove::kPreviousCurve); }

namespace {

constexpr double kStepTolerance = 1e-6;

// A marker already at its target is left alone, so no command enters the history.
bool IsSameSweep(const Value& a, const Value& b) {
  // The limit is the smallest positive normal double, about 2.2e-308, so in practice the values
  // must be equal: 1.0 and 1.0000001 differ by 1e-7 and count as different sweeps.
  return std::fabs(a.GetValue() - b.GetValue()) < std::numeric_limits<double>::min();
}

}  // namespace

// Each selected marker is handled on its own: one that has no target is skipped with continue, and
// the rest still move.
void PlotDoc::MoveSelectedMarkers(MarkerMove move) {
  std::vector<long> ids;
  GetSelectedMarkerDataSourceID(ids);
  if (ids.empty()) return;
  const bool toCurve = move == MarkerMove::kNextCurve || move == MarkerMove::kPreviousCurve;
  std::vector<long> curveIDs;
  if (toCurve) {
    const ICurveManager* pCurveMgr = GetCurveManager();
    if (!KX_ASSERT(pCurveMgr && "Stepping to another curve needs the curve manager")) return;
    // The order of this list defines what next and previous mean for a curve step.
    pCurveMgr->GetAllCurveSourceIDs(curveIDs);
  }
  PlotDisplayDataManager& dataMgr = GetDisplayDataManager();
  CPlotCmdExecManager exec(dataMgr);
  AString error;
  for (long id : ids) {
    auto* marker =
        dynamic_cast<CMarkerDataSource*>(dataMgr.GetMarkerMgr().GetMarkerDataSourceByID(id));
    // A free marker has no curve to move along.
    if (!marker || !marker->IsAttachedToDrawing()) continue;
    // The change is made on a copy, so the stored marker keeps its old position until the edit
    // command runs.
    auto moved = std::make_unique<CMarkerDataSource>(*marker);
    if (toCurve) {
      auto it = std::find(curveIDs.begin(), curveIDs.end(), marker->GetCurveID());
      if (it == curveIDs.end()) continue;
      // The step wraps at both ends. With curve IDs 4, 7, 9, next from 9 gives 4 and previous from
      // 4 gives 9. The sweep value is not set here, only the curve.
      if (move == MarkerMove::kNextCurve)
        it = std::next(it) == curveIDs.end() ? curveIDs.begin() : std::next(it);
      else
        it = it == curveIDs.begin() ? std::prev(curveIDs.end()) : std::prev(it);
      moved->SetCurveID(*it);
    } else {
      Value sweep;
      int index = -1;
      CMarkerCurveOperation operation(id, *this, kStepTolerance);
      switch (move) {
        case MarkerMove::kNextPoint:
          index = operation.MoveToNextDataPoint(sweep);
          break;
        case MarkerMove::kPreviousPoint:
          index = operation.MoveToPreviousDataPoint(sweep);
          break;
        case MarkerMove::kFirstPoint:
          // This lookup returns a bool, unlike the operation's index, so it is mapped to 0 or -1
          // to fit the shared test below.
          index = GetPrimarySweepValueFromDataIndex(sweep, 0, marker->GetCurveID()) ? 0 : -1;
          break;
        case MarkerMove::kLastPoint:
          index = operation.MoveToLastDataPoint(sweep);
          break;
        case MarkerMove::kNextPeak:
          index = operation.MoveToNextPeak(sweep);
          break;
        case MarkerMove::kPreviousPeak:
          index = operation.MoveToPreviousPeak(sweep);
          break;
        case MarkerMove::kNextMinimum:
          index = operation.MoveToNextMinimum(sweep);
          break;
        case MarkerMove::kPreviousMinimum:
          index = operation.MoveToPreviousMinimum(sweep);
          break;
        // Curve steps were handled in the branch above and do not get here; the cases are listed
        // so that the switch covers them.
        case MarkerMove::kNextCurve:
        case MarkerMove::kPreviousCurve:
          break;
      }
      // A negative index means no target was found, and sweep must not be used then.
      if (index < 0) continue;
      const bool toEnd = move == MarkerMove::kFirstPoint || move == MarkerMove::kLastPoint;
      // Only the jumps to an end are compared with the present position. The other moves rely on
      // the index alone.
      if (toEnd && IsSameSweep(marker->GetPrimarySweepValue(), sweep)) continue;
      moved->SetPrimarySweepValue(sweep);
    }
    exec.ExecuteEditMarker(error, marker->GetName(), *moved);
  }
}

// --- X-markers stepped through the x values of their curve group

void PlotDoc::MoveXMarkerToNextDataPoint() { MoveSelectedXMarkers(XMarkerMove::kNext); }
void PlotDoc::MoveXMarkerToPreviousDataPoint() { MoveSelectedXMarkers(XMarkerMove::kPrevious); }
void PlotDoc::MoveXMarkerToFirstDataPoint() { MoveSelectedXMarkers(XMarkerMove::kFirst); }
void PlotDoc::MoveXMarkerToLastDataPoint() { MoveSelectedXMarkers(XMarkerMove::kLast); }

void PlotDoc::MoveSelectedXMarkers(XMarkerMove move) {
  if (IsDigitalPlot()) {
    // A digital plot's view steps its current x-marker through the signals' transitions.
    auto* view = dynamic_cast<DigitalView*>(GetActive3DView());
    // Null when there is no active 3D view or it is not a digital one. This branch does not look
    // at the document's selection.
    if (view == nullptr) return;
    switch (move) {
      case XMarkerMove::kNext:
        view->MoveXMarkerToNextTransition();
        break;
      case XMarkerMove::kPrevious:
        view->MoveXMarkerToPreviousTransition();
        break;
      case XMarkerMove::kFirst:
        view->MoveXMarkerToFirstTransition();
        break;
      case XMarkerMove::kLast:
        view->MoveXMarkerToLastTransition();
        break;
    }
    return;
  }
  std::list<const CartesianXMarkerDrawing*> xMarkers;
  GetSelectedXMarkers(xMarkers);
  if (xMarkers.empty()) return;
  IDisplayTypeManager* mgr = GetDisplayMgr();
  // The static_cast is not checked at run time, so the type asked for and the type cast to must
  // stay the same.
  auto* provider = mgr ? static_cast<ICartesianServiceProvider*>(
                             mgr->GetInterface(typeid(ICartesianServiceProvider*)))
                       : nullptr;
  if (!provider) {
    KX_ASSERT(!"No cartesian service provider found");
    return;
  }
  PlotDisplayDataManager& dataMgr = GetDisplayDataManager();
  CPlotCmdExecManager exec(dataMgr);
  AString error;
  for (const CartesianXMarkerDrawing* drawing : xMarkers) {
    ICartesianCurveGroup* group = provider->GetCurveGroupForXMarker(drawing);
    if (!group) {
      // The branches differ only in the message. Either way this x-marker is skipped and the loop
      // goes on.
      if (move == XMarkerMove::kPrevious)
        KX_ASSERT(!"No cartesian group for X cursor");
      else
        KX_ASSERT(!"No cartesian group for X marker");
      continue;
    }
    const CartesianXMarkerDataSource* source = drawing->GetXMarkerDataSource();
    if (!source) continue;
    const CXMarkerCurveOperation operation(dataMgr, *group, group->GetSubViewID(), kStepTolerance);
    // Goes in as the present X value and is overwritten with the target; it is used only if found
    // is true.
    double x = source->GetXValue();
    bool found = false;
    switch (move) {
      case XMarkerMove::kNext:
        found = operation.GetNextDataPoint(x);
        break;
      case XMarkerMove::kPrevious:
        found = operation.GetPreviousDataPoint(x);
        break;
      case XMarkerMove::kFirst:
        found = operation.GetFirstDataPoint(x);
        break;
      case XMarkerMove::kLast:
        found = operation.GetLastDataPoint(x);
        break;
    }
    if (!found) continue;
    // The clone owns the copy and moved only points into it, so moved is valid until this pass of
    // the loop ends, which covers the command call.
    std::unique_ptr<MUndoableObject> clone(source->Clone());
    auto* moved = dynamic_cast<CartesianXMarkerDataSource*>(clone.get());
    if (!moved) continue;
    moved->SetXValue(x);
    exec.ExecuteEditXMarker(error, source->GetName(), *moved);
  }
}

// --- Notes

void PlotDoc::AddNote(CPoint point) {
  AString text;
  {
    // The module state is switched so that the dialog's resources are looked up in this module.
    // The block restores it before the command runs, which is why text is declared outside.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CPlotNoteDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    text = dlg.GetNoteText();
    // Cancelling ends silently, while confirming an empty text shows a message. Neither creates a
    // command.
    if (text.empty()) {
      AfxMessageBox("Cannot add empty note.", MB_OK);
      return;
    }
  }
  AddNote(point, text);
}

// Adds the note without asking the user. The text is taken as given, because the check for an
// empty one is in the dialog overload.
void PlotDoc::AddNote(CPoint point, const AString& text) {
  const long invalid = id::invalidID;
  auto note = std::make_unique<NoteDataSource>(invalid);
  note->SetText(text);
  note->SetDefaultPosition(point.x, point.y);
  AString unusedError;
  // Ownership of the note passes to the command manager here, so note is null afterwards; text and
  // position have to be set before.
  CPlotCmdExecManager(GetDisplayDataManager()).ExecuteAddNote(unusedError, std::move(note));
}
