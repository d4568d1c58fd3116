// Verbs of undoable changes: notes added and sources deleted under host commands, undo and
// redo, and the listings of a plot's sources, its report's command stacks and the change record
// of the last command.
#include <map>
#include <memory>
#include <sstream>

#include "ScenarioRunner.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "mfc/core/CPoint.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotDataSource.h"
#include "plot/NotesMgr.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// The host's command that adds a note, as its note tool does.
class HostAddNoteCommand : public VelmarCommand {
 public:
  // The point may be null, which stands for a note without a given position. The base class gets
  // null for its first two arguments, and the host's name as the third.
  HostAddNoteCommand(PlotDisplayDataManager& mgr, AString text, std::unique_ptr<CPoint> point)
      : VelmarCommand(nullptr, nullptr, L"plothost"),
        m_mgr(mgr),
        m_text(std::move(text)),
        m_point(std::move(point)) {}
  // Passes this command itself to the notes manager along with the text, so the new note is
  // created under the command that is running. The manager's answer becomes the command's result,
  // which AddNote prints as "ok" or "not run".
  bool DoIt() override {
    long unused = 0;
    return m_mgr.GetNotesMgrForEdit().OnCreateNewNote(unused, m_text, *this, m_point.get());
  }
  AString GetScriptCommandName() const override { return L"AddNote"; }
  AString GetUndoString() const override { return L"Add Note"; }

 private:
  // Held by reference, so the manager must still exist whenever DoIt runs.
  PlotDisplayDataManager& m_mgr;
  AString m_text;
  // Owned here; DoIt lends the manager the bare pointer, null when the verb got no X and Y.
  std::unique_ptr<CPoint> m_point;
};

// Joins the ids with single blanks inside brackets: 4 and 7 give "[4 7]", and an empty list gives
// "[]".
std::string Ids(const std::vector<long>& ids) {
  std::ostringstream out;
  out << "[";
  for (std::size_t i = 0; i < ids.size(); ++i) out << (i ? " " : "") << ids[i];
  out << "]";
  return out.str();
}

}  // namespace

// The two numbers are the least and the most arguments, with NAME counted, so delete-source takes
// up to 63 sources. The handlers index their arguments on the strength of these bounds, so a
// change of a usage must change the numbers with it.
void ScenarioRunner::AddUndoVerbs() {
  Add("add-note", 2, 4, "add-note NAME TEXT [X Y]", &ScenarioRunner::AddNote);
  Add("delete-source", 2, 64, "delete-source NAME SOURCE...", &ScenarioRunner::DeleteSource);
  Add("undo", 1, 1, "undo NAME", &ScenarioRunner::Undo);
  Add("redo", 1, 1, "redo NAME", &ScenarioRunner::Redo);
  Add("sources", 1, 1, "sources NAME", &ScenarioRunner::Sources);
  Add("history", 1, 1, "history NAME", &ScenarioRunner::History);
  Add("changes", 1, 1, "changes NAME", &ScenarioRunner::Changes);
}

// A wrapper that is null and one of another type both fail the cast and end in the same Error, so
// callers get a usable manager or none at all.
PlotDisplayDataManager& ScenarioRunner::DataManagerOf(const std::string& name) {
  auto* doc = dynamic_cast<PlotDoc*>(Need(name).wrapper.get());
  if (!doc) throw Error("'" + name + "' is no plot of this module");
  return doc->GetDisplayDataManager();
}

void ScenarioRunner::AddNote(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  // The bounds of the verb let three arguments through, so an X without its Y has to be refused
  // here.
  if (a.size() == 3) throw Error("a note's position needs X and Y");
  std::unique_ptr<CPoint> point;
  if (a.size() == 4)
    point = std::make_unique<CPoint>(ToInt(a[2], "X", -1000000, 1000000),
                                     ToInt(a[3], "Y", -1000000, 1000000));
  // Fetched before the command is built, so a plot of another kind throws without any command
  // being run.
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const bool ran = plot.report->owner.ExecuteCommand(
      new HostAddNoteCommand(mgr, AString::FromUtf8(a[1]), std::move(point)));
  m_out << "add-note " << a[0] << ": " << (ran ? "ok" : "not run") << "\n";
}

void ScenarioRunner::DeleteSource(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  // All names are turned into ids before anything is deleted: one unknown name throws and leaves
  // every source in place.
  std::vector<long> ids;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const AString name = AString::FromUtf8(a[i]);
    const IPlotDataSource* found = nullptr;
    // Only the listed sources are searched, not the stock ones, and the first of several with the
    // same name wins.
    for (const IPlotDataSource* s : mgr.GetSourceList()) {
      if (s->GetName() == name) {
        found = s;
        break;
      }
    }
    if (!found) throw Error("'" + a[0] + "' has no source named '" + a[i] + "'");
    ids.push_back(found->GetID());
  }
  mgr.DeleteDataSources(ids);
  // The plot may keep some of them (a digital plot's last x-marker, with a message): those
  // that are still there are said.
  std::vector<long> kept;
  // Asks by id, not by the pointers found above, which may no longer be valid after the deletion.
  // If 4 and 7 were asked for and 7 is still found, the line reads "[4 7], kept [7]".
  for (long id : ids)
    if (mgr.GetPlotDataSource(id)) kept.push_back(id);
  m_out << "delete-source " << a[0] << " " << Ids(ids);
  if (!kept.empty()) m_out << ", kept " << Ids(kept);
  m_out << "\n";
}

void ScenarioRunner::Undo(const Args& a) {
  VelmarCommandProcessor& processor = Need(a[0]).report->owner.GetCommandProcessor();
  // Read before the step, because undoing changes which command the processor would name next.
  // Redo does the same with its own text.
  const AString what = processor.GetUndoString();
  if (!processor.Undo()) throw Error("'" + a[0] + "' has nothing to undo");
  m_out << "undo " << a[0] << ": " << what.ToUtf8() << "\n";
}

void ScenarioRunner::Redo(const Args& a) {
  VelmarCommandProcessor& processor = Need(a[0]).report->owner.GetCommandProcessor();
  const AString what = processor.GetRedoString();
  if (!processor.Redo()) throw Error("'" + a[0] + "' has nothing to redo");
  m_out << "redo " << a[0] << ": " << what.ToUtf8() << "\n";
}

void ScenarioRunner::Sources(const Args& a) {
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  m_out << "sources " << a[0] << ": " << mgr.GetSourceList().size() << " listed\n";
  // One format for both kinds of source; the word in front tells them apart. The count in the
  // heading covers the listed ones only.
  auto line = [&](const IPlotDataSource& s, const char* kind) {
    m_out << "  " << kind << " " << s.GetID() << " " << s.GetItemName().ToUtf8() << " \""
          << s.GetName().ToUtf8() << "\"\n";
  };
  for (const IPlotDataSource* s : mgr.GetSourceList()) line(*s, "listed");
  std::list<const IPlotDataSource*> stock;
  mgr.GetAllStockSources(stock);
  for (const IPlotDataSource* s : stock) line(*s, "stock");
}

void ScenarioRunner::History(const Args& a) {
  const VelmarCommandProcessor& processor = Need(a[0]).report->owner.GetCommandProcessor();
  m_out << "history " << a[0] << ": " << processor.GetUndoCount() << " to undo, "
        << processor.GetRedoCount() << " to redo\n";
  for (const IVelmarCommand* cmd : processor.GetUndoCommands())
    m_out << "  undo " << cmd->GetCommandName().ToUtf8() << " \"" << cmd->GetUndoString().ToUtf8()
          << "\"\n";
  // Redo entries show their undo text too, so a command keeps its label when it moves from one
  // stack to the other.
  for (const IVelmarCommand* cmd : processor.GetRedoCommands())
    m_out << "  redo " << cmd->GetCommandName().ToUtf8() << " \"" << cmd->GetUndoString().ToUtf8()
          << "\"\n";
}

void ScenarioRunner::Changes(const Args& a) {
  PlotHost::Plot& plot = Need(a[0]);
  // The command that undo would take back next, so after an undo this verb reports on an earlier
  // command or, with none left, throws.
  IVelmarCommand* cmd = plot.report->owner.GetCommandProcessor().GetUndoCommand();
  if (!cmd) throw Error("'" + a[0] + "' has no command to undo");
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(cmd, &plot.report->owner);
  m_out << "changes " << a[0] << " (" << cmd->GetCommandName().ToUtf8() << "):";
  // A command without a record ends here, before any question that needs the plot's owner id.
  if (!record) {
    m_out << " no change record\n";
    return;
  }
  const long owner = DataManagerOf(a[0]).GetOwnerID();
  std::vector<long> ids;
  m_out << " type " << record->GetInfoType() << " sub-type " << record->GetInfoSubType() << "\n";
  // Runs one query of the record and prints its ids. The ids stay in the shared vector afterwards,
  // and the loop over the edited sources depends on that.
  auto show = [&](const char* what, auto query) {
    ids.clear();
    (record->*query)(ids, owner);
    m_out << "  " << what << " " << Ids(ids) << "\n";
  };
  show("created markers", &CPlotVelmarCommandInfo::GetCreatedMarkers);
  show("created delta markers", &CPlotVelmarCommandInfo::GetCreatedDeltaMarkers);
  show("created x-markers", &CPlotVelmarCommandInfo::GetCreatedXMarkers);
  show("edited", &CPlotVelmarCommandInfo::GetAllEditedSources);
  // Still holds the result of the "edited" query, so no other show call may come between. Sources
  // without any flag set get no line of their own.
  for (long id : ids) {
    const IPlotVelmarCommandInfo::SourceChangeFlags flags = record->GetSourceChangeFlags(id, owner);
    if (flags.any()) m_out << "    source " << id << " flags " << flags.to_string() << "\n";
  }
  show("edited axes", &CPlotVelmarCommandInfo::GetEditedAxes);
  // The plain list above names the edited axes; this second query adds what changed on each, in
  // ascending order of axis, and skips axes without flags.
  std::map<long, IPlotVelmarCommandInfo::AxisChangeFlags> axes;
  record->GetEditedAxesWithFlags(axes, owner);
  for (const auto& [axis, flags] : axes)
    if (flags.any()) m_out << "    axis " << axis << " flags " << flags.to_string() << "\n";
  show("edited grids", &CPlotVelmarCommandInfo::GetEditedGrids);
  show("deleted", &CPlotVelmarCommandInfo::GetAllDeletedSources);
  m_out << "  owner flags " << record->GetOwnerChangeFlags(owner).to_string() << "\n";
}
