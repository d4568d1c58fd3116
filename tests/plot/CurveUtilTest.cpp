// The names and labels curves are shown with.
#include <gtest/gtest.h>

#include "PlotTestFixture.h"
#include "plot/CurveUtil.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"

namespace {

// Takes two curve source ids from the data manager of a plot with one trace, T, and checks the
// texts CurveUtil makes from them.
TEST_F(PlotModuleTest, CurveNamesAndLabelsFollowTheirIds) {
  m_owner.AddTrace(1, L"T");
  auto plot = CreatePlot(&m_owner);
  PlotDoc& doc = Doc(*plot);
  PlotDisplayDataManager& mgr = doc.GetDisplayDataManager();
  const long first = mgr.GetCurveDataSourceID(1, 0);
  // The name counts the second argument from 1 and appends the third unchanged: (1, 2, 5) gives
  // Curve3_5.
  const long sub = mgr.GetCurveDataSourceID(1, 2, 5);
  struct Case {
    long id;
    const wchar_t* name;
  };
  // The id 12345 belongs to no curve here and yields an empty name.
  for (const Case& c : {Case{first, L"Curve1"}, Case{sub, L"Curve3_5"}, Case{12345, L""}})
    EXPECT_EQ(CurveUtil::GetCurveName(&doc, c.id), AString(c.name)) << c.id;
  EXPECT_EQ(CurveUtil::GetCurveLabel(&doc, first, L""), AString(L"T:Curve1"));
  EXPECT_EQ(CurveUtil::GetCurveLabel(&doc, first, L"v"), AString(L"T:v [Curve1]"));
}

}  // namespace
