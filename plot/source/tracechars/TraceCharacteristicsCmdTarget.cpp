/*
 * Carries out the trace characteristics menu commands for one plot. Adding opens a modal dialog
 * that issues its own commands, while the other two build a command at once and pass it to the
 * plot's owner. Both of these go through one template, so they share the same checks and differ
 * only in the command type.
 */
#include "tracechars/TraceCharacteristicsCmdTarget.h"

#include "mfc/app/ModuleState.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotOwner.h"
#include "tracechardata/AddAllEyeMeasurementsCmd.h"
#include "tracechardata/DeleteAllTraceCharacteristicsCmd.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechars/TraceCharacteristicsDlg.h"

BEGIN_MESSAGE_MAP(TraceCharacteristicsCmdTarget, CCmdTarget)
ON_COMMAND(TraceCharacteristicsCmdTarget::kAddCommand, OnAddTraceCharacteristics)
ON_COMMAND(TraceCharacteristicsCmdTarget::kClearAllCommand, OnClearAllTraceCharacteristics)
ON_COMMAND(TraceCharacteristicsCmdTarget::kAddAllEyeMeasurementsCommand, OnAddAllEyeMeasurements)
END_MESSAGE_MAP()

namespace {
// Hands a command on the plot's characteristics to the plot's owner, which runs and keeps it.
template <class Command>
void RunOwnerCommand(IPlotDisplayDataManager* displayMgr) {
  // Without a data manager, an owner or a characteristics manager the menu command does nothing
  // and gives no message.
  IPlotOwner* owner = displayMgr ? displayMgr->GetIPlotOwner() : nullptr;
  TraceCharacteristicsMgr* mgr =
      displayMgr ? displayMgr->GetTraceCharacteristicsMgrForEdit() : nullptr;
  if (!owner || !mgr) return;
  // The command gets both a context made by the manager and the manager it is to work on.
  owner->ExecuteCommand(new Command(mgr->MakeCommandContext(), mgr));
}
}  // namespace

TraceCharacteristicsCmdTarget::TraceCharacteristicsCmdTarget(IPlotDisplayDataManager* displayMgr)
    : m_pDisplayMgr(displayMgr) {}

TraceCharacteristicsCmdTarget::~TraceCharacteristicsCmdTarget() = default;

void TraceCharacteristicsCmdTarget::OnAddTraceCharacteristics() {
  // Switches MFC to this module's state, so that the dialog template is looked up in its
  // resources; it has to come before the dialog is built and lasts until the function returns.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  TraceCharacteristicsDlg dialog(m_pDisplayMgr, nullptr);
  // The result is not needed: additions are handed to the owner while the dialog is open.
  dialog.DoModal();
}

void TraceCharacteristicsCmdTarget::OnClearAllTraceCharacteristics() {
  RunOwnerCommand<DeleteAllTraceCharacteristicsCmd>(m_pDisplayMgr);
}

void TraceCharacteristicsCmdTarget::OnAddAllEyeMeasurements() {
  RunOwnerCommand<AddAllEyeMeasurementsCmd>(m_pDisplayMgr);
}
