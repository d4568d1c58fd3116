// Sorting data sources by kind with the data-source statistics, and the queries on the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "TestMarkerSources.h"
#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/LegendDataSource.h"
#include "datamodel/NoteDataSource.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/BasePlotDataSource.h"
#include "plot/CurveDataSource.h"
#include "support/ProcessStateTest.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"

namespace {

// A source of a kind the base statistics do not know (an axis of a plot kind, say).
class OtherSource : public BasePlotDataSource {
 public:
  explicit OtherSource(long id) : BasePlotDataSource(id, L"Other") {}
  AString GetItemName() const override { return L"OtherDataSource"; }
  // Goes to the visitor's catch-all call, so the source must turn up in none of the results.
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitOther(*this); }
};

// Counts the clear hook, as derived statistics empty their own collections there.
class CountingStats : public BaseDataSourceStats {
 public:
  void OnClear() override { ++clears; }
  int clears = 0;
};

// The sources are members and the statistics hold plain pointers to them, so each test's local
// statistics go before the sources do. Several checks rely on the ids: 9 and 10 are markers, 11
// and 12 delta markers.
class DataSourceStatsTest : public ProcessStateTest {
 protected:
  LegendDataSource legend{1};
  PlotHeaderDataSource header{2};
  // The second argument tells the tables apart: 0 is filed as the marker table, 1 as the delta
  // marker table.
  CMarkerLegendDataSource markerTable{3, 0};
  CMarkerLegendDataSource deltaTable{4, 1};
  NoteDataSource note1{5}, note2{6};
  CurveDataSource curve1{7, nullptr}, curve2{8, nullptr};
  TestMarkerSource marker1{9, L"M1", 1.0}, marker2{10, L"Peak", 2.0};
  // Each names two markers by id. The second has the same pair the other way round, which tests
  // whether the comparison respects the order.
  TestDeltaMarkerSource delta1{11, 9, 10}, delta2{12, 10, 9};
  TraceCharacteristicsDataSource traceChars{nullptr};
  OtherSource other{13};

  // Every kind, in an order that interleaves the lists.
  std::list<IPlotDataSource*> All() {
    // In each pair the second object comes before the first, so results sorted by id would differ
    // from results in visit order.
    return {&marker2, &note2, &curve2,      &delta2,     &legend, &traceChars, &header,
            &other,   &note1, &markerTable, &deltaTable, &curve1, &marker1,    &delta1};
  }
};

TEST_F(DataSourceStatsTest, EmptyCollectionsLeaveEverythingEmpty) {
  BaseDataSourceStats stats;
  // The list and the map form are both tried, as each is an overload of its own.
  stats.CollectStats(std::list<IPlotDataSource*>{});
  stats.CollectStats(std::map<long, IPlotDataSource*>{});
  EXPECT_EQ(stats.GetHeaderSource(), nullptr);
  EXPECT_EQ(stats.GetLegendSource(), nullptr);
  EXPECT_EQ(stats.GetMarkerLegendSource(), nullptr);
  EXPECT_EQ(stats.GetDeltaMarkerLegendSource(), nullptr);
  EXPECT_TRUE(stats.GetNoteSources().empty());
  EXPECT_TRUE(stats.GetCurveSources().empty());
  EXPECT_TRUE(stats.GetMarkerSourceList().empty());
  EXPECT_TRUE(stats.GetDeltaMarkerSourceList().empty());
  std::vector<IPlotDataSource*> annotations;
  EXPECT_EQ(stats.GetAnnotationSources(annotations), 0);
}

TEST_F(DataSourceStatsTest, EachKindIsFiledInVisitOrder) {
  BaseDataSourceStats stats;
  stats.CollectStats(All());
  EXPECT_EQ(stats.GetLegendSource(), &legend);
  EXPECT_EQ(stats.GetHeaderSource(), &header);
  EXPECT_EQ(stats.GetMarkerLegendSource(), &markerTable);
  EXPECT_EQ(stats.GetDeltaMarkerLegendSource(), &deltaTable);
  EXPECT_EQ(stats.GetNoteSources(), (std::list<INoteDataSource*>{&note2, &note1}));
  EXPECT_EQ(stats.GetCurveSources(), (std::list<ICurveDataSource*>{&curve2, &curve1}));
  EXPECT_EQ(stats.GetMarkerSourceList(), (std::list<IMarkerDataSource*>{&marker2, &marker1}));
  EXPECT_EQ(stats.GetDeltaMarkerSourceList(),
            (std::list<IDeltaMarkerDataSource*>{&delta2, &delta1}));

  // Annotations: markers, delta markers, notes, then the two marker tables.
  std::vector<IPlotDataSource*> annotations{&other};
  // The sources are appended to what the caller passed, and the answer is the size of the whole
  // vector, not the number added: 1 already there plus 2 markers, 2 delta markers, 2 notes and 2
  // tables make 9.
  EXPECT_EQ(stats.GetAnnotationSources(annotations), 9);
  EXPECT_EQ(annotations,
            (std::vector<IPlotDataSource*>{&other, &marker2, &marker1, &delta2, &delta1, &note2,
                                           &note1, &markerTable, &deltaTable}));
  std::vector<IBaseMarkerDataSource*> markers;
  EXPECT_EQ(stats.GetMarkerAndDeltaMarkerSources(markers), 4);
  EXPECT_EQ(markers, (std::vector<IBaseMarkerDataSource*>{&marker2, &marker1, &delta2, &delta1}));
  // One source of each single kind is normal and must not trip the duplicate check.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DataSourceStatsTest, DeltaMarkerTableIsNotTheMarkerTable) {
  BaseDataSourceStats stats;
  stats.CollectStats(std::list<IPlotDataSource*>{&deltaTable, &note1, &marker1});
  EXPECT_EQ(stats.GetDeltaMarkerLegendSource(), &deltaTable);
  // The delta marker table must not stand in for the missing marker table, though both are of the
  // same class.
  EXPECT_EQ(stats.GetMarkerLegendSource(), nullptr);
  std::vector<IPlotDataSource*> annotations;
  EXPECT_EQ(stats.GetAnnotationSources(annotations), 3);
  EXPECT_EQ(annotations, (std::vector<IPlotDataSource*>{&marker1, &note1, &deltaTable}));

  // Without marker tables: markers, delta markers and notes only.
  stats.CollectStats(std::list<IPlotDataSource*>{&note1, &delta1, &marker1});
  // Needed because the query appends; without it the three results of the first collection would
  // still be there.
  annotations.clear();
  EXPECT_EQ(stats.GetAnnotationSources(annotations), 3);
  EXPECT_EQ(annotations, (std::vector<IPlotDataSource*>{&marker1, &delta1, &note1}));
}

TEST_F(DataSourceStatsTest, SecondSingleSourceIsReportedAndWins) {
  LegendDataSource legendB(21);
  PlotHeaderDataSource headerB(22);
  CMarkerLegendDataSource markerTableB(23, 0), deltaTableB(24, 1);
  struct Case {
    IPlotDataSource* first;
    IPlotDataSource* second;
    const char* check;
  };
  // The text is the condition that fails when a second source of that kind is visited.
  const Case cases[] = {{&legend, &legendB, "m_pLegendDS == 0"},
                        {&header, &headerB, "m_pHeaderDS == 0"},
                        {&markerTable, &markerTableB, "m_pMarkerLegendDS == 0"},
                        {&deltaTable, &deltaTableB, "m_pDeltaMarkerLegendDS == 0"}};
  BaseDataSourceStats stats;
  for (const Case& c : cases) {
    diag::AssertSink::Reset();
    // Each collection clears the one before, so the first source of a case meets an empty slot and
    // only the second one fails the check. That gives exactly one report.
    stats.CollectStats(std::list<IPlotDataSource*>{c.first, c.second});
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
    EXPECT_EQ(diag::AssertSink::Count(), 1u) << c.check;
    // Gathers all four slots, so one search serves each case: the later source must have replaced
    // the earlier one.
    std::vector<IPlotDataSource*> singles{stats.GetLegendSource(), stats.GetHeaderSource(),
                                          stats.GetMarkerLegendSource(),
                                          stats.GetDeltaMarkerLegendSource()};
    EXPECT_NE(std::find(singles.begin(), singles.end(), c.second), singles.end()) << c.check;
  }
}

TEST_F(DataSourceStatsTest, EveryCollectionStartsAfresh) {
  CountingStats stats;
  EXPECT_EQ(stats.clears, 0);  // the constructor's Clear runs before the derived class exists
  stats.CollectStats(All());
  EXPECT_EQ(stats.clears, 1);

  // A map is visited in ascending id; const sources alike.
  stats.CollectStats(std::map<long, IPlotDataSource*>{{30, &note2}, {4, &note1}, {9, &header}});
  EXPECT_EQ(stats.clears, 2);
  // The map's keys decide the order, not the ids of the sources: key 4 comes before key 30,
  // although 30 was written first.
  EXPECT_EQ(stats.GetNoteSources(), (std::list<INoteDataSource*>{&note1, &note2}));
  EXPECT_EQ(stats.GetLegendSource(), nullptr);
  EXPECT_TRUE(stats.GetMarkerSourceList().empty());
  // Const sources are accepted, yet the getters hand back non-const pointers to them.
  stats.CollectStats(std::list<const IPlotDataSource*>{&marker1, &legend});
  EXPECT_EQ(stats.clears, 3);
  EXPECT_EQ(stats.GetHeaderSource(), nullptr);
  EXPECT_EQ(stats.GetLegendSource(), &legend);
  EXPECT_EQ(stats.GetMarkerSourceList(), (std::list<IMarkerDataSource*>{&marker1}));
  EXPECT_TRUE(stats.GetNoteSources().empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DataSourceStatsTest, MarkerQueries) {
  TestMarkerSource twin(14, L"Twin", 2.0);  // the same point as marker2
  BaseDataSourceStats stats;
  stats.CollectStats(All());

  // The name is matched without regard to case: "peak" finds "Peak".
  EXPECT_EQ(stats.GetMarkerSourceIDByName(L"peak"), 10);
  EXPECT_EQ(stats.GetMarkerSourceIDByName(L"M1"), 9);
  // A name that no marker has gives the invalid id.
  EXPECT_EQ(stats.GetMarkerSourceIDByName(L"Note"), id::invalidID);
  EXPECT_EQ(stats.GetMarkerSourceName(9), AString(L"M1"));
  // Id 11 belongs to a delta marker, which the marker queries do not look at: the name comes back
  // empty and the search below gives null.
  EXPECT_TRUE(stats.GetMarkerSourceName(11).empty());
  EXPECT_EQ(stats.FindMarkerSourceByID(9), &marker1);
  EXPECT_EQ(stats.FindMarkerSourceByID(11), nullptr);

  // Equality goes by the point, here 2.0 in both; the id and the name differ.
  EXPECT_EQ(stats.FindEqualMarkerSource(&twin), &marker2);
  TestMarkerSource elsewhere(15, L"E", 3.0);
  EXPECT_EQ(stats.FindEqualMarkerSource(&elsewhere), nullptr);
  TestDeltaMarkerSource sameAsDelta1(16, 9, 10);
  // The reversed pair 10, 9 was filed first, so this would return delta2 if the order within a
  // pair were ignored.
  EXPECT_EQ(stats.FindEqualDeltaMarkerSource(&sameAsDelta1), &delta1);
  TestDeltaMarkerSource unknown(17, 9, 9);
  EXPECT_EQ(stats.FindEqualDeltaMarkerSource(&unknown), nullptr);

  std::vector<AString> names{L"x"};
  // As with the annotations, names are appended and the total is returned: 1 already there plus 2
  // markers make 3.
  EXPECT_EQ(stats.GetMarkerNames(names), 3);
  EXPECT_EQ(names, (std::vector<AString>{L"x", L"Peak", L"M1"}));

  // The list copies replace what the caller had.
  std::list<IMarkerDataSource*> markers{&twin};
  // Here the old entry is dropped, so the answer is 2 and not 3.
  EXPECT_EQ(stats.GetMarkerSources(markers), 2);
  EXPECT_EQ(markers, (std::list<IMarkerDataSource*>{&marker2, &marker1}));
  std::list<IDeltaMarkerDataSource*> deltas{&unknown};
  EXPECT_EQ(stats.GetDeltaMarkerSources(deltas), 2);
  EXPECT_EQ(deltas, (std::list<IDeltaMarkerDataSource*>{&delta2, &delta1}));
}

}  // namespace
