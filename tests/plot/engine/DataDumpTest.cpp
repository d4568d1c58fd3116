// The plot contents dump for the host's regression tests: marker values, delta-marker rows,
// curve looks, the order of it all, and that a dump leaves the plot and its defaults as they
// were; and the curve names that markers use.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "MarkerTestKind.h"
#include "TableTestSupport.h"
#include "document/PlotDataDumpBuilder.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxpost/datadump/PlotInfoDataDump.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

// The same number is set as the units of Trace1's curve in SetUp, so the expected texts are made
// from values in matching units.
constexpr auto kNone = static_cast<Units::FullUnitType>(90);

// The curve kind of the marker tests with two read-out columns, curve drawings for the curves
// the test shows and the curve definitions it gives them (drawing id source * 10 + definition).
class DumpKindManager : public CurveKindManager {
 public:
  using CurveKindManager::CurveKindManager;
  // The return value repeats the number of names, and the indices below refer to positions in this
  // list.
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override {
    names = {{L"X", 1}, {L"Y1", 1}};
    return 2;
  }
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long) const override {
    indices = {0, 1};
    return 2;
  }
  // The definitions are read back from the drawing ids: drawing 123 belongs to source 12 (123 /
  // 10) and has definition 3 (123 % 10). The map is sorted, so they come out in rising order.
  unsigned GetCurveDefinitions(std::vector<long>& out, long source) const override {
    out.clear();
    for (const auto& [drawing, curve] : s_drawings)
      if (drawing / 10 == source) out.push_back(drawing % 10);
    return static_cast<unsigned>(out.size());
  }
  long CheckCurve(long drawing) const override { return drawing % 10; }
  // A curve counts as shown only while its drawing is in the map; otherwise the answer is null.
  const ICurveDrawing* FindCurveDrawing(long id) const override {
    const auto it = s_drawings.find(id);
    return it == s_drawings.end() ? nullptr : it->second.get();
  }
  // The plot creates the manager through the maker, so the tests reach the drawings through this
  // static map. It outlives a single test and is therefore cleared in both SetUp and TearDown.
  inline static std::map<long, std::unique_ptr<SampleCurveDrawing>> s_drawings;
};

}  // namespace

class DataDumpTest : public MarkerPlotTest {
 protected:
  void SetUp() override {
    MarkerPlotTest::SetUp();
    DumpKindManager::s_drawings.clear();
    // The plot is made anew after the override is set, so that its display manager is a
    // DumpKindManager.
    m_plot.reset();
    const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new DumpKindManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    SetPlotKindOverride(kType, &makers);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kType, "P1", nullptr, nullptr));
    m_other = m_mgr->GetCurveDataSourceID(2, 0);
    CurveKindManager::s_curves[m_other] = L"Trace2";
    // Trace1's curve has values; Trace2's has none.
    CurveKindManager::s_units[m_trace * 10] = {90, 90};
    Show(m_trace * 10);
    Show(m_other * 10);
    // Reports made while setting up are dropped, so a later check sees only what the test itself
    // caused.
    diag::AssertSink::Reset();
  }
  void TearDown() override {
    // The maker is kept statically and may hold a pointer to this fixture, so it must be removed
    // before the fixture goes.
    PlotDataDumpBuilder::SetDeltaMarkerLegendMaker({});
    DumpKindManager::s_drawings.clear();
    MarkerPlotTest::TearDown();
  }
  static void Show(long drawing) {
    DumpKindManager::s_drawings[drawing] = std::make_unique<SampleCurveDrawing>(drawing);
  }
  // The dump is returned even when it failed, so a test can see which parts were filled before the
  // failure.
  PlotInfoDataDump Dump(bool expected = true) {
    PlotInfoDataDump dump;
    EXPECT_EQ(m_mgr->GetPlotInfoForDataDump(dump), expected);
    return dump;
  }
  // A delta-marker table of one row per delta marker: its name and a value formatted in the
  // plot's number format at the time the table is made, and a cell without text.
  void InstallTableMaker() {
    PlotDataDumpBuilder::SetDeltaMarkerLegendMaker(
        [this](IPlotDoc& doc, const IMarkerLegendDataSource&, const std::vector<long>& ids) {
          // The format is read at the moment the table is made, which shows whether the dump had
          // already switched the plot to its own number format.
          const PlotRenderAttribute* format = nullptr;
          doc.GetDocAttribServer().GetAttrib(&format, id::invalidID);
          m_formatSeen = {format->GetFieldWidth(), format->GetPrecision()};
          m_tableIDs = ids;
          auto table = std::make_unique<TestTable>(901, &doc);
          // The fill function runs later than the maker, so it keeps its own copy of the ids
          // instead of a reference to the argument.
          table->m_fill = [ids, &doc](TestTable& t) {
            std::vector<TableColumnDescription> columns(3);
            columns[0].m_headerLines = {L"Name"};
            columns[1].m_headerLines = {L"dX"};
            columns[2].m_headerLines = {L"Icon"};
            t.SetColumnDescriptions(columns, false);
            int row = 0;
            for (long id : ids) {
              AString value;
              PlotUtils::FormatAxisValue(value, Value(0.25, kNone), doc);
              t.AddTextCell(0, row, i18n::MakeNumberString(id), id);
              t.AddTextCell(1, row, value, id);
              // This cell holds a value and no text. The dump is expected to keep its place in the
              // row with an empty string, so that the columns still line up with the headers.
              t.AddValueCell(2, row, Value(1.0, kNone), id);
              ++row;
            }
            t.SetNumRows(static_cast<unsigned>(ids.size()));
          };
          return std::unique_ptr<CTableDrawing>(std::move(table));
        });
  }
  // Saves the plot's state into a fresh block, so that two snapshots can be compared before and
  // after a dump.
  io::CBlock Saved() const {
    io::CBlock parent(L"Doc");
    m_mgr->DoDataExchange(parent, false);
    return parent;
  }

  long m_other = 0;
  // No real format has these values, so they show that no table was made yet.
  std::pair<int, int> m_formatSeen{-1, -1};
  std::vector<long> m_tableIDs;
};

TEST_F(DataDumpTest, APlotWithoutMarkersDumpsEmptyMarkerRecordsAndEveryCurveInIdOrder) {
  // This id is created after the other two. The curve is therefore expected last, although its
  // name would sort first.
  CurveKindManager::s_curves[m_mgr->GetCurveDataSourceID(0, 5)] = L"Trace0";
  const PlotInfoDataDump dump = Dump();
  // Without markers the marker record is still there and merely empty, whereas the data table is
  // null.
  ASSERT_NE(dump.GetMarkers(), nullptr);
  EXPECT_TRUE(dump.GetMarkers()->GetSingleMarkers().GetValues().empty());
  EXPECT_TRUE(dump.GetMarkers()->GetDeltaMarkers().GetRows().empty());
  ASSERT_NE(dump.GetTraceChars(), nullptr);
  EXPECT_TRUE(dump.GetTraceChars()->GetTraceCharNames().empty());
  EXPECT_EQ(dump.GetDataTable(), nullptr);
  ASSERT_NE(dump.GetCurveAttributes(), nullptr);
  std::vector<AString> names;
  for (const CurveAttributesForDataDump& c : *dump.GetCurveAttributes())
    names.push_back(c.GetName());
  EXPECT_EQ(names, (std::vector<AString>{L"Trace1", L"Trace2", L"Trace0"}));
}

TEST_F(DataDumpTest, ACurveRecordCarriesItsLookInTheRecordsOrder) {
  bool created = false;
  CurveRenderAttribute* look = nullptr;
  Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &look, m_trace);
  look->SetShowArrows(true);
  const PlotInfoDataDump dump = Dump();
  // The first record is Trace1, the curve with the lowest id, whose look was edited above.
  const CurveAttributesForDataDump& c = dump.GetCurveAttributes()->front();
  EXPECT_EQ(c.GetLineColor(), look->GetLineRenderAttrib().GetColor());
  // The record keeps width, symbol and symbol display as plain integers, hence the casts.
  EXPECT_EQ(c.GetLineWidth(), static_cast<int>(look->GetLineRenderAttrib().GetWidth()));
  EXPECT_EQ(c.GetSymbol(), static_cast<int>(look->GetCurveSymbol()));
  EXPECT_EQ(c.GetSymbolColor(), look->GetSymbolColor());
  EXPECT_TRUE(c.HasSymbolFrequency());
  EXPECT_EQ(c.GetShowSymbols(), static_cast<int>(look->GetShowcurveSymbols()));
  EXPECT_TRUE(c.GetShowArrows());
}

TEST_F(DataDumpTest, AccumulatedCurvesAreDumpedOnlyInAccumulateMode) {
  const long older = m_trace;
  // The curve gets a new id and the old one turns into an accumulated curve. Both now exist beside
  // Trace2, which makes three curves in all.
  const long newer = m_mgr->UpdateCurveDataSourceIDForAccumulate(1, 0, older);
  CurveKindManager::s_curves[newer] = L"Trace1 new";
  ASSERT_TRUE(m_mgr->IsAccumulatedCurveID(older));
  EXPECT_EQ(Dump().GetCurveAttributes()->size(), 2u);  // Trace1 new, Trace2
  // Once the option is on, the older curve is no longer left out and the count goes from 2 to 3.
  m_mgr->SetAccumulateOption(true, 3);
  EXPECT_EQ(Dump().GetCurveAttributes()->size(), 3u);
}

TEST_F(DataDumpTest, MarkersGiveOneValuePerAxisAndMarkersWithoutValuesAreSkipped) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"Trace1 : Cartesian", L"5"), 0);
  // This marker names no curve, only two coordinates. It has no values to report and must leave no
  // entry.
  ASSERT_EQ(Markers().AddMarker(error, L"free", L"1", L"2"), 0);
  const PlotInfoDataDump dump = Dump();
  const auto& values = dump.GetMarkers()->GetSingleMarkers().GetValues();
  const AString one = Value(1.0, kNone).GetValueText();
  // Marker m1 gives one entry for each coordinate name of the kind, X and Y1, and the free marker
  // gives none.
  EXPECT_EQ(values, (std::vector<SingleMarkersForDataDump::Entry>{{L"m1", L"Trace1", L"X", one},
                                                                  {L"m1", L"Trace1", L"Y1", one}}));
}

TEST_F(DataDumpTest, WithMarkersButNoDocumentTheDumpFailsAfterTheTraceCharacteristics) {
  AString error;
  ASSERT_EQ(Markers().AddMarker(error, L"m1", L"Trace1 : Cartesian", L"5"), 0);
  // The manager is still used after the plot is gone; what the dump lacks now is the document.
  m_plot.reset();
  const PlotInfoDataDump dump = Dump(false);
  // The null pointers show the order of the work: trace characteristics come first, then the
  // markers fail, and the curve looks are not reached.
  EXPECT_NE(dump.GetTraceChars(), nullptr);
  EXPECT_EQ(dump.GetMarkers(), nullptr);
  EXPECT_EQ(dump.GetCurveAttributes(), nullptr);
}

TEST_F(DataDumpTest, DeltaMarkersWithoutValuesOnTheirCurvesAreLeftOutOfTheRows) {
  InstallTableMaker();
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"a", L"Trace1 : Cartesian", L"1", L"b",
                                     L"Trace1 : Cartesian", L"2"),
            0);
  // One end on Trace2, which has no values, is enough to leave this delta marker out, even though
  // its other end is on Trace1.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"c", L"Trace2 : Cartesian", L"1", L"d",
                                     L"Trace1 : Cartesian", L"3"),
            0);
  const PlotInfoDataDump dump = Dump();
  std::vector<long> deltas;
  Markers().GetDeltaMarkerLegend()->GetMarkerIDs(deltas);
  ASSERT_EQ(deltas.size(), 2u);
  // The filtering happens before the table is made: the maker is handed only the first delta
  // marker's id, though the legend lists both.
  EXPECT_EQ(m_tableIDs, std::vector<long>{deltas[0]});
  const DeltaMarkersForDataDump& rows = dump.GetMarkers()->GetDeltaMarkers();
  EXPECT_EQ(rows.GetColumnHeaders(), (std::vector<AString>{L"Name", L"dX", L"Icon"}));
  ASSERT_EQ(rows.GetRows().size(), 1u);
  EXPECT_EQ(rows.GetRows()[0][0], i18n::MakeNumberString(deltas[0]));
  EXPECT_EQ(rows.GetRows()[0][2], AString());
  // The table was made and filled in the dump's number format.
  EXPECT_EQ(m_formatSeen, std::make_pair(14, 14));
}

TEST_F(DataDumpTest, ADumpLeavesTheSavedPlotAndTheDefaultsAsTheyWere) {
  InstallTableMaker();
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"a", L"Trace1 : Cartesian", L"1", L"b",
                                     L"Trace1 : Cartesian", L"2"),
            0);
  // Both defaults are copied as plain numbers before the dump, because the pointers would show the
  // changed values if the dump altered the objects.
  const PlotRenderAttribute* classDefault = PlotRenderAttribute::GetDefault();
  const std::pair<int, int> classFormat{classDefault->GetFieldWidth(),
                                        classDefault->GetPrecision()};
  const PlotRenderAttribute* userDefault = nullptr;
  const bool hasUser = m_mgr->GetAttrManager()->GetUserDefaultAttrib(&userDefault, id::invalidID);
  const std::pair<int, int> userFormat =
      hasUser ? std::make_pair(userDefault->GetFieldWidth(), userDefault->GetPrecision())
              : std::make_pair(0, 0);

  // Without an explicit number format of the plot, and then with one.
  const io::CBlock before = Saved();
  Dump();
  EXPECT_EQ(m_formatSeen, std::make_pair(14, 14));
  // A plot without a number format of its own must not gain one from the temporary format of the
  // dump.
  EXPECT_TRUE(Saved() == before);
  PlotRenderAttribute* own = classDefault->CloneAttribute();
  // The plot's own 9 and 3 differ from the dump's 14 and 14. The dump must therefore override an
  // explicit format too, and put it back afterwards.
  own->SetFieldWidth(9);
  own->SetPrecision(3);
  Doc(*m_plot).GetDocAttribServer().SetAttrib(own, id::invalidID);
  const io::CBlock withOwn = Saved();
  // Cleared so that the next check cannot pass on the numbers left from the first dump.
  m_formatSeen = {-1, -1};
  Dump();
  EXPECT_EQ(m_formatSeen, std::make_pair(14, 14));
  EXPECT_TRUE(Saved() == withOwn);

  EXPECT_EQ(std::make_pair(classDefault->GetFieldWidth(), classDefault->GetPrecision()),
            classFormat);
  if (hasUser) {
    EXPECT_EQ(std::make_pair(userDefault->GetFieldWidth(), userDefault->GetPrecision()),
              userFormat);
  }
}

TEST_F(DataDumpTest, AFailedDeltaMarkerTableFailsTheDump) {
  PlotDataDumpBuilder::SetDeltaMarkerLegendMaker(
      [](IPlotDoc&, const IMarkerLegendDataSource&, const std::vector<long>&) {
        // A null table stands for a maker that failed.
        return std::unique_ptr<CTableDrawing>();
      });
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"a", L"Trace1 : Cartesian", L"1", L"b",
                                     L"Trace1 : Cartesian", L"2"),
            0);
  const PlotInfoDataDump dump = Dump(false);
  // The marker record is withheld as a whole; it is not handed out with the delta rows missing.
  EXPECT_EQ(dump.GetMarkers(), nullptr);
}

TEST_F(DataDumpTest, MarkerCurveNamesEndInTheViewThatShowsTheCurve) {
  // The drawing id ends in 0 here, and definition 0 is named Cartesian.
  EXPECT_EQ(m_mgr->GetCurveNameForMarkers(1, 0), L"Trace1 : Cartesian");
  // A Bode plot shows a curve as magnitude or phase.
  DumpKindManager::s_drawings.erase(m_other * 10);
  // The old drawing was erased first, since the curve would otherwise have the definitions 0 and 3
  // at once. The last digit 3 selects the phase.
  Show(m_other * 10 + 3);
  EXPECT_EQ(m_mgr->GetCurveNameForMarkers(2, 0), L"Trace2 : Phase");
  DumpKindManager::s_drawings.clear();
  Show(m_other * 10 + 2);
  EXPECT_EQ(m_mgr->GetCurveNameForMarkers(2, 0), L"Trace2 : Magnitude");
  // Clearing the map also removed the drawing of Trace1. A curve that is not shown gets an empty
  // name and a report, not its bare trace name.
  EXPECT_EQ(m_mgr->GetCurveNameForMarkers(1, 0), L"");
  EXPECT_TRUE(diag::AssertSink::Has("No curve drawing for the curve"));
}
