#pragma once
// Creates the plot's notes: each is a NoteDataSource added to the display data manager under a
// host command, so that the user can undo it. Keeps no list of its own.
#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CPoint;
class PlotDisplayDataManager;
class ScriptArgInfo;
class VelmarCommand;

class PLOT_API NotesMgr {
 public:
  explicit NotesMgr(PlotDisplayDataManager& dataMgr);
  NotesMgr(const NotesMgr&) = delete;
  NotesMgr& operator=(const NotesMgr&) = delete;

  // A new note named uniquely from "Note", at `point` (logical 0..9999 on both axes) when one
  // is given; a refused point is an internal check and the note is placed by default. The id
  // argument is part of the host's signature and left unchanged.
  bool OnCreateNewNote(long& unused, const AString& text, VelmarCommand& command,
                       const CPoint* point = nullptr);
  // The scripted "AddNote": the note comes as a block argument and runs as an undoable host
  // command. 0, or 514 with the error text written when no note could be read.
  VelmarCommandError AddNote(AString& error, const ScriptArgInfo& args);

 private:
  PlotDisplayDataManager& m_dataMgr;
};
