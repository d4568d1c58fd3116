// Drawing statistics: each kind filed in visit order, single drawings reported when met twice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/BasicDrawingStats.h"
#include "kxcore/diag/AssertSink.h"
#include "plot/ICurveDrawing.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDrawing.h"

namespace {

using Kind = SampleDrawing::Kind;

class Curve : public SampleCurveDrawing {
 public:
  explicit Curve(long id) : SampleCurveDrawing(id) {}
};

using BaseDrawingStatsTest = ProcessStateTest;
using List = std::list<const IPlotDrawing*>;

}  // namespace

// Collects three times with one stats object, so a pointer or list left over from an earlier pass
// would show up in the later checks.
TEST_F(BaseDrawingStatsTest, EachKindIsFiledAndCollectingStartsAfresh) {
  SampleDrawing legend(1, nullptr, nullptr, Kind::kLegend),
      header(2, nullptr, nullptr, Kind::kPlotHeader),
      markerTable(3, nullptr, nullptr, Kind::kMarkerLegend),
      deltaTable(4, nullptr, nullptr, Kind::kDeltaMarkerLegend),
      note(5, nullptr, nullptr, Kind::kNote), marker(6, nullptr, nullptr, Kind::kMarker),
      delta(7, nullptr, nullptr, Kind::kDeltaMarker),
      table(8, nullptr, nullptr, Kind::kTraceCharacteristics),
      stage(9, nullptr, nullptr, Kind::kStage), axis(10, nullptr, nullptr, Kind::kOther);
  Curve c1(11), c2(12);

  BasicDrawingStats stats;
  // The curves stand at both ends of the list, c2 first, so the expected c2, c1 can only come from
  // the visit order and not from the ids. The stage and the axis are passed too and must not
  // disturb the other fields.
  stats.CollectStats(List{&c2, &legend, &header, &markerTable, &deltaTable, &note, &marker, &delta,
                          &table, &stage, &axis, &c1});
  EXPECT_EQ(stats.m_pLegend, &legend);
  EXPECT_EQ(stats.m_pPlotHeader, &header);
  EXPECT_EQ(stats.m_pMarkerLegend, &markerTable);
  EXPECT_EQ(stats.m_pDeltaMarkerLegend, &deltaTable);
  EXPECT_EQ(stats.m_notes, List{&note});
  EXPECT_EQ(stats.m_markers, List{&marker});
  EXPECT_EQ(stats.m_deltaMarkers, List{&delta});
  EXPECT_EQ(stats.m_traceCharacteristics, List{&table});
  EXPECT_EQ(stats.m_curves, (std::list<const ICurveDrawing*>{&c2, &c1}));

  // The map holds only a note and a legend, so the header and curves of the first pass must be
  // gone afterwards. The legend is met again without a report, because its pointer is cleared
  // before collecting.
  ISourceDrawingMapper::DrawingMap map{{4, {&note}}, {2, {&legend}}};
  stats.CollectStatsFromMap(map);
  EXPECT_EQ(stats.m_pLegend, &legend);
  EXPECT_EQ(stats.m_pPlotHeader, nullptr);
  EXPECT_EQ(stats.m_notes, List{&note});
  EXPECT_TRUE(stats.m_curves.empty());

  // An empty map still clears the earlier results.
  stats.CollectStatsFromMap({});
  EXPECT_EQ(stats.m_pLegend, nullptr);
  EXPECT_TRUE(stats.m_notes.empty());
  EXPECT_TRUE(diag::AssertSink::Count() == 0u);
}

TEST_F(BaseDrawingStatsTest, SecondSingleDrawingIsReportedAndWins) {
  struct Case {
    Kind kind;
    const char* check;
    // A pointer to member lets one loop check four different fields.
    const IPlotDrawing* BasicDrawingStats::*field;
  };
  const Case cases[] = {
      {Kind::kLegend, "m_pLegend == 0", &BasicDrawingStats::m_pLegend},
      {Kind::kPlotHeader, "m_pPlotHeader == 0", &BasicDrawingStats::m_pPlotHeader},
      {Kind::kMarkerLegend, "m_pMarkerLegend == 0", &BasicDrawingStats::m_pMarkerLegend},
      {Kind::kDeltaMarkerLegend, "m_pDeltaMarkerLegend == 0",
       &BasicDrawingStats::m_pDeltaMarkerLegend},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty sink, so the report found below comes from this kind.
    diag::AssertSink::Reset();
    SampleDrawing first(1, nullptr, nullptr, c.kind), second(2, nullptr, nullptr, c.kind);
    BasicDrawingStats stats;
    stats.CollectStats(List{&first, &second});
    // The sink is searched for the text of the failed condition, so renaming the stats member
    // means changing the string in the table too.
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
    // The member access c.field binds before .*, so this reads the field chosen by the case. It
    // holds the later drawing, since a duplicate is reported but still stored.
    EXPECT_EQ(stats.*c.field, &second) << c.check;
  }
}
