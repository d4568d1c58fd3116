// Digital traces through the host wrapper: records and their signals, the hierarchy that
// holds them, refused parents, updates and deletion.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/ParameterType.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/IntColumn.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "plot/TraceType.h"

namespace {

// Adds, updates and deletes digital records and signals through the wrapper's digital extension,
// then checks the plot document, its hierarchy manager and its attribute server. Callers choose an
// item number within a trace and variable, and the add calls return a data source id. Parents are
// passed as items, while hierarchy, curve and look queries take the id. A refused call returns
// id::invalidID, and that same value names the root when it is given as a parent. Refusals are
// seen through the assert sink, the posted messages and the recorded link requests, which some
// tests clear just before the call they examine.
constexpr long kTrace = 3;
constexpr long kVar = 0;
// The signal helpers pass a count of 3 with bare begin iterators, so these vectors must keep at
// least three elements each.
const std::vector<double> kX{0, 5, 10};
const std::vector<int> kInts{1, 2, 2};
const std::vector<char> kChars{'a', 'b', 'c'};

// Holds one digital plot per test. m_plot owns the wrapper, and m_digital is another interface of
// that same object, so it is usable only while m_plot holds it.
class DigitalTraceTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Set up before the plot takes the same type. Links() casts the display manager to
    // RecordingManager without a check and relies on this kind being in place.
    m_kind = std::make_unique<ScopedRecordingKind>(kPTDigitalPlot);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kPTDigitalPlot);
    m_digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    // Only what the digital requests link counts.
    Links().m_linked.clear();
  }
  void TearDown() override {
    // Undoes SetUp in reverse, so the plot goes while its kind and the base fixture's state still
    // exist.
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // Names the record after its item, so item 1 becomes "R1". The parent is an item number too, and
  // leaving it out puts the record at the top level.
  long Record(long item, long parent = id::invalidID) {
    return m_digital->AddDigitalRecordTrace(L"R" + std::to_wstring(item), L"y", L"t2", kTrace, kVar,
                                            nullptr, item, parent, 4, false);
  }
  // Adds three points under the given item. Calling it again for the same item refills the signal
  // and returns the same id.
  long IntSignal(long item, long parent = id::invalidID) {
    return m_digital->AddIntDigitalSignalTrace(L"t1", L"s", L"t2", 3, kX.begin(), kInts.begin(),
                                               kTrace, kVar, nullptr, item, parent, 4, false,
                                               false);
  }
  long CharSignal(long item, long parent = id::invalidID) {
    return m_digital->AddCharDigitalSignalTrace(L"t1", L"c", L"t2", 3, kX.begin(), kChars.begin(),
                                                kTrace, kVar, nullptr, item, parent, 4, false,
                                                false);
  }
  // Passes the same integers as IntSignal, so the entry point, not the data, decides that the
  // signal is an enum.
  long EnumSignal(long item, long parent = id::invalidID) {
    return m_digital->AddEnumDigitalSignalTrace(L"t1", L"e", L"t2", 3, kX.begin(), kInts.begin(),
                                                L"State", kTrace, kVar, nullptr, item, parent, 4,
                                                false, false);
  }
  const DigitalHeirarchyMgr& Mgr() { return *Doc(*m_plot).GetDigitalMgr(); }
  // Passes false to list direct children only; true would add the levels below.
  std::vector<long> Children(long parent) {
    std::vector<long> out;
    Mgr().GetChildIDs(out, parent, false);
    return out;
  }
  // Starts from null, so a lookup that sets nothing reaches the test as a null look.
  const CurveRenderAttribute* Look(long id) {
    CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetExplicitAttrib(&cra, id, 1);
    return cra;
  }
  RecordingManager& Links() {
    return *static_cast<RecordingManager*>(Doc(*m_plot).GetDisplayMgr());
  }

  // Declared before m_plot: members are destroyed in reverse order, so the plot would go first
  // here as well.
  std::unique_ptr<ScopedRecordingKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  IPlotWrapperDigitalExtension* m_digital = nullptr;
};

}  // namespace

TEST_F(DigitalTraceTest, ANewRecordIsLinkedWithItsLookAndTexts) {
  const long id = Record(1);
  ASSERT_NE(id, id::invalidID);
  EXPECT_TRUE(Mgr().IsDigitalRecord(id));
  EXPECT_EQ(Children(id::invalidID), std::vector<long>{id});
  // SetUp emptied the list after creating the plot, so exact equality means one link request, for
  // this record.
  EXPECT_EQ(Links().m_linked, std::vector<long>{id});
  const CurveRenderAttribute* look = Look(id);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetTraceType(), TRACE_CONTINUOUS);
  EXPECT_EQ(look->GetCurveSymbolFrequency(), 1);
  EXPECT_FALSE(look->GetShowcurveSymbols());
  const DigitalRecordDataSource* record = Mgr().GetRecord(id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetTraceName(), AString(L"R1"));
  EXPECT_EQ(record->GetFirstTraceText(), AString(L"y"));
  EXPECT_EQ(record->GetSecondTraceText(), AString(L"t2"));
  EXPECT_EQ(record->GetTraceTag(), 4);
  // Adding it again reuses it.
  EXPECT_EQ(Record(1), id);
  // A second add of item 1 must not leave a second entry under the root.
  EXPECT_EQ(Children(id::invalidID).size(), 1u);
}

// The record's curve face: "Time" over seconds, an empty text column, and the queries that mean
// nothing for a record reported. Visitors see a curve; its block holds nothing.
TEST_F(DigitalTraceTest, RecordSourceAnswersAsAnEmptyCurve) {
  const DigitalRecordDataSource* record = Mgr().GetRecord(Record(1));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetXName(), AString(L"Time"));
  EXPECT_EQ(record->GetXUnits(), Units::kSecond);
  EXPECT_EQ(record->GetYUnits(), Units::knone);
  // The query answers 0 and also leaves a report in the sink. It therefore has to run before the
  // sink is searched.
  EXPECT_EQ(record->GetPointCount(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("A record has no points of its own"));
  EXPECT_EQ(record->GetInterpolationColumn(), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("Please implement fetch of the interpolationOrderColumn!!"));

  // Only VisitCurve counts, so a record dispatched to another visit would leave the counter at 0.
  struct CurveCounter : IPlotDataSourceVisitor {
    void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
    void VisitHeader(IPlotHeaderDataSource&) override {}
    void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
    void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
    void VisitMarker(IMarkerDataSource&) override {}
    void VisitLegend(ILegendDataSource&) override {}
    void VisitCurve(ICurveDataSource&) override { ++curves; }
    void VisitStage(IStageDataSource&) override {}
    void VisitNote(INoteDataSource&) override {}
    int curves = 0;
  } counter;
  // The manager hands out const records, but Accept is not const.
  const_cast<DigitalRecordDataSource*>(record)->Accept(counter);
  EXPECT_EQ(counter.curves, 1);

  io::CBlock block(L"Item");
  // True means the write did not fail, not that something was written: the block stays empty.
  EXPECT_TRUE(record->Write(block));
  EXPECT_TRUE(block.IsEmpty());
}

// Runs the same checks over the three signal adders, which differ only in the parameter type
// expected of the y column.
TEST_F(DigitalTraceTest, SignalsAreDigitalOnYAxisOneWithoutUnit) {
  const long record = Record(1);
  struct Case {
    std::function<long(long, long)> add;
    val::ParameterType kind;
  };
  // The lambdas capture the fixture, so one loop can call each helper. Items 10, 11 and 12 are
  // used in turn because an item can hold only one kind of source.
  const Case cases[] = {{[this](long i, long p) { return IntSignal(i, p); }, val::kIntParam},
                        {[this](long i, long p) { return CharSignal(i, p); }, val::kCharParam},
                        {[this](long i, long p) { return EnumSignal(i, p); }, val::kEnumParam}};
  long item = 10;
  for (const Case& c : cases) {
    const long id = c.add(item, 1);
    ASSERT_NE(id, id::invalidID);
    const ICurveDataSource* curve = Doc(*m_plot).GetCurveForID(id);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetYColumn()->GetParameterType(), c.kind);
    EXPECT_EQ(curve->GetYUnits(), Units::knone);
    EXPECT_EQ(curve->GetXUnits(), Units::knone);
    EXPECT_EQ(curve->GetPointCount(), 3u);
    // Looks the signal up by trace, variable and item instead of by id; both routes must lead to
    // the same type.
    EXPECT_EQ(m_plot->GetTraceYParamType(kTrace, kVar, item), c.kind);
    EXPECT_EQ(Look(id)->GetTraceType(), TRACE_DIGITAL);
    CurveCartesianAttribute* cca = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetExplicitAttrib(&cca, id, 1);
    ASSERT_NE(cca, nullptr);
    EXPECT_EQ(cca->GetYAxis(), static_cast<rep::YAxis>(1));
    // The parent went in as item 1 and comes back as the record's data source id.
    EXPECT_EQ(Mgr().GetParentID(id), record);
    ++item;
  }
  EXPECT_EQ(Children(record).size(), 3u);
}

// A parent item that is a signal, or that was never added, refuses the child and makes nothing.
TEST_F(DigitalTraceTest, SignalUnderAParentThatIsNotARecordIsRefused) {
  // Item 1 exists but is a signal, which makes it an invalid parent for the cases below.
  const long signal = IntSignal(1);
  struct Case {
    std::function<long(long, long)> add;
    const char* report;
  };
  // The expected reports are the text of the failed check itself, a negated string literal, hence
  // the leading exclamation mark and the inner quotes.
  const Case cases[] = {
      {[this](long i, long p) { return IntSignal(i, p); },
       "!\"Invalid parent for intSignal child\""},
      {[this](long i, long p) { return CharSignal(i, p); },
       "!\"Invalid parent for charSignal child\""},
      {[this](long i, long p) { return EnumSignal(i, p); },
       "!\"Invalid parent for enumSignal child\""},
  };
  long item = 20;
  for (const Case& c : cases) {
    // Cleared for each case, so the report found comes from this case's call.
    diag::AssertSink::Reset();
    EXPECT_EQ(c.add(item, 1), id::invalidID) << c.report;
    EXPECT_TRUE(diag::AssertSink::Has(c.report));
    // Uses the same item number again, which works as a check only because the first refusal left
    // nothing on it. Item 77 does not exist at all.
    EXPECT_EQ(c.add(item, 77), id::invalidID) << "parent never added";
    ++item;
  }
  std::vector<long> ids;
  Doc(*m_plot).GetActiveCurveDataSourceIDs(ids);
  // After six refused calls the document still knows only the signal made at the start.
  EXPECT_EQ(ids, std::vector<long>{signal});
  EXPECT_EQ(Children(id::invalidID), std::vector<long>{signal});
}

TEST_F(DigitalTraceTest, RecordUnderAnUnknownParentIsRefused) {
  EXPECT_EQ(Record(2, 99), id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("!\"Parent Item doesn't exist!!!\""));
  std::vector<DigitalRecordDataSource*> records;
  EXPECT_EQ(Mgr().GetAllDigitalRecords(records), 0u);
  EXPECT_TRUE(Children(id::invalidID).empty());
  // The refusal comes before the display manager is asked to link anything.
  EXPECT_TRUE(Links().m_linked.empty());
}

// Children linked as record, signal, record, signal come back signals first.
TEST_F(DigitalTraceTest, ChildrenListSignalsBeforeRecords) {
  const long top = Record(1);
  const long r1 = Record(2, 1);
  const long s1 = IntSignal(3, 1);
  const long r2 = Record(4, 1);
  const long s2 = CharSignal(5, 1);
  // Within each group the order of adding is kept: s1 before s2, then r1 before r2.
  EXPECT_EQ(Children(top), (std::vector<long>{s1, s2, r1, r2}));
  // Adding a signal again refills it and lists it once.
  EXPECT_EQ(IntSignal(3, 1), s1);
  EXPECT_EQ(Children(top), (std::vector<long>{s1, s2, r1, r2}));
  const long below = IntSignal(6, 4);
  std::vector<long> all;
  Mgr().GetChildIDs(all, top, true);
  // The deep listing gives top's own children first; the signal below r2 follows after them.
  EXPECT_EQ(all, (std::vector<long>{s1, s2, r1, r2, below}));
  EXPECT_FALSE(Mgr().HasNoChildRecords(top));
  // Only child records count here: r2 has a signal below it and still answers true.
  EXPECT_TRUE(Mgr().HasNoChildRecords(r2));
}

// An item is one source: a record, or a signal of one kind. A request of another kind on it is
// refused with the held-kind message (trace, item, held, given); the item keeps what it holds,
// is listed once and no internal check fires.
TEST_F(DigitalTraceTest, AnotherKindOnAnItemIsRefusedWithAMessage) {
  const std::vector<int> other{7, 7, 7};
  // Case stores references to these function objects, so they are declared ahead of the table and
  // outlive it.
  const std::function<long()> record = [this] { return Record(1); };
  const std::function<long()> ints = [this] { return IntSignal(1); };
  const std::function<long()> chars = [this] { return CharSignal(1); };
  const std::function<long()> enums = [this] { return EnumSignal(1); };
  // The update entry points must refuse a foreign kind just as the add calls do, so two of the
  // cases go through them.
  const std::function<long()> enumUpdate = [&] {
    return m_digital->UpdateEnumDigitalSignalTrace(L"t1", L"s", L"t2", 3, kX.begin(), other.begin(),
                                                   kTrace, kVar, nullptr, 1, id::invalidID, 4,
                                                   false, false);
  };
  const std::function<long()> intUpdate = [&] {
    return m_digital->UpdateIntDigitalSignalTrace(L"t1", L"s", L"t2", 3, kX.begin(), other.begin(),
                                                  kTrace, kVar, nullptr, 1, id::invalidID, 4, false,
                                                  false);
  };
  struct Case {
    const char* what;
    const std::function<long()>& hold;
    const std::function<long()>& give;
    const wchar_t* held;
    const wchar_t* given;
  };
  const Case cases[] = {
      {"a record on a signal", ints, record, L"int signal", L"record"},
      {"a signal on a record", record, ints, L"record", L"int signal"},
      {"a char signal on an int signal", ints, chars, L"int signal", L"char signal"},
      {"an enum signal on a char signal", chars, enums, L"char signal", L"enum signal"},
      {"an enum update of an int signal", ints, enumUpdate, L"int signal", L"enum signal"},
      {"an int update of a record", record, intUpdate, L"record", L"int signal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs item 1 unused, so the fixture is rebuilt by hand inside the loop. The
    // framework's own TearDown then clears away the last rebuild.
    TearDown();
    SetUp();
    const long id = c.hold();
    ASSERT_NE(id, id::invalidID);
    // Null when the item holds a record. The comparison after the refused call then requires null
    // again, so no curve may have appeared on the item.
    const auto* heldCurve = dynamic_cast<const CurveDataSource*>(Doc(*m_plot).GetCurveForID(id));
    const bool heldRecord = Mgr().GetRecord(id) != nullptr;
    // Sink and messages are cleared after the first source is in place, so what is counted below
    // belongs to the refused call alone.
    diag::AssertSink::Reset();
    GetRecordingMessageManager().Clear();
    EXPECT_EQ(c.give(), id::invalidID);
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
    const MessageManager& messages = GetRecordingMessageManager();
    // Exactly one message is allowed; a second one would fail the comparison.
    ASSERT_EQ(messages.GetMessageIDs(), std::vector<int>{45171});
    EXPECT_EQ(messages.GetPostedMessage(0).GetArgs(),
              (std::vector<AString>{L"trace 3", L"1", c.held, c.given}));
    // The item holds what it held, once.
    EXPECT_EQ(Mgr().GetRecord(id) != nullptr, heldRecord);
    EXPECT_EQ(Doc(*m_plot).GetCurveForID(id), heldCurve);
    EXPECT_EQ(Children(id::invalidID), std::vector<long>{id});
    if (heldCurve) {
      // A refused update must not have emptied the signal either, so its three points are counted
      // again.
      EXPECT_EQ(heldCurve->GetPointCount(), 3u);
    }
  }
}

TEST_F(DigitalTraceTest, UpdateInAccumulateModeIsReported) {
  IntSignal(1);
  // Switched on only after the signal exists, so the update is the call that meets accumulate
  // mode. The sink holds the text of the condition that failed.
  m_plot->SetAccumulateOption(true, 3);
  m_digital->UpdateIntDigitalSignalTrace(L"t1", L"s", L"t2", 3, kX.begin(), kInts.begin(), kTrace,
                                         kVar, nullptr, 1, id::invalidID, 4, false, false);
  EXPECT_TRUE(diag::AssertSink::Has("bAccumulateMode == false"));
}

// Depth first: a record's signals, then each child record with everything below it, then the
// record itself; signals go through DeleteTrace.
TEST_F(DigitalTraceTest, DeletingARecordTakesItsChildrenDepthFirst) {
  // The tree is top with s1 and inner, inner with s2, and a separate top-level record that must
  // survive.
  const long top = Record(1);
  const long s1 = IntSignal(2, 1);
  const long inner = Record(3, 1);
  const long s2 = IntSignal(4, 3);
  const long other = Record(5);
  Links().m_unlinked.clear();
  // Takes the item number, not the id. From item 1 the walk unlinks s1, goes down into item 3 for
  // s2, unlinks inner, and ends with top.
  m_digital->DeleteRecordAndChildren(kTrace, kVar, 1);
  EXPECT_EQ(Links().m_unlinked, (std::vector<long>{s1, s2, inner, top}));
  EXPECT_FALSE(Mgr().IsDigitalRecord(top));
  EXPECT_FALSE(Mgr().IsDigitalRecord(inner));
  EXPECT_EQ(Doc(*m_plot).GetCurveForID(s1), nullptr);
  EXPECT_EQ(Doc(*m_plot).GetCurveForID(s2), nullptr);
  EXPECT_EQ(Children(id::invalidID), std::vector<long>{other});
  // This check fires when a record is deleted while it still has children, so its absence confirms
  // the bottom-up order.
  EXPECT_FALSE(diag::AssertSink::Has("IsDigitalRecordDeletable(curveDataSourceID)"));
}

TEST_F(DigitalTraceTest, DeleteTraceOfAChildlessRecordDeletesIt) {
  const long id = Record(1);
  Links().m_unlinked.clear();
  // Handing a record to DeleteTrace is reported, yet the call still succeeds, and the record is
  // unlinked once.
  EXPECT_TRUE(m_plot->DeleteTrace(id, false));
  EXPECT_TRUE(diag::AssertSink::Has("!m_pDigitalMgr->IsDigitalRecord(curveid)"));
  EXPECT_FALSE(Mgr().IsDigitalRecord(id));
  EXPECT_EQ(Links().m_unlinked, std::vector<long>{id});
}

TEST_F(DigitalTraceTest, DeleteAllTracesRemovesEveryRecordQuietly) {
  // Builds three levels with a signal and a record side by side under item 2, plus a childless
  // record, so a wrong deletion order would meet a record that still has children.
  Record(1);
  Record(2, 1);
  IntSignal(3, 2);
  Record(4, 2);
  Record(5);
  m_plot->DeleteAllTraces(false);
  std::vector<DigitalRecordDataSource*> records;
  EXPECT_EQ(Mgr().GetAllDigitalRecords(records), 0u);
  EXPECT_TRUE(Children(id::invalidID).empty());
  // No report at all: records must neither pass through DeleteTrace's record check nor be deleted
  // ahead of their children.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalTraceTest, ContourValuesAreNotAvailable) {
  double a = 1, b = 2, c = 3, d = 4;
  EXPECT_FALSE(m_plot->GetContourValues(1, &a, &b, &c, &d));
  EXPECT_TRUE(diag::AssertSink::Has("Contour values cannot be read back through the plot wrapper"));
  // The outputs started as 1, 2, 3 and 4, so a sum of 10 shows that the failed call left them
  // alone.
  EXPECT_EQ(a + b + c + d, 10);
}

namespace {

TEST_F(DigitalTraceTest, HierarchicalNamesJoinTheRecordsAboveASignal) {
  // The full name is built from the owner's signal names, keyed by variable and item, and not from
  // the "R1" style names passed when adding.
  FakePlotOwner::Trace& trace = m_owner.AddTrace(kTrace, L"Bus");
  trace.signalNames[{kVar, 1}] = L"top";
  trace.signalNames[{kVar, 2}] = L"inner";
  trace.signalNames[{kVar, 3}] = L"bit";
  ASSERT_NE(Record(1), id::invalidID);
  ASSERT_NE(Record(2, 1), id::invalidID);
  ASSERT_NE(IntSignal(3, 2), id::invalidID);
  struct Case {
    long item;
    const wchar_t* separator;
    const wchar_t* name;
  };
  // For item 3 the chain runs 1, 2, 3 and gives top.inner.bit, without the trace name. Asking for
  // the root's id gives the trace name alone.
  for (const Case& c : {Case{3, L".", L"top.inner.bit"}, Case{3, L"/", L"top/inner/bit"},
                        Case{1, L".", L"top"}, Case{id::invalidID, L".", L"Bus"}}) {
    // The old text must vanish, which shows that the result replaces the string and is not
    // appended to it.
    AString name = L"stale";
    Mgr().GetFullName(name, kTrace, kVar, c.item, c.separator);
    EXPECT_EQ(name, AString(c.name)) << c.item;
  }
}

}  // namespace

namespace {

TEST_F(DigitalTraceTest, RecordsComeBottomUpEachBeforeItsParent) {
  // The 99 must be missing from the lists compared below, so the call replaces what the vector
  // held.
  std::vector<long> ids{99};
  EXPECT_EQ(Mgr().GetRecordIDsBottomUp(ids), 0u);
  EXPECT_FALSE(Mgr().IsDigitalRecord(id::invalidID));
  const long a = Record(1), b = Record(2, 1), c = Record(3, 2);
  EXPECT_EQ(Mgr().GetRecordIDsBottomUp(ids), 3u);
  EXPECT_EQ(ids, (std::vector<long>{c, b, a}));
  const long d = Record(4), e = Record(5, 4);
  IntSignal(6, 4);
  Mgr().GetRecordIDsBottomUp(ids);
  // The deepest level comes first, and within a level the later record: c is on level three, e and
  // b on level two, d and a at the top. The signal under item 4 is not a record and stays out.
  EXPECT_EQ(ids, (std::vector<long>{c, e, b, d, a}));
}

TEST_F(DigitalTraceTest, AllHierarchyIDsListEveryItemOnceWithoutTheRoot) {
  const long r = Record(1), inner = Record(2, 1);
  const long s = IntSignal(3, 2), top = IntSignal(4);
  // Seeded with the root's id, so its absence after the call with true shows that old content was
  // dropped.
  std::set<long> ids{id::invalidID};
  EXPECT_EQ(Mgr().GetAllHierarchyIDs(ids, true), 4u);
  EXPECT_EQ(ids, (std::set<long>{r, inner, s, top}));
  // The set already holds the same four ids here; the count is still 4 and the root is still not
  // added.
  EXPECT_EQ(Mgr().GetAllHierarchyIDs(ids, false), 4u);
  EXPECT_FALSE(ids.count(id::invalidID));
}

// Deleting the root would leave no place for top-level items; deleting a record with children
// would leave them under nothing.
TEST_F(DigitalTraceTest, DeletingTheRootOrARecordWithChildrenChangesNothing) {
  // A separate manager over the same document, because Mgr() gives only const access and the
  // deletions here must be called directly.
  DigitalHeirarchyMgr mgr(&Doc(*m_plot));
  ASSERT_NE(mgr.CreateRecord(L"Bus", kTrace, kVar, 1, id::invalidID), nullptr);
  ASSERT_NE(mgr.CreateRecord(L"Inner", kTrace, kVar, 2, 1), nullptr);
  // Creation takes the parent as an item, but deletion and parent queries take ids, so the ids are
  // fetched by trace, variable and item.
  const long bus = mgr.GetCurveDataSourceID(kTrace, kVar, 1);
  const long inner = mgr.GetCurveDataSourceID(kTrace, kVar, 2);
  mgr.DeleteDigitalRecord(id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("curveDataSourceID != id::invalidID"));
  // Bus still has Inner below it, so the call reports and leaves both records where they were.
  mgr.DeleteDigitalRecord(bus);
  EXPECT_TRUE(diag::AssertSink::Has("IsDigitalRecordDeletable(curveDataSourceID)"));
  EXPECT_TRUE(mgr.IsDigitalRecord(bus));
  EXPECT_EQ(mgr.GetParentID(inner), bus);
  // The root still takes top-level items.
  ASSERT_NE(mgr.CreateRecord(L"Next", kTrace, kVar, 3, id::invalidID), nullptr);
  std::vector<long> top;
  mgr.GetChildIDs(top, id::invalidID, false);
  // Bus and Next; Inner is not a direct child of the root and is not counted.
  EXPECT_EQ(top.size(), 2u);
  // Deleted bottom up, both go.
  mgr.DeleteDigitalRecord(inner);
  mgr.DeleteDigitalRecord(bus);
  EXPECT_FALSE(mgr.IsDigitalRecord(bus));
  mgr.GetChildIDs(top, id::invalidID, false);
  // Only Next is left. The vector is reused, and a size of 1 shows that GetChildIDs refills it;
  // appending would have given 3.
  EXPECT_EQ(top.size(), 1u);
}

}  // namespace
