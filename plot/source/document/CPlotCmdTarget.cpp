/*
 * Ties the plot's menu command ids to handlers through an MFC message map. When a command arrives,
 * MFC searches this table for the id and calls the member function found there on this target; an
 * id that is not listed goes on to the base class's map. Entries other than add-note and
 * accumulate instantiate a forwarding template with a pointer to a PlotDoc member, so one more
 * command of that sort takes a table line and no new method here. The target's own state is just
 * the attached document pointer, which each call reads afresh.
 */
#include "document/CPlotCmdTarget.h"

#include "engine/PlotMenuCommandIds.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CPoint.h"
#include "plot/PlotDoc.h"

// The order is the document's as the host expects it; the document's hide-selection,
// eye-mask export and go-to-start/end commands reach it only through its own routing.
BEGIN_MESSAGE_MAP(CPlotCmdTarget, CCmdTarget)
ON_COMMAND(plotcmd::kAddNote, OnPlotCntxt1Addnote)
ON_UPDATE_COMMAND_UI(plotcmd::kAddNote, OnUpdatePlotCntxt1Addnote)
ON_COMMAND(plotcmd::kAccumulate, OnPlotCntxt1Accumulate)
ON_UPDATE_COMMAND_UI(plotcmd::kAccumulate, OnUpdatePlotCntxt1Accumulate)
ON_COMMAND(plotcmd::kProperties, ForwardCommand<&PlotDoc::OnPlotCntxt1Properties>)
ON_UPDATE_COMMAND_UI(plotcmd::kProperties, ForwardUpdate<&PlotDoc::OnUpdatePlotCntxt1Properties>)
ON_COMMAND(plotcmd::kSelectAll, ForwardCommand<&PlotDoc::OnPlotCntxt1SelectAllCurves>)
ON_COMMAND(plotcmd::kEditClear, ForwardCommand<&PlotDoc::OnEditClear>)
ON_UPDATE_COMMAND_UI(plotcmd::kEditClear, ForwardUpdate<&PlotDoc::OnUpdateEditClear>)
ON_COMMAND(plotcmd::kMarkerMode, ForwardCommand<&PlotDoc::OnPlotcntxt1Markermode>)
ON_COMMAND(plotcmd::kEndMarkerMode, ForwardCommand<&PlotDoc::OnPlotcntxt1Endmarkermode>)
ON_COMMAND(plotcmd::kDeltaMarkerMode, ForwardCommand<&PlotDoc::OnPlotcntxt1Deltamarkermode>)
ON_COMMAND(plotcmd::kNextPeak, ForwardCommand<&PlotDoc::OnMarkerNextpeak>)
ON_UPDATE_COMMAND_UI(plotcmd::kNextPeak, ForwardUpdate<&PlotDoc::OnUpdateMarkerNextpeak>)
ON_COMMAND(plotcmd::kNextMinimum, ForwardCommand<&PlotDoc::OnMarkerNextminimum>)
ON_UPDATE_COMMAND_UI(plotcmd::kNextMinimum, ForwardUpdate<&PlotDoc::OnUpdateMarkerNextminimum>)
ON_COMMAND(plotcmd::kPreviousPeak, ForwardCommand<&PlotDoc::OnMarkerPrevisouspeak>)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousPeak, ForwardUpdate<&PlotDoc::OnUpdateMarkerPrevisouspeak>)
ON_COMMAND(plotcmd::kPreviousMinimum, ForwardCommand<&PlotDoc::OnMarkerPreviousminimum>)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousMinimum,
                     ForwardUpdate<&PlotDoc::OnUpdateMarkerPreviousminimum>)
ON_COMMAND(plotcmd::kAddMaximum, ForwardCommand<&PlotDoc::OnMarkerAddmaximum>)
ON_UPDATE_COMMAND_UI(plotcmd::kAddMaximum, ForwardUpdate<&PlotDoc::OnUpdateMarkerAddmaximum>)
ON_COMMAND(plotcmd::kAddMinimum, ForwardCommand<&PlotDoc::OnMarkerAddminimum>)
ON_UPDATE_COMMAND_UI(plotcmd::kAddMinimum, ForwardUpdate<&PlotDoc::OnUpdateMarkerAddminimum>)
ON_COMMAND(plotcmd::kNextDataPoint, ForwardCommand<&PlotDoc::OnMarkerNextdatapoint>)
ON_UPDATE_COMMAND_UI(plotcmd::kNextDataPoint, ForwardUpdate<&PlotDoc::OnUpdateMarkerNextdatapoint>)
ON_COMMAND(plotcmd::kPreviousDataPoint, ForwardCommand<&PlotDoc::OnMarkerPreviousdatapoint>)
ON_UPDATE_COMMAND_UI(plotcmd::kNextCurve, ForwardUpdate<&PlotDoc::OnUpdateMarkerNextcurve>)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousDataPoint,
                     ForwardUpdate<&PlotDoc::OnUpdateMarkerPreviousdatapoint>)
ON_COMMAND(plotcmd::kNextCurve, ForwardCommand<&PlotDoc::OnMarkerNextcurve>)
ON_COMMAND(plotcmd::kPreviousCurve, ForwardCommand<&PlotDoc::OnMarkerPreviouscurve>)
ON_UPDATE_COMMAND_UI(plotcmd::kPreviousCurve, ForwardUpdate<&PlotDoc::OnUpdateMarkerPreviouscurve>)
ON_COMMAND(plotcmd::kClearAll, ForwardCommand<&PlotDoc::OnMarkerClearall>)
ON_UPDATE_COMMAND_UI(plotcmd::kClearAll, ForwardUpdate<&PlotDoc::OnUpdateMarkerClearall>)
ON_COMMAND(plotcmd::kExportMarkerTable, ForwardCommand<&PlotDoc::OnExportMarkerTable>)
ON_COMMAND(plotcmd::kExportDeltaMarkerTable, ForwardCommand<&PlotDoc::OnExportDeltaMarkerTable>)
ON_COMMAND(plotcmd::kExportLegend, ForwardCommand<&PlotDoc::OnExportLegendTable>)
END_MESSAGE_MAP()

CPlotCmdTarget::~CPlotCmdTarget() = default;

// A menu shown by the host has no right-click point of the plot: the note goes to (0, 0).
void CPlotCmdTarget::OnPlotCntxt1Addnote() {
  // The upcast to IPlotDoc needs the full definition of PlotDoc, which PlotDoc.h supplies; the
  // forward declaration in the header would not be enough.
  if (m_pPlotDoc) static_cast<IPlotDoc*>(m_pPlotDoc)->AddNote(CPoint(0, 0));
}

void CPlotCmdTarget::OnUpdatePlotCntxt1Addnote(CCmdUI* cmdUI) {
  // An attached document is the sole condition; whether it can take a note at this moment is not
  // asked.
  cmdUI->Enable(m_pPlotDoc != nullptr);
}

// Asks the document to flip its mode rather than to take a given value, so the target keeps no
// copy that could drift from the document's; the check mark is read back in the update handler.
void CPlotCmdTarget::OnPlotCntxt1Accumulate() {
  if (m_pPlotDoc) static_cast<IPlotDoc*>(m_pPlotDoc)->ToggleAccumulateMode();
}

void CPlotCmdTarget::OnUpdatePlotCntxt1Accumulate(CCmdUI* cmdUI) {
  cmdUI->Enable(m_pPlotDoc != nullptr);
  // SetCheck takes a number, 0 for unchecked and 1 for checked, so the mode is mapped to one of
  // these. Without a document there is no mode to read, and the check mark is not touched while
  // the item is disabled.
  if (m_pPlotDoc) cmdUI->SetCheck(m_pPlotDoc->GetAccumulateMode() ? 1 : 0);
}
