/*
 * Wraps the eye mask violation exporter as a host command: DoIt runs the export for the document
 * and file given at construction and hands on its result, while the script arguments record the
 * plot's name and the file path.
 */
#include "document/ExportEyeMaskViolationCmd.h"

#include "document/CPlotCmdExecManager.h"
#include "eye/EyeMaskViolationExporter.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/IPlotDoc.h"

ExportEyeMaskViolationCmd::ExportEyeMaskViolationCmd(IPlotDoc& doc, const LongFileName& file)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(doc.GetDisplayDataManager())),
      m_doc(doc),
      m_plotName(CPlotCmdExecManager::GetPlotName(doc.GetDisplayDataManager())),
      m_file(file) {
  SetUndoable(false);
}

ExportEyeMaskViolationCmd::~ExportEyeMaskViolationCmd() = default;

bool ExportEyeMaskViolationCmd::DoIt() {
  EyeMaskViolationExporter exporter(&m_doc, m_file);
  const bool written = exporter.Export();
  // Written after a success too, so a sink used again does not keep the text of an earlier export.
  if (m_pErrorSink != nullptr) *m_pErrorSink = exporter.GetErrorText();
  return written;
}

void ExportEyeMaskViolationCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  args.emplace_back(m_file.FilePath());
}
