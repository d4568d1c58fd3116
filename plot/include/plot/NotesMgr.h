#pragma once
// Creates the plot's notes: each is a NoteDataSource added to the display data manager under a
// host command, so that the user can undo it. Keeps no list of its own.
#include <map>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class CPoint;
class PlotDisplayDataManager;
class ScriptArgInfo;
class VelmarCommand;
namespace io {
class CBlock;
}

class PLOT_API NotesMgr {
 public:
  explicit NotesMgr(PlotDisplayDataManager& dataMgr);
  NotesMgr(const NotesMgr&) = delete;
  NotesMgr& operator=(const NotesMgr&) = delete;

  // A new note named uniquely from "Note", at `point` (logical 0..9999 on both axes) when one
  // is given; a refused point is an internal check and the note is placed by default. A note
  // that a view would draw wholly under a colour key is refused with message 45186 (its name)
  // and false. The id argument is part of the host's signature and left unchanged.
  bool OnCreateNewNote(long& unused, const AString& text, VelmarCommand& command,
                       const CPoint* point = nullptr);
  // The scripted "AddNote": the note comes as a block argument and runs as an undoable host
  // command. 0, or 514 with the error text written when no note could be read.
  VelmarCommandError AddNote(AString& error, const ScriptArgInfo& args);

  // The notes of an older project ("TranslatedNotes"): each read note gets a new id, is
  // appended to the data manager's list and linked into every managed document, then their
  // "TranslatedNoteAttributes" are read. 2 without the block.
  io::ReadError ReadTranslatedNotes(const io::CBlock& block);
  // Each item names its note by "SourceName" (matched exactly, letter case included) and reads
  // into that note's explicit NoteRenderAttribute; an unknown name is an internal check and
  // the item is skipped. 2 without the block.
  io::ReadError ReadTranslatedNoteAttributes(const io::CBlock& block,
                                             const std::map<AString, long>& noteIDs);

 private:
  PlotDisplayDataManager& m_dataMgr;
};
