// The scripted marker and note commands: position parsing, naming, validation, the commands'
// names, undo texts and script arguments, undo, and the results and messages of failures.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MarkerTestKind.h"
#include "datamodel/NoteDataSource.h"
#include "document/CAddDeltaMarkerCmd.h"
#include "document/CAddMarkerCmd.h"
#include "document/CAddNoteCmd.h"
#include "document/CDeleteAllMarkersCmd.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CEditMarkerCmd.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/CDesktop.h"
#include "mfc/core/CPoint.h"
#include "plot/MarkerMgr.h"
#include "plot/NotesMgr.h"

namespace {

// General error text of a refusal whose reason is in a posted message. Unknown curves and values
// that are no finite number put their own text into the error instead.
const AString kErrorText = L"Command execution error, see details in message window";

// Reads a script argument as text, so that a command's recorded arguments can be compared or
// passed to the manager's text methods again.
AString Text(const ScriptArgInfo& arg) {
  AString text;
  arg.GetData(text);
  return text;
}

// An owner that runs no command.
class RefusingOwner : public FakePlotOwner {
 public:
  // Callers pass a command made with new and do not delete it, so a refusal has to delete it here
  // too.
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
  // The last colon separates the view, so "a:b : Eye" is the curve "a : b" with view 4: blanks are
  // put around the colon left in the name. The view is matched without regard to case ("phase"
  // gives 3), but not by abbreviation ("mag"). A text without a colon is no curve position.
  const Case cases[] = {
      {L"Trace1 : Cartesian", true, L"Trace1", 0}, {L"Trace1:phase", true, L"Trace1", 3},
      {L"a:b : Eye", true, L"a : b", 4},           {L"Trace1 : mag", false, L"", -1},
      {L"Trace1 : Histogram", false, L"", -1},     {L"1.5", false, L"", -1},
  };
  for (const Case& c : cases) {
    // Both start with the values expected of a failed parse, so a failure passes whether it leaves
    // them alone or resets them.
    AString curve;
    int definition = -1;
    EXPECT_EQ(CPlotCmdExecManager::ParseCurvePosition(c.text, curve, definition), c.parsed)
        << AString(c.text).ToUtf8();
    EXPECT_EQ(curve, AString(c.curve));
    EXPECT_EQ(definition, c.definition);
  }
}

TEST_F(MarkerPlotTest, AMisspeltPositionIsAnUnknownCurveNotAFreeMarkerAtZero) {
  // "mag" is none of the five views: the position names no curve of the plot, and it is no
  // number either.
  for (const wchar_t* position : {L"Trace1 : mag", L"Trace1 : Cartesain", L"Trace 1 : Cartesian"}) {
    // The ids are compared as a whole list below, so messages of the round before have to go
    // first. The third position has a valid view but a blank inside the curve's name, which is not
    // ignored.
    Messages().Clear();
    AString error;
    EXPECT_EQ(Markers().AddMarker(error, L"", position, L"4"), 514) << AString(position).ToUtf8();
    EXPECT_EQ(error, L"The plot has no curve \"" + AString(position) + L"\" (it has Trace1)");
    ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
    EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), AString(position));
  }
  // The refusal comes before a command is recorded, so there is neither a marker nor an undo step.
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  EXPECT_EQ(Processor().GetUndoCount(), 0u);
}

TEST_F(MarkerPlotTest, AValueThatIsNoFiniteNumberIsRefusedByName) {
  AString error;
  // The marker that the EditMarker calls below aim at; it has to exist, or they would be refused
  // for an unknown name instead.
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"Trace1 : Cartesian", L"2"), 0);
  const std::size_t commands = Processor().GetUndoCount();
  const std::vector<AString> listed = ListedNames();
  struct Case {
    const wchar_t* position;
    const wchar_t* value;
    const wchar_t* refused;  // the value the error text names
  };
  // A position with a curve leaves the value as the part to refuse; a position without a colon has
  // to be a number itself, so "abc" with value 2 is refused for its position. "1e999" is too large
  // for a double and is refused like "inf", and an empty value is not read as 0.
  const Case cases[] = {
      {L"Trace1 : Cartesian", L"abc", L"abc"},
      {L"Trace1 : Cartesian", L"nan", L"nan"},
      {L"Trace1 : Cartesian", L"inf", L"inf"},
      {L"Trace1 : Cartesian", L"1e999", L"1e999"},
      {L"Trace1 : Cartesian", L"", L""},
      {L"abc", L"2", L"abc"},
      {L"1", L"-inf", L"-inf"},
      {L"nan", L"2", L"nan"},
  };
  for (const Case& c : cases) {
    const std::string what = AString(c.position).ToUtf8() + " / " + AString(c.value).ToUtf8();
    const AString expected = L"The value \"" + AString(c.refused) + L"\" is not a finite number";
    // The error is cleared before each of the three calls, so that text left by one cannot pass
    // for the answer of the next.
    error.clear();
    EXPECT_EQ(Markers().AddMarker(error, L"m2", c.position, c.value), 514) << what;
    EXPECT_EQ(error, expected) << what;
    error.clear();
    EXPECT_EQ(Markers().EditMarker(error, L"m1", c.position, c.value), 514) << what;
    EXPECT_EQ(error, expected) << what;
    error.clear();
    // The second marker, at 1 and 2, is valid: the pair is refused for its first marker alone, and
    // the second is not added either.
    EXPECT_EQ(Markers().AddDeltaMarker(error, L"a", c.position, c.value, L"b", L"1", L"2"), 514)
        << what;
    EXPECT_EQ(error, expected) << what;
  }
  // The plot is unchanged: the marker stays at 2, nothing was added, nothing to undo.
  EXPECT_EQ(ListedNames(), listed);
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetPrimarySweepValue().GetValue(), 2.0);
  EXPECT_EQ(Processor().GetUndoCount(), commands);
  // A finite number is taken.
  EXPECT_EQ(Markers().EditMarker(error, L"m1", L"Trace1 : Cartesian", L" 3 "), 0);
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetPrimarySweepValue().GetValue(), 3.0);
}

TEST_F(MarkerPlotTest, ACurveWhoseNameHasAColonIsFoundThroughBlanksAroundIt) {
  const long curve = m_mgr->GetCurveDataSourceID(2, 0);
  // The name is put straight into the kind's static table before the command looks curves up. The
  // script text "a:b" has no blanks around its colon and still has to match "a : b".
  CurveKindManager::s_curves[curve] = L"a : b";
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"a:b : Cartesian", L"2"), 0);
  EXPECT_EQ(Marker(L"m1")->GetCurveID(), curve);
  EXPECT_EQ(Marker(L"m1")->GetCurveDefinition(), 0);
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetPrimarySweepValue().GetValue(), 2.0);
}

TEST_F(MarkerPlotTest, AMarkerOnNoCurveOfThePlotIsRefused) {
  AString error;
  // The view is valid here, so the position parses and the refusal comes from the curve name. The
  // error and the message quote the whole position, not just the curve part.
  EXPECT_EQ(Markers().AddMarker(error, L"m1", L"Nothing : Cartesian", L"2"), 514);
  // The refusal lists the curves a marker may stand on (this kind's curve has no views).
  EXPECT_EQ(error, L"The plot has no curve \"Nothing : Cartesian\" (it has Trace1)");
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
  EXPECT_EQ(Messages().GetLastMessage()->GetArgs(),
            (std::vector<AString>{L"Nothing : Cartesian", L"Trace1"}));
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // A marker on a curve id the plot does not have: the validator's message gives the id.
  Messages().Clear();
  // The data source is given to the command manager directly, without the parsing of position
  // text, so the curve id itself is what gets checked. This level answers with a bool instead of a
  // number.
  CPlotCmdExecManager exec(*m_mgr);
  CMarkerDataSource onNothing(0, m_mgr.get());
  onNothing.SetName(L"m9");
  onNothing.SetCurveID(987);
  EXPECT_FALSE(exec.ExecuteAddMarker(error, onNothing));
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
  EXPECT_EQ(Messages().GetLastMessage()->GetArgs(), std::vector<AString>{L"curve id 987"});
  Messages().Clear();
  // A name in use is refused by the uniqueness check.
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  Messages().Clear();
  // Names are compared without regard to case: "M1" clashes with "m1". The place differs from the
  // first marker's, so the name is the sole reason.
  EXPECT_EQ(Markers().AddMarker(error, L"M1", L"3", L"4"), 514);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45112});
}

TEST_F(MarkerPlotTest, UnnamedDeltaMarkersGetTwoNamesAndEqualPositionsReuseMarkers) {
  AString error;
  // The unnamed markers take the free names m1 and m2, and the delta marker's name is built from
  // them in the order given.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));

  // Positions of existing markers: no new marker, a new delta marker the other way round.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"x", L"3", L"4", L"y", L"1", L"2"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)", L"d(m2,m1)"}));

  // The same delta marker again.
  error.clear();
  // Same places in the same order as the first call, so the pair resolves to m1 and m2 again and
  // is refused. The message names the delta marker that exists.
  EXPECT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 514);
  EXPECT_EQ(error, kErrorText);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45117});
  EXPECT_EQ(Messages().GetLastMessage()->GetSeverity(), 0);
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"d(m1,m2)");
  EXPECT_EQ(m_mgr->GetSourceList().size(), 4u);
}

TEST_F(MarkerPlotTest, EditingAnUnknownMarkerIsRefusedWithAMessageThatNamesIt) {
  // The text set beforehand shows that the refusal overwrites the error instead of leaving the
  // caller's text.
  AString error = L"untouched";
  EXPECT_EQ(Markers().EditMarker(error, L"nope", L"1", L"2"), 514);
  EXPECT_EQ(error, kErrorText);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45122});
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"nope");
  // The object-level edit says why alike.
  Messages().Clear();
  error = L"untouched";
  CPlotCmdExecManager exec(*m_mgr);
  CMarkerDataSource state(0, m_mgr.get());
  EXPECT_FALSE(exec.ExecuteEditMarker(error, L"nope", state));
  EXPECT_EQ(error, kErrorText);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45122});
}

TEST_F(MarkerPlotTest, TwoNewMarkersOfOneNameOrPlaceAreOneMarkerAndThePairIsRefused) {
  struct Case {
    const wchar_t* name1;
    const wchar_t* position1;
    const wchar_t* value1;
    const wchar_t* name2;
    const wchar_t* position2;
    const wchar_t* value2;
    const wchar_t* named;  // the one marker the message names
  };
  // In turn: same name and place; same name but for case, at 20 and 30; two names at one place;
  // two unnamed markers at one place. The message names the first marker, and in the last case m1,
  // the name it would have been given.
  const Case cases[] = {
      {L"a", L"Trace1 : Cartesian", L"20", L"a", L"Trace1 : Cartesian", L"20", L"a"},
      {L"a", L"Trace1 : Cartesian", L"20", L"A", L"Trace1 : Cartesian", L"30", L"a"},
      {L"a", L"1", L"2", L"b", L"1", L"2", L"a"},
      {L"", L"1", L"2", L"", L"1", L"2", L"m1"},
  };
  for (const Case& c : cases) {
    Messages().Clear();
    AString error;
    EXPECT_EQ(Markers().AddDeltaMarker(error, c.name1, c.position1, c.value1, c.name2, c.position2,
                                       c.value2),
              514)
        << AString(c.name2).ToUtf8();
    EXPECT_EQ(error, kErrorText);
    ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45118});
    EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), AString(c.named));
    // Nothing was made: no marker, no delta marker pointing at one that never was.
    EXPECT_TRUE(m_mgr->GetSourceList().empty());
    EXPECT_EQ(Processor().GetUndoCount(), 0u);
  }
  // A new marker may not take the name of one the plot has elsewhere.
  AString error;
  // "a" stands at 5/6. The next call wants "A" at 3/4, where no marker stands, so it would need a
  // new marker under a name in use. The valid "b" of that pair is not added either: both are
  // checked before the plot changes.
  ASSERT_EQ(Markers().AddMarker(error, L"a", L"5", L"6"), 0);
  Messages().Clear();
  EXPECT_EQ(Markers().AddDeltaMarker(error, L"b", L"1", L"2", L"A", L"3", L"4"), 514);
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45112});
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"a"});
  // The marker the plot has, at its place, is reused under its own name.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"b", L"1", L"2", L"x", L"5", L"6"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"a", L"b", L"d(b,a)"}));
}

TEST_F(MarkerPlotTest, ADeltaMarkerIsMadeOnlyWhenBothItsMarkersAreThere) {
  // The commands are built by hand from here on and go straight to the owner, past the checks of
  // MarkerMgr, so the refusals below are the command's own.
  CMarkerDataSource first(101, m_mgr.get());
  first.SetName(L"p");
  first.SetPrimarySweepValue(Value(1.0, Units::knone));
  first.SetSecondarySweepValue(Value(2.0, Units::knone));
  // The copy takes over the place 1/2; only the id and the name are changed, which makes two
  // different markers at one spot.
  CMarkerDataSource second = first;
  second.SetID(102);
  second.SetName(L"q");
  CDeltaMarkerDataSource delta(103, m_mgr.get());
  delta.SetMarkerIDs(101, 102);
  // Two new markers at one place: only one would be added, the delta marker would point at
  // the other. The command changes nothing.
  EXPECT_FALSE(m_owner.ExecuteCommand(new CAddDeltaMarkerCmd(delta, first, second, *m_mgr)));
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // A delta marker whose ids are not its markers' ids.
  second.SetPrimarySweepValue(Value(3.0, Units::knone));
  delta.SetMarkerIDs(101, 999);
  EXPECT_FALSE(m_owner.ExecuteCommand(new CAddDeltaMarkerCmd(delta, first, second, *m_mgr)));
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  // Both there: made.
  delta.SetMarkerIDs(101, 102);
  // Each attempt builds a new command, since ExecuteCommand takes over the one it is given. The
  // same sources now pass, so the refusals came from the place and the ids alone.
  EXPECT_TRUE(m_owner.ExecuteCommand(new CAddDeltaMarkerCmd(delta, first, second, *m_mgr)));
  EXPECT_EQ(m_mgr->GetSourceList().size(), 3u);
}

TEST_F(MarkerPlotTest, AnEditThatChangesNothingAddsNoCommand) {
  AString error;
  // One marker on a curve and one free marker, as an unchanged edit has to be recognised for both
  // kinds of position.
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"Trace1 : Cartesian", L"2"), 0);
  ASSERT_EQ(Markers().AddMarker(error, L"m2", L"1", L"2"), 0);
  const std::size_t commands = Processor().GetUndoCount();
  // An edit to the present state counts as a success and returns 0, although no command is
  // recorded.
  EXPECT_EQ(Markers().EditMarker(error, L"m1", L"Trace1 : Cartesian", L"2"), 0);
  EXPECT_EQ(Markers().EditMarker(error, L"m2", L"1", L"2"), 0);
  EXPECT_EQ(Processor().GetUndoCount(), commands);
  EXPECT_TRUE(error.empty());
  // A change is one command.
  EXPECT_EQ(Markers().EditMarker(error, L"m2", L"1", L"3"), 0);
  EXPECT_EQ(Processor().GetUndoCount(), commands + 1);
}

TEST_F(MarkerPlotTest, EveryRefusalsMessageNamesWhatItIsAbout) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  // Six of these calls are refused: a name in use, an unknown curve, a misspelt view, an unknown
  // marker, a pair at one place, and the last, which repeats the pair before it. The first of the
  // two unnamed pairs succeeds: it reuses m1 at 1/2 and adds a marker at 3/4.
  Markers().AddMarker(error, L"m1", L"3", L"4");
  Markers().AddMarker(error, L"m2", L"Nothing : Cartesian", L"4");
  Markers().AddMarker(error, L"m2", L"Trace1 : Cartesain", L"4");
  Markers().EditMarker(error, L"nope", L"1", L"2");
  Markers().AddDeltaMarker(error, L"a", L"5", L"6", L"a", L"5", L"6");
  Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4");
  Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4");
  // At least one message for each of the six refusals; without this the loop could pass on an
  // empty list.
  ASSERT_GE(Messages().GetNumMessages(), 6u);
  for (std::size_t i = 0; i < Messages().GetNumMessages(); ++i) {
    const VelmarMessage& message = Messages().GetPostedMessage(i);
    EXPECT_FALSE(message.GetArgs().empty()) << "message " << message.GetMessageID();
    for (const AString& arg : message.GetArgs())
      EXPECT_FALSE(arg.empty()) << "message " << message.GetMessageID();
  }
}

TEST(MarkerNoCurvesTest, WithoutACurveManagerMarkerCommandsAnswer531) {
  FakePlotOwner owner;
  PlotDisplayDataManager mgr(&owner, nullptr);
  GetRecordingMessageManager().Clear();
  AString error = L"untouched";
  MarkerMgr& markers = mgr.GetMarkerMgrForEdit();
  // Here 531 leaves the caller's error text alone, unlike a 514 refusal, which fills it. The
  // reason is found only in the posted message.
  EXPECT_EQ(markers.AddMarker(error, L"m1", L"1", L"2"), 531);
  EXPECT_EQ(markers.EditMarker(error, L"m1", L"1", L"2"), 531);
  EXPECT_EQ(markers.AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 531);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), (std::vector<int>{45150, 45150, 45150}));
  // The message names the plot.
  EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
            std::vector<AString>{owner.GetScriptName()});
  EXPECT_EQ(error, L"untouched");
  // The recording manager is shared between tests, so these messages must not be left for the next
  // one.
  GetRecordingMessageManager().Clear();
}

TEST(MarkerNoCurvesTest, ClearAllMarkersAnswers514WhenTheOwnerRunsNothing) {
  // The owner answers false to the command, and ClearAllMarkers turns that into 514.
  RefusingOwner owner;
  PlotDisplayDataManager mgr(&owner, nullptr);
  AString error;
  EXPECT_EQ(mgr.GetMarkerMgrForEdit().ClearAllMarkers(error), 514);
  EXPECT_EQ(error, kErrorText);
  // With an owner that runs commands the same call returns 0, though the plot has no markers and
  // was built with a null second argument like the first one. So 514 above comes from the owner's
  // answer alone.
  FakePlotOwner running;
  PlotDisplayDataManager other(&running, nullptr);
  EXPECT_EQ(other.GetMarkerMgrForEdit().ClearAllMarkers(error), 0);
}

TEST_F(MarkerPlotTest, CommandsHaveTheirNamesAndUndoTexts) {
  // The commands are only asked for their texts and never run, so it does no harm that the delta
  // marker has no ids set and gets one marker twice.
  CMarkerDataSource marker(1, m_mgr.get());
  CDeltaMarkerDataSource delta(2, m_mgr.get());
  struct Case {
    std::unique_ptr<VelmarCommand> cmd;
    const wchar_t* name;
    const wchar_t* undo;
  };
  // Each case owns its command and cannot be copied, which is why the loop goes over references.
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
  // One marker on a curve's view and one free marker with a negative value: both forms of position
  // have to survive being written as text and read back.
  for (Case c : {Case{L"Trace1 : Phase", L"2.5"}, Case{L"1.5", L"-3"}}) {
    AString error;
    ASSERT_EQ(Markers().AddMarker(error, L"", c.position, c.value), 0);
    const IVelmarCommand* cmd = Processor().GetUndoCommand();
    std::vector<ScriptArgInfo> args;
    // The arguments are fetched before Undo, while the command is still the one to undo. They are
    // the plot's name, then the marker's name, position and value.
    cmd->GetScriptArguments(args);
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(Text(args[0]), L"Plot1");
    // A copy: the added marker goes with the undone command.
    const CMarkerDataSource added(*dynamic_cast<CMarkerDataSource*>(m_mgr->GetSourceList().back()));
    ASSERT_TRUE(Processor().Undo());
    // The plot's name in args[0] is left out, as the call goes to this plot's own marker manager.
    // The name comes from the command, so the marker that was unnamed at first gets the same name
    // again.
    ASSERT_EQ(Markers().AddMarker(error, Text(args[1]), Text(args[2]), Text(args[3])), 0);
    const auto* replayed = dynamic_cast<CMarkerDataSource*>(m_mgr->GetSourceList().back());
    EXPECT_TRUE(replayed->IsSame(&added)) << Text(args[2]).ToUtf8();
    EXPECT_EQ(replayed->GetName(), Text(args[1]));
    // The round's marker is deleted and the history emptied before and after, so the next case
    // starts without a marker or a command from this one.
    Processor().Clear();
    m_mgr->DeleteDataSources({replayed->GetID()});
    Processor().Clear();
  }
}

TEST_F(MarkerPlotTest, UndoingAnAddDeltaMarkerRemovesOnlyWhatItAdded) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  // 1/2 is the place of m1, so this command adds just m2 and the delta marker.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"m1"});
  // m1 still stands and keeps the marker legend. The only delta marker is gone, and its legend
  // with it.
  EXPECT_NE(Markers().GetMarkerLegend(), nullptr);
  EXPECT_EQ(Markers().GetDeltaMarkerLegend(), nullptr);
  ASSERT_TRUE(Processor().Redo());
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
}

TEST_F(MarkerPlotTest, EditAndClearAllAreUndoable) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"", L"1", L"2", L"", L"3", L"4"), 0);
  // Moves m1 from the free position 1/2 onto the curve, so that undoing the edit has to change its
  // kind of position back and not just a number.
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
  // Undo goes backwards: first ClearAllMarkers, which brings back all three sources and the
  // legend, then the edit, which makes m1 a free marker again.
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  EXPECT_NE(Markers().GetMarkerLegend(), nullptr);
  ASSERT_TRUE(Processor().Undo());
  EXPECT_FALSE(Marker(L"m1")->IsAttachedToDrawing());
}

TEST_F(MarkerPlotTest, CommandsShowTheOwnersContextInTheMessageWindow) {
  CDesktop& desktop = GetDefaultDesktop();
  // The desktop is shared, so the contexts shown earlier are dropped to make the count below
  // exact.
  desktop.m_contexts.clear();
  AString error;
  Markers().AddMarker(error, L"m1", L"1", L"2");
  Markers().AddMarker(error, L"m1", L"1", L"2");  // refused: the context is shown all the same
  ASSERT_EQ(desktop.m_contexts.size(), 2u);
  EXPECT_EQ(desktop.m_contexts.back().GetModuleName(), m_owner.GetName());
}

// --- Notes

TEST_F(MarkerPlotTest, ScriptedNotesAreNamedFromNoteOnlyWhenUnnamed) {
  // Builds the arguments as a script would pass them: the plot's name, then a block that the note
  // fills in itself.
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
  // Only the name "Unnamed" stands for no name and becomes Note1. An empty name is kept as it is.
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"Note1", L"Mine", L""}));
  auto* note = dynamic_cast<NoteDataSource*>(m_mgr->GetSourceList().front());
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetTextString(), L"hello");

  // The command's own arguments add the same note again.
  std::vector<ScriptArgInfo> replay;
  // The last command is the one for the note with the empty name. Its arguments come as a vector
  // and are put into one list, the form AddNote takes.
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
  // The block has the right name but no NoteDataSource block inside, so there is nothing to build
  // a note from.
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, ScriptArgInfo(io::CBlock(L"Note"))), 514);
  EXPECT_EQ(error, kErrorText);
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
  EXPECT_EQ(Processor().GetUndoCount(), 0u);

  // Missing optional keys keep their defaults.
  io::CBlock block(L"Note");
  io::CBlockPtr sub(L"NoteDataSource");
  AString name = L"Sparse";
  // With false the exchange writes the name into the block. That has to happen before the
  // sub-block is put into the outer one. Only SourceName is set, so the note's text and the rest
  // are missing keys.
  io::DoDataExchange(*sub, false, L"SourceName", name);
  block << sub;
  error.clear();
  EXPECT_EQ(m_mgr->GetNotesMgrForEdit().AddNote(error, ScriptArgInfo(block)), 0);
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"Sparse"});
  EXPECT_TRUE(error.empty());
}

TEST_F(MarkerPlotTest, TheDocumentAddsANoteAtAPointThroughTheCommand) {
  // With the text given, the note is added without a dialog, so no answer is queued here.
  Doc(*m_plot).AddNote(CPoint(100, 200), L"text");
  ASSERT_EQ(ListedNames(), std::vector<AString>{L"Note1"});
  auto* note = dynamic_cast<NoteDataSource*>(m_mgr->GetSourceList().front());
  int x = 0, y = 0;
  ASSERT_TRUE(note->GetDefaultPosition(x, y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  // The undo text shows that the note was added by the same command as a scripted one and can be
  // undone.
  EXPECT_EQ(Processor().GetUndoString(), L"Add Note");
}
