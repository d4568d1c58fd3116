#include "document/ExportEyeMaskViolationCmd.h"

#include "document/CPlotCmdExecManager.h"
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
  // Not yet: the eye mask violation exporter comes with the eye plots' masks («eye diagram plots»);
  // until then nothing is written and the command reports that it did not run.
  return false;
}

void ExportEyeMaskViolationCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  args.emplace_back(m_file.FilePath());
}
