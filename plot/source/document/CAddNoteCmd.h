#pragma once
// The host command that adds a note under undo. Its script arguments are the plot name and the
// note as a block, which the scripted AddNote reads back.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class NoteDataSource;
class PlotDisplayDataManager;

class PLOT_API CAddNoteCmd : public VelmarCommand {
 public:
  CAddNoteCmd(std::unique_ptr<NoteDataSource> note, PlotDisplayDataManager& dataMgr);
  ~CAddNoteCmd() override;

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"AddNote"; }
  AString GetUndoString() const override { return L"Add Note"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  std::unique_ptr<NoteDataSource> m_pNote;
  const NoteDataSource* m_pAdded;
  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
};
