// The scripted marker and note commands: position parsing, naming, validation, the commands'
// names, undo texts and script arguments, undo, and the results and messages of failures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MarkerTestKind.h"
#include "document/CAddDeltaMarkerCmd.h"
#include "document/CAddMarkerCmd.h"
#include "document/CAddNoteCmd.h"
#include "document/CDeleteAllMarkersCmd.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CEditMarkerCmd.h"
#include "document/CPlotCmdExecManager.h"
#include "document/NoteDataSource.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxface/desktop/CDesktop.h"
#include "mfc/core/CPoint.h"
#include "plot/MarkerMgr.h"
#include "plot/NotesMgr.h"

namespace {

// Failing commands hand this general text back through their error argument, while the particular
// reason goes to the message manager as a message ID. The tests below therefore check the two
// separately.
const AString kErrorText = L"Command execution error, see details in message window";

AString Text(const ScriptArgInfo& arg) {
  AString text;
  arg.GetData(text);
  return text;
}

// An owner that runs no command.
class RefusingOwner : public FakePlotOwner {
 public:
  // Refusing still consumes the command: it is deleted here, and false then tells the caller that
  // it did not run.
  bool ExecuteCommand(IVelmarCommand* command) override {
    delete command;
    return false;
  }
};

}  // namespace

TEST(CurvePositionTest, PositionsNameACurveAndOneOfItsFiveViews) {
  struct Case {
    const wchar_t* text;
    bool parsed;
    const wchar_t* curve;
    int definition;
  };
  // The text is split at its last colon, so "a:b : Eye" gives the curve "a : b" and view 4. Blanks
  // around the colon and the case of the view name do not matter, but the view name must be
  // complete. A text that fails leaves the curve empty and the definition at -1.
  const Case cases[] = {
      {L"Trace1 : Cartesian", true, L"Trace1", 0}, {L"Trace1:phase", true, L"Trace1", 3},
      {L"a:b : Eye", true, L"a : b", 4},           {L"Trace1 : mag", false, L"", -1},
      {L"Trace1 : Histogram", false, L"", -1},     {L"1.5", false, L"", -1},
  };
  for (const Case& c : cases) {
    AString curve;
    int definition = -1;
    EXPECT_EQ(CPlotCmdExecManager::ParseCurvePosition(c.text, curve, definition), c.parsed)
        << AString(c.text).ToUtf8();
    EXPECT_EQ(curve, AString(c.curve));
    EXPECT_EQ(definition, c.definition);
  }
}

TEST_F(MarkerPlotTest, AnAbbreviatedDefinitionLeavesTheMarkerFree) {
  AString error;
  // "Trace1 : mag" does not parse as a curve position, and that is no error: the command succeeds
  // and places a free marker, whose value 4 is its secondary sweep value. The empty name becomes
  // m1.
  ASSERT_EQ(Markers().AddMarker(error, L"", L"Trace1 : mag", L"4"), 0);
  const CMarkerDataSource* marker = Marker(L"m1");
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->IsAttachedToDrawing());
  EXPECT_DOUBLE_EQ(marker->GetSecondarySweepValue().GetValue(), 4.0);
}

TEST_F(MarkerPlotTest, ACurveWhoseNameHasAColonIsFoundThroughBlanksAroundIt) {
  const long curve = m_mgr->GetCurveDataSourceID(2, 0);
  // The curve is registered with blanks around its colon while the command writes "a:b". The
  // lookup succeeds because parsing puts the blanks in; a curve registered as "a:b" would not
  // equal the parsed name.
  CurveKindManager::s_curves[curve] = L"a : b";
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"a:b : Cartesian", L"2"), 0);
  EXPECT_EQ(Marker(L"m1")->GetCurveID(), curve);
  EXPECT_EQ(Marker(L"m1")->GetCurveDefinition(), 0);
  // On an attached marker the value argument is the primary sweep value, unlike the free marker of
  // the test before, where it is the secondary one.
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetPrimarySweepValue().GetValue(), 2.0);
}

TEST_F(MarkerPlotTest, AMarkerOnNoCurveOfThePlotIsRefused) {
  AString error;
  // This text does parse, as curve "Nothing" with view 0, so the marker does not fall back to a
  // free one. The failure comes from finding no curve of that name.
  EXPECT_EQ(Markers().AddMarker(error, L"m1", L"Nothing : Cartesian", L"2"), 514);
  EXPECT_EQ(error, kErrorText);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // A name in use is refused by the uniqueness check.
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  // The recorder still holds 45114 from the refusal above; without clearing it the next comparison
  // would see two IDs. "M1" then collides with "m1", so names are compared without regard to case.
  Messages().Clear();
  EXPECT_EQ(Markers().AddMarker(error, L"M1", L"3", L"4"), 514);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45112});
}

TEST_F(MarkerPlotTest, UnnamedDeltaMarkersGetTwoNamesAndEqualPositionsReuseMarkers) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));

  // Positions of existing markers: no new marker, a new delta marker the other way round.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"x", L"3", L"4", L"y", L"1", L"2"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)", L"d(m2,m1)"}));

  // The same delta marker again.
  error.clear();
  EXPECT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 514);
  EXPECT_EQ(error, kErrorText);
  // Only the reversed pair counted as different; the same pair in the same order is a duplicate.
  // The message carries the name of the existing delta marker as its argument, and the list stays
  // at four entries.
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45117});
  EXPECT_EQ(Messages().GetLastMessage()->GetSeverity(), 0);
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"d(m1,m2)");
  EXPECT_EQ(m_mgr->GetSourceList().size(), 4u);
}

TEST_F(MarkerPlotTest, EditingAnUnknownMarkerAnswers514Silently) {
  AString error = L"untouched";
  // The text-level edit gives up on the unknown name before it touches the error text or posts a
  // message, so a caller has only the return code to go by.
  EXPECT_EQ(Markers().EditMarker(error, L"nope", L"1", L"2"), 514);
  EXPECT_EQ(error, L"untouched");
  EXPECT_EQ(Messages().GetNumMessages(), 0u);
  // The object-level edit says why.
  CPlotCmdExecManager exec(*m_mgr);
  CMarkerDataSource state(0, m_mgr.get());
  EXPECT_FALSE(exec.ExecuteEditMarker(error, L"nope", state));
  EXPECT_EQ(error, kErrorText);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45122});
}

TEST(MarkerNoCurvesTest, WithoutACurveManagerMarkerCommandsAnswer531) {
  FakePlotOwner owner;
  PlotDisplayDataManager mgr(&owner, nullptr);
  // This test does not use the MarkerPlotTest fixture, whose SetUp empties the recorder, so it
  // clears the recorder itself here and again at its end.
  GetRecordingMessageManager().Clear();
  AString error = L"untouched";
  MarkerMgr& markers = mgr.GetMarkerMgrForEdit();
  EXPECT_EQ(markers.AddMarker(error, L"m1", L"1", L"2"), 531);
  // There is no marker m1 at this point, yet the answer is 531 and not the 514 of an unknown
  // marker: the curve manager is checked before the marker is looked up. Each refusal posts 45150
  // and leaves the error text alone.
  EXPECT_EQ(markers.EditMarker(error, L"m1", L"1", L"2"), 531);
  EXPECT_EQ(markers.AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 531);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), (std::vector<int>{45150, 45150, 45150}));
  EXPECT_EQ(error, L"untouched");
  GetRecordingMessageManager().Clear();
}

TEST(MarkerNoCurvesTest, ClearAllMarkersAnswers514WhenTheOwnerRunsNothing) {
  RefusingOwner owner;
  PlotDisplayDataManager mgr(&owner, nullptr);
  AString error;
  // Clearing needs no curve manager, so the 514 here comes from the owner's refusal alone. With an
  // owner that runs commands the same call answers 0, even though the plot has no markers.
  EXPECT_EQ(mgr.GetMarkerMgrForEdit().ClearAllMarkers(error), 514);
  EXPECT_EQ(error, kErrorText);
  FakePlotOwner running;
  PlotDisplayDataManager other(&running, nullptr);
  EXPECT_EQ(other.GetMarkerMgrForEdit().ClearAllMarkers(error), 0);
}

TEST_F(MarkerPlotTest, CommandsHaveTheirNamesAndUndoTexts) {
  CMarkerDataSource marker(1, m_mgr.get());
  CDeltaMarkerDataSource delta(2, m_mgr.get());
  struct Case {
    std::unique_ptr<VelmarCommand> cmd;
    const wchar_t* name;
    const wchar_t* undo;
  };
  Case cases[] = {
      {std::make_unique<CAddMarkerCmd>(marker, *m_mgr), L"AddMarker", L"Add Point Marker"},
      {std::make_unique<CAddDeltaMarkerCmd>(delta, marker, marker, *m_mgr), L"AddDeltaMarker",
       L"Add Delta Marker"},
      {std::make_unique<CEditMarkerCmd>(*m_mgr, 1, marker), L"EditMarker", L"Edit Marker"},
      {std::make_unique<CDeleteAllMarkersCmd>(*m_mgr), L"ClearAllMarkers", L"Clear All Markers"},
      {std::make_unique<CAddNoteCmd>(std::make_unique<NoteDataSource>(3), *m_mgr), L"AddNote",
       L"Add Note"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cmd->GetCommandName(), AString(c.name));
    EXPECT_EQ(c.cmd->GetUndoString(), AString(c.undo));
  }
}

TEST_F(MarkerPlotTest, AnAddMarkerCommandsArgumentsReplayTheMarker) {
  struct Case {
    const wchar_t* position;
    const wchar_t* value;
  };
  // One position on a curve and one free position, since the command has to write each kind back
  // as text that AddMarker reads the same way.
  for (Case c : {Case{L"Trace1 : Phase", L"2.5"}, Case{L"1.5", L"-3"}}) {
    AString error;
    ASSERT_EQ(Markers().AddMarker(error, L"", c.position, c.value), 0);
    const IVelmarCommand* cmd = Processor().GetUndoCommand();
    std::vector<ScriptArgInfo> args;
    cmd->GetScriptArguments(args);
    // The arguments are the plot's name, the marker's name, the position and the value. The last
    // three are passed to AddMarker below in that order.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(Text(args[0]), L"Plot1");
    // A copy: the added marker goes with the undone command.
    const CMarkerDataSource added(*dynamic_cast<CMarkerDataSource*>(m_mgr->GetSourceList().back()));
    // The undo has to come before the replay: while the first marker exists, its name is in use
    // and the uniqueness check would refuse the second.
    ASSERT_TRUE(Processor().Undo());
    ASSERT_EQ(Markers().AddMarker(error, Text(args[1]), Text(args[2]), Text(args[3])), 0);
    const auto* replayed = dynamic_cast<CMarkerDataSource*>(m_mgr->GetSourceList().back());
    EXPECT_TRUE(replayed->IsSame(&added)) << Text(args[2]).ToUtf8();
    EXPECT_EQ(replayed->GetName(), Text(args[1]));
    // Emptying the history on both sides of the delete lets the next case start with no sources
    // and no commands, so its GetUndoCommand and back() refer to its own marker.
    Processor().Clear();
    m_mgr->DeleteDataSources({replayed->GetID()});
    Processor().Clear();
  }
}

TEST_F(MarkerPlotTest, UndoingAnAddDeltaMarkerRemovesOnlyWhatItAdded) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  // The first position equals that of m1, so the command reuses that marker and adds only m2 and
  // d(m1,m2). Undo must take away those two and leave m1, which was there before.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"m1"});
  EXPECT_NE(Markers().GetMarkerLegend(), nullptr);
  // Each legend lasts as long as there is something for it to list: m1 keeps the marker legend,
  // while the only delta marker is gone.
  EXPECT_EQ(Markers().GetDeltaMarkerLegend(), nullptr);
  ASSERT_TRUE(Processor().Redo());
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
}

TEST_F(MarkerPlotTest, EditAndClearAllAreUndoable) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  // m1 was created free by the delta marker command, so attaching it to Trace1 is a change that
  // the last undo of this test can be seen to reverse.
  ASSERT_EQ(Markers().EditMarker(error, L"m1", L"Trace1 : Cartesian", L"7"), 0);
  EXPECT_TRUE(Marker(L"m1")->IsAttachedToDrawing());
  std::vector<ScriptArgInfo> args;
  Processor().GetUndoCommand()->GetScriptArguments(args);
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(Text(args[1]), L"m1");
  EXPECT_EQ(Text(args[2]), L"Trace1 : Cartesian");

  ASSERT_EQ(Markers().ClearAllMarkers(error), 0);
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  EXPECT_EQ(Markers().GetMarkerLegend(), nullptr);
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  EXPECT_NE(Markers().GetMarkerLegend(), nullptr);
  // The history holds add, edit and clear in that order. The first undo brought the markers back
  // as edited, and this one reverses the edit, so m1 is free again.
  ASSERT_TRUE(Processor().Undo());
  EXPECT_FALSE(Marker(L"m1")->IsAttachedToDrawing());
}

TEST_F(MarkerPlotTest, CommandsShowTheOwnersContextInTheMessageWindow) {
  CDesktop& desktop = GetDefaultDesktop();
  // The desktop is shared and may hold contexts from earlier commands; the count of two below is
  // only right from an empty list.
  desktop.m_contexts.clear();
  AString error;
  Markers().AddMarker(error, L"m1", L"1", L"2");
  Markers().AddMarker(error, L"m1", L"1", L"2");  // refused: the context is shown all the same
  ASSERT_EQ(desktop.m_contexts.size(), 2u);
  EXPECT_EQ(desktop.m_contexts.back().GetModuleName(), m_owner.GetName());
}

// --- Notes

TEST_F(MarkerPlotTest, ScriptedNotesAreNamedFromNoteOnlyWhenUnnamed) {
  // Builds the argument list a script would pass: the plot's name first, then a block that the
  // note fills in itself.
  auto args = [](const AString& name) {
    NoteDataSource note(1);
    note.SetName(name);
    note.SetText(L"hello");
    io::CBlock block(L"Note");
    note.GetScriptArgBlock(block);
    ScriptArgInfo list;
    list.AddElement(ScriptArgInfo(L"Plot1"));
    list.AddElement(ScriptArgInfo(block));
    return list;
  };
  AString error;
  for (const wchar_t* name : {L"Unnamed", L"Mine", L""})
    EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, args(name)), 0);
  // Only the literal name "Unnamed" is replaced by a generated one. An empty name is kept as it is
  // and does not count as unnamed.
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"Note1", L"Mine", L""}));
  auto* note = dynamic_cast<NoteDataSource*>(m_mgr->GetSourceList().front());
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetTextString(), L"hello");

  // The command's own arguments add the same note again.
  std::vector<ScriptArgInfo> replay;
  // The latest undo entry is the third note, the one with the empty name. Adding it once more is
  // accepted, which makes four notes.
  Processor().GetUndoCommand()->GetScriptArguments(replay);
  ScriptArgInfo list;
  for (const ScriptArgInfo& a : replay) list.AddElement(a);
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, list), 0);
  EXPECT_EQ(m_mgr->GetSourceList().size(), 4u);
}

TEST_F(MarkerPlotTest, AScriptedNoteWithoutANoteBlockAddsNothing) {
  AString error;
  ScriptArgInfo noBlock;
  noBlock.AddElement(ScriptArgInfo(L"Plot1"));
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, noBlock), 514);
  EXPECT_EQ(error, kErrorText);
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // A block argument that holds no note is refused alike.
  error.clear();
  // Here the block is the whole argument and not an element of a list. It has the right name but
  // is empty, so there is no note to read.
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, ScriptArgInfo(io::CBlock(L"Note"))), 514);
  EXPECT_EQ(error, kErrorText);
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // Neither refusal may leave an entry in the undo history, or the user could undo a step that
  // changed nothing.
  EXPECT_EQ(Processor().GetUndoCount(), 0u);

  // Missing optional keys keep their defaults.
  io::CBlock block(L"Note");
  // The note's data sits one level down, in a NoteDataSource block inside the Note block. Only
  // SourceName is written, so the other keys are absent when the command reads it.
  io::CBlockPtr sub(L"NoteDataSource");
  AString name = L"Sparse";
  io::DoDataExchange(*sub, false, L"SourceName", name);
  block << sub;
  error.clear();
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, ScriptArgInfo(block)), 0);
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"Sparse"});
  EXPECT_TRUE(error.empty());
}

TEST_F(MarkerPlotTest, TheDocumentAddsANoteAtAPointThroughTheCommand) {
  Doc(*m_plot).AddNote(CPoint(100, 200), L"text");
  ASSERT_EQ(ListedNames(), std::vector<AString>{L"Note1"});
  auto* note = dynamic_cast<NoteDataSource*>(m_mgr->GetSourceList().front());
  int x = 0, y = 0;
  ASSERT_TRUE(note->GetDefaultPosition(x, y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  // The undo text shows that the document went through the undoable command and did not put the
  // note into the list directly.
  EXPECT_EQ(Processor().GetUndoString(), L"Add Note");
}
