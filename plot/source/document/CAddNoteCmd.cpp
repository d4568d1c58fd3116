/*
 * Gives a note to the data manager and writes it out as a block for the script arguments.
 */
#include "document/CAddNoteCmd.h"

#include "datamodel/NoteDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock.h"
#include "plot/PlotDisplayDataManager.h"

CAddNoteCmd::CAddNoteCmd(std::unique_ptr<NoteDataSource> note, PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_pNote(std::move(note)),
      m_pAdded(m_pNote.get()),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CAddNoteCmd::~CAddNoteCmd() = default;

// Fails without a note, so also on a second run after success; a refused note remains owned by the
// command.
bool CAddNoteCmd::DoIt() {
  if (!m_pNote) return false;
  if (!m_dataMgr.OnNewDataSource(m_pNote.get(), this)) return false;
  m_pNote.release();
  return true;
}

void CAddNoteCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  // Null only when the command was constructed without a note; then the plot name is the sole
  // argument.
  if (!m_pAdded) return;
  io::CBlock block(L"Note");
  m_pAdded->GetScriptArgBlock(block);
  args.emplace_back(block);
}
