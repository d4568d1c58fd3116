// The data table's model: stock sources, column order, the merged primary sweep, columns laid
// out row by row against it, and the manager's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DataTableFixture.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDrawingStats.h"
#include "datatable/CDataTablePrimarySweepDrawing.h"
#include "engine/BaseCurveBuilder.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "properties/CPlotPropertyServer.h"
#include "support/NaN.h"

namespace {

const std::vector<double> kPresentAll{1, 1, 1};

TEST_F(DataTableTest, ANewTableHasItsTwoStockSourcesAndNoColumns) {
  const long sweepID = Document().GetIDForStockSource(L"PrimarySweep");
  const long tableID = Document().GetIDForStockSource(L"DataTable");
  ASSERT_NE(Mediator().GetPrimarySweepSource(), nullptr);
  ASSERT_NE(Mediator().GetDataTableSource(), nullptr);
  EXPECT_EQ(Sweep().GetID(), sweepID);
  EXPECT_EQ(Mediator().GetDataTableSource()->GetID(), tableID);
  EXPECT_EQ(Sweep().GetItemName(), L"DataTablePrimarySweepDataSource");
  EXPECT_EQ(Mediator().GetDataTableSource()->GetItemName(), L"DataTableDataSource");
  std::list<const IPlotDrawing*> drawings;
  Manager().GetDrawings(sweepID, drawings);
  ASSERT_EQ(drawings.size(), 1u);
  // The list hands out base pointers, so the cast is what proves that the sweep source got its own
  // kind of drawing and not just some drawing.
  EXPECT_NE(dynamic_cast<const CDataTablePrimarySweepDrawing*>(drawings.front()), nullptr);
  // Linking a stock source again makes no second drawing.
  Manager().LinkDataSource(Sweep());
  drawings.clear();
  EXPECT_EQ(Manager().GetDrawings(sweepID, drawings), 1u);
  // Starts with one null entry, so the empty result below shows that the call clears what the
  // caller passed in and does not append to it.
  std::vector<IPlotDataSource*> columns{nullptr};
  EXPECT_EQ(Mediator().GetColumnSources(columns), 0);
  EXPECT_TRUE(columns.empty());
}

TEST_F(DataTableTest, TheManagerIsTheDataTableKindWithoutCoordinatesOrSorting) {
  EXPECT_EQ(Manager().GetPlotType(), 25);
  // Each override leaves its own number, and -1 would mean that Accept called none of them. A
  // manager dispatching to the wrong kind therefore shows up as the number of that kind.
  struct Visitor : IDisplayTypeManagerVisitor {
    int visited = -1;
    void VisitDataTable(CDataTableDisplayTypeManager&) override { visited = 0; }
    void VisitNyquist(NyquistDisplayTypeManager&) override { visited = 1; }
    void VisitDigital(DigitalDisplayTypeManager&) override { visited = 2; }
    void VisitEyeDiagram(EyeDiagramDisplayTypeManager&) override { visited = 3; }
    void VisitStacked(StackedDisplayTypeManager&) override { visited = 4; }
    void VisitBode(BodeDisplayTypeManager&) override { visited = 5; }
    void VisitPolar(PolarDisplayTypeManager&) override { visited = 6; }
    void VisitCartesian(CartesianDisplayTypeManager&) override { visited = 7; }
  } visitor;
  Manager().Accept(visitor);
  EXPECT_EQ(visitor.visited, 0);
  EXPECT_EQ(Manager().GetCoordinateKind(), -1);
  std::vector<Value> values;
  EXPECT_FALSE(Manager().GetValuesAtSweep(values, Value(1.0, Units::knone), 1));
  const long id = AddReal(1, {1, 2, 3}, {4, 5, 6});
  std::list<const IPlotDrawing*> order;
  Manager().GetDrawings(id, order);
  Manager().GetDrawings(Sweep().GetID(), order);
  // The copy is taken before sorting; comparing the lists afterwards compares drawing pointers in
  // order, so a swap of two drawings would fail.
  const std::list<const IPlotDrawing*> before = order;
  Manager().SortDrawings(order, order.back());
  EXPECT_EQ(order, before);
  // Any drawings may be selected together.
  EXPECT_TRUE(Manager().CanSelectTogether({order.front()}, *order.back()));
}

// Works on bare table sources without a plot. Positions are keys of a map and may have gaps; the
// column list is the same columns without the gaps.
TEST_F(DataTableTest, ColumnsKeepTheirPositionsAndTheSequenceResetsToLinkOrder) {
  CDataTableDataSource table(1);
  CDataTableDataSource a(2), b(3), c(4), d(5);
  table.AddColumn(&a);
  table.AddColumn(&b);
  table.AddColumn(&c);
  EXPECT_EQ(table.GetPositions(), (std::map<int, IPlotDataSource*>{{0, &a}, {1, &b}, {2, &c}}));
  // Removing b leaves position 1 empty: c stays at 2, and d goes to 3, after the last one, not
  // into the gap.
  table.RemoveColumn(&b);
  table.AddColumn(&d);
  EXPECT_EQ(table.GetPositions(), (std::map<int, IPlotDataSource*>{{0, &a}, {2, &c}, {3, &d}}));
  std::vector<IPlotDataSource*> columns;
  EXPECT_EQ(table.GetColumnSources(columns), 3);
  EXPECT_EQ(columns, (std::vector<IPlotDataSource*>{&a, &c, &d}));

  CDataTableDataSource again(6);
  again.AddColumn(&a);
  again.AddColumn(&b);
  again.AddColumn(&c);
  // Taking b out and adding it again moves it behind c, which leaves a gap in the positions. The
  // reset closes the gap and keeps the new order, so the result is a, c, b at 0, 1, 2 and not the
  // order of the first links.
  again.RemoveColumn(&b);
  again.AddColumn(&b);
  again.ResetColumnSequence();
  EXPECT_EQ(again.GetPositions(), (std::map<int, IPlotDataSource*>{{0, &a}, {1, &c}, {2, &b}}));
}

TEST_F(DataTableTest, TracesBecomeColumnsInTheOrderTheyCame) {
  const long first = AddReal(1, {1, 2, 3}, {4, 5, 6});
  const long second = AddReal(2, {1, 2, 3}, {7, 8, 9});
  std::vector<IPlotDataSource*> columns;
  ASSERT_EQ(Mediator().GetColumnSources(columns), 2);
  EXPECT_EQ(columns[0]->GetID(), first);
  EXPECT_EQ(columns[1]->GetID(), second);
  // A column can be reached from its source ID or from its drawing ID, and both ways have to end
  // at the same drawing object.
  EXPECT_EQ(Manager().GetCurveDrawingID(second, 0), Column(second).GetDrawingID());
  EXPECT_EQ(Manager().FindCurveDrawing(Column(second).GetDrawingID()), &Column(second));
  // Deleting the first trace moves the second from index 1 to index 0 of the list, and the
  // mediator's count of curves has to drop with it.
  m_plot->DeleteTrace(first, true);
  ASSERT_EQ(Mediator().GetColumnSources(columns), 1);
  EXPECT_EQ(columns[0]->GetID(), second);
  EXPECT_EQ(Mediator().GetNumManagedCurves(), 1);
}

// --- The primary sweep

struct SweepCase {
  const char* name;
  // The x values of each trace, one inner vector per trace, in the order the traces are added.
  std::vector<std::vector<double>> traces;
  // The rows expected after merging, compared exactly and in order.
  std::vector<double> sweep;
  // Whether the traces count as sharing one sweep, which needs the same values in the same order.
  bool identical;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages in place of the struct's raw bytes.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class PrimarySweepTest : public DataTableTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PrimarySweepTest, MergesTheFiniteXValuesOfEveryTrace) {
  const SweepCase& c = GetParam();
  long trace = 1;
  // Only x matters here, so y is a run of zeros of the same length. Trace numbers start at 1 and
  // go up by one for each entry.
  for (const std::vector<double>& x : c.traces) AddReal(trace++, x, std::vector<double>(x.size()));
  Sync();
  std::vector<double> all;
  Sweep().GetAllValues(all);
  EXPECT_EQ(all, c.sweep);
  EXPECT_EQ(Sweep().AreSweepsIdentical(), c.identical);
  EXPECT_EQ(Mediator().GetPrimarySweepValueCount(), static_cast<int>(c.sweep.size()));
}

const double kInf = std::numeric_limits<double>::infinity();

// A single trace keeps its order, 3, 1, 2, while traces that differ give ascending rows: {1, 2, 3}
// and {2, 3, 4} share 2 and 3, so six values make four rows. In the non-finite case 1, 3 and 2, 3
// remain and give 1, 2, 3. With no trace there is nothing that differs, so the sweeps count as
// identical. The names become part of the test names, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrimarySweepTest,
    ::testing::Values(
        SweepCase{"OneTraceKeepsItsOrder", {{3, 1, 2}}, {3, 1, 2}, true},
        SweepCase{"IdenticalTracesKeepOneCopy", {{1, 2, 3}, {1, 2, 3}}, {1, 2, 3}, true},
        SweepCase{"OverlappingTracesMerge", {{1, 2, 3}, {2, 3, 4}}, {1, 2, 3, 4}, false},
        // Values within 1e-14 of the largest become one row: the smaller stays.
        SweepCase{"NearValuesMerge", {{1, 2, 3}, {2 + 1e-14, 3, 4}}, {1, 2, 3, 4}, false},
        SweepCase{"NonFiniteValuesMakeNoRow", {{1, kNaN, 3}, {2, kInf, 3}}, {1, 2, 3}, false},
        // Differently ordered sweeps of the same values are not one sweep.
        SweepCase{"ReorderedSweepsAreNotIdentical", {{1, 2, 3}, {3, 1, 2}}, {1, 2, 3}, false},
        SweepCase{"NoTraceNoRow", {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTableTest, TheSweepWindowAndUnitFollowTheTraces) {
  const long id = AddReal(1, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
  Sync();
  std::vector<double> re, im;
  // The arguments are a start row and a count. Starting at row 3 of five, a request for ten is cut
  // to the two rows left, with x values 4 and 5.
  EXPECT_EQ(Mediator().GetPrimarySweepValues(re, im, 3, 10), 2);
  EXPECT_EQ(re, (std::vector<double>{4, 5}));
  // A start beyond the last row gives nothing, and a negative start is refused, not moved up to
  // row 0.
  EXPECT_EQ(Mediator().GetPrimarySweepValues(re, im, 10, 3), 0);
  EXPECT_EQ(Mediator().GetPrimarySweepValues(re, im, -1, 3), 0);
  m_plot->DeleteTrace(id, true);
  // With the only trace deleted there is no curve left to take a unit from, and the sweep still
  // has to answer with one.
  EXPECT_EQ(Mediator().GetPrimarySweepUnits(), Units::knone);
}

// --- Columns laid out against the sweep

TEST_F(DataTableTest, EachValueSitsInTheRowOfItsXValue) {
  const long a = AddReal(1, {1, 2, 3}, {10, 20, 30});
  const long b = AddReal(2, {2, 3, 4}, {200, 300, 400});
  Sync();
  // The merged sweep is 1, 2, 3, 4. Presence holds 1 where the trace has a value and -1 where it
  // has none, so a lacks the row of x = 4 and b the row of x = 1.
  EXPECT_EQ(Presence(a), (std::vector<double>{1, 1, 1, -1}));
  EXPECT_EQ(Presence(b), (std::vector<double>{-1, 1, 1, 1}));
  // An absent row still takes a place in the value column, filled with this marker. Without it b's
  // 200 would slide up into the row of x = 1.
  const double none = DoubleColumn::kInvalidValue;
  EXPECT_EQ(ValuesOf(Column(b).GetYValuesColumn()), (std::vector<double>{none, 200, 300, 400}));
  double x = 0, y = 0;
  // Row 0 belongs to x = 1, which b does not have: the call returns false, and callers must check
  // that before they use x and y.
  EXPECT_FALSE(Column(b).GetValueAtRow(0, x, y));
  ASSERT_TRUE(Column(b).GetValueAtRow(3, x, y));
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 400);
  EXPECT_TRUE(Column(a).IsRowPresent(2));
  EXPECT_FALSE(Column(a).IsRowPresent(3));
}

// The second sample has no usable x, so its y of 20 disappears with it. The 30 must come out at
// row 1 beside x = 3; counting samples instead of rows would put 20 there.
TEST_F(DataTableTest, AValueAfterAnXThatIsNoNumberStaysInItsRow) {
  const long a = AddReal(1, {1, kNaN, 3}, {10, 20, 30});
  Sync();
  EXPECT_EQ(ShownSweep(), (std::vector<double>{1, 3}));
  EXPECT_EQ(Presence(a), (std::vector<double>{1, 1}));
  EXPECT_EQ(ValuesOf(Column(a).GetYValuesColumn()), (std::vector<double>{10, 30}));
}

// Equal sweeps add no rows, so three samples in two traces still make three rows and neither
// column has a gap.
TEST_F(DataTableTest, TracesOnOneSweepArePresentInEveryRow) {
  const long a = AddReal(1, {1, 2, 3}, {10, 20, 30});
  const long b = AddReal(2, {1, 2, 3}, {40, 50, 60});
  Sync();
  EXPECT_EQ(Presence(a), kPresentAll);
  EXPECT_EQ(Presence(b), kPresentAll);
  EXPECT_EQ(ValuesOf(Column(b).GetYValuesColumn()), (std::vector<double>{40, 50, 60}));
}

TEST_F(DataTableTest, AComplexTraceKeepsItsPartsAndHasNoGlobalRange) {
  const long id = AddComplex(1, {1, 2}, {{1, -1}, {2, -2}});
  const long real = AddReal(2, {1, 2}, {5, -3});
  Sync();
  CDataTableCurveDrawing& complex = Column(id);
  // The x column holds the real parts and the y column the imaginary ones, so {1, -1} and {2, -2}
  // split into 1, 2 and -1, -2.
  EXPECT_EQ(ValuesOf(complex.GetXValuesColumn()), (std::vector<double>{1, 2}));
  EXPECT_EQ(ValuesOf(complex.GetYValuesColumn()), (std::vector<double>{-1, -2}));
  const ::Column& cells = complex.GetCellValueColumn();
  EXPECT_EQ(cells.GetParameterType(), val::kComplexParam);
  // The cell column keeps each complex number whole: two samples are two cells, not four parts.
  EXPECT_EQ(cells.GetCount(), 2u);
  double min = 0, max = 0;
  // Complex numbers have no natural order, so both range calls return false. The real column
  // beside it still gets its range, -3 to 5.
  EXPECT_FALSE(complex.GetGlobalRange(min, max));
  EXPECT_FALSE(complex.GetLocalRange(min, max));
  ASSERT_TRUE(Column(real).GetGlobalRange(min, max));
  EXPECT_EQ(min, -3);
  EXPECT_EQ(max, 5);
}

// NaN is skipped when the range is built: 3, NaN, -1 gives -1 to 3. A column of nothing but NaN
// has no range, which the return value tells, not the two outputs.
TEST_F(DataTableTest, TheLocalRangeSpansTheVisibleNumbers) {
  const long id = AddReal(1, {1, 2, 3}, {3, kNaN, -1});
  const long nan = AddReal(2, {1, 2, 3}, {kNaN, kNaN, kNaN});
  Sync();
  double min = 0, max = 0;
  ASSERT_TRUE(Column(id).GetLocalRange(min, max));
  EXPECT_EQ(min, -1);
  EXPECT_EQ(max, 3);
  EXPECT_FALSE(Column(nan).GetLocalRange(min, max));
}

TEST_F(DataTableTest, AColumnDrawsNothing) {
  const long id = AddReal(1, {1, 2, 3}, {3, 2, -1});
  Sync();
  CDataTableCurveDrawing& column = Column(id);
  // The casts give the null arguments their types, so the compiler can tell which Draw is meant.
  EXPECT_TRUE(column.Draw(static_cast<IDraw3DDevice*>(nullptr),
                          static_cast<IPlotRefreshContext*>(nullptr), true));
  EXPECT_TRUE(column.DrawOverlay(nullptr, nullptr));
  EXPECT_EQ(column.GetProbeHitProvider(), nullptr);
  // Nothing to lay out is no failure: the view lays out every drawing it shows.
  EXPECT_TRUE(column.LayoutForScreen(nullptr, nullptr));
}

TEST_F(DataTableTest, TheStatisticsFindTheSweepDrawingAndTheTableDrawing) {
  ISourceDrawingMapper::DrawingMap drawings;
  Manager().GetAllDrawings(drawings);
  CDataTableDrawingStats stats;
  // One pass over the map of all drawings picks out the two by kind. Clear() has to null both
  // pointers, so that collected statistics do not keep pointing at drawings of an earlier pass.
  stats.CollectStatsFromMap(drawings);
  EXPECT_NE(stats.m_pPrimarySweepDrawing, nullptr);
  EXPECT_NE(stats.m_pDataTableDrawing, nullptr);
  EXPECT_EQ(Mediator().GetDataTableDrawing(), stats.m_pDataTableDrawing);
  stats.Clear();
  EXPECT_EQ(stats.m_pPrimarySweepDrawing, nullptr);
  EXPECT_EQ(stats.m_pDataTableDrawing, nullptr);
}

}  // namespace

namespace {

TEST_F(DataTableTest, ColumnsAndTheTableHaveTheirPropertyServers) {
  const long id = AddReal(1, {1, 2, 3}, {3, 2, -1});
  auto* table = dynamic_cast<CPlotPropertyServer*>(Manager().GetDisplayTypeProperty());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetDisplayName(), L"Plot1:DataTableDisplayTypeProperty");
  std::vector<int> tabs;
  EXPECT_EQ(table->CollectTabTypes(tabs), 1);
  EXPECT_EQ(tabs, std::vector<int>{45129});
  auto* column = dynamic_cast<CPlotPropertyServer*>(Column(id).GetPropertyServer());
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetDisplayName(), L"Plot1:" + Column(id).GetName());
  // The vector still holds 45129 from the table's call. Finding 45130 alone shows that the call
  // replaces the content and does not add to it.
  EXPECT_EQ(column->CollectTabTypes(tabs), 1);
  EXPECT_EQ(tabs, std::vector<int>{45130});
  std::list<const IPlotDrawing*> sweep;
  Manager().GetDrawings(Sweep().GetID(), sweep);
  ASSERT_EQ(sweep.size(), 1u);
  const auto* sweepDrawing = dynamic_cast<const CDataTablePrimarySweepDrawing*>(sweep.front());
  ASSERT_NE(sweepDrawing, nullptr);
  // The manager lists drawings as const, while the property server is asked for on a drawing that
  // is not, hence the cast.
  ASSERT_NE(const_cast<CDataTablePrimarySweepDrawing*>(sweepDrawing)->GetPropertyServer(), nullptr);
  EXPECT_EQ(const_cast<CDataTablePrimarySweepDrawing*>(sweepDrawing)
                ->GetPropertyServer()
                ->GetDisplayName(),
            L"Plot1:PrimarySweepDrawing");
}

}  // namespace

namespace {

// Stands in for the digital builder: counts its builds and gives each row one point.
class CountingDigitalBuilder : public BaseCurveBuilder {
 public:
  // Static because the builders are made inside the plot, where the test has no hold on an
  // instance. It outlives each plot, so a test must set it to 0 before counting.
  static inline int s_builds = 0;
  bool Build(ICurveDrawing& drawing, CurveProbe*, IProgressMonitor*) override {
    ++s_builds;
    drawing.ClearRenderData();
    return true;
  }
  bool GetMinMax(const ICurveDataSource&, double&, double&, double&, double&,
                 IProgressMonitor*) override {
    return false;
  }
};

TEST_F(DataTableTest, DigitalColumnsGoToTheDigitalBuilderAndRealOnesBackToTheGenericOne) {
  // The maker is set on the class, not on one mediator, so it is in place before the plot below is
  // created and adds its first trace.
  CDataTableCurveMediator::SetDigitalBuilderMaker([]() -> std::unique_ptr<BaseCurveBuilder> {
    return std::make_unique<CountingDigitalBuilder>();
  });
  std::unique_ptr<IPlotWrapperV2> plot = CreatePlot(&m_owner);
  plot->SetPlotType(25);
  auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(plot.get());
  ASSERT_NE(digital, nullptr);
  CountingDigitalBuilder::s_builds = 0;
  const std::vector<double> x{1, 2, 3};
  const std::vector<int> ints{0, 1, 0};
  GiveSweep(4, x);
  const long signal = digital->AddIntDigitalSignalTrace(
      L"t1", L"s", L"t2", 3, x.begin(), ints.begin(), 4, 0, nullptr, 1, -1, 4, false, false);
  ASSERT_NE(signal, -1);
  // One signal, one build. The count must still be 1 after the real trace, which shows that the
  // real trace went to another builder although the digital one had just been used.
  EXPECT_EQ(CountingDigitalBuilder::s_builds, 1);
  const std::vector<double> y{4, 5, 6};
  const long real = plot->AddTrace(L"", L"y", L"", 3, x.begin(), y.begin(), Units::knone,
                                   rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 5, 1, false, nullptr);
  EXPECT_EQ(CountingDigitalBuilder::s_builds, 1);
  CDataTableCurveDrawing* column =
      ScopedDataTablePlotKind::LastManager()->GetDataTableMediator()->FindCurveDrawingBySource(
          real);
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->GetNumSegments(), 1u);
}

// With the module's own digital builder: every sample of a signal is a row, repeated values
// included, and a signal on a sweep of its own sits in the rows of its times.
TEST_F(DataTableTest, DigitalSignalsFillTheirColumnsSampleBySample) {
  auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
  ASSERT_NE(digital, nullptr);
  const std::vector<double> x{0, 1, 2, 3, 4};
  const std::vector<int> ints{7, 7, 7, -2, -2};
  // A signal's curve in its trace is its variation (0 here).
  GiveSweep(4, x);
  // The range starts at sample 0 and its second number equals the number of samples, 5 here and 4
  // for the character signal below.
  m_owner.FindTrace(4)->curveRanges[0] = {0, 5};
  const long intSignal = digital->AddIntDigitalSignalTrace(
      L"t1", L"s", L"t2", 5, x.begin(), ints.begin(), 4, 0, nullptr, 1, -1, 4, false, false);
  const std::vector<double> later{2, 3, 4, 5};
  const std::vector<char> chars{'A', 'B', 'B', 'C'};
  GiveSweep(5, later);
  m_owner.FindTrace(5)->curveRanges[0] = {0, 4};
  const long charSignal = digital->AddCharDigitalSignalTrace(
      L"t1", L"c", L"t2", 4, later.begin(), chars.begin(), 5, 0, nullptr, 1, -1, 5, false, false);
  ASSERT_NE(intSignal, -1);
  ASSERT_NE(charSignal, -1);
  Sync();
  EXPECT_EQ(ShownSweep(), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  // Reads six rows of a column, with -99 for a row where the signal has no sample. No sample used
  // here has that value, so the two cannot be confused.
  auto rows = [&](long id) {
    std::vector<double> values;
    for (int row = 0; row < 6; ++row) {
      double first = 0.0, second = 0.0;
      values.push_back(Column(id).GetValueAtRow(row, first, second) ? second : -99.0);
    }
    return values;
  };
  // Times 0 to 4 fill rows 0 to 4, with the repeated 7 and -2 kept, and the row of time 5 stays
  // empty.
  EXPECT_EQ(rows(intSignal), (std::vector<double>{7, 7, 7, -2, -2, -99}));
  // The character signal starts at time 2 and so in row 2. Its cells hold the character codes as
  // numbers.
  EXPECT_EQ(rows(charSignal), (std::vector<double>{-99, -99, 'A', 'B', 'B', 'C'}));
}

}  // namespace
