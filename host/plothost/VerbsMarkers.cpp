// Verbs of the scripted marker and note commands, as host scripts run them through the plot's
// exported managers: each prints the command's result, the error text and, when a command ran,
// its script arguments; and the listing of a plot's markers, delta markers and marker tables.
#include <list>
#include <vector>

#include "ScenarioRunner.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/MarkerMgr.h"
#include "plot/NotesMgr.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

// The position in this list is the number IMarkerDataSource::GetCurveDefinition returns, so the
// order must not change. A new name also needs the bound of 7 in Markers raised, since larger
// values print "?" there.
const char* const kDefinitionNames[] = {"Cartesian", "Polar",     "Magnitude", "Phase",
                                        "Eye",       "Histogram", "Invalid"};

}  // namespace

// The two numbers are the fewest and most arguments a verb takes, and the handlers index a[] on
// the strength of them. The verbs that change a plot share one sequence: find the plot's data
// manager, note the undo count, call the exported manager, then hand the result to
// PrintCommandResult. Only Markers reads without running a command.
void ScenarioRunner::AddMarkerVerbs() {
  Add("add-marker", 4, 4, "add-marker NAME MARKER POSITION VALUE", &ScenarioRunner::AddMarker);
  Add("edit-marker", 4, 4, "edit-marker NAME MARKER POSITION VALUE", &ScenarioRunner::EditMarker);
  Add("add-delta-marker", 7, 7, "add-delta-marker NAME N1 P1 V1 N2 P2 V2",
      &ScenarioRunner::AddDeltaMarker);
  Add("clear-markers", 1, 1, "clear-markers NAME", &ScenarioRunner::ClearMarkers);
  Add("script-note", 2, 4, "script-note NAME TEXT [X Y]", &ScenarioRunner::ScriptNote);
  Add("markers", 1, 1, "markers NAME", &ScenarioRunner::Markers);
}

// Prints the result line in every case, with the error text in quotes when there is one, and then
// a second line for the command that ran. The undo count taken before the call is what tells a new
// command from an older one still on top of the undo stack.
void ScenarioRunner::PrintCommandResult(const std::string& verb, const std::string& plot,
                                        int result, const AString& error, std::size_t undoBefore) {
  m_out << verb << " " << plot << ": " << result;
  if (!error.empty()) m_out << " \"" << error.ToUtf8() << "\"";
  m_out << "\n";
  VelmarCommandProcessor& processor = Need(plot).report->owner.GetCommandProcessor();
  const IVelmarCommand* cmd = processor.GetUndoCommand();
  // With a count of 3 before and 3 after, nothing was added, so the top command belongs to an
  // earlier verb and must not be printed as this one's. A count of 4 after means the top command
  // is new.
  if (!cmd || processor.GetUndoCount() == undoBefore) return;
  std::vector<ScriptArgInfo> args;
  cmd->GetScriptArguments(args);
  // The arguments are gathered as elements of one ScriptArgInfo so that ToText writes them as a
  // single list.
  ScriptArgInfo list;
  for (const ScriptArgInfo& arg : args) list.AddElement(arg);
  m_out << "  " << cmd->GetCommandName().ToUtf8() << " " << list.ToText().ToUtf8() << "\n";
}

void ScenarioRunner::AddMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  // The count has to be read before the manager is called, because the comparison in
  // PrintCommandResult relies on it.
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  // Marker name, position and value go on as text, unparsed, so the manager judges them and a bad
  // one shows up in the printed result and error.
  const int result = mgr.GetMarkerMgrForEdit().AddMarker(
      error, AString::FromUtf8(a[1]), AString::FromUtf8(a[2]), AString::FromUtf8(a[3]));
  PrintCommandResult("add-marker", a[0], result, error, before);
}

void ScenarioRunner::EditMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result = mgr.GetMarkerMgrForEdit().EditMarker(
      error, AString::FromUtf8(a[1]), AString::FromUtf8(a[2]), AString::FromUtf8(a[3]));
  PrintCommandResult("edit-marker", a[0], result, error, before);
}

void ScenarioRunner::AddDeltaMarker(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  // The six texts are two triples in the order name, position, value: a[1] to a[3] for the first
  // marker and a[4] to a[6] for the second.
  const int result = mgr.GetMarkerMgrForEdit().AddDeltaMarker(
      error, AString::FromUtf8(a[1]), AString::FromUtf8(a[2]), AString::FromUtf8(a[3]),
      AString::FromUtf8(a[4]), AString::FromUtf8(a[5]), AString::FromUtf8(a[6]));
  PrintCommandResult("add-delta-marker", a[0], result, error, before);
}

void ScenarioRunner::ClearMarkers(const Args& a) {
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  AString error;
  const int result = mgr.GetMarkerMgrForEdit().ClearAllMarkers(error);
  PrintCommandResult("clear-markers", a[0], result, error, before);
}

void ScenarioRunner::ScriptNote(const Args& a) {
  // The verb's limits of 2 to 4 arguments let three through, which would be an X without a Y, so
  // that case is refused before anything is built.
  if (a.size() == 3) throw Error("a note's position needs X and Y");
  PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  const std::size_t before = Need(a[0]).report->owner.GetCommandProcessor().GetUndoCount();
  // The note as a script writes it: a block in the note's own keys.
  io::CBlockPtr note(L"NoteDataSource");
  AString name = L"Unnamed";
  io::DoDataExchange(*note, false, L"SourceName", name);
  bool hasPosition = a.size() == 4;
  // The flag is written whether or not a position was given, while the two coordinates follow only
  // when it is true.
  io::DoDataExchange(*note, false, L"HaveDefaultPos", hasPosition);
  if (hasPosition) {
    int x = ToInt(a[2], "X", 0, 9999);
    int y = ToInt(a[3], "Y", 0, 9999);
    io::DoDataExchange(*note, false, L"DefaultXPos", x);
    io::DoDataExchange(*note, false, L"DefaultYPos", y);
  }
  AString text = AString::FromUtf8(a[1]);
  io::DoDataExchange(*note, false, L"String", text);
  // The filled note block is nested in an outer block named Note, so it must be complete before it
  // is put in. The argument list then holds the plot's name first and this block second.
  io::CBlock block(L"Note");
  block << note;
  ScriptArgInfo args;
  args.AddElement(ScriptArgInfo(AString::FromUtf8(a[0])));
  args.AddElement(ScriptArgInfo(block));
  AString error;
  const int result = mgr.GetNotesMgrForEdit().AddNote(error, args);
  PrintCommandResult("script-note", a[0], result, error, before);
}

// Lists what the plot holds at this moment, from statistics collected over its source list. The
// pointers in the two lists come from the plot's sources, so they are only read here.
void ScenarioRunner::Markers(const Args& a) {
  const PlotDisplayDataManager& mgr = DataManagerOf(a[0]);
  BaseDataSourceStats stats;
  stats.CollectStats(mgr.GetSourceList());
  const auto& markers = stats.GetMarkerSourceList();
  const auto& deltas = stats.GetDeltaMarkerSourceList();
  m_out << "markers " << a[0] << ": " << markers.size() << " markers, " << deltas.size()
        << " delta markers\n";
  for (const IMarkerDataSource* m : markers) {
    m_out << "  marker " << m->GetID() << " \"" << m->GetName().ToUtf8() << "\" ";
    // An attached marker is described by its curve, the curve's definition and one sweep value. A
    // free marker has no curve to name, so both its primary and secondary values are printed.
    if (m->IsAttachedToDrawing()) {
      // The index is checked before the lookup: 2 prints "Magnitude", while -1 or 7 prints "?"
      // instead of reading outside the list.
      const int d = m->GetCurveDefinition();
      m_out << "curve " << m->GetCurveID() << " " << (d >= 0 && d < 7 ? kDefinitionNames[d] : "?")
            << " at " << m->GetPrimarySweepValue().GetValueText().ToUtf8() << "\n";
    } else {
      m_out << "free at " << m->GetPrimarySweepValue().GetValueText().ToUtf8() << " "
            << m->GetSecondarySweepValue().GetValueText().ToUtf8() << "\n";
    }
  }
  for (const IDeltaMarkerDataSource* d : deltas) {
    long first = 0;
    long second = 0;
    d->GetMarkerIDs(first, second);
    m_out << "  delta " << d->GetID() << " \"" << d->GetName().ToUtf8() << "\" markers " << first
          << " " << second << "\n";
  }
  // A plot may have no marker table or no delta marker table; a null pointer then prints as "none"
  // instead of an ID.
  auto table = [](const IMarkerLegendDataSource* t) {
    return t ? std::to_string(t->GetID()) : std::string("none");
  };
  const MarkerMgr& mm = mgr.GetMarkerMgr();
  m_out << "  tables marker " << table(mm.GetMarkerLegend()) << " delta "
        << table(mm.GetDeltaMarkerLegend()) << "\n";
}
