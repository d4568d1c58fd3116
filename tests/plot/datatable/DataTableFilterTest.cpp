// The data table's row filter (limits and pare-to marks of the primary sweep and the columns),
// the mediator's reactions to host commands and its lazy filter, and the column utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DataTableFixture.h"
#include "datatable/CDataTableRowFilter.h"
#include "datatable/DataTableColumnUtil.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxpost/column/ComplexColumn.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/DataTableComplexFormats.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

using Ranges = std::vector<CDataTableRowFilter::RowRange>;
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// Both ends are included: Iota(1, 3) is 1, 2, 3, and a start above the end gives an empty vector.
std::vector<double> Iota(int from, int to) {
  std::vector<double> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// --- The filter, one table of cases

struct FilterCase {
  // Becomes the test's name through the generator at the end of the instantiation, so it must be
  // unique and made of letters, digits and underscores only.
  const char* name;
  // The traces as (X, Y); the table's columns in this order.
  std::vector<std::pair<std::vector<double>, std::vector<double>>> traces;
  // Sets the marks: the source ids of the columns, and the primary sweep's id.
  std::function<void(DataTableTest&, const std::vector<long>&, long)> mark;
  // What Compute() returns: whether a mark was in force, not whether rows were lost. A sweep
  // minimum at the first value gives true and still keeps every row.
  bool filtered;
  // Pairs of first and last row, both included and counted from 0 in the merged sweep; three
  // unfiltered rows are {0, 2}.
  Ranges ranges;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure message
// instead of the bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class RowFilterTest : public DataTableTest, public ::testing::WithParamInterface<FilterCase> {};

// In the cases below type 1 keeps the rows of the minimum, 2 those of the maximum and 3 those
// nearest to the value. The value matters to type 3 only, hence its default.
void PareTo(DataTableTest& t, long id, int type, double value = 0.0) {
  t.EditAttribute(id, [&](CDataTableDataAttribute& a) {
    a.m_pareToType = type;
    a.m_pareToValue = Value(value, Units::knone);
    a.m_pareToValueSpecified = true;
  });
}
// Sets both flags, since a limit needs the two together: HasLimitInsideData passes over a maximum
// that has only m_specifyMax.
void Min(DataTableTest& t, long id, double value) {
  t.EditAttribute(id, [&](CDataTableDataAttribute& a) {
    a.m_specifyMin = a.m_minSpecified = true;
    a.m_minValue = Value(value, Units::knone);
  });
}
void Max(DataTableTest& t, long id, double value) {
  t.EditAttribute(id, [&](CDataTableDataAttribute& a) {
    a.m_specifyMax = a.m_maxSpecified = true;
    a.m_maxValue = Value(value, Units::knone);
  });
}

// The traces are synchronised before the marks are set, because the marks refer to the ids of the
// columns and of the sweep. The filter is built here on the mediator, apart from the one the
// mediator caches, and its ranges are read after Compute().
TEST_P(RowFilterTest, KeepsTheRowsOfTheMarks) {
  const FilterCase& c = GetParam();
  std::vector<long> ids;
  long trace = 1;
  for (const auto& [x, y] : c.traces) ids.push_back(AddReal(trace++, x, y));
  Sync();
  c.mark(*this, ids, Sweep().GetID());
  CDataTableRowFilter filter(Mediator());
  EXPECT_EQ(filter.Compute(), c.filtered);
  EXPECT_EQ(filter.GetRowRanges(), c.ranges);
}

// Row index and sweep value are the same number here, so the expected ranges can be read straight
// off the Y values.
const std::vector<double> kTen = Iota(0, 9);

// Neighbouring rows join into one range and others stay apart: the maximum 9 at rows 3 and 7 gives
// two ranges, while 2.5 lies equally far from 2 and 3, whose rows 1 and 2 give the single range
// {1, 2}. For limits on the sweep 1 to 10, a minimum of 3.5 starts at the value 4, which is row 3,
// and a maximum of 0.5 leaves an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowFilterTest,
    ::testing::Values(
        FilterCase{"NoMarkFiltersNothing",
                   {{{1, 2, 3}, {1, 2, 3}}},
                   [](auto&, auto&, long) {},
                   false,
                   {{0, 2}}},
        FilterCase{"PareToMaxKeepsEveryRowOfTheMaximum",
                   {{kTen, {1, 2, 3, 9, 4, 5, 6, 9, 0, 1}}},
                   [](auto& t, auto& ids, long) { PareTo(t, ids[0], 2); },
                   true,
                   {{3, 3}, {7, 7}}},
        FilterCase{"PareToValueKeepsTheNearestRows",
                   {{{0, 1, 2, 3}, {1, 2, 3, 5}}},
                   [](auto& t, auto& ids, long) { PareTo(t, ids[0], 3, 2.5); },
                   true,
                   {{1, 2}}},
        FilterCase{"PareToValueKeepsEveryExactHit",
                   {{{0, 1, 2, 3}, {1, 2, 3, 2}}},
                   [](auto& t, auto& ids, long) { PareTo(t, ids[0], 3, 2.0); },
                   true,
                   {{1, 1}, {3, 3}}},
        FilterCase{"TwoParedColumnsKeepTheUnion",
                   {{{0, 1, 2, 3}, {5, 6, 7, 9}}, {{0, 1, 2, 3}, {4, 3, 3, 8}}},
                   [](auto& t, auto& ids, long) {
                     // The maximum 9 of the first column is in row 3 and the minimum 3 of the
                     // second in rows 1 and 2; together they are the one range {1, 3}.
                     PareTo(t, ids[0], 2);
                     PareTo(t, ids[1], 1);
                   },
                   true,
                   {{1, 3}}},
        FilterCase{"PareToOfTheSweepKeepsItsLastRow",
                   {{{1, 2, 3}, {1, 2, 3}}},
                   [](auto& t, auto&, long sweep) { PareTo(t, sweep, 2); },
                   true,
                   {{2, 2}}},
        FilterCase{"SweepMinimumStartsAtTheNextValue",
                   {{Iota(1, 10), Iota(1, 10)}},
                   [](auto& t, auto&, long sweep) { Min(t, sweep, 3.5); },
                   true,
                   {{3, 9}}},
        FilterCase{"SweepMaximumBelowEveryValueKeepsNoRow",
                   {{Iota(1, 10), Iota(1, 10)}},
                   [](auto& t, auto&, long sweep) { Max(t, sweep, 0.5); },
                   true,
                   {}},
        FilterCase{"SweepMinimumAtTheFirstValueChangesNothing",
                   {{Iota(1, 10), Iota(1, 10)}},
                   [](auto& t, auto&, long sweep) { Min(t, sweep, 1.0); },
                   true,
                   {{0, 9}}},
        FilterCase{"SweepMinimumAndMaximum",
                   {{Iota(1, 10), Iota(1, 10)}},
                   [](auto& t, auto&, long sweep) {
                     // The value 2 is row 1, and the last value not above 7.5 is 7 in row 6.
                     Min(t, sweep, 2.0);
                     Max(t, sweep, 7.5);
                   },
                   true,
                   {{1, 6}}},
        // Rows outside the limits and rows of NaN go; rows where the column has no value stay.
        FilterCase{"ColumnLimitsKeepRowsWithoutAValue",
                   {{{1, 2, 3, 4}, {1, kNoNumber, 5, 3}}, {{5, 6}, {0, 0}}},
                   [](auto& t, auto& ids, long) {
                     // The merged sweep 1 to 6 gives this column 1, NaN, 5, 3 and then two rows
                     // without a value. The limits 2 to 4 drop rows 0 to 2 and leave 3 to 5.
                     Min(t, ids[0], 2);
                     Max(t, ids[0], 4);
                   },
                   true,
                   {{3, 5}}},
        FilterCase{"ColumnLimitsSplitRanges",
                   {{kTen, {5, 1, 5, 5, 1, 1, 5, 5, 5, 1}}},
                   [](auto& t, auto& ids, long) { Min(t, ids[0], 2); },
                   true,
                   {{0, 0}, {2, 3}, {6, 8}}},
        FilterCase{"ColumnLimitsNarrowTheParedRows",
                   {{kTen, {1, 2, 3, 9, 4, 5, 6, 9, 0, 1}}},
                   [](auto& t, auto& ids, long sweep) {
                     // Pare-to marks add rows to each other, but limits cut the result: of rows 3
                     // and 7 only row 3 has a sweep value up to 5.
                     PareTo(t, ids[0], 2);
                     Max(t, sweep, 5);
                   },
                   true,
                   {{3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no rows the unfiltered range from 0 to count - 1 becomes {0, -1}, whose end lies before its
// start. That differs from the empty list of a filter that removed every row.
TEST_F(DataTableTest, AnEmptyTableStartsFromNoRow) {
  CDataTableRowFilter filter(Mediator());
  EXPECT_FALSE(filter.Compute());
  EXPECT_EQ(filter.GetRowRanges(), (Ranges{{0, -1}}));
}

TEST_F(DataTableTest, InAccumulateModeNothingIsFiltered) {
  const long id = AddReal(1, Iota(1, 10), Iota(1, 10));
  Sync();
  Min(*this, id, 5);
  PareTo(*this, id, 2);
  // The mode is switched on after the marks are set, so the checks show that the marks are ignored
  // and not that they are absent.
  m_plot->SetAccumulateOption(true, 5);
  ASSERT_TRUE(Document().GetAccumulateMode());
  CDataTableRowFilter filter(Mediator());
  EXPECT_FALSE(filter.HasPareTo());
  EXPECT_FALSE(filter.HasRangeLimits());
  EXPECT_FALSE(filter.Compute());
  EXPECT_EQ(Mediator().GetPrimarySweepValueCount(), 10);
}

TEST_F(DataTableTest, TheFilteredRowsReachTheSweepAndEveryColumn) {
  const long a = AddReal(1, Iota(1, 10), Iota(11, 20));
  const long b = AddReal(2, Iota(6, 12), Iota(6, 12));
  Sync();
  // The merged sweep runs from 1 to 12, and the minimum leaves 8 to 12. Trace 1 ends at 10, so its
  // last two rows have no value; trace 2 has one in all five.
  Min(*this, Sweep().GetID(), 8);
  EXPECT_EQ(ShownSweep(), Iota(8, 12));
  EXPECT_EQ(
      ValuesOf(Column(a).GetYValuesColumn()),
      (std::vector<double>{18, 19, 20, DoubleColumn::kInvalidValue, DoubleColumn::kInvalidValue}));
  EXPECT_EQ(Presence(b), (std::vector<double>{1, 1, 1, 1, 1}));
  double min = 0, max = 0;
  // The local range covers the filtered rows only and skips the invalid values, which would
  // otherwise distort it.
  ASSERT_TRUE(Column(a).GetLocalRange(min, max));
  EXPECT_EQ(min, 18);
  EXPECT_EQ(max, 20);
  ASSERT_TRUE(Sweep().GetLocalRange(min, max));
  EXPECT_EQ(min, 8);
  EXPECT_EQ(max, 12);
}

TEST_F(DataTableTest, MatchingRowsTable) {
  using F = CDataTableRowFilter;
  // Sorted exact matches run on while the values stay equal.
  EXPECT_EQ(F::FindMatchingRows({1, 2, 2, 3}, 2, 3, true, F::kExactMatch),
            (std::vector<int>{1, 2}));
  EXPECT_EQ(F::FindMatchingRows({1, 2, 3}, 2.5, 3, true, F::kExactMatch), std::vector<int>{});
  // A sweep that ends below zero: the search and the match both scale by its magnitude, so a
  // pare-to value a little off a row's value still finds that row and the rows equal to it.
  EXPECT_EQ(F::FindMatchingRows({-5, -4, -3, -3, -1}, -3 + 1e-15, -1, true, F::kExactMatch),
            (std::vector<int>{2, 3}));
  // NaN is never nearest; a pare-to that matches nothing matches no row.
  EXPECT_EQ(F::FindMatchingRows({kNoNumber, 4, 1}, 0, 4, false, F::kNearestMatch),
            (std::vector<int>{2}));
  // The difference of 1e-15 lies within the relative tolerance of 1e-14 at magnitude 1.
  EXPECT_TRUE(F::Equal(1.0, 1.0 + 1e-15, 1.0, 1e-14, 0.0));
  // NaN does not equal even itself.
  EXPECT_FALSE(F::Equal(kNoNumber, kNoNumber, 1.0, 1e-14, 1.0));
  EXPECT_TRUE(F::IsZero(0.0, 1e-300));
  Ranges ranges{{0, 2}, {5, 9}, {12, 14}};
  // Clips in place to rows 1 to 6: the first and second range are shortened, and the third lies
  // wholly outside and is removed.
  F::ClipRanges(ranges, 1, 6);
  EXPECT_EQ(ranges, (Ranges{{1, 2}, {5, 6}}));
}

// --- The mediator

TEST_F(DataTableTest, ATableWithoutColumnsSynchronisesAnEmptySweep) {
  auto& recorder = diag::MemoryTimeProfiler::Recorder();
  // The totals are shared by whatever ran before, so they are cleared to let the counts of 1 below
  // stand for this test alone.
  recorder.Reset();
  Manager().SynchronizeCurveData(nullptr);
  EXPECT_TRUE(Mediator().IsCurveDataSynchronized());
  EXPECT_EQ(Mediator().GetPrimarySweepValueCount(), 0);
  EXPECT_EQ(recorder.GetTotals(L"CDataTableCurveMediator::SynchronizeCurveData").ended, 1u);
  // A full synchronisation leaves the curve data marked as not synchronised, so the positive check
  // has to come before it.
  Mediator().Synchronize(nullptr);
  EXPECT_EQ(recorder.GetTotals(L"CDataTableCurveMediator::Synchronize").ended, 1u);
  EXPECT_FALSE(Mediator().IsCurveDataSynchronized());
}

TEST_F(DataTableTest, TheRowFilterIsComputedOnceUntilItIsInvalidated) {
  AddReal(1, Iota(1, 10), Iota(1, 10));
  Sync();
  // (the synchronisation may build the table, and with it the filter, already)
  Mediator().InvalidateRowFilter();
  // The count is taken as a difference, because the synchronisation may already have computed the
  // filter some number of times.
  const int before = Mediator().GetRowFilterComputations();
  Mediator().ComputeRowFilter();
  Mediator().ComputeRowFilter();
  // Asking for the value count needs the filter too, but finds it valid and adds no computation.
  Mediator().GetPrimarySweepValueCount();
  EXPECT_EQ(Mediator().GetRowFilterComputations(), before + 1);
  // Invalidating computes nothing by itself; the next request for the count does, which makes it
  // exactly one more.
  Mediator().InvalidateRowFilter();
  Mediator().GetPrimarySweepValueCount();
  EXPECT_EQ(Mediator().GetRowFilterComputations(), before + 2);
}

// A host command with the change record's owner flags.
class FlagCommand : public VelmarCommand {
 public:
  // Sets just the given flags for one owner, so a test can see how the mediator reacts to a single
  // flag without running a real edit.
  FlagCommand(long owner, std::initializer_list<std::size_t> bits)
      : VelmarCommand(nullptr, nullptr, L"test") {
    auto* record = new CPlotVelmarCommandInfo();
    for (std::size_t bit : bits) record->SetOwnerChangeFlag(owner, bit);
    AddInfo(kPlotVelmarCommandInfoKey, record);
  }
};

TEST_F(DataTableTest, TheRowFilterFlagAloneRecomputesLazily) {
  const long id = AddReal(1, Iota(1, 10), Iota(1, 10));
  Sync();
  Mediator().Synchronize(nullptr);
  Min(*this, id, 4);
  // The filter is made valid after the limit is set, so that only the command can account for its
  // being invalid later.
  Mediator().ComputeRowFilter();
  ASSERT_TRUE(Mediator().IsRowFilterValid());
  // Flag 18 alone makes Synchronize answer false and merely drops the filter. The next count
  // computes it again: 4 to 10 are seven rows.
  FlagCommand command(m_owner.GetID(), {18});
  EXPECT_FALSE(Mediator().Synchronize(&command));
  EXPECT_FALSE(Mediator().IsRowFilterValid());
  EXPECT_EQ(Mediator().GetPrimarySweepValueCount(), 7);
  // Flag 15, unlike 18, makes Synchronize answer true.
  FlagCommand table(m_owner.GetID(), {15});
  EXPECT_TRUE(Mediator().Synchronize(&table));
}

TEST_F(DataTableTest, ARedefinedTraceLosesItsColumnMarksUndoably) {
  const long a = AddReal(1, Iota(1, 10), Iota(1, 10));
  const long b = AddReal(2, Iota(1, 10), Iota(1, 10));
  Sync();
  // Both traces get the same marks; the second is the control that must keep them.
  for (long id : {a, b}) {
    Min(*this, id, 2);
    Max(*this, id, 8);
    PareTo(*this, id, 2);
  }
  VelmarCommand command(nullptr, nullptr, L"test");
  auto* report = new FakeReportDefinitionCmdInfo;
  // The report names the changed trace by its number, 1, and not by the source id a; the reset has
  // to map one to the other.
  report->AddChangedTrace(m_owner.GetID(), 1);
  command.AddInfo(m_owner.GetReportDefinitionInfoKey(), report);
  EXPECT_TRUE(Manager().BroadcastToDrawings(&command));
  const CDataTableDataAttribute* attribute = nullptr;
  ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&attribute, a));
  EXPECT_FALSE(attribute->m_specifyMin || attribute->m_minSpecified || attribute->m_specifyMax ||
               attribute->m_maxSpecified);
  EXPECT_EQ(attribute->m_pareToType, CDataTableDataAttribute::kParetoNo);
  const CDataTableDataAttribute* other = nullptr;
  ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&other, b));
  EXPECT_TRUE(other->m_specifyMin && other->m_specifyMax);
  EXPECT_EQ(other->m_pareToType, CDataTableDataAttribute::kParetoMax);
  // Fetches the change record from the command after the broadcast: the reset must have noted
  // there an edited object and the owner's flags for the row filter and the table.
  const CPlotVelmarCommandInfo* record =
      Document().GetDisplayDataManager().GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command);
  EXPECT_TRUE(record->HasInfoType(VelmarCommandInfo::kObjectChange));
  EXPECT_TRUE(record->HasInfoSubType(VelmarCommandInfo::kObjectEdited));
  const auto flags = record->GetOwnerChangeFlags(m_owner.GetID());
  EXPECT_TRUE(flags.test(18) && flags.test(15));
  // The old marks come back from the command's own undo, so the reset has to be recorded in the
  // command that carried the redefinition.
  ASSERT_TRUE(command.UndoIt());
  ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&attribute, a));
  EXPECT_TRUE(attribute->m_specifyMin && attribute->m_specifyMax);
  EXPECT_EQ(attribute->m_pareToType, CDataTableDataAttribute::kParetoMax);
}

TEST_F(DataTableTest, ACommandWithoutARedefinitionResetsNothing) {
  const long a = AddReal(1, Iota(1, 3), Iota(1, 3));
  Sync();
  Min(*this, a, 2);
  FlagCommand command(m_owner.GetID(), {3});
  // This true says nothing about a reset, so the mediator is asked directly in the next check, and
  // the minimum is read back as well.
  EXPECT_TRUE(Manager().BroadcastToDrawings(&command));  // the drawings' answer
  EXPECT_FALSE(Mediator().SynchronizeForCommand(&command));
  const CDataTableDataAttribute* attribute = nullptr;
  ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&attribute, a));
  EXPECT_TRUE(attribute->m_specifyMin);
}

// --- Attributes and the export of complex formats

TEST_F(DataTableTest, SwitchingALimitOffForgetsItsValue) {
  CDataTableDataAttribute attribute;
  attribute.m_specifyMin = attribute.m_minSpecified = true;
  attribute.m_specifyMax = attribute.m_maxSpecified = true;
  // Switching one side off clears the specified flag of that side only.
  attribute.SetSpecifyMin(false);
  EXPECT_FALSE(attribute.m_minSpecified);
  EXPECT_TRUE(attribute.m_maxSpecified);
  attribute.SetSpecifyMax(false);
  EXPECT_FALSE(attribute.m_maxSpecified);
  // Switching the limit on again does not bring the old value back into force; it has to be
  // specified anew.
  attribute.SetSpecifyMin(true);
  EXPECT_FALSE(attribute.m_minSpecified);
}

TEST_F(DataTableTest, TheExportReadsTheFormatsUpToTheFirstColumnWithoutAttribute) {
  const long a = AddReal(1, Iota(1, 3), Iota(1, 3));
  const long b = AddReal(2, Iota(1, 3), Iota(1, 3));
  Sync();
  EditAttribute(Sweep().GetID(), [](CDataTableDataAttribute& x) {
    x.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  });
  EditAttribute(a, [](CDataTableDataAttribute& x) {
    x.m_complexFormat = CDataTableDataAttribute::kMagAngle;
  });
  // A format the export does not know comes out as 0 and keeps its place in the list, between the
  // two entries for a.
  EditAttribute(b, [](CDataTableDataAttribute& x) { x.m_complexFormat = 7; });
  DataTableComplexFormats record;
  // The view attribute's id -1 holds no column attribute of its own: the list stops there.
  Document().GetDisplayDataManager().GetDataTableTraceComplexFormat(record, {a, b, a});
  EXPECT_EQ(record.m_primarySweepFormat, 2);
  EXPECT_EQ(record.m_traceFormats, (std::vector<int>{2, 0, 2}));
}

TEST_F(PlotModuleTest, TheExportDoesNothingWithoutADataTable) {
  std::unique_ptr<IPlotWrapperV2> plot = CreatePlot(&m_owner);
  DataTableComplexFormats record;
  // A value set beforehand shows that the export leaves the record untouched, rather than writing
  // a default into it.
  record.m_primarySweepFormat = 5;
  Doc(*plot).GetDisplayDataManager().GetDataTableTraceComplexFormat(record, {1, 2});
  EXPECT_EQ(record.m_primarySweepFormat, 5);
  EXPECT_TRUE(record.m_traceFormats.empty());
}

// --- Column utilities

TEST_F(DataTableTest, SweepValuesCompareWithinTheSweepsMagnitude) {
  DoubleColumn a, b, negative;
  {
    // The guard holds the columns loaded while their values are set; the braces end it before the
    // comparisons.
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded({&a, &b, &negative});
    a.SetValues({1.0, 10.0});
    b.SetValues({1.0 + 1e-15});
    negative.SetValues({-1.0, -10.0});
  }
  using DataTableColumnUtil::IsSameSweepValue;
  EXPECT_TRUE(IsSameSweepValue(0, 0, a, b));
  // A sweep ending at -10 compares as tolerantly as one ending at 10.
  EXPECT_TRUE(IsSameSweepValue(0, 0, negative, b) == false);
  // Needed because the comparison with b above only differs in sign; here the values are 1e-15
  // apart on a sweep that ends at -10.
  DoubleColumn negativeB;
  {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(negativeB);
    negativeB.SetValues({-1.0 - 1e-15});
  }
  EXPECT_TRUE(IsSameSweepValue(0, 0, negative, negativeB));
  // Row 1 of the first column is 10 and row 0 of the second is about 1, far beyond the tolerance.
  EXPECT_FALSE(IsSameSweepValue(1, 0, a, b));
  // A column of another type compares as not the same instead of failing.
  ComplexColumn complex;
  EXPECT_FALSE(IsSameSweepValue(0, 0, a, complex));
}

TEST_F(DataTableTest, AMaximumGivenButNotSpecifiedLooksAtTheMinimumOnly) {
  const long id = AddReal(1, Iota(1, 10), Iota(1, 10));
  Sync();
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    // The 5 lies inside the data 1 to 10, so it would count as a limit if the missing flag were
    // overlooked.
    a.m_specifyMax = true;
    a.m_maxSpecified = false;
    a.m_maxValue = Value(5.0, Units::knone);
  });
  EXPECT_FALSE(DataTableColumnUtil::HasLimitInsideData(Column(id), Document()));
  // A minimum of 0.5 lies below all the data and cuts nothing off; only the 3 set further down
  // falls inside.
  Min(*this, id, 0.5);
  EXPECT_FALSE(DataTableColumnUtil::HasLimitInsideData(Column(id), Document()));
  Min(*this, id, 3);
  EXPECT_TRUE(DataTableColumnUtil::HasLimitInsideData(Column(id), Document()));
}

TEST_F(DataTableTest, MagnitudesAnglesAndNiceUnits) {
  double min = 0, max = 0;
  // Without values the minimum stays above the maximum, which is how a caller recognises an empty
  // range.
  DataTableColumnUtil::GetMagnitudeRange({}, min, max);
  EXPECT_GT(min, max);
  // The magnitudes are 5 and 1; the entry with a NaN part is skipped and does not spoil the range.
  DataTableColumnUtil::GetMagnitudeRange({{3, 4}, {kNoNumber, 1}, {0, 1}}, min, max);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 5);
  EXPECT_DOUBLE_EQ(DataTableColumnUtil::GetAngleInDegrees({0, 1}), 90.0);
  const Units::FullUnitType volt = Units::GetFullUnitType(L"V", Units::kVoltageType);
  // Without a real voltage unit the check for millivolts below would have no meaning, so the test
  // stops here.
  ASSERT_NE(volt, Units::knone);
  DoubleColumn volts(volt);
  {
    FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(volts);
    // Values of 0.001 to 0.002 V read as 1 to 2 in millivolts.
    volts.SetValues({0.001, 0.0015, 0.002});
  }
  EXPECT_EQ(Units::GetUnitDef(DataTableColumnUtil::GetNiceUnitsForColumn(volts))->GetUnitString(),
            L"mV");
  DoubleColumn none;
  EXPECT_EQ(DataTableColumnUtil::GetNiceUnitsForColumn(none), Units::knone);
  // Without a unit there is no scale to apply, and 0.5 comes back unchanged.
  EXPECT_EQ(DataTableColumnUtil::ConvertValuesFromSI({0.5}, Units::knone),
            std::vector<double>{0.5});
}

// --- The negative sweep: tolerances scale by its magnitude

TEST_F(DataTableTest, TracesOnANegativeSweepShareRowsWithinTheTolerance) {
  const std::vector<double> x{-5, -4, -3, -2, -1};
  std::vector<double> nudged;
  // Each value is off by a few units in its last place, so exact comparison would give ten rows
  // instead of five.
  for (double v : x) nudged.push_back(v + 1e-15);
  const long a = AddReal(1, x, {1, 2, 3, 4, 5});
  const long b = AddReal(2, nudged, {10, 20, 30, 40, 50});
  Sync();
  // The shared rows show the first trace's values exactly, not the nudged ones.
  EXPECT_EQ(ShownSweep(), x);
  EXPECT_EQ(Presence(a), (std::vector<double>(5, 1)));
  EXPECT_EQ(Presence(b), (std::vector<double>(5, 1)));
  EXPECT_EQ(ValuesOf(Column(b).GetYValuesColumn()), (std::vector<double>{10, 20, 30, 40, 50}));
  // A minimum nudged above a row's value still finds that row.
  Min(*this, Sweep().GetID(), -3 + 1e-15);
  // Compared exactly, -3 lies below the nudged minimum and its row would be lost, leaving only -2
  // and -1.
  EXPECT_EQ(ShownSweep(), (std::vector<double>{-3, -2, -1}));
}

}  // namespace
