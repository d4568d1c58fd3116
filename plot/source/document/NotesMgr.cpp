#include "plot/NotesMgr.h"

#include <memory>

#include "document/CPlotCmdExecManager.h"
#include "document/NoteDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/names/IIDServer.h"
#include "mfc/core/CPoint.h"
#include "plot/PlotDisplayDataManager.h"

namespace {
// The host name server's mode that always appends an index.
constexpr int kNoteNameMode = 1;
}  // namespace

NotesMgr::NotesMgr(PlotDisplayDataManager& dataMgr) : m_dataMgr(dataMgr) {}

bool NotesMgr::OnCreateNewNote(long&, const AString& text, VelmarCommand& command,
                               const CPoint* point) {
  auto note = std::make_unique<NoteDataSource>(m_dataMgr.GetIDServer().GetNewID());
  note->SetText(text);
  note->SetName(m_dataMgr.GetUniqueName(L"Note", kNoteNameMode));
  // A refused point is reported by the note, which is then placed by default.
  if (point) note->SetDefaultPosition(point->x, point->y);
  if (!m_dataMgr.OnNewDataSource(note.get(), &command)) return false;
  // The data manager owns the note from here on, or the command does while it is undone.
  note.release();
  return true;
}

VelmarCommandError NotesMgr::AddNote(AString& error, const ScriptArgInfo& args) {
  return CPlotCmdExecManager(m_dataMgr).AddNote(error, args);
}
