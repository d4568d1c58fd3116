// The snap to a curve's data point: of the vertices a probe found, the one drawn nearest the
// pointer within reach, the first of equally near ones, along x alone for a vertical line; edge
// records and vertices their group cannot read are passed over.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/NearestVertexSnap.h"
#include "kxcore/units/Value.h"

namespace {

// A probe record and where its group says the vertex is drawn.
struct Record {
  int x, y;
  bool edge = false;     // an edge of the curve, not a vertex
  bool readable = true;  // false: the group reads no vertex (a hidden curve, a point off screen)
};

struct SnapCase {
  const char* name;
  std::vector<Record> records;
  int x, y;  // the pointer
  bool xOnly;
  int taken;  // the record snapped to, -1 for nothing
};

// Reach: a vertex is taken when nearer than 100 pixels (kStartDistance is squared).
const SnapCase kCases[] = {
    {"on a vertex", {{100, 100}, {140, 100}}, 100, 100, false, 0},
    {"nearer the second", {{100, 100}, {140, 100}}, 125, 103, false, 1},
    {"nearer the first", {{100, 100}, {140, 100}}, 115, 97, false, 0},
    {"equally near: the first in the records' order", {{100, 100}, {140, 100}}, 120, 100, false, 0},
    {"the same place: the first record", {{100, 100}, {100, 100}}, 100, 100, false, 0},
    {"just within reach", {{100, 100}}, 160, 179, false, 0},
    {"at the reach: nothing", {{100, 100}}, 160, 180, false, -1},
    {"along x alone: the far y counts for nothing", {{100, 100}, {110, 400}}, 108, 100, true, 1},
    {"in the plane the same pointer takes the first", {{100, 100}, {110, 400}}, 108, 100, false, 0},
    {"along x alone within reach", {{100, 100}}, 199, 900, true, 0},
    {"an edge record is passed over", {{100, 100, true}, {130, 100}}, 100, 100, false, 1},
    {"a vertex its group cannot read is passed over",
     {{100, 100, false, false}, {130, 100}},
     100,
     100,
     false,
     1},
    {"only edges: nothing", {{100, 100, true}}, 100, 100, false, -1},
    {"no records: nothing", {}, 100, 100, false, -1},
};

TEST(NearestVertexSnapTest, TheNearestReadableVertexWithinReachIsTaken) {
  for (const SnapCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::list<CurveProbe::Result> records;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      CurveProbe::Result r;
      r.isCurve = c.records[i].edge;
      r.pointIndex = static_cast<long>(i);
      r.segmentTag = 10 + static_cast<long>(i);
      r.indexInSegment = 20 + static_cast<long>(i);
      records.push_back(r);
    }
    const CPlotSnappedData snapped = NearestVertexSnap::Find(
        records, c.x, c.y, c.xOnly,
        [&](const CurveProbe::Result& r, NearestVertexSnap::Vertex& vertex) {
          const Record& at = c.records[static_cast<std::size_t>(r.pointIndex)];
          vertex.x = at.x;
          vertex.y = at.y;
          vertex.values = {Value(static_cast<double>(r.pointIndex), Units::knone)};
          return at.readable;
        });
    if (c.taken < 0) {
      EXPECT_EQ(snapped.m_kind, CPlotSnappedData::kNothing);
      continue;
    }
    ASSERT_EQ(snapped.m_kind, CPlotSnappedData::kCurveDataPoint);
    // The indices are the record's: in segment, segment, point; the values the group read.
    EXPECT_EQ(snapped.m_index3, c.taken);
    EXPECT_EQ(snapped.m_index2, 10 + c.taken);
    EXPECT_EQ(snapped.m_index1, 20 + c.taken);
    ASSERT_EQ(snapped.m_values.size(), 1u);
    EXPECT_EQ(snapped.m_values[0].GetValue(), c.taken);
  }
}

}  // namespace
