/*
 * Tests the fakes that stand in for a plot's owner, its command records and its paste contexts. A
 * small undoable object and a command that changes it go through the owner's command processor,
 * while a step hook notes the value after each step. The command attaches a change record to
 * itself, and the hook fetches that record back through the owner with the same key. The other
 * tests query traces, select and delete them, and map ids and names, each time including ones the
 * fake was never told about.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fakes/FakePlotOwner.h"
#include "fakes/FakePlotTracePasteContext.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "fakes/FakeTracePasteContext.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/undo/MUndoableObject.h"

namespace {

// A small undoable object and a command that changes it, as the module's commands do.
class Setting : public MUndoableObject {
 public:
  explicit Setting(int v = 0) : m_value(v) { ReadUndoableFromStorage(); }
  MUndoableObject* Clone() const override { return new Setting(m_value); }
  // A source that is null or of another type fails the cast and leaves the value as it is.
  void Assign(const MUndoableObject* source) override {
    if (auto s = dynamic_cast<const Setting*>(source)) m_value = s->m_value;
  }
  int m_value;
};

// Writes a new value into the target and records trace 7 as changed. With runs set to false it
// still does both and only then reports failure, so that a rollback has a real change to take
// back.
class SetCmd : public VelmarCommand {
 public:
  SetCmd(FakePlotOwner& owner, Setting& target, int value, bool runs = true)
      : VelmarCommand(owner.GetDesignEditorInstance()->GetProject(),
                      owner.GetDesignEditorInstance(), owner.GetName()),
        m_owner(owner),
        m_target(target),
        m_value(value),
        m_runs(runs) {}
  bool DoIt() override {
    // Must come before the write below: the value to return to is the one the target still holds
    // here, for example 1 when the command sets 5.
    AddObjectToUndo(&m_target);
    m_target.m_value = m_value;
    // The record is handed over with AddCommandInfo and not deleted here. It is filed under the
    // owner's id, which the hook must pass again to get trace 7 back.
    auto* info = new FakeReportDefinitionCmdInfo;
    info->AddChangedTrace(m_owner.GetID(), 7);
    m_owner.AddCommandInfo(this, info, m_owner.GetReportDefinitionInfoKey());
    return m_runs;
  }
  AString GetScriptCommandName() const override { return L"SetValue"; }

 private:
  FakePlotOwner& m_owner;
  Setting& m_target;
  int m_value;
  bool m_runs;
};

TEST(FakePlotOwner, RunsCommandsThroughTheProcessorWithUndoAndRedo) {
  FakePlotOwner owner;
  Setting setting(1);
  std::vector<VelmarCommandProcessor::EStep> steps;
  std::vector<int> seen;  // the value each step's hook saw
  std::set<long> changedTraces;
  // The hook reads the setting when it is called, so the values it collects show that it runs
  // after a step has taken effect: 5 for the do, 1 for the undo.
  owner.SetCommandStepHook([&](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
    steps.push_back(step);
    seen.push_back(setting.m_value);
    // What the plot does in the hook: find its records through the owner.
    auto* rec = dynamic_cast<rep::IReportDefinitionCmdInfo*>(
        owner.GetCommandInfo(&cmd, owner.GetReportDefinitionInfoKey()));
    if (rec) rec->GetChangedTraceIDs(changedTraces, owner.GetID());
  });

  EXPECT_TRUE(owner.ExecuteCommand(new SetCmd(owner, setting, 5)));
  EXPECT_EQ(setting.m_value, 5);
  EXPECT_EQ(changedTraces, std::set<long>{7});
  EXPECT_EQ(owner.GetCommandProcessor().GetUndoString(), L"SetValue");

  EXPECT_TRUE(owner.Undo());
  EXPECT_EQ(setting.m_value, 1);
  EXPECT_TRUE(owner.Redo());
  EXPECT_EQ(setting.m_value, 5);
  // The only undone command has just been redone, so a second redo has nothing to work on and must
  // answer false.
  EXPECT_FALSE(owner.Redo());

  // A command that does not run is rolled back and not kept; nothing is left to redo.
  EXPECT_TRUE(owner.Undo());
  // DoIt writes 9 before it answers false, so finding 1 afterwards proves the rollback. The undo
  // count is 0 because the first command was undone and this one is not kept.
  EXPECT_FALSE(owner.ExecuteCommand(new SetCmd(owner, setting, 9, false)));
  EXPECT_EQ(setting.m_value, 1);
  EXPECT_EQ(owner.GetCommandProcessor().GetUndoCount(), 0u);
  EXPECT_FALSE(owner.ExecuteCommand(nullptr));
  // Counts the calls to ExecuteCommand, whatever their result: the command that sets 5, the one
  // that fails with 9 and the null one. Undo and redo do not add to it.
  EXPECT_EQ(owner.m_executeCount, 3);

  using S = VelmarCommandProcessor::EStep;
  // Four steps and no more: the refused redo, the failed command and the null command never reach
  // the hook.
  EXPECT_EQ(steps, (std::vector<S>{S::kDo, S::kUndo, S::kRedo, S::kUndo}));
  EXPECT_EQ(seen, (std::vector<int>{5, 1, 5, 1}));
}

TEST(FakePlotOwner, CommandInfoGoesOntoTheCommand) {
  FakePlotOwner owner;
  VelmarCommand cmd(nullptr, nullptr, L"Report2D");
  auto* info =
      new VelmarCommandInfo(VelmarCommandInfo::kObjectChange, VelmarCommandInfo::kObjectEdited);
  owner.AddCommandInfo(&cmd, info, 45200);
  // Compares pointers: the owner must give back the very record that was added, not a copy.
  EXPECT_EQ(owner.GetCommandInfo(&cmd, 45200), info);
  EXPECT_EQ(cmd.GetInfo(45200), info);  // the plot's no-owner path finds the same record
  EXPECT_EQ(owner.GetCommandInfo(&cmd, 1), nullptr);
  EXPECT_EQ(owner.GetCommandInfo(nullptr, 45200), nullptr);
  owner.AddCommandInfo(nullptr, new VelmarCommandInfo, 45200);  // dropped, not leaked
}

TEST(FakePlotOwner, AnswersTraceQueriesAndRecordsSelectionAndDeletion) {
  FakePlotOwner owner;
  // Everything set through this reference is set before the next trace is added, so the test does
  // not rely on the reference staying valid after that.
  auto& a = owner.AddTrace(10, L"S(1,1)");
  a.primarySweepName = L"Freq";
  a.interpolationSweepNames[0] = L"freq";
  a.curveRanges[0] = {100, 50};
  a.eyeDelay = FakePlotOwner::EyeSetting{true, 2e-9};
  owner.AddTrace(20, L"S(2,1)").hidden = true;
  owner.AddTrace(15, L"S(1,2)").inError = true;

  // The 99 is there to show that GetTraceIDs adds to the caller's list and does not clear it
  // first.
  std::vector<long> ids{99};
  owner.GetTraceIDs(ids);
  EXPECT_EQ(ids, (std::vector<long>{99, 10, 20, 15}));  // appended, in adding order
  EXPECT_EQ(owner.GetTraceName(20), L"S(2,1)");
  EXPECT_EQ(owner.GetTraceName(404), L"");
  EXPECT_TRUE(owner.IsTraceHidden(20));
  EXPECT_TRUE(owner.IsTraceInError(15));
  // The two names were given as "Freq" and "freq", so they match only when case is ignored.
  EXPECT_TRUE(owner.GetInterpolationSweepName(10, 0).EqualsNoCase(owner.GetPrimarySweepName(10)));

  long start = -1, count = -1;
  EXPECT_TRUE(owner.GetCurveRange(10, 0, start, count));
  EXPECT_EQ(start, 100);
  EXPECT_EQ(count, 50);
  // Only index 0 was given a range, so index 1 must answer false.
  EXPECT_FALSE(owner.GetCurveRange(10, 1, start, count));

  // Unknown eye settings leave the caller's values alone.
  bool automatic = false;
  double value = -1;
  owner.GetEyeDelay(10, automatic, value);
  EXPECT_TRUE(automatic);
  EXPECT_EQ(value, 2e-9);
  // Both variables are set back to values the delay query did not leave, otherwise an untouched
  // result could not be told from a leftover one.
  automatic = false;
  value = -1;
  owner.GetEyeCenter(10, automatic, value);
  EXPECT_FALSE(automatic);
  EXPECT_EQ(value, -1);

  EXPECT_FALSE(owner.HasSelectedTraces());
  owner.SelectTraces({10, 15});
  EXPECT_TRUE(owner.IsTraceSelected(15));
  EXPECT_FALSE(owner.IsTraceSelected(20));
  owner.DeselectTraces();
  EXPECT_FALSE(owner.IsAnyTraceSelected());
  EXPECT_EQ(owner.m_deselectCount, 1);

  // Id 404 belongs to no trace. It removes nothing, yet the recorded call keeps it, since the log
  // holds what was asked for and not what was found.
  owner.DeleteTraces({20, 404});
  ids.clear();
  owner.GetTraceIDs(ids);
  EXPECT_EQ(ids, (std::vector<long>{10, 15}));
  ASSERT_EQ(owner.m_deleteCalls.size(), 1u);
  EXPECT_EQ(owner.m_deleteCalls[0], (std::set<long>{20, 404}));

  owner.SetHasDesignEditorInstance(false);
  EXPECT_EQ(owner.GetDesignEditorInstance(), nullptr);
}

TEST(PasteContexts, MapRecordedPairsAndKeepTheRest) {
  FakePlotTracePasteContext ctx;
  ctx.RecordIDPair(3, 30);
  ctx.RecordNamePair(L"m1", L"m4");
  ctx.RecordTraceIDPair(1, 11);
  EXPECT_EQ(ctx.MapID(3), 30);
  EXPECT_EQ(ctx.MapID(4), 4);
  EXPECT_EQ(ctx.MapName(L"m1"), L"m4");
  EXPECT_EQ(ctx.MapName(L"m2"), L"m2");
  EXPECT_EQ(ctx.MapTraceID(1), 11);
  EXPECT_EQ(ctx.MapTraceID(3), 3);  // trace ids and source ids are separate maps

  FakeTracePasteContext report;
  report.RecordTraceIDPair(5, 6);
  EXPECT_EQ(report.MapTraceID(5), 6);
  EXPECT_EQ(report.MapTraceID(7), 7);

  FakeReportDefinitionCmdInfo info;
  // The first argument is the owner's id: asking for owner 2 adds nothing, asking for owner 1
  // gives trace 10.
  info.AddChangedTrace(1, 10);
  info.AddChangedReport(1);
  info.SetChangeKind(1);
  std::set<long> traces, reports;
  info.GetChangedTraceIDs(traces, 2);
  EXPECT_TRUE(traces.empty());
  info.GetChangedTraceIDs(traces, 1);
  info.GetChangedReportIDs(reports);
  EXPECT_EQ(traces, std::set<long>{10});
  EXPECT_EQ(reports, std::set<long>{1});
  EXPECT_EQ(info.GetChangeKind(), 1);
}

}  // namespace
