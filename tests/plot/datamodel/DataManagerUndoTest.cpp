// Changes of a plot's sources under host commands: undo and redo, the change record, documents
// sharing one data manager, the host's direct edits, garbage collection on save and notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "datamodel/CUndoableAString.h"
#include "datamodel/NoteDataSource.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/names/IIDServer.h"
#include "kxcore/records/IProgressMonitor.h"
#include "mfc/core/CPoint.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/NotesMgr.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// The fixture and the single-plot tests register the fake kind under this number and pass the same
// number to InitPlot, so the two have to stay equal.
constexpr int kFakeType = 1;

// A host command whose DoIt runs the given work.
class WorkCommand : public VelmarCommand {
 public:
  explicit WorkCommand(std::function<void(VelmarCommand&)> work, AString name = L"Work")
      : VelmarCommand(nullptr, nullptr, L"Report"), m_work(std::move(work)), m_name(name) {}
  // The work receives the command itself, so calls made inside it can attach undo objects and
  // change records to it. The result is true whatever the work did; a failed call inside shows
  // only through the expectations in the work or the state checked afterwards.
  bool DoIt() override {
    m_work(*this);
    return true;
  }
  AString GetScriptCommandName() const override { return m_name; }

 private:
  std::function<void(VelmarCommand&)> m_work;
  AString m_name;
};

// A note that counts its destructions, to see that each note is deleted exactly once.
class CountedNote : public NoteDataSource {
 public:
  explicit CountedNote(long id) : NoteDataSource(id) {}
  ~CountedNote() override { ++s_deleted; }
  static int s_deleted;
};
// Static, so the count outlives each test; SetUp puts it back to zero.
int CountedNote::s_deleted = 0;

// Keeps the list's own order, so comparing the result checks the position of each source as well
// as its presence.
std::vector<long> ListedIDs(const PlotDisplayDataManager& mgr) {
  std::vector<long> ids;
  for (const IPlotDataSource* s : mgr.GetSourceList()) ids.push_back(s->GetID());
  return ids;
}

// Two plots on one data manager, both initialised with the test kind; commands run through the
// owner's processor with the host's step hook (update while done, then synchronise).
class SharedManagerTest : public PlotModuleTest {
 protected:
  // The order matters: the kind is registered before InitPlot asks for it, and the shared manager
  // is handed to the owner before the plots are created, so that both documents come under that
  // one manager.
  void SetUp() override {
    PlotModuleTest::SetUp();
    CountedNote::s_deleted = 0;
    m_kind = std::make_unique<ScopedFakePlotKind>(kFakeType);
    m_shared = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_shared.get());
    m_first = CreatePlot(&m_owner);
    m_second = CreatePlot(&m_owner);
    ASSERT_TRUE(m_first->InitPlot(&Parent(), kFakeType, "P1", nullptr, nullptr));
    ASSERT_TRUE(m_second->InitPlot(&Parent(), kFakeType, "P2", nullptr, nullptr));
    // Only the first plot is called here. Whatever the tests then see in the second plot has
    // reached it through the shared manager. Undo and redo steps skip DoUpdate and run
    // DoSynchronize alone.
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_first->DoUpdate(&cmd);
      m_first->DoSynchronize(&cmd);
    });
  }
  // The command history goes first, while the plots and the manager its undo states refer to still
  // exist. The owner's pointer is set to null before the manager is destroyed, so it does not
  // dangle. Resetting a pointer that a test has already reset does nothing.
  void TearDown() override {
    m_owner.GetCommandProcessor().Clear();
    m_first.reset();
    m_second.reset();
    m_owner.SetDisplayDataManager(nullptr);
    m_shared.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // The unchecked cast holds because SetUp initialised both plots with the fake kind. A plot of
  // another kind, or one without a kind, must not be passed.
  FakeDisplayTypeManager& Kind(IPlotWrapperV2& plot) {
    return static_cast<FakeDisplayTypeManager&>(*Doc(plot).GetDisplayTypeManager());
  }
  // The command is allocated here and not deleted here: it passes to the owner, whose processor
  // keeps it for undo and redo.
  bool Run(std::function<void(VelmarCommand&)> work) {
    return m_owner.ExecuteCommand(new WorkCommand(std::move(work)));
  }
  // Finds the new note at the back of the source list, which relies on new sources being appended.
  // The ASSERT inside the work leaves only the lambda, so after a failure the caller carries on
  // with id 0.
  long AddNote(const AString& text = L"n") {
    long id = 0;
    Run([&](VelmarCommand& cmd) {
      long unused = 0;
      ASSERT_TRUE(m_shared->GetNotesMgrForEdit().OnCreateNewNote(unused, text, cmd));
      id = m_shared->GetSourceList().back()->GetID();
    });
    return id;
  }
  static bool Has(const std::vector<long>& ids, long id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  VelmarCommandProcessor& Processor() { return m_owner.GetCommandProcessor(); }

  std::unique_ptr<ScopedFakePlotKind> m_kind;
  std::unique_ptr<PlotDisplayDataManager> m_shared;
  std::unique_ptr<IPlotWrapperV2> m_first;
  std::unique_ptr<IPlotWrapperV2> m_second;
};

TEST_F(SharedManagerTest, NewSourceUndoRedoRelinksInBothDocumentsAndDiscardDeletesOnce) {
  const long other = AddNote(L"first");
  // The id comes from the shared manager's own server, so it cannot clash with that of the note
  // added before.
  auto* note = new CountedNote(m_shared->GetIDServer().GetNewID());
  const long id = note->GetID();
  ASSERT_TRUE(Run([&](VelmarCommand& cmd) { EXPECT_TRUE(m_shared->OnNewDataSource(note, &cmd)); }));
  EXPECT_EQ(ListedIDs(*m_shared), (std::vector<long>{other, id}));
  // The hook synchronises only the first plot, so the link in the second kind shows that the
  // manager told both documents.
  EXPECT_TRUE(Has(Kind(*m_first).m_linked, id));
  EXPECT_TRUE(Has(Kind(*m_second).m_linked, id));

  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedIDs(*m_shared), std::vector<long>{other});
  EXPECT_FALSE(Has(Kind(*m_first).m_linked, id));
  EXPECT_FALSE(Has(Kind(*m_second).m_linked, id));
  ASSERT_TRUE(Processor().Redo());
  EXPECT_EQ(ListedIDs(*m_shared), (std::vector<long>{other, id}));
  EXPECT_TRUE(Has(Kind(*m_first).m_linked, id));
  EXPECT_TRUE(Has(Kind(*m_second).m_linked, id));

  // While undone, the note is out of the list but still held by the command on the redo branch, so
  // nothing is deleted yet. Discarding that branch is what deletes it, and the count goes from 0
  // to 1.
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(CountedNote::s_deleted, 0);
  Processor().DiscardRedo();
  EXPECT_EQ(CountedNote::s_deleted, 1);
  // The manager deletes its listed sources, not the discarded one again.
  m_first.reset();
  m_second.reset();
  m_owner.SetDisplayDataManager(nullptr);
  // Does by hand, in TearDown's order, what TearDown would do later, because the count has to be
  // read once the manager is gone. A second deletion would make it 2.
  m_shared.reset();
  EXPECT_EQ(CountedNote::s_deleted, 1);
}

// With sources A to E, deleting B and D leaves A, C, E. Undo must put both back in their old
// places: appending them would give A, C, E, B, D and fail the comparison.
TEST_F(SharedManagerTest, DeletingTwoOfFiveAndUndoingRestoresTheOrder) {
  std::vector<long> ids;
  for (int i = 0; i < 5; ++i) {
    auto* note = new NoteDataSource(m_shared->GetIDServer().GetNewID());
    ids.push_back(note->GetID());
    // Added outside a command, so the deletion below is the only step in the history and a single
    // Undo brings back all five.
    ASSERT_TRUE(m_shared->AddDefaultDataSource(note));
  }
  ASSERT_TRUE(Run([&](VelmarCommand& cmd) {
    EXPECT_TRUE(m_shared->OnDeleteDataSource({ids[1], ids[3]}, &cmd));
    // One owning state per source.
    EXPECT_EQ(cmd.GetNumDeltaStates(), 2u);
  }));
  EXPECT_EQ(ListedIDs(*m_shared), (std::vector<long>{ids[0], ids[2], ids[4]}));
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedIDs(*m_shared), ids);
  ASSERT_TRUE(Processor().Redo());
  EXPECT_EQ(ListedIDs(*m_shared), (std::vector<long>{ids[0], ids[2], ids[4]}));
}

TEST_F(SharedManagerTest, DeletingUnknownIdsAnswersFalseButRecordsTheDeletion) {
  // This command is not run through the processor. It is only a carrier to which the manager can
  // attach its record, so the hook does not run either.
  WorkCommand cmd([](VelmarCommand&) {});
  // Neither id is listed, hence the false answer, but the record read below carries the deletion
  // all the same. A caller cannot take false to mean that the command was left untouched.
  EXPECT_FALSE(m_shared->OnDeleteDataSource({12345, 54321}, &cmd));
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(&cmd, &m_owner);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasInfoType(VelmarCommandInfo::kObjectChange));
  EXPECT_TRUE(record->HasInfoSubType(VelmarCommandInfo::kObjectDeleted));
  // An empty id list, a missing command and a null source are each refused with false.
  EXPECT_FALSE(m_shared->OnDeleteDataSource({}, &cmd));
  EXPECT_FALSE(m_shared->OnDeleteDataSource({1}, nullptr));
  EXPECT_FALSE(m_shared->OnNewDataSource(nullptr, &cmd));
}

TEST_F(SharedManagerTest, SynchronizeWithoutCommandReachesTheKindButNoViewAndNoRecord) {
  // Baselines are taken because SetUp has already made calls that count.
  const int lookups = m_owner.m_commandInfoLookups;
  const int traceStates = Kind(*m_first).m_traceStateCalls;
  m_first->DoSynchronize(nullptr);
  EXPECT_EQ(m_owner.m_commandInfoLookups, lookups);
  EXPECT_EQ(Kind(*m_first).m_traceStateCalls, traceStates + 1);
  // Measured against the first kind's baseline, so it also relies on both kinds having had the
  // same number of calls during SetUp. One call on the first plot adds exactly one to each.
  EXPECT_EQ(Kind(*m_second).m_traceStateCalls, traceStates + 1);
  for (IPlotWrapperV2* plot : {m_first.get(), m_second.get()}) {
    std::list<IPlotView*> views;
    Doc(*plot).GetPlotViews(views);
    ASSERT_EQ(views.size(), 1u);
    // Compared with zero and not with a baseline, so SetUp must not have updated the layout of
    // either view.
    EXPECT_EQ(static_cast<FakePlotView*>(views.front())->m_layoutUpdates, 0);
  }
}

TEST_F(SharedManagerTest, SetTraceTypeRegistersOnlyAChange) {
  m_shared->GetCurveDataSourceID(1, 0);
  const long curve = m_shared->GetCurveDataSourceID(1, 0);
  CurveRenderAttribute* render = nullptr;
  bool created = false;
  // The pointer is kept and read again after the change, so SetTraceType has to alter this same
  // attribute object in place.
  ASSERT_TRUE(m_shared->GetDocAttrServer()->GetAttribForEdit(created, &render, curve));
  const TraceType current = render->GetTraceType();
  // Picks a type sure to differ from the current one: 0 gives 1, and anything else gives 0.
  const TraceType other = current == TraceType(0) ? TraceType(1) : TraceType(0);

  WorkCommand same([](VelmarCommand&) {});
  // Setting the type the trace already has must leave no trace on the command: no undo object and
  // no change record, so listeners are not told of an edit.
  m_shared->SetTraceType({1}, current, &same);
  EXPECT_EQ(same.GetNumUndoObjects(), 0u);
  EXPECT_EQ(GetPlotVelmarCommandInfo(&same, &m_owner), nullptr);

  WorkCommand change([](VelmarCommand&) {});
  m_shared->SetTraceType({1}, other, &change);
  EXPECT_EQ(render->GetTraceType(), other);
  EXPECT_EQ(change.GetNumUndoObjects(), 1u);
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(&change, &m_owner);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->IsSourceEdited(curve, m_shared->GetOwnerID()));
  EXPECT_TRUE(record->HasInfoSubType(VelmarCommandInfo::kObjectEdited));

  diag::AssertSink::Reset();
  // The trace has this type already from the step before, so the check for a command fires even
  // when there is no change to register.
  m_shared->SetTraceType({1}, other, nullptr);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
  EXPECT_NE(diag::AssertSink::Reports().back().expression.find("under a host command"),
            std::string::npos);
}

TEST_F(SharedManagerTest, SetCartesianAxisScaleRecordsTheAxisWithItsFlag) {
  WorkCommand cmd([](VelmarCommand&) {});
  m_shared->SetCartesianAxisScale(rep::kY2Axis, AXIS_LOGARTHMIC, &cmd);
  const long axis = m_shared->GetIDForStockSource(L"AxisY2");
  const long owner = m_shared->GetOwnerID();
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(&cmd, &m_owner);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasInfoSubType(VelmarCommandInfo::kObjectEdited));
  std::map<long, CPlotVelmarCommandInfo::AxisChangeFlags> axes;
  // One axis is reported, with its flags gathered in a single map entry, although the list of
  // edited sources below names it twice.
  EXPECT_EQ(record->GetEditedAxesWithFlags(axes, owner), 1);
  EXPECT_TRUE(axes[axis].test(1));
  std::vector<long> edited;
  record->GetAllEditedSources(edited, owner);
  // The same id appears twice because this query does not merge repeated entries. Code that walks
  // the result has to cope with duplicates.
  EXPECT_EQ(edited, (std::vector<long>{axis, axis}));
  const LineAxisRenderAttribute* line = nullptr;
  ASSERT_TRUE(m_shared->GetDocAttrServer()->GetAttrib(&line, axis));
  EXPECT_EQ(line->GetAxisScale(), AXIS_LOGARTHMIC);

  diag::AssertSink::Reset();
  WorkCommand none([](VelmarCommand&) {});
  // A value that is none of the known Y axes is reported by one failed check and leaves the
  // command without a record.
  m_shared->SetCartesianAxisScale(static_cast<rep::YAxis>(5), AXIS_LOGARTHMIC, &none);
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
  EXPECT_EQ(GetPlotVelmarCommandInfo(&none, &m_owner), nullptr);
}

TEST_F(SharedManagerTest, SaveDropsWhatDeletedTracesAndSourcesLeftBehind) {
  m_owner.AddTrace(1, L"t1");
  m_owner.AddTrace(2, L"t2");
  const long kept = m_shared->GetCurveDataSourceID(1, 0);
  const long gone = m_shared->GetCurveDataSourceID(2, 0);
  // Both curves get explicit attributes, so that the save has something to keep for trace 1 and
  // something to drop for trace 2.
  m_shared->CreateAttributesForCurve(1, 0);
  m_shared->CreateAttributesForCurve(2, 0);
  const long note = AddNote();
  CurveRenderAttribute* noteAttr = nullptr;
  bool created = false;
  // Asking for the attribute for edit gives the note an explicit one, which would stay behind when
  // the note itself is deleted.
  ASSERT_TRUE(m_shared->GetDocAttrServer()->GetAttribForEdit(created, &noteAttr, note));
  ASSERT_TRUE(Run([&](VelmarCommand& cmd) { m_shared->OnDeleteDataSource({note}, &cmd); }));
  m_owner.RemoveTrace(2);

  io::CBlock parent(L"Doc");
  // False writes and true reads. The clean-up is done on the live manager as part of writing, so
  // the checks below question the manager and not the block.
  m_shared->DoDataExchange(parent, false);
  CurveRenderAttribute* explicitAttr = nullptr;
  EXPECT_TRUE(m_shared->GetAttrManager()->GetExplicitDocAttrib(&explicitAttr, kept));
  EXPECT_FALSE(m_shared->GetAttrManager()->GetExplicitDocAttrib(&explicitAttr, gone));
  EXPECT_FALSE(m_shared->GetAttrManager()->GetExplicitDocAttrib(&explicitAttr, note));
  long traceID = 0, curveID = 0;
  EXPECT_TRUE(m_shared->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, kept));
  // The curve's entry in the id mapping goes together with its attributes, so the old id no longer
  // leads to trace 2.
  EXPECT_FALSE(m_shared->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, gone));
}

TEST_F(SharedManagerTest, ManagingDocumentsLinksSourcesOnlyIntoTheNewOne) {
  const long note = AddNote();
  // A copy, not a reference, so that later links in the first kind would show up as a difference.
  const auto firstLinked = Kind(*m_first).m_linked;
  m_shared->StartManagingPlotDoc(Doc(*m_first));  // again: nothing changes
  EXPECT_EQ(Kind(*m_first).m_linked, firstLinked);
  EXPECT_EQ(m_shared->GetManagedPlotDocs().size(), 2u);

  m_shared->StopManagerPlotDoc(Doc(*m_second));
  // Emptied by hand, so that a link found afterwards can only come from the new start.
  Kind(*m_second).m_linked.clear();
  m_shared->StartManagingPlotDoc(Doc(*m_second));
  EXPECT_TRUE(Has(Kind(*m_second).m_linked, note));
  EXPECT_EQ(Kind(*m_first).m_linked, firstLinked);

  diag::AssertSink::Reset();
  m_shared->StopManagerPlotDoc(Doc(*m_second));
  m_shared->StopManagerPlotDoc(Doc(*m_second));
  // The first stop is valid; the second names a document that is no longer managed and is reported
  // by one failed check. The list stays at one document.
  EXPECT_EQ(diag::AssertSink::Count(), 1u);
  EXPECT_EQ(m_shared->GetManagedPlotDocs().size(), 1u);
  // Puts the second document back under management, as SetUp left it, before TearDown destroys its
  // plot.
  m_shared->StartManagingPlotDoc(Doc(*m_second));
}

TEST_F(SharedManagerTest, DeleteDataSourcesRunsTheDeleteDrawingCommand) {
  const long note = AddNote();
  const int executed = m_owner.m_executeCount;
  // An empty list must not run a command, as that would put an undo step without effect into the
  // history.
  m_shared->DeleteDataSources({});
  EXPECT_EQ(m_owner.m_executeCount, executed);

  m_shared->DeleteDataSources({note});
  EXPECT_EQ(m_owner.m_executeCount, executed + 1);
  EXPECT_TRUE(ListedIDs(*m_shared).empty());
  IVelmarCommand* cmd = Processor().GetUndoCommand();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(cmd->GetCommandName(), AString(L"DeleteDrawing"));
  EXPECT_EQ(cmd->GetUndoString(), AString(L"Delete Drawing"));
  std::vector<ScriptArgInfo> args;
  cmd->GetScriptArguments(args);
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0].GetKind(), ScriptArgInfo::kList);
  EXPECT_EQ(args[0].GetNumElements(), 0u);
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedIDs(*m_shared), std::vector<long>{note});
}

TEST_F(SharedManagerTest, RefreshingAllManagedDocumentsRepaintsBoth) {
  std::vector<FakePlotView*> views;
  for (IPlotWrapperV2* plot : {m_first.get(), m_second.get()}) {
    std::list<IPlotView*> list;
    Doc(*plot).GetPlotViews(list);
    views.push_back(static_cast<FakePlotView*>(list.front()));
    // Creating the plots may already have repainted the views, so counting starts here.
    views.back()->ResetInvalidateCount();
  }
  // Called on the first document both times. With true as its first argument the refresh also
  // reaches the second document's view; with false it does not.
  Doc(*m_first).RefreshAllViews(true, false);
  EXPECT_GT(views[0]->GetInvalidateCount(), 0);
  EXPECT_GT(views[1]->GetInvalidateCount(), 0);
  views[1]->ResetInvalidateCount();
  Doc(*m_first).RefreshAllViews(false, false);
  EXPECT_EQ(views[1]->GetInvalidateCount(), 0);
}

TEST_F(SharedManagerTest, NotesAreNamedUniquelyAndAnOutsidePointIsRefused) {
  const long a = AddNote();
  const long b = AddNote();
  EXPECT_NE(m_shared->GetPlotDataSource(a)->GetName(), m_shared->GetPlotDataSource(b)->GetName());
  EXPECT_EQ(m_shared->GetPlotDataSource(a)->GetName().Left(4), AString(L"Note"));

  diag::AssertSink::Reset();
  GetRecordingMessageManager().Clear();
  Run([&](VelmarCommand& cmd) {
    long unused = 0;
    // The allowed range is 0 to 9999, so x is one too large while y is still inside.
    const CPoint outside(10000, 0);
    // Only the place is refused: the note is still created, and the call succeeds.
    EXPECT_TRUE(m_shared->GetNotesMgrForEdit().OnCreateNewNote(unused, L"x", cmd, &outside));
  });
  // The place is refused with the number and the layout space's range, and no check fires.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45199});
  EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
            (std::vector<AString>{L"10000", L"0", L"9999"}));
  auto* made = dynamic_cast<NoteDataSource*>(m_shared->GetSourceList().back());
  ASSERT_NE(made, nullptr);
  int x = -1, y = -1;
  // No default position was stored, so the answer is false. The text shows that the rest of the
  // note is complete.
  EXPECT_FALSE(made->GetDefaultPosition(x, y));
  EXPECT_EQ(made->GetTextString(), AString(L"x"));
}

TEST_F(SharedManagerTest, SavedManagerReadsBackWithTheSameSourcesAndIds) {
  AddNote(L"a");
  const long b = AddNote(L"b");
  const long c = AddNote(L"c");
  // Leaves a gap in the ids, so the comparison fails if reading numbers the sources afresh instead
  // of restoring the saved ids.
  m_shared->DeleteDataSources({b});
  io::CBlock parent(L"Doc");
  m_shared->DoDataExchange(parent, false);

  // Created with null arguments: reading back needs no owner.
  PlotDisplayDataManager reread(nullptr, nullptr);
  io::CBlock copy = parent;
  reread.DoDataExchange(copy, true);
  std::vector<std::pair<long, AString>> before, after;
  for (const IPlotDataSource* s : m_shared->GetSourceList())
    before.push_back({s->GetID(), s->GetName()});
  for (const IPlotDataSource* s : reread.GetSourceList())
    after.push_back({s->GetID(), s->GetName()});
  EXPECT_EQ(after, before);
  EXPECT_EQ(after.back().first, c);
  // New ids go on after the saved ones.
  EXPECT_GT(reread.GetIDServer().GetNewID(), c);
}

// --- The document's and the wrapper's refresh

class RecordingMonitor : public IProgressMonitor {
 public:
  void Tick() override { ++m_ticks; }
  int m_ticks = 0;
};

TEST_F(PlotModuleTest, CurveSynchronisationWithoutKindStillOpensAndClosesItsScope) {
  auto& profiler = diag::MemoryTimeProfiler::Recorder();
  // The recorder is shared by the whole process, so totals from earlier tests have to go first.
  profiler.Reset();
  auto plot = CreatePlot(&m_owner);
  // InitPlot was not called, so the document has no kind. The scope must be closed on this path
  // too: one begun, one ended.
  plot->UpdatePlot(false, nullptr);
  EXPECT_EQ(profiler.GetTotals(L"PlotDoc::SynchronizeCurveData").begun, 1u);
  EXPECT_EQ(profiler.GetTotals(L"PlotDoc::SynchronizeCurveData").ended, 1u);
  EXPECT_EQ(profiler.GetTotals(L"PlotDocPlotWrapperV2Impl::UpdatePlot").ended, 1u);
  EXPECT_EQ(profiler.OpenScopes(), 0u);
}

TEST_F(PlotModuleTest, UpdatePlotFormsActAlike) {
  // Declared before the plot and so destroyed after it: the kind has to outlive the plot that uses
  // it.
  ScopedFakePlotKind kind(kFakeType);
  auto plot = CreatePlot(&m_owner);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "P", nullptr, nullptr));
  auto& mgr = static_cast<FakeDisplayTypeManager&>(*Doc(*plot).GetDisplayTypeManager());
  // Either flag value has to give one tick and one further curve data call, so the flag makes no
  // difference to these two.
  for (bool flag : {false, true}) {
    RecordingMonitor monitor;
    const int before = mgr.m_curveDataCalls;
    plot->UpdatePlot(flag, &monitor);
    EXPECT_EQ(monitor.m_ticks, 1) << flag;
    EXPECT_EQ(mgr.m_curveDataCalls, before + 1) << flag;
  }
  EXPECT_EQ(plot->UpdatePlot(0, 2, nullptr), 1);
  // Two different values, so that a write to either variable, or a swap of the two, would be
  // noticed.
  int a = 17, b = 23;
  plot->IsCommandEnabled(1, &a, &b);
  EXPECT_EQ(a, 17);
  EXPECT_EQ(b, 23);
}

TEST_F(PlotModuleTest, DerivedDataSynchronisationEndsTheRestoredHiddenList) {
  ScopedFakePlotKind kind(kFakeType);
  // Builds the saved form from outside in: Plot holds WrapperDoc, which holds HiddenDrawings with
  // the ids 4 and 5.
  io::CBlock saved(L"Plot");
  io::CBlockPtr wrapperDoc(L"WrapperDoc");
  io::CBlockFuncPtr hidden(L"HiddenDrawings");
  *hidden << io::CBlock_value(4L) << io::CBlock_value(5L);
  *wrapperDoc << hidden;
  saved << wrapperDoc;
  auto plot = CreatePlot(&m_owner);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "P", &saved, nullptr));
  PlotDoc& doc = Doc(*plot);
  // A precondition: without a restored list the two checks after the synchronisation would prove
  // nothing.
  ASSERT_TRUE(doc.AreHiddenDrawingsRestored());
  plot->SynchronizePlotDerivedData(false, nullptr);
  EXPECT_FALSE(doc.AreHiddenDrawingsRestored());
  EXPECT_TRUE(doc.GetHiddenDrawingIDs().empty());
}

// --- A long random history: every state reached again by undo or redo saves as it did (a new
// command records its state; discarding the redo branch changes nothing saved).

TEST_F(PlotModuleTest, RandomHistoryOfCommandsSavesTheSameAtEveryPoint) {
  PlotDisplayDataManager mgr(&m_owner, nullptr);
  VelmarCommandProcessor& processor = m_owner.GetCommandProcessor();
  // Ids are never given out twice, so the next unique id only grows: the rest must match.
  auto saved = [&] {
    // Saving also drops leftovers from the manager, so taking the text is not a pure read. The
    // text for a given point must be the same however that point was reached.
    io::CBlock parent(L"Doc");
    mgr.DoDataExchange(parent, false);
    std::string text = io::CBlockText::Write(parent);
    const std::size_t from = text.find("\"NextUniqueID\"");
    // Removes from the key up to the line end and leaves the newline itself in place.
    if (from != std::string::npos) text.erase(from, text.find('\n', from) - from);
    return text;
  };
  // Entry 0 is the state before any command and entry n the state after n commands; "at" is the
  // entry that matches the manager now.
  std::vector<std::string> history{saved()};
  std::size_t at = 0;
  // A fixed seed makes each run take the same steps, so the step number in a failure message can
  // be reproduced.
  std::mt19937 random(20261212);
  auto run = [&](std::function<void(VelmarCommand&)> work) {
    ASSERT_TRUE(m_owner.ExecuteCommand(new WorkCommand(std::move(work))));
    // Cuts off the undone states before adding the new one. With five commands of which two are
    // undone, at is 3 and there are six entries; a new command makes at 4, keeps entries 0 to 3
    // and stores its text as entry 4.
    history.resize(++at);
    history.push_back(saved());
  };
  for (int step = 0; step < 10000; ++step) {
    const auto& list = mgr.GetSourceList();
    switch (random() % 6) {
      case 0:
        run([&](VelmarCommand& cmd) {
          long unused = 0;
          mgr.GetNotesMgrForEdit().OnCreateNewNote(unused, L"note", cmd);
        });
        break;
      case 1: {
        if (list.empty()) break;
        // The cast cannot give null, since notes are the only sources this test puts into the
        // manager.
        auto* note =
            dynamic_cast<NoteDataSource*>(*std::next(list.begin(), random() % list.size()));
        // The step number makes each text new, so an edit always changes what is saved.
        CUndoableAString text(AString(L"edit ") + std::to_wstring(step));
        run([&](VelmarCommand& cmd) { mgr.OnEditDataSource(&note->GetTextForEdit(), text, &cmd); });
        break;
      }
      case 2: {
        if (list.empty()) break;
        // The id is taken before the command runs, because the deletion removes the source from
        // the list it is read from.
        const long id = (*std::next(list.begin(), random() % list.size()))->GetID();
        run([&](VelmarCommand& cmd) { mgr.OnDeleteDataSource({id}, &cmd); });
        break;
      }
      case 3:
        // False means there is nothing to undo. Leaving then keeps at from falling below 0.
        if (!processor.Undo()) break;
        --at;
        ASSERT_EQ(saved(), history[at]) << "undo at step " << step;
        break;
      case 4:
        // The same guard at the other end: at must not run past the last recorded state.
        if (!processor.Redo()) break;
        ++at;
        ASSERT_EQ(saved(), history[at]) << "redo at step " << step;
        break;
      case 5:
        processor.DiscardRedo();
        // Keeps entries 0 to at, the present state included, to match a processor that has nothing
        // left to redo.
        history.resize(at + 1);
        break;
    }
  }
  // The manager is local, while the processor belongs to the fixture and lives longer. The
  // commands must go before the manager they refer to is destroyed.
  processor.Clear();
}

}  // namespace
