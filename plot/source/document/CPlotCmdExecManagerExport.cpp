// The exports the executor starts: the table export and the eye mask violation export.
#include "document/CPlotCmdExecManager.h"
#include "document/ExportEyeMaskViolationCmd.h"
#include "document/ExportTableCmd.h"
#include "kxcore/diag/Assert.h"
#include "plot/PlotDisplayDataManager.h"

// Translates the kind name to its number and leaves the rest to ExportTable, so both forms share
// one path to the owner.
VelmarCommandError CPlotCmdExecManager::ExportTableToFile(AString& error, const AString& file,
                                                          const AString& kind) {
  return ExportTable(error, file, ExportTableCmd::GetTableKind(kind));
}

VelmarCommandError CPlotCmdExecManager::ExportTable(AString&, const AString& file, int kind) {
  // Run takes the command over and deletes it when the plot has no owner, which also ends in
  // kRefused.
  return Run(new ExportTableCmd(m_dataMgr, file, kind)) ? velmar_cmd::kSuccess
                                                        : velmar_cmd::kRefused;
}

VelmarCommandError CPlotCmdExecManager::ExportEyeMaskViolation(AString& error,
                                                               const LongFileName& file) {
  const std::vector<IPlotDoc*>& docs = m_dataMgr.GetManagedPlotDocs();
  // front() below needs at least one document; this exit leaves `error` untouched.
  if (docs.empty()) {
    KX_FAIL("No plot document to export the eye mask violations of");
    return velmar_cmd::kRefused;
  }
  auto* command = new ExportEyeMaskViolationCmd(*docs.front(), file);
  AString exportError;
  // The failure text is collected in a local because the command may already be deleted once Run
  // returns.
  command->SetErrorSink(&exportError);
  if (Run(command)) return velmar_cmd::kSuccess;
  // Without an owner the command never runs and leaves no text, so the general 45305 stands in.
  error = exportError.empty() ? GetCommandErrorText() : exportError;
  return velmar_cmd::kRefused;
}
