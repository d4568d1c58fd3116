// The curve legend's curve list and the marker tables.
#include <gtest/gtest.h>

#include <vector>

#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/LegendDataSource.h"
#include "kxcore/io/CBlock.h"

namespace {

// Checks the id lists that the legend and the marker table hold in memory, and that only the id
// and name, not the list, come back from a block. Curves seeds its vector with 99, so a getter
// that added to the caller's vector instead of replacing its content would fail the comparisons.
std::vector<long> Curves(const LegendDataSource& legend) {
  std::vector<long> ids{99};
  EXPECT_EQ(legend.GetCurveIDs(ids), legend.GetCurveCount());
  return ids;
}

TEST(LegendTest, CurveListedOnceAtItsFirstPlaceUntilItsLastRemove) {
  LegendDataSource legend(1);
  legend.AddCurve(10);
  legend.AddCurve(20);
  legend.AddCurve(10);
  EXPECT_EQ(Curves(legend), (std::vector<long>{10, 20}));
  // 10 was added twice, so the first remove leaves it in place and the second takes it out.
  legend.RemoveCurve(10);
  EXPECT_EQ(Curves(legend), (std::vector<long>{10, 20}));
  legend.RemoveCurve(10);
  EXPECT_EQ(Curves(legend), (std::vector<long>{20}));
  legend.RemoveCurve(30);  // unknown: nothing
  // A fully removed curve has lost its old place, so 10 now lands after 20.
  legend.AddCurve(10);
  EXPECT_EQ(Curves(legend), (std::vector<long>{20, 10}));
  legend.ClearCurves();
  EXPECT_TRUE(Curves(legend).empty());
}

TEST(LegendTest, CurveListIsNotSaved) {
  LegendDataSource legend(4);
  legend.AddCurve(10);
  io::CBlock block(L"Item");
  ASSERT_TRUE(legend.Write(block));
  LegendDataSource back(0);
  EXPECT_EQ(back.Read(block), 0);
  EXPECT_EQ(back.GetID(), 4);
  EXPECT_EQ(back.GetCurveCount(), 0);
}

TEST(LegendTest, MarkerTableKeepsItsListAndKind) {
  CMarkerLegendDataSource table(3, 1);
  EXPECT_TRUE(table.IsDeltaMarkerLegend());
  table.SetMarkers({5, 6, 7});
  std::vector<long> ids{1};
  EXPECT_EQ(table.GetMarkerIDs(ids), 3);
  EXPECT_EQ(ids, (std::vector<long>{5, 6, 7}));
  EXPECT_EQ(table.GetItemName(), AString(L"MarkerLegendDataSource"));

  io::CBlock block(L"Item");
  ASSERT_TRUE(table.Write(block));
  CMarkerLegendDataSource back(0, 0);
  EXPECT_EQ(back.Read(block), 0);
  EXPECT_EQ(back.GetID(), 3);
  EXPECT_EQ(back.GetName(), AString(L"DeltaMarkerLegend"));
  // The three markers stay behind, while the id and name above were read back.
  EXPECT_EQ(back.GetMarkerIDs(ids), 0);
}

}  // namespace
