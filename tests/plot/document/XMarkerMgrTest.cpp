// The x-marker manager: limits per plot type, names, the current and reference x-markers and
// their reference curves, the scripted add and edit with their commands, clearing, undo, the
// saved block, and the reference curves of deleted x-markers through undo and redo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "MarkerTestKind.h"
#include "document/AddCartesianXMarkerCmd.h"
#include "document/CDeleteAllMarkersCmd.h"
#include "document/CEditXMarkerCmd.h"
#include "document/CPlotCmdExecManager.h"
#include "document/PlotBlockIOUtil.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/DataExchange.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/XMarkerMgr.h"
#include "support/SavedKeys.h"

namespace {

// A refusal with 514 puts this general text in the error string and the actual reason in a posted
// message, so the tests check both. The limit refusal, 515, posts its message but leaves the error
// string alone.
const AString kErrorText = L"Command execution error, see details in message window";

// The result of GetData is dropped on purpose of brevity: an argument that gives no text compares
// as the empty string and fails the expectation at the call.
AString Text(const ScriptArgInfo& arg) {
  AString text;
  arg.GetData(text);
  return text;
}

// A host command that runs one change of the x-marker state, as the host's own commands do.
class StateCmd : public VelmarCommand {
 public:
  // The change is stored, not run, until the command is executed. Lambdas given here capture
  // locals of the test by reference, so those must live as long as the command may run.
  StateCmd(std::function<void(IVelmarCommand*)> change)
      : VelmarCommand(nullptr, nullptr, L""), m_change(std::move(change)) {}
  // The change receives the command itself because the setters of XMarkerMgr take one as their
  // first argument. This class has no undo code, yet the tests undo such changes, so what undo
  // needs comes from those setters.
  bool DoIt() override {
    m_change(this);
    return true;
  }

 private:
  std::function<void(IVelmarCommand*)> m_change;
};

class XMarkerMgrTest : public MarkerPlotTest {
 protected:
  XMarkerMgr& XMarkers() { return m_mgr->GetXMarkerMgrForEdit(); }
  // The x-marker of that name; a failed test, and a stand-in, when there is none.
  const CartesianXMarkerDataSource* XMarker(const wchar_t* name) const {
    // The name is turned into an id first and the id into a data source. The cast gives null for a
    // source of another kind, so a wrong kind fails like an unknown name.
    const long id = m_mgr->GetXMarkerMgr().GetXMarkerIDByName(name);
    const auto* found =
        dynamic_cast<const CartesianXMarkerDataSource*>(m_mgr->GetPlotDataSource(id));
    EXPECT_NE(found, nullptr) << AString(name).ToUtf8();
    return found ? found : &m_missing;
  }
  // XMarker() returns a pointer to this after a miss, so that callers which dereference the result
  // at once report a failed test and do not crash.
  CartesianXMarkerDataSource m_missing{id::invalidID};
  // An empty name asks for the next free MX name, and 0 means success. The assertion leaves this
  // helper alone: after a failed add the calling test still runs on.
  void Add(const wchar_t* name, double x) {
    AString error;
    ASSERT_EQ(XMarkers().AddCartesianXMarker(error, name, x), 0) << AString(name).ToUtf8();
  }
  // Hands the new command over to the owner, which deletes it or keeps it for undo; the caller
  // must not hold on to it. The result is the one ExecuteCommand gives.
  bool RunState(std::function<void(IVelmarCommand*)> change) {
    return m_owner.ExecuteCommand(new StateCmd(std::move(change)));
  }
  // The names come in the order of GetAllXMarkers, and the tests compare whole vectors, so that
  // order is checked along with the names.
  std::vector<AString> XMarkerNames() const {
    XMarkerMgr::XMarkerList all;
    m_mgr->GetXMarkerMgr().GetAllXMarkers(all);
    std::vector<AString> names;
    for (const CartesianXMarkerDataSource* x : all) names.push_back(x->GetName());
    return names;
  }
};

TEST_F(XMarkerMgrTest, EachPlotTypeHasItsLimit) {
  struct Case {
    int plotType;
    int allowed;    // adds that succeed before the limit
    AString limit;  // the argument of 45151
  };
  for (const Case& c : {Case{1, 2, L"2"}, Case{20, 2, L"2"}, Case{21, 2, L"2"}, Case{6, 0, L"0"},
                        Case{2, 0, L"0"}}) {
    SCOPED_TRACE(c.plotType);
    // The limit follows the owner's plot type at the moment of the add, so one manager can go
    // through the types one after another.
    m_owner.m_plotType = c.plotType;
    for (int i = 0; i < c.allowed; ++i) Add(L"", i);
    Messages().Clear();
    // A marked text, not an empty one, shows that the limit refusal does not write to the error
    // string at all.
    AString error = L"untouched";
    // Both overloads, without and with a name, must stop at the limit. For types 6 and 2 the loop
    // above adds none, so here the very first add is refused.
    EXPECT_EQ(XMarkers().AddCartesianXMarker(error, 5.0), 515);
    EXPECT_EQ(XMarkers().AddCartesianXMarker(error, L"Named", 5.0), 515);
    EXPECT_EQ(error, L"untouched");
    EXPECT_EQ(XMarkerNames().size(), static_cast<std::size_t>(c.allowed));
    ASSERT_EQ(Messages().GetMessageIDs(), (std::vector<int>{45151, 45151}));
    EXPECT_EQ(Messages().GetLastMessage()->GetSeverity(), 1);
    EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), c.limit);
    // Back to none for the next plot type.
    XMarkerMgr::XMarkerList all;
    XMarkers().GetAllXMarkers(all);
    std::vector<long> ids;
    for (const CartesianXMarkerDataSource* x : all) ids.push_back(x->GetID());
    // Each type has to start from zero, or the x-markers of the one before would count against its
    // limit: two left over from type 1 would make the first add for type 20 fail.
    if (!ids.empty()) m_mgr->DeleteDataSources(ids);
    ASSERT_TRUE(XMarkerNames().empty());
  }
  // The digital plot has none.
  m_owner.m_plotType = 24;
  // Four adds pass the limit of 2 seen above. The numbering starts at MX1 again because the
  // earlier x-markers are gone.
  for (int i = 0; i < 4; ++i) Add(L"", i);
  EXPECT_EQ(XMarkerNames(), (std::vector<AString>{L"MX1", L"MX2", L"MX3", L"MX4"}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(XMarkerMgrTest, WithoutDocumentsOrOwnerTheLimitIsReportedAndDefaulted) {
  // An owner is given but no document, so the limit cannot be looked up; the add is refused with
  // the same 515 as a full plot.
  PlotDisplayDataManager alone(&m_owner, nullptr);
  AString error;
  EXPECT_EQ(alone.GetXMarkerMgrForEdit().AddCartesianXMarker(error, 1.0), 515);
  EXPECT_TRUE(diag::AssertSink::Has("No docs!!"));
  EXPECT_TRUE(alone.GetSourceList().empty());

  // A plot without an owner has a data manager of its own, and the limit 2.
  std::unique_ptr<IPlotWrapperV2> plot = CreatePlot(nullptr);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kType, "P2", nullptr, nullptr));
  XMarkerMgr& xMarkers = Doc(*plot).GetDisplayDataManager().GetXMarkerMgrForEdit();
  // Two default x-markers use up the limit of 2 that stands in for the missing owner's, so the add
  // that follows is the first one over it.
  xMarkers.AddDefaultXMarker();
  xMarkers.AddDefaultXMarker();
  Messages().Clear();
  EXPECT_EQ(xMarkers.AddCartesianXMarker(error, 1.0), 515);
  EXPECT_TRUE(diag::AssertSink::Has("No Owner. Defaulting XMarker limits to 2"));
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"2");
}

TEST_F(XMarkerMgrTest, NamesRiseFromMXAndATakenNameIsRefused) {
  Add(L"", 1.0);
  Add(L"", 2.0);
  EXPECT_EQ(XMarkerNames(), (std::vector<AString>{L"MX1", L"MX2"}));
  EXPECT_EQ(XMarker(L"mx2")->GetXValue(), 2.0);

  // Any named object counts, whatever its kind.
  m_owner.m_plotType = 24;
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"Peak", L"1", L"2"), 0);
  Messages().Clear();
  // The names differ in case alone, and "Peak" is a marker, not an x-marker. The digital type set
  // above has no limit, so with two x-markers present the answer cannot be 515 in place of 514.
  EXPECT_EQ(XMarkers().AddCartesianXMarker(error, L"peak", 3.0), 514);
  EXPECT_EQ(error, kErrorText);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45112});
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"peak");
  EXPECT_EQ(XMarkerNames().size(), 2u);
}

TEST_F(XMarkerMgrTest, AnAddTheOwnerDoesNotRunIsRefused) {
  // Deletes the command it refuses, because ExecuteCommand takes ownership whatever it returns;
  // without that the refused command would leak.
  class RefusingOwner : public FakePlotOwner {
   public:
    bool ExecuteCommand(IVelmarCommand* command) override {
      delete command;
      return false;
    }
  } refusing;
  PlotDisplayDataManager mgr(&refusing, nullptr);
  CPlotCmdExecManager exec(mgr);
  AString error;
  // The add goes straight to the command layer. Through XMarkerMgr a manager without documents
  // would answer 515 for its limit, and the refusing owner would not be reached.
  EXPECT_EQ(exec.AddCartesianXMarker(error, 1.0), 514);
  EXPECT_EQ(error, kErrorText);
  EXPECT_TRUE(mgr.GetSourceList().empty());
}

TEST_F(XMarkerMgrTest, EditingMovesTheXMarkerAndAnUnknownNameIsRefused) {
  Add(L"Cursor", 1.0);
  AString error = L"untouched";
  // A successful edit returns 0. The later checks start from this one move, from 1 to 4, as the
  // last command that was run.
  ASSERT_EQ(XMarkers().EditCartesianXMarker(error, L"Cursor", 4.0), 0);
  EXPECT_EQ(XMarker(L"Cursor")->GetXValue(), 4.0);

  // An unknown name is refused with the reason: a message that names it.
  Messages().Clear();
  EXPECT_EQ(XMarkers().EditCartesianXMarker(error, L"Nope", 4.0), 514);
  EXPECT_EQ(error, kErrorText);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45122});
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"Nope");

  // The object-level edit says why alike.
  Messages().Clear();
  error = L"untouched";
  CPlotCmdExecManager exec(*m_mgr);
  // The state carries the new values and the name argument picks the x-marker; the id 0 given here
  // plays no part in the refusal.
  CartesianXMarkerDataSource state(0);
  state.SetName(L"Nope");
  EXPECT_FALSE(exec.ExecuteEditXMarker(error, L"Nope", state));
  EXPECT_EQ(error, kErrorText);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45122});
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"Nope");

  // Undo puts the x-marker back where it was.
  ASSERT_TRUE(m_owner.Undo());
  // One undo is enough: the two refused edits left no command behind, so the newest one is the
  // move from 1 to 4.
  EXPECT_EQ(XMarker(L"Cursor")->GetXValue(), 1.0);
}

TEST_F(XMarkerMgrTest, AnEditThatChangesNothingAddsNoCommand) {
  Add(L"Cursor", 1.0);
  // The add is already on the undo stack, so the counts below are compared with this one and not
  // with zero.
  const std::size_t commands = Processor().GetUndoCount();
  AString error;
  // The x-marker is at 1 already: done, and nothing to undo.
  EXPECT_EQ(XMarkers().EditCartesianXMarker(error, L"Cursor", 1.0), 0);
  EXPECT_EQ(Processor().GetUndoCount(), commands);
  EXPECT_TRUE(error.empty());
  // A move is one command.
  EXPECT_EQ(XMarkers().EditCartesianXMarker(error, L"Cursor", 2.0), 0);
  EXPECT_EQ(Processor().GetUndoCount(), commands + 1);
  EXPECT_EQ(XMarker(L"Cursor")->GetXValue(), 2.0);
}

TEST_F(XMarkerMgrTest, TheCommandsNameThemselvesAndReplayThroughTheirArguments) {
  Add(L"MX1", 1.5);
  const VelmarCommandProcessor& processor = Processor();
  // The processor keeps ownership of the command it returns here; it is used to look at the
  // arguments, not to run it.
  const IVelmarCommand* add = processor.GetUndoCommand();
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->GetCommandName(), L"AddCartesianXMarker");
  EXPECT_EQ(add->GetUndoString(), L"Add X Marker");
  std::vector<ScriptArgInfo> args;
  // The arguments are the plot's name, the x-marker's name and its x value, in this order, which
  // is what a script needs to repeat the add.
  add->GetScriptArguments(args);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(Text(args[0]), L"Plot1");
  EXPECT_EQ(Text(args[1]), L"MX1");
  double x = 0.0;
  ASSERT_TRUE(args[2].GetData(x));
  EXPECT_EQ(x, 1.5);

  AString error;
  // The name is given in lower case and still finds MX1, since names are looked up without regard
  // to case.
  ASSERT_EQ(XMarkers().EditCartesianXMarker(error, L"mx1", 2.5), 0);
  const IVelmarCommand* edit = processor.GetUndoCommand();
  EXPECT_EQ(edit->GetCommandName(), L"EditCartesianXMarker");
  EXPECT_EQ(edit->GetUndoString(), L"Edit X Marker");
  // Emptied so that the count of three below can come from the edit alone and not from arguments
  // of the add.
  args.clear();
  edit->GetScriptArguments(args);
  ASSERT_EQ(args.size(), 3u);
  ASSERT_TRUE(args[2].GetData(x));
  EXPECT_EQ(x, 2.5);

  // An edit of an x-marker that is gone runs no change and has no arguments.
  CartesianXMarkerDataSource state(12345);
  // Built and run by hand, outside the processor, with an id that no x-marker has. DoIt must
  // return false and the existing MX1 must keep its 2.5.
  CEditXMarkerCmd gone(*m_mgr, 12345, state);
  EXPECT_FALSE(gone.DoIt());
  args.clear();
  gone.GetScriptArguments(args);
  EXPECT_TRUE(args.empty());
  EXPECT_EQ(XMarker(L"MX1")->GetXValue(), 2.5);
}

TEST_F(XMarkerMgrTest, CurrentReferenceAndDrawModes) {
  Add(L"A", 1.0);
  // The reference stays in use while B is added and while states are undone and redone, so it
  // relies on the manager keeping the same object for A throughout.
  const CartesianXMarkerDataSource& a = *XMarker(L"A");
  XMarkerMgr& mgr = XMarkers();
  EXPECT_EQ(mgr.GetCurrentXMarkerDataSource(), nullptr);
  EXPECT_EQ(mgr.GetXMarkerDrawMode(a), XMarkerMgr::kNoReference);

  // Not current on the only x-marker: it stays current.
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) { mgr.SetXMarkerCurrent(cmd, a, true); }));
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) { mgr.SetXMarkerCurrent(cmd, a, false); }));
  EXPECT_TRUE(mgr.IsXMarkerCurrent(a));

  Add(L"B", 2.0);
  const CartesianXMarkerDataSource& b = *XMarker(L"B");
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) { mgr.SetXMarkerCurrent(cmd, a, false); }));
  // With a second x-marker present, switching A off passes the current state on to B; there is no
  // state with x-markers but none current after this call.
  EXPECT_EQ(mgr.GetCurrentXMarkerDataSource(), &b);

  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) { mgr.SetXMarkerReference(cmd, a, true); }));
  // The mode depends on which x-marker is asked about: once A is the reference, A reports that it
  // is the one and B that another is.
  EXPECT_EQ(mgr.GetXMarkerDrawMode(a), XMarkerMgr::kIsReference);
  EXPECT_EQ(mgr.GetXMarkerDrawMode(b), XMarkerMgr::kOtherIsReference);

  // The first reference curve of an x-marker stays.
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) {
    mgr.SetCurveDataSourceIDAsReferenceIntersection(cmd, a, 1, 0);
    mgr.SetCurveDataSourceIDAsReferenceIntersection(cmd, a, 7, 3);
  }));
  // Neither value is one the test sets, so finding 1 and 0 below proves that the call wrote both.
  // The second pair, 7 and 3, was ignored.
  long trace = -5, curve = -5;
  ASSERT_TRUE(mgr.GetMarkerReferenceCurveIntersection(a, trace, curve));
  EXPECT_EQ(trace, 1);
  EXPECT_EQ(curve, 0);
  EXPECT_FALSE(mgr.GetMarkerReferenceCurveIntersection(b, trace, curve));

  // Undo restores both ids and the map; redo brings the changes back.
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_TRUE(mgr.GetReferenceCurves().empty());
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(mgr.GetReferenceXMarkerSrcID(), id::invalidID);
  // Undo steps back one command at a time: first the curve, then the reference, while B stays
  // current. The third undo takes back the switch from A to B.
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), b.GetID());
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), a.GetID());
  ASSERT_TRUE(m_owner.Redo());
  ASSERT_TRUE(m_owner.Redo());
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_EQ(mgr.GetReferenceXMarkerSrcID(), a.GetID());
  EXPECT_EQ(mgr.GetReferenceCurves().size(), 1u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(XMarkerMgrTest, DigitalPlotsKeepOneXMarkerAndMakeNewOnesCurrent) {
  m_owner.m_plotType = 24;
  XMarkerMgr& mgr = XMarkers();
  // The default x-marker lies at 0 and is added without an undo command, so a user cannot undo a
  // new plot into having none.
  mgr.AddDefaultXMarker();
  EXPECT_EQ(XMarkerNames(), std::vector<AString>{L"MX1"});
  const CartesianXMarkerDataSource& first = *XMarker(L"MX1");
  EXPECT_EQ(first.GetXValue(), 0.0);
  EXPECT_TRUE(mgr.IsXMarkerCurrent(first));
  EXPECT_FALSE(Processor().CanUndo());
  // The digital plot refuses to lose its last x-marker; once MX2 exists, the same MX1 may be
  // deleted.
  EXPECT_FALSE(mgr.CanDeleteXMarker(first));

  Add(L"", 3.0);
  const CartesianXMarkerDataSource& second = *XMarker(L"MX2");
  EXPECT_TRUE(mgr.IsXMarkerCurrent(second));
  EXPECT_TRUE(mgr.CanDeleteXMarker(first));
  // Undoing the add gives the current x-marker back to the first.
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_TRUE(mgr.IsXMarkerCurrent(first));

  // Rectangular plots may lose their last x-marker.
  m_owner.m_plotType = 1;
  EXPECT_TRUE(mgr.CanDeleteXMarker(first));
}

TEST_F(XMarkerMgrTest, DeletingTheCurrentXMarkerOfADigitalPlotMovesCurrentToTheFirstLeft) {
  m_owner.m_plotType = 24;
  Add(L"", 1.0);
  Add(L"", 2.0);
  // The id is kept as a number because the x-marker itself is about to be deleted. Undo brings it
  // back under the same id, and the last check depends on that.
  const long second = XMarker(L"MX2")->GetID();
  ASSERT_EQ(XMarkers().GetCurrentXMarkerSrcID(), second);
  m_mgr->DeleteDataSources({second});
  EXPECT_EQ(XMarkers().GetCurrentXMarkerSrcID(), XMarker(L"MX1")->GetID());
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(XMarkers().GetCurrentXMarkerSrcID(), second);
}

TEST_F(XMarkerMgrTest, ClearAllMarkersKeepsTheCurrentXMarkerAndUndoBringsTheRestBack) {
  m_owner.m_plotType = 21;
  // Type 21 takes two x-markers at most, so the type changes to 24 before the third. On type 24
  // the new MX3 becomes current, and the command after it moves that to MX2.
  Add(L"", 1.0);
  Add(L"", 2.0);
  m_owner.m_plotType = 24;
  Add(L"", 3.0);
  ASSERT_TRUE(RunState(
      [&](IVelmarCommand* cmd) { XMarkers().SetXMarkerCurrent(cmd, *XMarker(L"MX2"), true); }));
  AString error;
  ASSERT_EQ(Markers().ClearAllMarkers(error), 0);
  // MX2 is neither the first nor the last, so keeping it cannot be put down to its place in the
  // list. One undo restores the other two in their old order.
  EXPECT_EQ(XMarkerNames(), std::vector<AString>{L"MX2"});
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(XMarkerNames(), (std::vector<AString>{L"MX1", L"MX2", L"MX3"}));
}

TEST_F(XMarkerMgrTest, ADeletedXMarkerGetsItsReferenceCurveBackOnUndoAndLosesItOnRedo) {
  Add(L"", 1.0);
  const CartesianXMarkerDataSource* xMarker = XMarker(L"MX1");
  // Taken before the delete: the curve map is keyed by this id, and the pointer must not be read
  // once the x-marker is gone.
  const long id = xMarker->GetID();
  XMarkerMgr& mgr = XMarkers();
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) {
    mgr.SetCurveDataSourceIDAsReferenceIntersection(cmd, *xMarker, 1, 0);
  }));
  m_mgr->DeleteDataSources({id});
  ASSERT_TRUE(XMarkerNames().empty());
  // The delete also removes the map entry; otherwise the map would hold a curve for an id that
  // names no x-marker.
  EXPECT_TRUE(mgr.GetReferenceCurves().empty());

  ASSERT_TRUE(m_owner.Undo());
  ASSERT_EQ(XMarkerNames(), std::vector<AString>{L"MX1"});
  ASSERT_EQ(mgr.GetReferenceCurves().count(id), 1u);
  EXPECT_EQ(mgr.GetReferenceCurves().at(id), std::make_pair(1L, 0L));

  ASSERT_TRUE(m_owner.Redo());
  EXPECT_TRUE(XMarkerNames().empty());
  EXPECT_TRUE(mgr.GetReferenceCurves().empty());
  ASSERT_TRUE(m_owner.Undo());
  // A second undo restores the pair again, so the first one did not use up what the delete had
  // saved.
  EXPECT_EQ(mgr.GetReferenceCurves().count(id), 1u);
}

// --- Saved state

TEST_F(XMarkerMgrTest, TheManagerBlockHoldsBothIdsAndTheReferenceCurvesInIdOrder) {
  XMarkerMgr& mgr = XMarkers();
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) {
    // The two x-markers are locals and gone when the change ends, so the manager can keep no more
    // than their ids. Id 9 is set before 4 to tell id order from the order of the calls.
    CartesianXMarkerDataSource x9(9), x4(4);
    mgr.SetCurveDataSourceIDAsReferenceIntersection(cmd, x9, 90, 91);
    mgr.SetCurveDataSourceIDAsReferenceIntersection(cmd, x4, 40, 41);
    mgr.SetXMarkerReference(cmd, x9, true);
    mgr.SetXMarkerCurrent(cmd, x4, true);
  }));
  io::CBlock parent(L"P");
  // The same function writes when its last argument is false and reads when it is true, so the two
  // directions cannot differ in their keys.
  ASSERT_EQ(mgr.DoDataExchange(parent, false), io::kReadOK);
  EXPECT_EQ(SavedKeys(parent, L"CartesianXMarkerManager"),
            (std::vector<std::wstring>{L"RefMarkerID", L"CurrentMarkerID", L"ReferenceCurves"}));
  const io::CBlock curves =
      SubBlock(SubBlock(parent, L"CartesianXMarkerManager"), L"ReferenceCurves");
  ASSERT_EQ(curves.Size(), 2u);
  const io::CBlock first = *dynamic_cast<const io::CBlock*>(curves.Item(0));
  EXPECT_EQ(first.GetName(), L"XMarkerCurveReference");
  EXPECT_EQ(BlockKeys(first), (std::vector<std::wstring>{L"XMarkerSrcID", L"TraceID", L"CurveID"}));
  long srcID = 0;
  // The exchange function serves both directions and takes a block it may write to, so the const
  // block is copied before it is read.
  io::CBlock copy(first);
  io::DoDataExchange(copy, true, L"XMarkerSrcID", srcID);
  EXPECT_EQ(srcID, 4);

  XMarkerMgr read(*m_mgr);
  ASSERT_EQ(read.DoDataExchange(parent, true), io::kReadOK);
  // No x-marker with id 9 or 4 is in the plot, yet both ids are kept: reading alone does not check
  // them. RepairSavedIDs does that as a separate step.
  EXPECT_EQ(read.GetReferenceXMarkerSrcID(), 9);
  EXPECT_EQ(read.GetCurrentXMarkerSrcID(), 4);
  EXPECT_EQ(read.GetReferenceCurves(), mgr.GetReferenceCurves());

  // A copy of the manager is independent of it.
  XMarkerMgr copied(mgr);
  EXPECT_EQ(copied.GetReferenceCurves(), mgr.GetReferenceCurves());
}

TEST_F(XMarkerMgrTest, ReadingDropsIncompleteEntriesAndToleratesMissingParts) {
  XMarkerMgr mgr(*m_mgr);
  // A missing manager block changes nothing.
  io::CBlock empty(L"P");
  EXPECT_EQ(mgr.DoDataExchange(empty, true), io::kReadNotFound);
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), id::invalidID);

  // Builds one entry of the curve list. With withCurve false the CurveID key is left out
  // altogether, which differs from a key holding the invalid id.
  auto entry = [](long src, long trace, bool withCurve) {
    io::CBlockPtr e(L"XMarkerCurveReference");
    io::DoDataExchange(*e, false, L"XMarkerSrcID", src);
    io::DoDataExchange(*e, false, L"TraceID", trace);
    long curve = 3;
    if (withCurve) io::DoDataExchange(*e, false, L"CurveID", curve);
    return e;
  };
  io::CBlock parent(L"P");
  io::CBlockPtr block(L"CartesianXMarkerManager");
  long ref = 5, current = 6;
  io::DoDataExchange(*block, false, L"RefMarkerID", ref);
  io::DoDataExchange(*block, false, L"CurrentMarkerID", current);
  io::CBlockPtr curves(L"ReferenceCurves");
  *curves << entry(5, 50, true) << entry(5, 51, true) << entry(6, id::invalidID, true)
          << entry(7, 70, false);
  *block << curves;
  parent << block;
  mgr.DoDataExchange(parent, true);
  EXPECT_EQ(mgr.GetReferenceXMarkerSrcID(), 5);
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), 6);
  // Four entries come down to one. The first for source 5 wins, so its trace is 50 and not 51;
  // source 6 has an invalid trace, and source 7 has no curve key.
  ASSERT_EQ(mgr.GetReferenceCurves().size(), 1u);
  EXPECT_EQ(mgr.GetReferenceCurves().at(5), std::make_pair(50L, 3L));

  // Without "ReferenceCurves" the map stays and nothing is reported.
  io::CBlock older(L"P");
  io::CBlockPtr olderBlock(L"CartesianXMarkerManager");
  io::DoDataExchange(*olderBlock, false, L"RefMarkerID", ref);
  io::DoDataExchange(*olderBlock, false, L"CurrentMarkerID", current);
  older << olderBlock;
  EXPECT_EQ(mgr.DoDataExchange(older, true), io::kReadOK);
  EXPECT_EQ(mgr.GetReferenceCurves().size(), 1u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A manager block holding one id as the file gave it.
io::CBlock ManagerBlockWith(const wchar_t* key, const io::CBlock_value& value) {
  io::CBlockPtr block(L"CartesianXMarkerManager");
  *block << io::CBlock_named_value(key, value);
  io::CBlock parent(L"P");
  parent << block;
  return parent;
}

TEST_F(XMarkerMgrTest, ASavedIdThatNamesNoXMarkerIsReadAsNoneWithAMessage) {
  Add(L"", 1.0);
  // A real id of this plot is needed for the one case that must pass unchanged; the others are
  // values no x-marker here has.
  const long xMarker = XMarker(L"MX1")->GetID();
  struct Case {
    io::CBlock_value saved;
    long taken;
    const wchar_t* read;  // the value the message shows; null when none is posted
  };
  const Case cases[] = {
      {.saved = io::CBlock_value(xMarker), .taken = xMarker, .read = nullptr},
      {.saved = io::CBlock_value(-1L), .taken = id::invalidID, .read = nullptr},
      {.saved = io::CBlock_value(0L), .taken = id::invalidID, .read = L"0"},
      {.saved = io::CBlock_value(-2L), .taken = id::invalidID, .read = L"-2"},
      {.saved = io::CBlock_value(2147483647L), .taken = id::invalidID, .read = L"2147483647"},
      {.saved = io::CBlock_value(2147483648L), .taken = id::invalidID, .read = L"2147483648"},
      {.saved = io::CBlock_value(std::nan("")), .taken = id::invalidID, .read = L"nan"},
      {.saved = io::CBlock_value(1e308), .taken = id::invalidID, .read = L"1e+308"},
  };
  for (const wchar_t* key : {L"RefMarkerID", L"CurrentMarkerID"}) {
    for (const Case& c : cases) {
      const std::string label =
          AString(key).ToUtf8() + " " + AString(c.read ? c.read : L"-").ToUtf8();
      // A new manager for each case, so an id taken in the case before cannot pass for the result
      // of this one.
      XMarkerMgr read(*m_mgr);
      io::CBlock parent = ManagerBlockWith(key, c.saved);
      Messages().Clear();
      read.DoDataExchange(parent, true);
      // The ids must be read first and judged second, since an id can be checked only against
      // x-markers that are already there.
      read.RepairSavedIDs();
      const bool current = AString(key) == L"CurrentMarkerID";
      EXPECT_EQ(current ? read.GetCurrentXMarkerSrcID() : read.GetReferenceXMarkerSrcID(), c.taken)
          << label;
      if (!c.read) {
        // A valid id and -1 go by silently: -1 is how "none" is saved, so there is nothing to
        // report about it.
        EXPECT_TRUE(Messages().GetMessageIDs().empty()) << label;
        continue;
      }
      ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45181}) << label;
      const std::vector<AString> args = Messages().GetLastMessage()->GetArgs();
      ASSERT_EQ(args.size(), 3u) << label;
      EXPECT_EQ(args[0], key);
      // Find gives 0 when the shown value starts with the expected text, so more characters may
      // follow it. The three arguments are the key, the value read and the value taken instead.
      EXPECT_TRUE(args[1].Find(c.read) == 0) << label << " read as " << args[1].ToUtf8();
      EXPECT_EQ(args[2], L"-1") << label;
    }
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// The x-marker's id damaged to the header's and the current id the same: the current id is
// judged once the x-marker has its own id again, so it never names the header.
TEST_F(XMarkerMgrTest, ACurrentIdIsJudgedAfterTheXMarkersOwnIdIsRepaired) {
  Add(L"", 1.0);
  ASSERT_TRUE(RunState(
      [&](IVelmarCommand* cmd) { XMarkers().SetXMarkerCurrent(cmd, *XMarker(L"MX1"), true); }));
  ASSERT_EQ(XMarkers().GetCurrentXMarkerSrcID(), XMarker(L"MX1")->GetID());
  io::CBlock saved(L"Doc");
  m_mgr->DoDataExchange(saved, false);
  // Matches the two keys with their integer in the text form. The key is captured and put back, so
  // the header's id replaces the number alone and both ids end up equal.
  const std::regex ids("(\"(CartesianXMarkerID|CurrentMarkerID)\" )i64 \\S+");
  const long header = m_mgr->GetHeaderDataSource()->GetID();
  const std::string text =
      std::regex_replace(io::CBlockText::Write(saved), ids, "$1i64 " + std::to_string(header));
  io::CBlock damaged;
  ASSERT_EQ(io::CBlockText::Read(text, damaged), io::kReadOK);
  PlotDisplayDataManager read(nullptr, nullptr);
  Messages().Clear();
  read.DoDataExchange(damaged, true);
  XMarkerMgr::XMarkerList all;
  read.GetXMarkerMgr().GetAllXMarkers(all);
  ASSERT_EQ(all.size(), 1u);
  // The header keeps the id and the x-marker gets another. The saved current id then names a
  // source that is no x-marker, so it becomes none and does not follow the x-marker to its new id.
  EXPECT_NE(all.front()->GetID(), header);
  EXPECT_EQ(read.GetXMarkerMgr().GetCurrentXMarkerSrcID(), id::invalidID);
  const std::wstring named = std::to_wstring(header);
  bool said = false;
  // Every posted message is searched, as the repair of the x-marker's own id may post one too and
  // the order of the two is not what is tested.
  for (std::size_t i = 0; i < Messages().GetNumMessages(); ++i)
    said = said || Messages().GetPostedMessage(i).GetArgs() ==
                       std::vector<AString>{L"CurrentMarkerID", named.c_str(), L"-1"};
  EXPECT_TRUE(said);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(XMarkerMgrTest, ADigitalPlotWhoseCurrentIdNamesNoneTakesItsFirstXMarker) {
  m_owner.m_plotType = 24;
  XMarkerMgr& mgr = XMarkers();
  // Without x-markers the plot gets its default one, as a new digital plot does.
  Messages().Clear();
  mgr.EnsureCurrentXMarker();
  EXPECT_EQ(XMarkerNames(), std::vector<AString>{L"MX1"});
  EXPECT_TRUE(mgr.IsXMarkerCurrent(*XMarker(L"MX1")));
  Add(L"", 2.0);
  const long first = XMarker(L"MX1")->GetID();
  const long second = XMarker(L"MX2")->GetID();
  ASSERT_EQ(mgr.GetCurrentXMarkerSrcID(), second);
  mgr.EnsureCurrentXMarker();
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), second) << "a current x-marker stays";
  EXPECT_TRUE(Messages().GetMessageIDs().empty());

  // A file whose current id named no x-marker was read as none.
  io::CBlock parent = ManagerBlockWith(L"CurrentMarkerID", io::CBlock_value(-1L));
  // Reading the block sets the current id to none while the two x-markers stay in the data
  // manager, which gives the state to be repaired.
  mgr.DoDataExchange(parent, true);
  ASSERT_EQ(mgr.GetCurrentXMarkerSrcID(), id::invalidID);
  mgr.EnsureCurrentXMarker();
  EXPECT_EQ(mgr.GetCurrentXMarkerSrcID(), first);
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45181});
  // The message names the key, the id found and the id chosen, so here it shows the change from -1
  // to that of MX1.
  EXPECT_EQ(Messages().GetLastMessage()->GetArgs(),
            (std::vector<AString>{L"CurrentMarkerID", L"-1", AString::Format(L"%ld", first)}));
  EXPECT_EQ(XMarkerNames(), (std::vector<AString>{L"MX1", L"MX2"})) << "no x-marker is added";
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(XMarkerMgrTest, APlotSavesItsXMarkersAndTheirStateAndReadsThemBack) {
  Add(L"", 1.0);
  Add(L"Cursor", 2.0);
  const CartesianXMarkerDataSource& cursor = *XMarker(L"Cursor");
  ASSERT_TRUE(RunState([&](IVelmarCommand* cmd) {
    XMarkers().SetXMarkerReference(cmd, cursor, true);
    XMarkers().SetCurveDataSourceIDAsReferenceIntersection(cmd, cursor, 1, 0);
  }));
  io::CBlock saved(L"Doc");
  ASSERT_EQ(m_mgr->DoDataExchange(saved, false), io::kReadOK);

  PlotDisplayDataManager read(&m_owner, nullptr);
  ASSERT_EQ(read.DoDataExchange(saved, true), io::kReadOK);
  // The second manager shares the owner but starts without these x-markers, so the equal id shows
  // that ids are kept through a save and not handed out anew.
  EXPECT_EQ(read.GetXMarkerMgr().GetXMarkerIDByName(L"cursor"), cursor.GetID());
  EXPECT_EQ(read.GetXMarkerMgr().GetReferenceXMarkerSrcID(), cursor.GetID());
  EXPECT_EQ(read.GetXMarkerMgr().GetReferenceCurves(), XMarkers().GetReferenceCurves());

  // A saved plot without the x-marker block reads without complaint: the manager's missing
  // block is not part of the result.
  io::CBlock stripped(L"Doc");
  io::CBlock rebuilt(L"PlotDisplayDataManager");
  // Copies each part of the block except the manager's. The parts are cloned because the saved
  // block still owns the originals.
  for (const auto& item : SubBlock(saved, L"PlotDisplayDataManager"))
    if (item->GetName() != AString(L"CartesianXMarkerManager")) rebuilt.Add(item->Clone());
  stripped << rebuilt;
  PlotDisplayDataManager fresh(&m_owner, nullptr);
  EXPECT_EQ(fresh.DoDataExchange(stripped, true), io::kReadOK);
  EXPECT_EQ(fresh.GetXMarkerMgr().GetReferenceXMarkerSrcID(), id::invalidID);
}

TEST_F(XMarkerMgrTest, AnXMarkerReadFromASourceListIsUnNamedUnlessItsBlockNamesIt) {
  CartesianXMarkerDataSource saved(3);
  saved.SetName(L"Cursor");
  io::CBlock item(L"ListItem");
  saved.DoDataExchange(item, false);
  io::ReadError result = io::kReadOK;
  // The caller owns the source that is returned, hence the unique_ptr. The reader picks the class
  // from the block inside the item, which the cast at the end confirms.
  std::unique_ptr<IPlotDataSource> named(ReadSourceListItem(item, result, m_mgr.get()));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->GetName(), L"Cursor");
  EXPECT_EQ(named->GetID(), 3);

  // Without its name key the x-marker keeps the reader's name.
  io::CBlock stripped(L"CartesianXMarkerDataSource");
  // Leaves out the name key alone, so the x-marker can still be read and nothing but its name may
  // change.
  for (const auto& key : SubBlock(item, L"CartesianXMarkerDataSource"))
    if (key->GetName() != AString(L"CursorName")) stripped.Add(key->Clone());
  io::CBlock nameless(L"ListItem");
  nameless << stripped;
  std::unique_ptr<IPlotDataSource> unnamed(ReadSourceListItem(nameless, result, m_mgr.get()));
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->GetName(), L"UnNamed");
  EXPECT_NE(dynamic_cast<CartesianXMarkerDataSource*>(unnamed.get()), nullptr);
}

TEST_F(XMarkerMgrTest, TheChangeRecordListsXMarkersApart) {
  Add(L"", 1.0);
  const IVelmarCommand* add = Processor().GetUndoCommand();
  // The lookup takes a command it could change, while the processor gives out a const one; the
  // cast bridges that, and the record is only read here.
  CPlotVelmarCommandInfo* record =
      GetPlotVelmarCommandInfo(const_cast<IVelmarCommand*>(add), &m_owner);
  ASSERT_NE(record, nullptr);
  std::vector<long> created;
  record->GetCreatedXMarkers(created, m_mgr->GetOwnerID());
  EXPECT_EQ(created, std::vector<long>{XMarker(L"MX1")->GetID()});
}

}  // namespace
