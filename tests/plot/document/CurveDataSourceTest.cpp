// The curve data source: initial state, column kinds, fills, point counts and its block.
#include <gtest/gtest.h>

#include <vector>

#include "fakes/FakePlotOwner.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/numeric/AComplex.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/PlotDisplayDataManager.h"
#include "support/ProcessStateTest.h"

namespace {

// Checks how a curve data source fills its X and Y columns, counts its points and exchanges itself
// with a block. The tests build sources on the fixture's manager, fill them from plain arrays and
// read the columns back through Values. A column's kind has to be set with EnsureColumn before
// data of another kind is filled in, because a fill does not convert the column. The trace name
// test uses a manager of its own with a fake owner, since the name is looked up through that
// owner.
class CurveDataSourceTest : public ProcessStateTest {
 protected:
  PlotDisplayDataManager m_mgr{nullptr, nullptr};
  const std::vector<double> m_x{1, 2, 3};
  const std::vector<double> m_y{4, 5, 6};
};

// Keeps the load scope alive across the read and copies the values out, so the result does not
// depend on the column staying loaded.
std::vector<double> Values(const Column& col) {
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(col);
  std::vector<double> out;
  col.GetDoubleValues(out);
  return out;
}

}  // namespace

TEST_F(CurveDataSourceTest, NewSourceIsEmptyAndReal) {
  CurveDataSource ds(id::invalidID, &m_mgr);
  EXPECT_EQ(ds.GetXName(), L"x");
  EXPECT_EQ(ds.GetYName(), L"y");
  EXPECT_EQ(ds.GetFirstTraceText(), L"");
  EXPECT_EQ(ds.GetSecondTraceText(), L"");
  EXPECT_EQ(ds.GetTraceTag(), -1);
  EXPECT_EQ(ds.GetPointCount(), 0u);
  EXPECT_EQ(ds.GetXColumn()->GetParameterType(), val::kDoubleParam);
  EXPECT_EQ(ds.GetYColumn()->GetParameterType(), val::kDoubleParam);
  EXPECT_EQ(ds.GetYUnits(), Units::knone);
  EXPECT_EQ(ds.GetTraceName(), L"");  // no owner, no trace
  EXPECT_EQ(ds.GetItemName(), L"CurveDataSource");
}

TEST_F(CurveDataSourceTest, FillAndEnsureColumnKeepMatchingContents) {
  CurveDataSource ds(5, &m_mgr);
  ds.SetCurveData(3, m_x.data(), L"", Units::knone, m_y.data(), L"Gain", Units::knone, L"a", 9,
                  L"b", nullptr);
  // Both columns are already double, so this call has to leave the three points, the names and the
  // tag as they were.
  ColumnTypeModifier::EnsureColumn(ds, val::kDoubleParam, val::kDoubleParam);
  EXPECT_EQ(Values(*ds.GetYColumn()), m_y);
  EXPECT_EQ(ds.GetYName(), L"Gain");
  EXPECT_EQ(ds.GetXName(), L"");
  EXPECT_EQ(ds.GetTraceTag(), 9);

  // Only Y changes kind, so only Y is emptied. X keeps its three values, and the two counts differ
  // until the next fill.
  ColumnTypeModifier::EnsureColumn(ds, val::kDoubleParam, val::kComplexParam);
  EXPECT_EQ(ds.GetYColumn()->GetParameterType(), val::kComplexParam);
  EXPECT_EQ(ds.GetYColumn()->GetCount(), 0u);
  EXPECT_EQ(Values(*ds.GetXColumn()), m_x);
}

TEST_F(CurveDataSourceTest, WrongKindFillTouchesNoColumn) {
  CurveDataSource ds(5, &m_mgr);
  ds.SetCurveData(3, m_x.data(), L"", Units::knone, m_y.data(), L"y", Units::knone, L"", 0, L"",
                  nullptr);
  // Two complex points meet a double Y column. X is of the right kind, yet it is not filled
  // either: the count stays 3 instead of dropping to 2.
  const std::vector<AComplex<double>> yc(2);
  ds.SetCurveData(2, m_x.data(), L"", Units::knone, yc.data(), L"z", Units::knone, L"t", 3, L"",
                  nullptr);
  EXPECT_TRUE(
      diag::AssertSink::Has("!\"Incompatible types. Call ColumnTypeModifier::EnsureColumn...\""));
  EXPECT_EQ(ds.GetPointCount(), 3u);
  EXPECT_EQ(ds.GetYName(), L"z");  // the names are taken all the same
}

// Readers walk X and Y together: a shorter Y column bounds the count.
TEST_F(CurveDataSourceTest, PointCountIsTheSmallerColumn) {
  CurveDataSource ds(5, &m_mgr);
  ds.SetCurveData(3, m_x.data(), L"", Units::knone, m_y.data(), L"y", Units::knone, L"", 0, L"",
                  nullptr);
  const Column* y = ds.GetYColumn();
  {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*y);
    // The source hands out const columns, so the cast is needed to edit one in place. The downcast
    // holds because a new source's Y column is double.
    const_cast<DoubleColumn&>(static_cast<const DoubleColumn&>(*y)).Clear();
    const double one = 1;
    const_cast<DoubleColumn&>(static_cast<const DoubleColumn&>(*y)).Append(&one, 1);
  }
  // X still has 3 values and Y now has 1, so the count is 1; the mismatch is reported through the
  // assert sink as well.
  EXPECT_EQ(ds.GetPointCount(), 1u);
  EXPECT_TRUE(diag::AssertSink::Has("m_pXCol->GetCount() == m_pYCol->GetCount()"));
}

TEST_F(CurveDataSourceTest, EnumFillNamesTheEnum) {
  CurveDataSource ds(5, &m_mgr);
  // Y starts as double, so it has to become an enum column before codes can be filled in.
  ColumnTypeModifier::EnsureColumn(ds, val::kDoubleParam, val::kEnumParam);
  const std::vector<std::int32_t> codes{0, 1, 2};
  ds.SetEnumCurveData(3, m_x.data(), L"", Units::knone, codes.data(), L"s", Units::knone, L"",
                      L"State", 0, L"", nullptr);
  auto* col = dynamic_cast<const EnumColumn*>(ds.GetYColumn());
  ASSERT_NE(col, nullptr);
  EXPECT_EQ(col->GetEnumName(), L"State");
  EXPECT_EQ(ds.GetPointCount(), 3u);
}

// Only the id is saved; a source read back has its id and empty columns.
TEST_F(CurveDataSourceTest, BlockHoldsOnlyTheId) {
  CurveDataSource ds(42, &m_mgr);
  ds.SetCurveData(3, m_x.data(), L"", Units::knone, m_y.data(), L"y", Units::knone, L"", 0, L"",
                  nullptr);
  io::CBlock block(L"Sources");
  ds.DoDataExchange(block, false);
  CurveDataSource read(id::invalidID, &m_mgr);
  // A read returns 0 when the id is found and, as the empty block below shows, 2 when it is not.
  EXPECT_EQ(read.DoDataExchange(block, true), 0);
  EXPECT_EQ(read.GetID(), 42);
  EXPECT_EQ(read.GetPointCount(), 0u);
  io::CBlock empty(L"Sources");
  EXPECT_EQ(read.DoDataExchange(empty, true), 2);
}

TEST_F(CurveDataSourceTest, TraceNameComesFromTheOwner) {
  FakePlotOwner owner;
  owner.AddTrace(7, L"S21");
  PlotDisplayDataManager mgr(&owner, nullptr);
  // The manager issues the id for trace 7, curve 1, and the name lookup goes the other way, from
  // that id to the trace and then to the owner's name for it.
  CurveDataSource ds(mgr.GetCurveDataSourceID(7, 1), &mgr);
  EXPECT_EQ(ds.GetTraceName(), L"S21");
  CurveDataSource stray(999, &mgr);
  EXPECT_EQ(stray.GetTraceName(), L"");
}
