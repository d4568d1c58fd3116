// The exports and the regression dump of the data manager: each a single call.
#include "document/CPlotCmdExecManager.h"
#include "document/PlotDataDumpBuilder.h"
#include "plot/PlotDisplayDataManager.h"

VelmarCommandError PlotDisplayDataManager::ExportTableToFile(AString& error, const AString& table,
                                                             const AString& file) {
  return CPlotCmdExecManager(*this).ExportTableToFile(error, file, table);
}

VelmarCommandError PlotDisplayDataManager::ExportTable(AString& error, const AString& file,
                                                       int kind) {
  return CPlotCmdExecManager(*this).ExportTable(error, file, kind);
}

VelmarCommandError PlotDisplayDataManager::ExportEyeMaskViolation(AString& error,
                                                                  const LongFileName& file) {
  return CPlotCmdExecManager(*this).ExportEyeMaskViolation(error, file);
}

bool PlotDisplayDataManager::GetPlotInfoForDataDump(PlotInfoDataDump& dump) const {
  return m_dumpBuilder->GetPlotInfoForDataDump(dump);
}

AString PlotDisplayDataManager::GetCurveNameForMarkers(const long& traceID,
                                                       const long& curveID) const {
  return m_dumpBuilder->GetCurveNameForMarkers(traceID, curveID);
}
