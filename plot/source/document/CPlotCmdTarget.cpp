#include "document/CPlotCmdTarget.h"

#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CPoint.h"
#include "plot/PlotDoc.h"

namespace {

constexpr UINT kCmdAddNote = 45102;
constexpr UINT kCmdProperties = 45103;
constexpr UINT kCmdMarkerMode = 45106;
constexpr UINT kCmdEndMarkerMode = 45107;
constexpr UINT kCmdDeltaMarkerMode = 45108;
constexpr UINT kCmdAccumulate = 45110;
constexpr UINT kCmdNextPeak = 45112;
constexpr UINT kCmdNextMinimum = 45113;
constexpr UINT kCmdPreviousPeak = 45114;
constexpr UINT kCmdPreviousMinimum = 45116;
constexpr UINT kCmdAddMaximum = 45117;
constexpr UINT kCmdAddMinimum = 45118;
constexpr UINT kCmdNextDataPoint = 45159;
constexpr UINT kCmdPreviousDataPoint = 45160;
constexpr UINT kCmdNextCurve = 45161;
constexpr UINT kCmdPreviousCurve = 45162;
constexpr UINT kCmdClearAll = 45163;
constexpr UINT kCmdExportLegend = 45701;
constexpr UINT kCmdExportMarkerTable = 45702;
constexpr UINT kCmdExportDeltaMarkerTable = 45703;
constexpr UINT kCmdEditClear = 57632;
constexpr UINT kCmdSelectAll = 57642;

}  // namespace

// The order is the document's as the host expects it; the document's hide-selection,
// eye-mask export and go-to-start/end commands reach it only through its own routing.
BEGIN_MESSAGE_MAP(CPlotCmdTarget, CCmdTarget)
ON_COMMAND(kCmdAddNote, OnPlotCntxt1Addnote)
ON_UPDATE_COMMAND_UI(kCmdAddNote, OnUpdatePlotCntxt1Addnote)
ON_COMMAND(kCmdAccumulate, OnPlotCntxt1Accumulate)
ON_UPDATE_COMMAND_UI(kCmdAccumulate, OnUpdatePlotCntxt1Accumulate)
ON_COMMAND(kCmdProperties, OnPlotCntxt1Properties)
ON_UPDATE_COMMAND_UI(kCmdProperties, OnUpdatePlotCntxt1Properties)
ON_COMMAND(kCmdSelectAll, OnPlotCntxt1SelectAllCurves)
ON_COMMAND(kCmdEditClear, OnEditClear)
ON_UPDATE_COMMAND_UI(kCmdEditClear, OnUpdateEditClear)
ON_COMMAND(kCmdMarkerMode, OnPlotcntxt1Markermode)
ON_COMMAND(kCmdEndMarkerMode, OnPlotcntxt1Endmarkermode)
ON_COMMAND(kCmdDeltaMarkerMode, OnPlotcntxt1Deltamarkermode)
ON_COMMAND(kCmdNextPeak, OnMarkerNextpeak)
ON_UPDATE_COMMAND_UI(kCmdNextPeak, OnUpdateMarkerNextpeak)
ON_COMMAND(kCmdNextMinimum, OnMarkerNextminimum)
ON_UPDATE_COMMAND_UI(kCmdNextMinimum, OnUpdateMarkerNextminimum)
ON_COMMAND(kCmdPreviousPeak, OnMarkerPrevisouspeak)
ON_UPDATE_COMMAND_UI(kCmdPreviousPeak, OnUpdateMarkerPrevisouspeak)
ON_COMMAND(kCmdPreviousMinimum, OnMarkerPreviousminimum)
ON_UPDATE_COMMAND_UI(kCmdPreviousMinimum, OnUpdateMarkerPreviousminimum)
ON_COMMAND(kCmdAddMaximum, OnMarkerAddmaximum)
ON_UPDATE_COMMAND_UI(kCmdAddMaximum, OnUpdateMarkerAddmaximum)
ON_COMMAND(kCmdAddMinimum, OnMarkerAddminimum)
ON_UPDATE_COMMAND_UI(kCmdAddMinimum, OnUpdateMarkerAddminimum)
ON_COMMAND(kCmdNextDataPoint, OnMarkerNextdatapoint)
ON_UPDATE_COMMAND_UI(kCmdNextDataPoint, OnUpdateMarkerNextdatapoint)
ON_COMMAND(kCmdPreviousDataPoint, OnMarkerPreviousdatapoint)
ON_UPDATE_COMMAND_UI(kCmdNextCurve, OnUpdateMarkerNextcurve)
ON_UPDATE_COMMAND_UI(kCmdPreviousDataPoint, OnUpdateMarkerPreviousdatapoint)
ON_COMMAND(kCmdNextCurve, OnMarkerNextcurve)
ON_COMMAND(kCmdPreviousCurve, OnMarkerPreviouscurve)
ON_UPDATE_COMMAND_UI(kCmdPreviousCurve, OnUpdateMarkerPreviouscurve)
ON_COMMAND(kCmdClearAll, OnMarkerClearall)
ON_UPDATE_COMMAND_UI(kCmdClearAll, OnUpdateMarkerClearall)
ON_COMMAND(kCmdExportMarkerTable, OnExportMarkerTable)
ON_COMMAND(kCmdExportDeltaMarkerTable, OnExportDeltaMarkerTable)
ON_COMMAND(kCmdExportLegend, OnExportLegendTable)
END_MESSAGE_MAP()

CPlotCmdTarget::~CPlotCmdTarget() = default;

// A menu shown by the host has no right-click point of the plot: the note goes to (0, 0).
void CPlotCmdTarget::OnPlotCntxt1Addnote() {
  if (m_pPlotDoc) static_cast<IPlotDoc*>(m_pPlotDoc)->AddNote(CPoint(0, 0));
}

void CPlotCmdTarget::OnUpdatePlotCntxt1Addnote(CCmdUI* cmdUI) {
  cmdUI->Enable(m_pPlotDoc != nullptr);
}

void CPlotCmdTarget::OnPlotCntxt1Accumulate() {
  if (m_pPlotDoc) static_cast<IPlotDoc*>(m_pPlotDoc)->ToggleAccumulateMode();
}

void CPlotCmdTarget::OnUpdatePlotCntxt1Accumulate(CCmdUI* cmdUI) {
  cmdUI->Enable(m_pPlotDoc != nullptr);
  if (m_pPlotDoc) cmdUI->SetCheck(m_pPlotDoc->GetAccumulateMode() ? 1 : 0);
}

// The rest forward to the document's handler of the same name.
#define PLOT_FORWARD_COMMAND(fn)      \
  void CPlotCmdTarget::fn() {         \
    if (m_pPlotDoc) m_pPlotDoc->fn(); \
  }
#define PLOT_FORWARD_UPDATE(fn)            \
  void CPlotCmdTarget::fn(CCmdUI* cmdUI) { \
    if (m_pPlotDoc) m_pPlotDoc->fn(cmdUI); \
  }

PLOT_FORWARD_COMMAND(OnPlotCntxt1Properties)
PLOT_FORWARD_UPDATE(OnUpdatePlotCntxt1Properties)
PLOT_FORWARD_COMMAND(OnPlotCntxt1SelectAllCurves)
PLOT_FORWARD_COMMAND(OnEditClear)
PLOT_FORWARD_UPDATE(OnUpdateEditClear)
PLOT_FORWARD_COMMAND(OnPlotcntxt1Markermode)
PLOT_FORWARD_COMMAND(OnPlotcntxt1Endmarkermode)
PLOT_FORWARD_COMMAND(OnPlotcntxt1Deltamarkermode)
PLOT_FORWARD_COMMAND(OnMarkerNextpeak)
PLOT_FORWARD_UPDATE(OnUpdateMarkerNextpeak)
PLOT_FORWARD_COMMAND(OnMarkerNextminimum)
PLOT_FORWARD_UPDATE(OnUpdateMarkerNextminimum)
PLOT_FORWARD_COMMAND(OnMarkerPrevisouspeak)
PLOT_FORWARD_UPDATE(OnUpdateMarkerPrevisouspeak)
PLOT_FORWARD_COMMAND(OnMarkerPreviousminimum)
PLOT_FORWARD_UPDATE(OnUpdateMarkerPreviousminimum)
PLOT_FORWARD_COMMAND(OnMarkerAddmaximum)
PLOT_FORWARD_UPDATE(OnUpdateMarkerAddmaximum)
PLOT_FORWARD_COMMAND(OnMarkerAddminimum)
PLOT_FORWARD_UPDATE(OnUpdateMarkerAddminimum)
PLOT_FORWARD_COMMAND(OnMarkerNextdatapoint)
PLOT_FORWARD_UPDATE(OnUpdateMarkerNextdatapoint)
PLOT_FORWARD_COMMAND(OnMarkerPreviousdatapoint)
PLOT_FORWARD_UPDATE(OnUpdateMarkerNextcurve)
PLOT_FORWARD_UPDATE(OnUpdateMarkerPreviousdatapoint)
PLOT_FORWARD_COMMAND(OnMarkerNextcurve)
PLOT_FORWARD_COMMAND(OnMarkerPreviouscurve)
PLOT_FORWARD_UPDATE(OnUpdateMarkerPreviouscurve)
PLOT_FORWARD_COMMAND(OnMarkerClearall)
PLOT_FORWARD_UPDATE(OnUpdateMarkerClearall)
PLOT_FORWARD_COMMAND(OnExportMarkerTable)
PLOT_FORWARD_COMMAND(OnExportDeltaMarkerTable)
PLOT_FORWARD_COMMAND(OnExportLegendTable)

#undef PLOT_FORWARD_COMMAND
#undef PLOT_FORWARD_UPDATE
