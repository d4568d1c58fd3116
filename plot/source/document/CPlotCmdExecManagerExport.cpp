// The exports the executor starts: the table export and the eye mask violation export.
#include "document/CPlotCmdExecManager.h"
#include "document/ExportEyeMaskViolationCmd.h"
#include "document/ExportTableCmd.h"
#include "kxcore/diag/Assert.h"
#include "plot/PlotDisplayDataManager.h"

VelmarCommandError CPlotCmdExecManager::ExportTableToFile(AString& error, const AString& file,
                                                          const AString& kind) {
  return ExportTable(error, file, ExportTableCmd::GetTableKind(kind));
}

VelmarCommandError CPlotCmdExecManager::ExportTable(AString&, const AString& file, int kind) {
  return Run(new ExportTableCmd(m_dataMgr, file, kind)) ? velmar_cmd::kSuccess
                                                        : velmar_cmd::kRefused;
}

VelmarCommandError CPlotCmdExecManager::ExportEyeMaskViolation(AString&, const LongFileName& file) {
  const std::vector<IPlotDoc*>& docs = m_dataMgr.GetManagedPlotDocs();
  if (docs.empty()) {
    KX_FAIL("No plot document to export the eye mask violations of");
    return velmar_cmd::kRefused;
  }
  return Run(new ExportEyeMaskViolationCmd(*docs.front(), file)) ? velmar_cmd::kSuccess
                                                                 : velmar_cmd::kRefused;
}
