/*
 * Each command arrives through the message map and is passed on: marker moves to the document's
 * move methods, marker modes to the active view's state machine, additions and clearing to the
 * command manager, tables to the export helper. The update handlers mostly share a few rules that
 * combine the functions the active view supports with what is selected. The active view is looked
 * up again on each call, and without a plot view those shared rules disable the item. Commands
 * that replace or hide selected curves also keep the traces' selection in step with the drawings'.
 */
#include "plot/PlotDoc.h"

// The document as the command target of the plot's own commands: the message map, the command
// and update handlers, the markers added at maxima and minima, and the edit menu the host shows
// for the plot.
#include <list>
#include <memory>
#include <vector>

#include "document/CCurveOperation.h"
#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "engine/PlotMenuCommandIds.h"
#include "eye/EyeMaskViolationExporter.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/records/LongFileName.h"
#include "kxface/menu/MenuFunctions.h"
#include "kxfacekit/dialogs/PlotExportDialog.h"
#include "mfc/app/ModuleState.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotView.h"
#include "plot/DigitalView.h"
#include "plot/ExportTableHelper.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotOwner.h"
#include "plot/IUIFSM.h"
#include "plot/IUIInteractor.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"
#include "win32/WinMessages.h"

namespace {

// Handed to the curve operation that searches for maxima and minima.
constexpr double kTolerance = 1e-6;
// Marker names from "m" count up from the first free number.
constexpr int kMarkerNameMode = 1;

// Table kinds of the table export.
constexpr int kMarkerTable = 0;
constexpr int kDeltaMarkerTable = 1;
constexpr int kLegendTable = 2;

}  // namespace

// In the order the document has always listed them; the 3D view library's document follows.
BEGIN_MESSAGE_MAP(PlotDoc, Basic3DDoc)
ON_COMMAND(plotcmd::kProperties, OnPlotCntxt1Properties)
ON_UPDATE_COMMAND_UI(plotcmd::kProperties, OnUpdatePlotCntxt1Properties)
ON_COMMAND(plotcmd::kSelectAll, OnPlotCntxt1SelectAllCurves)
ON_COMMAND(plotcmd::kMarkerMode, OnPlotcntxt1Markermode)
ON_COMMAND(plotcmd::kEndMarkerMode, OnPlotcntxt1Endmarkermode)
ON_COMMAND(plotcmd::kDeltaMarkerMode, OnPlotcntxt1Deltamarkermode)
ON_COMMAND(plotcmd::kNextPeak, OnMarkerNextpeak)
ON_UPDATE_COMMAND_UI(plotcmd::kNextPeak, OnUpdateMarkerNextpeak)
ON_COMMAND(plotcmd::kNextMinimum, OnMarkerNextminimum)
ON_UPDATE_COMMAND_UI(plotcmd::kNextMinimum, OnUpdateMarkerNextminimum)
ON_COMMAND(plotcmd::kPreviousPeak, OnMarkerPrevisouspeak)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousPeak, OnUpdateMarkerPrevisouspeak)
ON_COMMAND(plotcmd::kPreviousMinimum, OnMarkerPreviousminimum)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousMinimum, OnUpdateMarkerPreviousminimum)
ON_COMMAND(plotcmd::kAddMaximum, OnMarkerAddmaximum)
ON_UPDATE_COMMAND_UI(plotcmd::kAddMaximum, OnUpdateMarkerAddmaximum)
ON_COMMAND(plotcmd::kAddMinimum, OnMarkerAddminimum)
ON_UPDATE_COMMAND_UI(plotcmd::kAddMinimum, OnUpdateMarkerAddminimum)
ON_COMMAND(plotcmd::kEditClear, OnEditClear)
ON_UPDATE_COMMAND_UI(plotcmd::kEditClear, OnUpdateEditClear)
ON_COMMAND(plotcmd::kNextDataPoint, OnMarkerNextdatapoint)
ON_UPDATE_COMMAND_UI(plotcmd::kNextDataPoint, OnUpdateMarkerNextdatapoint)
ON_COMMAND(plotcmd::kPreviousDataPoint, OnMarkerPreviousdatapoint)
ON_UPDATE_COMMAND_UI(plotcmd::kNextCurve, OnUpdateMarkerNextcurve)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousDataPoint, OnUpdateMarkerPreviousdatapoint)
ON_COMMAND(plotcmd::kNextCurve, OnMarkerNextcurve)
ON_COMMAND(plotcmd::kPreviousCurve, OnMarkerPreviouscurve)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousCurve, OnUpdateMarkerPreviouscurve)
ON_COMMAND(plotcmd::kClearAll, OnMarkerClearall)
ON_UPDATE_COMMAND_UI(plotcmd::kClearAll, OnUpdateMarkerClearall)
ON_COMMAND(plotcmd::kHideSelectionActiveView, OnHideSelectionActiveView)
ON_COMMAND(plotcmd::kHideSelectionAllViews, OnHideSelectionAllViews)
ON_COMMAND(plotcmd::kExportEyeMaskViolation, OnExportEyeMaskViolation)
ON_UPDATE_COMMAND_UI(plotcmd::kExportEyeMaskViolation, OnUpdateExportEyeMaskViolation)
ON_COMMAND(plotcmd::kGotoStart, OnMarkerGotoStart)
ON_UPDATE_COMMAND_UI(plotcmd::kGotoStart, OnUpdateMarkerGotoStart)
ON_COMMAND(plotcmd::kGotoEnd, OnMarkerGotoEnd)
ON_UPDATE_COMMAND_UI(plotcmd::kGotoEnd, OnUpdateMarkerGotoEnd)
ON_UPDATE_COMMAND_UI(plotcmd::kMarkerMode, OnUpdatePlotcntxt1Markermode)
ON_UPDATE_COMMAND_UI(plotcmd::kDeltaMarkerMode, OnUpdatePlotcntxt1Deltamarkermode)
ON_COMMAND(plotcmd::kExportMarkerTable, OnExportMarkerTable)
ON_COMMAND(plotcmd::kExportDeltaMarkerTable, OnExportDeltaMarkerTable)
ON_COMMAND(plotcmd::kExportLegend, OnExportLegendTable)
END_MESSAGE_MAP()

// --- Marker-function bits and the shared update rules

unsigned PlotDoc::GetSupportedMarkerFuncs(const CCmdUI* cmdUI) const {
  // The lookup of the active view is not const, hence the cast; only the view's function bits are
  // read here.
  auto* view = dynamic_cast<BasePlotView*>(const_cast<PlotDoc*>(this)->GetActive3DView());
  if (!view) return 0;
  // A set m_pMenu means that a menu item is being updated. It gets the point function for
  // whichever plot view is active, while a toolbar button, or a call without cmdUI, gets the
  // view's real bits.
  if (cmdUI && cmdUI->m_pMenu) return BasePlotView::kMarkerFuncPoint;
  return view->GetSupportedMarkerFuncs();
}

namespace {

// The marker functions of the active plot view itself; 0 without one.
unsigned ActiveViewMarkerFuncs(BasePlotView* view) {
  // Without a view the result is 0, so a test for any function bit fails and the shared rules need
  // no null check of their own.
  return view ? view->GetSupportedMarkerFuncs() : 0;
}

}  // namespace

// The type comes from the owner, so a plot without one counts as not digital.
bool PlotDoc::IsDigitalPlot() const {
  return m_pIPlotOwner && m_pIPlotOwner->GetPlotType() == kPTDigitalPlot;
}

// Shared by next and previous data point and by go to start and go to end. The direction matters
// only to a digital plot; on other plots both directions are enabled together, even when the
// marker already stands at an end of its curve.
void PlotDoc::UpdateSteppingItem(CCmdUI* cmdUI, bool towardsEnd) {
  if (IsDigitalPlot()) {
    // A digital plot's own view decides with its transition stepping.
    if (auto* view = dynamic_cast<DigitalView*>(GetActive3DView()))
      view->UpdateTransitionItem(cmdUI, towardsEnd);
    else
      cmdUI->Enable(FALSE);
    return;
  }
  auto* view = dynamic_cast<BasePlotView*>(GetActive3DView());
  // The view's bit is tested first, so the selection is gathered only when the view can move
  // markers along a curve at all.
  bool enable = (ActiveViewMarkerFuncs(view) & BasePlotView::kMarkerFuncMoveAlong) != 0;
  if (enable) {
    std::vector<long> markers;
    GetSelectedMarkerDataSourceID(markers);
    std::list<const CartesianXMarkerDrawing*> xMarkers;
    GetSelectedXMarkers(xMarkers);
    // Either kind of marker is enough, because the stepping commands move both: with no data
    // marker but one X marker selected, the item is enabled.
    enable = !markers.empty() || !xMarkers.empty();
  }
  cmdUI->Enable(enable);
}

// Unlike stepping along a curve, this needs a selected data marker; selected X markers do not
// count, since the curve commands move only data markers.
void PlotDoc::UpdateCurveSteppingItem(CCmdUI* cmdUI) {
  auto* view = dynamic_cast<BasePlotView*>(GetActive3DView());
  bool enable = (ActiveViewMarkerFuncs(view) & BasePlotView::kMarkerFuncMoveAlong) != 0;
  if (enable) {
    const ICurveManager* curves = GetCurveManager();
    std::vector<long> ids;
    // There must be another curve to go to: with one curve the comparison 1 > 1 fails and the item
    // is disabled. A missing curve manager disables it too.
    enable = curves && curves->GetAllCurveSourceIDs(ids) > 1;
  }
  if (enable) {
    std::vector<long> markers;
    GetSelectedMarkerDataSourceID(markers);
    enable = !markers.empty();
  }
  cmdUI->Enable(enable);
}

// For moving markers that exist to a neighbouring peak or minimum, so it asks for a selected
// marker, where UpdateExtremaItem asks for a selected curve.
void PlotDoc::UpdatePeakItem(CCmdUI* cmdUI) {
  auto* view = dynamic_cast<BasePlotView*>(GetActive3DView());
  bool enable = (ActiveViewMarkerFuncs(view) & BasePlotView::kMarkerFuncMinMax) != 0;
  if (enable) {
    std::vector<long> markers;
    GetSelectedMarkerDataSourceID(markers);
    enable = !markers.empty();
  }
  cmdUI->Enable(enable);
}

// AddMarkersAtExtrema places new markers on the selected curves, so a selected curve is required
// and a selected marker is not.
void PlotDoc::UpdateExtremaItem(CCmdUI* cmdUI) {
  auto* view = dynamic_cast<BasePlotView*>(GetActive3DView());
  bool enable = (ActiveViewMarkerFuncs(view) & BasePlotView::kMarkerFuncMinMax) != 0;
  if (enable) {
    std::vector<const ICurveDrawing*> curves;
    GetSelectedCurveDrawings(curves);
    enable = !curves.empty();
  }
  cmdUI->Enable(enable);
}

// --- Selection commands

void PlotDoc::OnPlotCntxt1Properties() { HandleSelectionDoubleClick(); }

void PlotDoc::OnUpdatePlotCntxt1Properties(CCmdUI* cmdUI) { cmdUI->Enable(IsAnythingSelected()); }

void PlotDoc::OnPlotCntxt1SelectAllCurves() {
  // The traces are deselected while the old selection is still in place; they are selected again
  // at the end from the new one.
  DeselectTraces();
  // The set and the ordered list describe one selection and must change together. The set's insert
  // decides whether a drawing is new, so a curve met twice enters the list once.
  m_selection.clear();
  m_selectionOrder.clear();
  for (const IDrawing3D* d : m_drawings) {
    auto* curve = dynamic_cast<const ICurveDrawing*>(d);
    if (curve && m_selection.insert(curve).second) m_selectionOrder.push_back(curve);
  }
  // The change is announced once, after both containers are complete, rather than for each curve.
  OnSelectionChanged();
  SelectTracesOfSelectedCurveDrawings();
}

void PlotDoc::OnEditClear() { DeleteSelection(); }

void PlotDoc::OnUpdateEditClear(CCmdUI* cmdUI) {
  bool deletable = false;
  // One deletable drawing enables the item, because DeleteSelection filters out the others by the
  // same test.
  for (const IPlotDrawing* d : m_selectionOrder) deletable = deletable || d->CanDelete();
  cmdUI->Enable(deletable);
}

void PlotDoc::OnHideSelectionActiveView() {
  // Asked before hiding, because hiding may change what is selected. With a curve selected, its
  // traces are deselected first and then selected again from the curves that the selection holds
  // afterwards.
  if (IsAnyCurveSelected()) {
    DeselectTraces();
    Basic3DDoc::OnHideSelectionActiveView();
    SelectTracesOfSelectedCurveDrawings();
    return;
  }
  Basic3DDoc::OnHideSelectionActiveView();
}

void PlotDoc::OnHideSelectionAllViews() {
  // The same order as for the active view: deselect the traces, hide, then select from what
  // remains.
  if (IsAnyCurveSelected()) {
    DeselectTraces();
    Basic3DDoc::OnHideSelectionAllViews();
    SelectTracesOfSelectedCurveDrawings();
    return;
  }
  Basic3DDoc::OnHideSelectionAllViews();
}

// --- Marker modes, through the active plot view's state machine

void PlotDoc::OnPlotcntxt1Markermode() {
  if (auto* view = dynamic_cast<BasePlotView*>(GetActive3DView())) view->GetUIFSM().SetMarkerMode();
}

void PlotDoc::OnPlotcntxt1Deltamarkermode() {
  if (auto* view = dynamic_cast<BasePlotView*>(GetActive3DView()))
    view->GetUIFSM().SetDeltaMarkerMode();
}

void PlotDoc::OnPlotcntxt1Endmarkermode() {
  auto* view = dynamic_cast<BasePlotView*>(GetActive3DView());
  if (!view) return;
  IUIFSM& fsm = view->GetUIFSM();
  // The mode gets the Escape key while it is still the current one, so it can end what it has
  // begun before the selection mode takes over.
  if (IUIInteractor* mode = fsm.GetCurrentMode()) mode->OnKeyDown(VK_ESCAPE, 0);
  fsm.SetSelectionMode();
}

void PlotDoc::OnUpdatePlotcntxt1Markermode(CCmdUI* cmdUI) {
  // In a menu this comes down to whether a plot view is active; elsewhere the view's own point bit
  // decides.
  cmdUI->Enable((GetSupportedMarkerFuncs(cmdUI) & BasePlotView::kMarkerFuncPoint) != 0);
}

void PlotDoc::OnUpdatePlotcntxt1Deltamarkermode(CCmdUI* cmdUI) {
  cmdUI->Enable((GetSupportedMarkerFuncs(cmdUI) & BasePlotView::kMarkerFuncPoint) != 0);
}

// --- Peaks and minima

void PlotDoc::OnMarkerNextpeak() { MoveSelectedMarkers(MarkerMove::kNextPeak); }
void PlotDoc::OnUpdateMarkerNextpeak(CCmdUI* cmdUI) { UpdatePeakItem(cmdUI); }
void PlotDoc::OnMarkerNextminimum() { MoveSelectedMarkers(MarkerMove::kNextMinimum); }
void PlotDoc::OnUpdateMarkerNextminimum(CCmdUI* cmdUI) { UpdatePeakItem(cmdUI); }
void PlotDoc::OnMarkerPrevisouspeak() { MoveSelectedMarkers(MarkerMove::kPreviousPeak); }
void PlotDoc::OnUpdateMarkerPrevisouspeak(CCmdUI* cmdUI) { UpdatePeakItem(cmdUI); }
void PlotDoc::OnMarkerPreviousminimum() { MoveSelectedMarkers(MarkerMove::kPreviousMinimum); }
void PlotDoc::OnUpdateMarkerPreviousminimum(CCmdUI* cmdUI) { UpdatePeakItem(cmdUI); }

void PlotDoc::OnMarkerAddmaximum() { AddMarkersAtExtrema(true); }
void PlotDoc::OnUpdateMarkerAddmaximum(CCmdUI* cmdUI) { UpdateExtremaItem(cmdUI); }
void PlotDoc::OnMarkerAddminimum() { AddMarkersAtExtrema(false); }
void PlotDoc::OnUpdateMarkerAddminimum(CCmdUI* cmdUI) { UpdateExtremaItem(cmdUI); }

// Adds one marker at each extremum found on each selected curve. Per curve, the operation yields
// point indices, the coordinate turns each point into a sweep value, and a marker is made from
// that value and the curve's source ID.
void PlotDoc::AddMarkersAtExtrema(bool maxima) {
  std::vector<const ICurveDrawing*> curves;
  GetSelectedCurveDrawings(curves);
  const IPlotCoordinate* coordinate = GetPlotCoordinate();
  const ICurveManager* curveMgr = GetCurveManager();
  // An empty selection returns quietly before the assertion is evaluated; only a missing
  // coordinate with curves selected is reported.
  if (curves.empty() || !KX_ASSERT(coordinate && "Markers at extrema need the plot coordinate"))
    return;
  PlotDisplayDataManager& dataMgr = GetDisplayDataManager();
  for (const ICurveDrawing* curve : curves) {
    // Two IDs are in play: the drawing's ID addresses the coordinate, the operation and the curve
    // manager, while the marker stores the ID of the curve's data source.
    const long drawingID = curve->GetDrawingID();
    const CCurveOperation operation(drawingID, *coordinate, kTolerance);
    std::vector<unsigned> indices;
    if (maxima)
      operation.FindAllMaxima(indices);
    else
      operation.FindAllMinima(indices);
    // Leaving here avoids fetching the data points of a curve without extrema.
    if (indices.empty()) continue;
    std::vector<std::vector<Value>> points;
    unsigned component = 0;
    coordinate->GetCurveDataPoints(points, component, drawingID);
    const ICurveDataSource* source = curve->GetCurveDataSource();
    // A marker refers to its curve by source ID, so a curve without a source gets none.
    if (!source) continue;
    for (unsigned index : indices) {
      Value sweep;
      // The bound is checked first, since the second test reads points[index]: with 10 points,
      // index 10 is skipped. A point without a sweep value is skipped as well, and the loop goes
      // on with the next extremum.
      if (index >= points.size() ||
          !coordinate->GetSweepValueAtPoint(sweep, drawingID, points[index]))
        continue;
      CMarkerDataSource marker(GetDocIDServer().GetNewID(), &dataMgr);
      // The name is requested inside the loop, after the previous marker was handed over for
      // adding, so that names already taken in this run are taken into account.
      marker.SetName(dataMgr.GetUniqueName(L"m", kMarkerNameMode));
      marker.SetCurveID(source->GetID());
      // Without a curve manager the curve cannot be checked, and the marker gets the default
      // definition.
      marker.SetCurveDefinition(curveMgr ? static_cast<int>(curveMgr->CheckCurve(drawingID))
                                         : CMarkerDataSource::kDefaultCurveDefinition);
      marker.SetPrimarySweepValue(sweep);
      AString error;
      // The returned error text is not looked at, so one marker that cannot be added does not stop
      // the rest.
      CPlotCmdExecManager(dataMgr).ExecuteAddMarker(error, marker);
    }
  }
}

// --- Stepping along curves

void PlotDoc::OnMarkerNextdatapoint() {
  // Both kinds of selected markers are stepped by one command, which is why UpdateSteppingItem
  // accepts either kind. The previous, start and end commands follow the same pattern.
  MoveMarkerToNextDataPoint();
  MoveXMarkerToNextDataPoint();
}

void PlotDoc::OnUpdateMarkerNextdatapoint(CCmdUI* cmdUI) { UpdateSteppingItem(cmdUI, true); }

void PlotDoc::OnMarkerPreviousdatapoint() {
  MoveMarkerToPreviousDataPoint();
  MoveXMarkerToPreviousDataPoint();
}

void PlotDoc::OnUpdateMarkerPreviousdatapoint(CCmdUI* cmdUI) { UpdateSteppingItem(cmdUI, false); }

void PlotDoc::OnMarkerGotoStart() {
  MoveMarkerToFirstDataPoint();
  MoveXMarkerToFirstDataPoint();
}

// Going to the start shares the rule of the previous data point, both being moves away from the
// end.
void PlotDoc::OnUpdateMarkerGotoStart(CCmdUI* cmdUI) { UpdateSteppingItem(cmdUI, false); }

void PlotDoc::OnMarkerGotoEnd() {
  MoveMarkerToLastDataPoint();
  MoveXMarkerToLastDataPoint();
}

void PlotDoc::OnUpdateMarkerGotoEnd(CCmdUI* cmdUI) { UpdateSteppingItem(cmdUI, true); }

void PlotDoc::OnMarkerNextcurve() { MoveMarkerToNextCurve(); }
void PlotDoc::OnUpdateMarkerNextcurve(CCmdUI* cmdUI) { UpdateCurveSteppingItem(cmdUI); }
void PlotDoc::OnMarkerPreviouscurve() { MoveMarkerToPreviousCurve(); }
void PlotDoc::OnUpdateMarkerPreviouscurve(CCmdUI* cmdUI) { UpdateCurveSteppingItem(cmdUI); }

void PlotDoc::OnMarkerClearall() {
  AString unusedError;
  CPlotCmdExecManager(GetDisplayDataManager()).ClearAllMarkers(unusedError);
}

// Enabled without regard to the selection or to whether markers exist.
void PlotDoc::OnUpdateMarkerClearall(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }

// --- Exports

void PlotDoc::OnExportMarkerTable() { ExportTableHelper::ExportTable(kMarkerTable, *this); }

void PlotDoc::OnExportDeltaMarkerTable() {
  ExportTableHelper::ExportTable(kDeltaMarkerTable, *this);
}

void PlotDoc::OnExportLegendTable() { ExportTableHelper::ExportTable(kLegendTable, *this); }

void PlotDoc::OnExportEyeMaskViolation() {
  // The dialog offers tab-separated output only, matching the default extension.
  PlotExportDialog dialog(nullptr, L".tab");
  dialog.SetSupportedFileExportTypes({PlotExportDialog::kTabSeparated});
  LongFileName file;
  // Without an output file from the dialog nothing is exported.
  if (!dialog.GetOutputFile(file, false)) return;
  // Every refusal of the export is reported by the export's posted message.
  AString error;
  CPlotCmdExecManager(GetDisplayDataManager()).ExportEyeMaskViolation(error, file);
}

void PlotDoc::OnUpdateExportEyeMaskViolation(CCmdUI* cmdUI) {
  cmdUI->Enable(EyeMaskViolationExporter::HoldsEyeCurves(*this));
}

// --- The edit menu the host shows for the plot

bool PlotDoc::GetMenu(CMenu& menu, std::vector<CCmdTarget*>& targets, MenuType type) {
  std::list<BasePlotView*> views;
  GetAllViewsForEdit(views);
  // Without a view to edit, the menu and the targets stay as the caller passed them.
  if (views.empty()) return false;
  bool result = false;
  for (BasePlotView* view : views) {
    if (type == 1) {
      // Makes this module's resources the current ones until the end of the block, so that the
      // LoadMenu calls below find the plot's menus rather than look in the host's resources.
      AFX_MANAGE_STATE(AfxGetStaticModuleState());
      result = menu.LoadMenu(plotmenu::kEdit) != 0;
      if (result) {
        CMenu* popup = menu.GetSubMenu(0);
        if (GetPlotType() == kPTDataTable) {
          // The data table's entries start behind the items just loaded. A part that fails to load
          // is left out, and the menu as a whole still counts as loaded.
          int pos = popup ? popup->GetMenuItemCount() : 0;
          for (UINT id : {plotmenu::kSeparator, plotmenu::kDataTable, plotmenu::kSeparator}) {
            CMenu part;
            if (part.LoadMenu(id)) InsertMenuItemsIntoBaseMenu(popup, &part, pos, true);
          }
        }
        CMenu copy;
        // Counted afresh, because a data table may have added items above; the copy entries go
        // behind those too.
        int pos = popup ? popup->GetMenuItemCount() : 0;
        if (copy.LoadMenu(plotmenu::kCopy)) InsertMenuItemsIntoBaseMenu(popup, &copy, pos, true);
      }
    } else if (type == 5) {
      // This menu is built by the view itself, so its content can differ between kinds of view.
      result = view->BuildMainMenu(menu);
    } else {
      // Another type leaves the result as it was, which is false from the start, but the command
      // targets are still gathered below.
      KX_FAIL("The plot gives its edit menu (1) or its plot menu (5)");
    }
    GetDisplayDataManager().GetCmdTarget(targets);
  }
  return result;
}
