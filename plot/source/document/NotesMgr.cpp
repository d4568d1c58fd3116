#include "plot/NotesMgr.h"

#include <list>
#include <memory>
#include <vector>

#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotMessagePoster.h"
#include "document/CPlotCmdExecManager.h"
#include "document/PlotBlockIOUtil.h"
#include "interaction/SelectionStateAccess.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/names/IIDServer.h"
#include "kxscene/camera/ViewportMath.h"
#include "mfc/core/CPoint.h"
#include "plot/AttributeMessages.h"
#include "plot/BasePlotDrawing.h"
#include "plot/BasePlotView.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/NoteRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "probes/IRectDrawingManipulator.h"

namespace {
// The host name server's mode that always appends an index.
constexpr int kNoteNameMode = 1;
// A note placed where a colour key hides it whole is refused; argument: the note's name.
constexpr int kHiddenByColorKey = 45186;

// The note's drawing that a view of the documents draws wholly under a colour key, or null.
const BasePlotDrawing* HiddenInAView(const IPlotDataSource& note,
                                     const std::vector<IPlotDoc*>& docs) {
  for (IPlotDoc* doc : docs) {
    const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(doc);
    std::list<const IPlotDrawing*> drawings;
    if (!mapper || mapper->GetDrawings(note.GetID(), drawings) == 0) continue;
    std::list<BasePlotView*> views;
    doc->GetAllViewsForEdit(views);
    for (BasePlotView* view : views) {
      // The view lays the new note out, as its next paint would.
      view->UpdateLayout(false);
      for (const IPlotDrawing* drawing : drawings)
        if (auto* box = dynamic_cast<IRectDrawingManipulator*>(const_cast<IPlotDrawing*>(drawing));
            box && selection_state::HiddenWhole(*box, *view))
          return dynamic_cast<const BasePlotDrawing*>(drawing);
    }
  }
  return nullptr;
}
}  // namespace

NotesMgr::NotesMgr(PlotDisplayDataManager& dataMgr) : m_dataMgr(dataMgr) {}

bool NotesMgr::OnCreateNewNote(long&, const AString& text, VelmarCommand& command,
                               const CPoint* point) {
  auto note = std::make_unique<NoteDataSource>(m_dataMgr.GetIDServer().GetNewID());
  note->SetText(text);
  note->SetName(m_dataMgr.GetUniqueName(L"Note", kNoteNameMode));
  // A point out of layout space is refused (said), and the note is placed by default.
  if (point && !note->SetDefaultPosition(point->x, point->y)) {
    const bool xOut = point->x < 0 || point->x >= viewport_math::kLogicalExtent;
    PlotUtils::PostMessage(1, AttributeMessages::kNumberOutOfRange, -1,
                           {AString::Format(L"%ld", static_cast<long>(xOut ? point->x : point->y)),
                            L"0", AString::Format(L"%ld", viewport_math::kLogicalExtent - 1)},
                           nullptr);
  }
  if (!m_dataMgr.OnNewDataSource(note.get(), &command)) return false;
  // The data manager owns the note from here on, or the command does while it is undone.
  const IPlotDataSource& added = *note.release();
  // Drawn under a colour key whole, it could be neither seen nor pressed: refused, and the
  // command that failed takes it out again.
  if (const BasePlotDrawing* hidden = HiddenInAView(added, m_dataMgr.GetManagedPlotDocs())) {
    PlotUtils::PostMessage(1, kHiddenByColorKey, -1, {hidden->GetName()},
                           hidden->GetPlotDoc() ? hidden->GetPlotDoc()->GetPlotOwner() : nullptr);
    return false;
  }
  return true;
}

VelmarCommandError NotesMgr::AddNote(AString& error, const ScriptArgInfo& args) {
  return CPlotCmdExecManager(m_dataMgr).AddNote(error, args);
}

io::ReadError NotesMgr::ReadTranslatedNotes(const io::CBlock& block) {
  io::CBlockPtr found(L"TranslatedNotes");
  block >> found;
  if (!block.Found()) return io::kReadNotFound;
  io::CBlock notesBlock = *found;
  std::list<IPlotDataSource*> notes;
  io::CReadError result;
  result +=
      DoDataExchangeSourceList(notesBlock, true, L"SourceList", L"ListItem", notes, &m_dataMgr);
  // A later note of the same name takes the name's attributes.
  std::map<AString, long> noteIDs;
  for (IPlotDataSource* note : notes) {
    note->SetID(m_dataMgr.GetIDServer().GetNewID());
    m_dataMgr.AddDefaultDataSource(note);
    noteIDs[note->GetName()] = note->GetID();
  }
  for (IPlotDataSource* note : notes)
    m_dataMgr.DoSourceOp(*note, PlotDisplayDataManager::kAddSource);
  result += ReadTranslatedNoteAttributes(notesBlock, noteIDs);
  return result;
}

io::ReadError NotesMgr::ReadTranslatedNoteAttributes(const io::CBlock& block,
                                                     const std::map<AString, long>& noteIDs) {
  io::CBlockPtr found(L"TranslatedNoteAttributes");
  block >> found;
  if (!block.Found()) return io::kReadNotFound;
  io::CReadError result;
  for (const auto& entry : *found) {
    const io::CBlock* item = entry->AsBlock();
    if (!item) continue;
    io::CBlock itemBlock = *item;
    AString name;
    result += io::DoDataExchange(itemBlock, true, L"SourceName", name);
    auto it = noteIDs.find(name);
    if (it == noteIDs.end()) {
      KX_FAIL("A translated note attribute names no translated note");
      continue;
    }
    bool created = false;
    NoteRenderAttribute* attribute = nullptr;
    if (!m_dataMgr.GetAttrManager()->GetDocAttribForEdit(created, &attribute, it->second) ||
        !attribute) {
      KX_FAIL("The note's render attribute could not be had for editing");
      continue;
    }
    result += attribute->DoDataExchange(itemBlock, true);
  }
  return result;
}
