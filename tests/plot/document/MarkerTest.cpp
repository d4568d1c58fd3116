// Markers and delta markers as data sources (their blocks, equality, names and updates for a
// command), the marker manager's queries and tables, the validator and translated markers.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CurveBuildTestSource.h"
#include "MarkerTestKind.h"
#include "document/CDeltaMarkerDataSource.h"
#include "document/CMarkerDataSource.h"
#include "document/PlotBlockIOUtil.h"
#include "engine/CPlotDataSourceValidator.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/DataExchange.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/TraceType.h"
#include "support/SavedKeys.h"

namespace {

constexpr auto kNoUnit = static_cast<Units::FullUnitType>(90);

using Keys = std::vector<std::wstring>;

io::CBlock Written(const IPlotDataSource& source, bool scripting = false) {
  io::CBlock block(L"Item");
  if (scripting)
    source.GetScriptArgBlock(block);
  else
    source.Write(block);
  return block;
}

std::unique_ptr<CMarkerDataSource> FreeMarker(const wchar_t* name, double x, double y,
                                              PlotDisplayDataManager* owner = nullptr) {
  auto marker = std::make_unique<CMarkerDataSource>(7, owner);
  marker->SetName(name);
  marker->SetPrimarySweepValue(Value(x, kNoUnit));
  marker->SetSecondarySweepValue(Value(y, kNoUnit));
  return marker;
}

std::unique_ptr<CMarkerDataSource> AttachedMarker(const wchar_t* name, long curve, double x,
                                                  int definition = 0,
                                                  PlotDisplayDataManager* owner = nullptr) {
  auto marker = FreeMarker(name, x, 0.0, owner);
  marker->SetCurveID(curve);
  marker->SetCurveDefinition(definition);
  return marker;
}

// A host command whose DoIt does nothing.
class EmptyCommand : public VelmarCommand {
 public:
  EmptyCommand() : VelmarCommand(nullptr, nullptr, L"Report") {}
};

}  // namespace

// --- The data sources on their own

TEST(MarkerSourceTest, FreeAndAttachedBlocksHoldTheirOwnKeys) {
  EXPECT_EQ(SavedKeys(Written(*FreeMarker(L"m1", 1, 2)), L"MarkerDataSource"),
            (Keys{L"MarkerID", L"MarkerName", L"AttachedToDrawing", L"PrimarySweepValue",
                  L"SecondarySweepValue"}));
  EXPECT_EQ(SavedKeys(Written(*AttachedMarker(L"m1", 5, 1)), L"MarkerDataSource"),
            (Keys{L"MarkerID", L"MarkerName", L"AttachedToDrawing", L"CurveID", L"CurveDefinition",
                  L"PrimarySweepValue"}));
  // While scripting the id stays out.
  EXPECT_EQ(SavedKeys(Written(*FreeMarker(L"m1", 1, 2), true), L"MarkerDataSource").front(),
            L"MarkerName");
}

TEST(MarkerSourceTest, ABlockRoundTripsAndWithoutAttachedKeyReadsAsAttached) {
  auto marker = AttachedMarker(L"m1", 5, 2.5, 3);
  CMarkerDataSource back(0, nullptr);
  ASSERT_EQ(back.Read(Written(*marker)), io::kReadOK);
  EXPECT_TRUE(back.IsSame(marker.get()));
  EXPECT_EQ(back.GetName(), L"m1");
  EXPECT_EQ(back.GetID(), 7);

  io::CBlock item(L"Item");
  io::CBlockPtr sub(L"MarkerDataSource");
  AString name = L"old";
  io::DoDataExchange(*sub, false, L"MarkerName", name);
  item << sub;
  CMarkerDataSource old(0, nullptr);
  old.Read(item);
  EXPECT_TRUE(old.IsAttachedToDrawing());
}

TEST(MarkerSourceTest, TheDefaultDefinitionIsWrittenNotAndReadsBackWithoutError) {
  const long id = 3;
  CMarkerDataSource marker(id, nullptr);
  EXPECT_EQ(marker.GetCurveDefinition(), 5);
  marker.SetCurveID(4);  // attached, definition still the default
  io::CBlock block(L"Item");
  EXPECT_TRUE(marker.Write(block));  // nothing counts as an error
  EXPECT_EQ(
      SavedKeys(block, L"MarkerDataSource"),
      (Keys{L"MarkerID", L"MarkerName", L"AttachedToDrawing", L"CurveID", L"PrimarySweepValue"}));
  CMarkerDataSource back(0, nullptr);
  EXPECT_EQ(back.Read(block), io::kReadOK);
  EXPECT_EQ(back.GetCurveDefinition(), 5);
}

TEST(MarkerSourceTest, SamenessIgnoresNamesAndIdsOnly) {
  struct Case {
    const char* what;
    std::unique_ptr<CMarkerDataSource> a, b;
    bool same;
  };
  Case cases[] = {
      {"names differ", AttachedMarker(L"m1", 5, 1), AttachedMarker(L"zz", 5, 1), true},
      {"definitions differ", AttachedMarker(L"m1", 5, 1, 0), AttachedMarker(L"m1", 5, 1, 2), false},
      {"curves differ", AttachedMarker(L"m1", 5, 1), AttachedMarker(L"m1", 6, 1), false},
      {"free, second values differ", FreeMarker(L"m1", 1, 2), FreeMarker(L"m1", 1, 3), false},
      {"free and attached", FreeMarker(L"m1", 1, 0), AttachedMarker(L"m1", -1, 1), false},
  };
  for (Case& c : cases) {
    c.b->SetID(99);
    EXPECT_EQ(c.a->IsSame(c.b.get()), c.same) << c.what;
  }
  CDeltaMarkerDataSource delta(1, nullptr);
  EXPECT_FALSE(cases[0].a->IsSame(&delta));
}

TEST(MarkerSourceTest, CloneAndAssignCarryEveryField) {
  auto marker = FreeMarker(L"m1", 1, 2);
  std::unique_ptr<MUndoableObject> clone(marker->Clone());
  auto* copy = dynamic_cast<CMarkerDataSource*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsSame(marker.get()));
  EXPECT_EQ(copy->GetName(), L"m1");
  marker->Assign(AttachedMarker(L"m9", 4, 8, 3).get());
  EXPECT_TRUE(marker->IsAttachedToDrawing());
  EXPECT_EQ(marker->GetCurveDefinition(), 3);
  EXPECT_EQ(marker->GetName(), L"m9");
}

TEST(MarkerSourceTest, TheMarkerManagerCannotBeCopied) {
  static_assert(!std::is_copy_constructible_v<MarkerMgr>, "the tables are owned once");
  static_assert(!std::is_copy_assignable_v<MarkerMgr>, "the tables are owned once");
}

// --- Sources in a plot

TEST_F(MarkerPlotTest, ADeltaMarkerIsNamedByItsMarkersAndFollowsRenaming) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  const IPlotDataSource* delta = m_mgr->GetSourceList().back();
  EXPECT_EQ(delta->GetName(), L"d(m1,m2)");
  ASSERT_EQ(Markers().EditMarker(error, L"M1", L"1", L"2"), 0);
  const_cast<CMarkerDataSource*>(Marker(L"m1"))->SetName(L"start");
  EXPECT_EQ(delta->GetName(), L"d(start,m2)");

  // A script names the markers instead of giving their ids.
  const io::CBlock script = Written(*delta, true);
  EXPECT_EQ(SavedKeys(script, L"DeltaMarkerDataSource"), (Keys{L"Marker1", L"Marker2"}));
  CDeltaMarkerDataSource back(0, m_mgr.get());
  back.SetScriptArgBlock(script);
  EXPECT_TRUE(back.IsSame(dynamic_cast<const IBaseMarkerDataSource*>(delta)));
}

TEST_F(MarkerPlotTest, AReportChangeOfKindOneAlignsTheDefinitionWithBodePlots) {
  m_owner.m_plotType = 20;
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 2}, Case{3, 3}, Case{2, 2}, Case{5, 2}}) {
    auto marker = AttachedMarker(L"m1", m_trace, 1, c.before, m_mgr.get());
    EmptyCommand cmd;
    auto* report = new FakeReportDefinitionCmdInfo();
    report->AddChangedReport(m_owner.GetID());
    report->AddChangedTrace(m_owner.GetID(), 777);  // not the marker's trace
    report->SetChangeKind(1);
    m_owner.AddCommandInfo(&cmd, report, m_owner.m_reportDefinitionInfoKey);
    EXPECT_TRUE(marker->UpdateForCommand(&cmd));
    EXPECT_EQ(marker->GetCurveDefinition(), c.after) << c.before;
  }
}

TEST_F(MarkerPlotTest, AChangedTraceRecordsItsMarkerAsEdited) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"Trace1 : Cartesian", L"1"), 0);
  const CMarkerDataSource* marker = Marker(L"m1");
  EmptyCommand cmd;
  auto* report = new FakeReportDefinitionCmdInfo();
  report->AddChangedTrace(m_owner.GetID(), 1);
  m_owner.AddCommandInfo(&cmd, report, m_owner.m_reportDefinitionInfoKey);
  EXPECT_TRUE(const_cast<CMarkerDataSource*>(marker)->UpdateForCommand(&cmd));
  CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(&cmd, &m_owner);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasEditedMarker(marker->GetID(), m_owner.GetID()));
}

TEST_F(MarkerPlotTest, DeletingADeltaMarkersMarkerDeletesItTooAndUndoRestoresBoth) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  ASSERT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  m_mgr->DeleteDataSources({Marker(L"m1")->GetID()});
  EXPECT_EQ(ListedNames(), std::vector<AString>{L"m2"});
  EXPECT_EQ(Markers().GetDeltaMarkerLegend(), nullptr);
  ASSERT_TRUE(Processor().Undo());
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
  EXPECT_NE(Markers().GetDeltaMarkerLegend(), nullptr);
  // Deleting the other kind of change, an edit of a marker, keeps the delta marker.
  ASSERT_EQ(Markers().EditMarker(error, L"m2", L"5", L"6"), 0);
  EXPECT_EQ(ListedNames(), (std::vector<AString>{L"m1", L"m2", L"d(m1,m2)"}));
}

// --- The marker manager

TEST_F(MarkerPlotTest, QueriesFindMarkersByNameAndIdOnly) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  const MarkerMgr& mgr = m_mgr->GetMarkerMgr();
  const long m1 = mgr.GetMarkerIDByName(L"M1");
  ASSERT_NE(m1, id::invalidID);
  EXPECT_EQ(mgr.GetMarkerNameByID(m1), L"m1");
  EXPECT_EQ(mgr.GetMarkerNameByID(m_mgr->GetSourceList().back()->GetID()), L"");
  EXPECT_EQ(mgr.GetMarkerIDByName(L"m3"), id::invalidID);
  std::vector<AString> names{L"before"};
  EXPECT_EQ(mgr.GetMarkers(names), 3);
  EXPECT_EQ(names, (std::vector<AString>{L"before", L"m1", L"m2"}));
  std::vector<long> onCurve{42};
  EXPECT_EQ(mgr.GetMarkersOnCurve(onCurve, m_trace), 0);
  EXPECT_TRUE(onCurve.empty());
}

TEST_F(MarkerPlotTest, TheMarkerTableComesWithTheFirstMarkerAndGoesWithTheLast) {
  AString error;
  EXPECT_EQ(Markers().GetMarkerLegend(), nullptr);
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  const IMarkerLegendDataSource* table = Markers().GetMarkerLegend();
  ASSERT_NE(table, nullptr);
  const long tableID = table->GetID();
  EXPECT_EQ(tableID, m_mgr->GetIDForStockSource(L"MarkerLegend"));
  EXPECT_FALSE(table->IsDeltaMarkerLegend());

  m_mgr->DeleteDataSources({Marker(L"m1")->GetID()});
  EXPECT_EQ(Markers().GetMarkerLegend(), nullptr);
  ASSERT_EQ(Markers().AddMarker(error, L"m2", L"1", L"2"), 0);
  ASSERT_NE(Markers().GetMarkerLegend(), nullptr);
  EXPECT_EQ(Markers().GetMarkerLegend()->GetID(), tableID);
}

TEST_F(MarkerPlotTest, DeletingOnlyDeltaMarkersKeepsTheMarkerTable) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  ASSERT_NE(Markers().GetDeltaMarkerLegend(), nullptr);
  m_mgr->DeleteDataSources({m_mgr->GetSourceList().back()->GetID()});
  EXPECT_EQ(Markers().GetDeltaMarkerLegend(), nullptr);
  EXPECT_NE(Markers().GetMarkerLegend(), nullptr);
}

TEST_F(MarkerPlotTest, DeletingAllMarkersWithoutMarkersAnswersTheDataManager) {
  EmptyCommand cmd;
  EXPECT_FALSE(Markers().OnDeleteAllMarkers(&cmd));
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"1", L"2"), 0);
  EmptyCommand second;
  EXPECT_TRUE(Markers().OnDeleteAllMarkers(&second));
  EXPECT_TRUE(m_mgr->GetSourceList().empty());
}

// --- The validator

TEST_F(MarkerPlotTest, ValidatorChecksDeltaMarkersOnlyAfterTwoMarkers) {
  auto m1 = FreeMarker(L"m1", 1, 2);
  CDeltaMarkerDataSource delta(1, nullptr);
  delta.SetMarkerIDs(7, 7);
  CPlotDataSourceValidator once(m_mgr.get(), nullptr, nullptr, m_mgr.get(), false);
  m1->Accept(once);
  delta.Accept(once);
  EXPECT_TRUE(once.IsValid());

  // A delta marker from a marker to itself, free markers included.
  CPlotDataSourceValidator twice(m_mgr.get(), nullptr, nullptr, m_mgr.get(), false);
  m1->Accept(twice);
  m1->Accept(twice);
  delta.Accept(twice);
  EXPECT_FALSE(twice.IsValid());
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45118});
}

TEST_F(MarkerPlotTest, AMarkerOnAnUnknownCurveIsStillCheckedForAccumulation) {
  // An earlier curve of trace 2 kept in accumulate mode; the curve manager knows it not.
  const std::vector<double> x{1, 2}, y{3, 4};
  m_plot->SetAccumulateOption(true, 3);
  auto update = [&] {
    return m_plot->UpdateTrace(-1, L"", L"y", L"", 2, x.begin(), y.begin(), Units::knone,
                               static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false, false, 2, 0,
                               false, nullptr);
  };
  const long old = update();
  update();
  ASSERT_TRUE(Doc(*m_plot).IsAccumulateCurve(old));
  auto marker = AttachedMarker(L"m1", old, 1);
  CPlotDataSourceValidator validator(m_mgr.get(), m_mgr->GetPlotCoordinate(),
                                     m_mgr->GetCurveManager(), m_mgr.get(), true);
  marker->Accept(validator);
  EXPECT_FALSE(validator.IsValid());
  EXPECT_EQ(Messages().GetMessageIDs(), (std::vector<int>{45114, 45125}));
}

// A marker stands at a value of its curve's sweep: one of another unit family, or beyond the
// sweep's data, is refused with message 45196 naming the marker, its value and the curve; a
// number without unit, or a sweep without data yet, is taken. The message's values read as the
// read-outs do, in their unit with its prefix.
TEST_F(MarkerPlotTest, AMarkerValueOffItsCurvesSweepIsRefused) {
  CurveBuildTestSource sweep({0, 1e-9, 2e-9}, {0, 1, 0}, m_trace);
  sweep.m_x.SetUnits(Units::kSecond);
  CurveKindManager::s_sources[m_trace] = &sweep;
  struct Case {
    const wchar_t* value;
    bool valid;
    const wchar_t* shown;  // the second argument of the message
    const wchar_t* why;    // the last one
  };
  const Case cases[] = {
      {L"1ns", true, L"", L""},
      {L"2e-9", true, L"", L""},  // the last point, no unit
      {L"0", true, L"", L""},     // the first point
      {L"1e300", false, L"1.0000E+300", L"0.0000s to 2.0000ns"},
      {L"-1ps", false, L"-1.0000ps", L"0.0000ps to 2.0000ns"},  // in the family typed
      {L"100000kHz", false, L"100.0000MHz", L"Time"},
  };
  for (const Case& c : cases) {
    Messages().Clear();
    auto marker = AttachedMarker(L"m1", m_trace, 0);
    Value value;
    ASSERT_TRUE(value.SetValueText(c.value)) << c.value;
    marker->SetPrimarySweepValue(value);
    CPlotDataSourceValidator validator(m_mgr.get(), m_mgr->GetPlotCoordinate(),
                                       m_mgr->GetCurveManager(), m_mgr.get(), false);
    marker->Accept(validator);
    EXPECT_EQ(validator.IsValid(), c.valid) << c.value;
    if (c.valid) {
      EXPECT_TRUE(Messages().GetMessageIDs().empty()) << c.value;
      continue;
    }
    ASSERT_EQ(Messages().GetMessageIDs(),
              std::vector<int>{CPlotDataSourceValidator::kMarkerValueNotOnSweep})
        << c.value;
    const auto* message = Messages().GetLastMessage();
    EXPECT_EQ(message->GetArg(0), L"m1");
    EXPECT_EQ(message->GetArg(1), c.shown) << c.value;
    EXPECT_EQ(message->GetArg(2), L"Trace1");
    EXPECT_EQ(message->GetArg(3), c.why) << c.value;
  }
  // Before its data comes, a curve has no extent to hold a marker to.
  CurveBuildTestSource empty({}, {}, m_trace);
  CurveKindManager::s_sources[m_trace] = &empty;
  auto marker = AttachedMarker(L"m1", m_trace, 0);
  marker->SetPrimarySweepValue(Value(1e300, Units::knone));
  CPlotDataSourceValidator validator(m_mgr.get(), nullptr, m_mgr->GetCurveManager(), nullptr,
                                     false);
  marker->Accept(validator);
  EXPECT_TRUE(validator.IsValid());
}

TEST_F(MarkerPlotTest, ValidatorComparesUnitsOnlyOfListsOfOneLength) {
  const long other = m_mgr->GetCurveDataSourceID(2, 0);
  CurveKindManager::s_curves[other] = L"Trace2";
  auto a = AttachedMarker(L"m1", m_trace, 1);
  a->SetID(1);
  auto b = AttachedMarker(L"m2", other, 1);
  b->SetID(2);
  CDeltaMarkerDataSource delta(3, nullptr);
  delta.SetMarkerIDs(1, 2);
  auto run = [&] {
    Messages().Clear();
    CPlotDataSourceValidator validator(m_mgr.get(), m_mgr->GetPlotCoordinate(),
                                       m_mgr->GetCurveManager(), m_mgr.get(), false);
    a->Accept(validator);
    b->Accept(validator);
    delta.Accept(validator);
    return validator.IsValid();
  };
  CurveKindManager::s_units[m_trace * 10] = {1, 2};
  CurveKindManager::s_units[other * 10] = {1};
  EXPECT_TRUE(run());
  CurveKindManager::s_units[other * 10] = {1, 3};
  EXPECT_FALSE(run());
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45116});
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(0), L"Trace1");
  EXPECT_EQ(Messages().GetLastMessage()->GetArg(1), L"Trace2");
}

TEST_F(MarkerPlotTest, AValidatorWithoutServicesSkipsTheirChecks) {
  auto marker = AttachedMarker(L"bad:name", 12345, 1);
  for (CPlotDataSourceValidator* validator :
       {new CPlotDataSourceValidator(), new CPlotDataSourceValidator(nullptr, true)}) {
    std::unique_ptr<CPlotDataSourceValidator> owned(validator);
    marker->Accept(*validator);
    marker->Accept(*validator);
    EXPECT_TRUE(validator->IsValid());
  }
  EXPECT_EQ(Messages().GetNumMessages(), 0u);
}

// --- Saved lists and translated markers

TEST_F(MarkerPlotTest, SavedListsReadMarkersAndDeltaMarkersBack) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  io::CBlock block(L"Plot");
  std::list<IPlotDataSource*> list(m_mgr->GetSourceList());
  DoDataExchangeSourceList(block, false, L"SourceList", L"ListItem", list, m_mgr.get());
  std::list<IPlotDataSource*> back;
  EXPECT_EQ(DoDataExchangeSourceList(block, true, L"SourceList", L"ListItem", back, m_mgr.get()),
            io::kReadOK);
  ASSERT_EQ(back.size(), 3u);
  auto it = m_mgr->GetSourceList().begin();
  for (IPlotDataSource* source : back) {
    EXPECT_TRUE(dynamic_cast<IBaseMarkerDataSource*>(source)->IsSame(
        dynamic_cast<IBaseMarkerDataSource*>(*it++)));
    delete source;
  }
}

namespace {

// Trace 1's curve 0 lies at positions 1 to 3 of a sweep column.
class TranslatedMarkerTest : public MarkerPlotTest {
 protected:
  void SetUp() override {
    MarkerPlotTest::SetUp();
    m_sweep.reset(static_cast<DoubleColumn*>(
        Column::CreateColumn2(val::kDoubleParam, Units::knone, nullptr, L"", L"", true, true)
            .release()));
    {
      FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_sweep);
      const double values[] = {0, 10, 20, 30};
      m_sweep->Append(values, 4);
    }
    FakePlotOwner::Trace& trace = m_owner.AddTrace(1, L"Trace1");
    trace.primarySweepColumn = m_sweep.get();
    trace.curveRanges[0] = {1, 3};
  }
  void TearDown() override {
    MarkerPlotTest::TearDown();
    m_sweep.reset();
  }
  std::unique_ptr<DoubleColumn> m_sweep;
};

}  // namespace

TEST_F(TranslatedMarkerTest, PlacedMarkersTakeTheCurveAndTheSweepValueOfTheirPoint) {
  auto inside = AttachedMarker(L"m1", 0, 2);  // curve index 0, point index 2
  auto outside = AttachedMarker(L"m2", 1, 0);
  auto* placed = inside.get();
  std::list<IPlotDataSource*> translated{inside.release(), outside.release()};
  std::list<IPlotDataSource*> sources;
  PlaceTranslatedMarkers(Doc(*m_plot), translated, sources);
  EXPECT_TRUE(translated.empty());
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources.front(), placed);
  EXPECT_EQ(placed->GetCurveID(), m_trace);
  EXPECT_DOUBLE_EQ(placed->GetPrimarySweepValue().GetValue(), 30.0);
  delete placed;
}
