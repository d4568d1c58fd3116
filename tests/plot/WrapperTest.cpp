// The wrapper's plot set-up: plot type, the one display-type manager, unknown types, and
// curves added before the type is set.
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

using WrapperTest = PlotModuleTest;

namespace {
const std::vector<double> kX{1, 2, 3};
const std::vector<double> kY{10, 20, 30};

long AddReal(IPlotWrapperV2& plot, long traceID, long curveID) {
  return plot.AddTrace(L"t1", L"y", L"t2", 3, kX.begin(), kY.begin(), Units::knone,
                       static_cast<rep::YAxis>(1), TRACE_CONTINUOUS, 0, false, traceID, curveID,
                       false, nullptr);
}
}  // namespace

TEST_F(WrapperTest, NewWrapperHasNoTypeAndNoID) {
  auto plot = CreatePlot(&m_owner);
  EXPECT_EQ(plot->GetPlotType(), 99);
  EXPECT_EQ(plot->GetWrapperID(), id::invalidID);
  EXPECT_NE(Doc(*plot).GetDigitalMgr(), nullptr);
}

TEST_F(WrapperTest, SecondPlotTypeKeepsTheFirstManager) {
  ScopedRecordingKind rect(1);
  ScopedRecordingKind polar(2);
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(1);
  IDisplayTypeManager* first = Doc(*plot).GetDisplayMgr();
  ASSERT_NE(first, nullptr);
  plot->SetPlotType(2);
  EXPECT_TRUE(diag::AssertSink::Has("!\"A display manager already exists\""));
  EXPECT_EQ(Doc(*plot).GetDisplayMgr(), first);
  EXPECT_EQ(plot->GetPlotType(), 1);
}

TEST_F(WrapperTest, UnknownTypeMakesNoManagerAndInitFails) {
  auto plot = CreatePlot(&m_owner);
  EXPECT_FALSE(plot->InitPlot(&Parent(), 9, "P", nullptr, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has("No display manager for this plot type"));
  EXPECT_EQ(Doc(*plot).GetDisplayMgr(), nullptr);
  EXPECT_EQ(Doc(*plot).GetInitedPlotType(), -1);
  EXPECT_EQ(plot->GetPlotType(), 99);
}

TEST_F(WrapperTest, CurvesAddedBeforeTheTypeAreLinkedWhenTheManagerIsMade) {
  ScopedRecordingKind rect(1);
  auto plot = CreatePlot(&m_owner);
  const long b = AddReal(*plot, 8, 1);
  const long a = AddReal(*plot, 7, 1);
  ASSERT_NE(a, -1);
  ASSERT_NE(b, -1);
  ASSERT_TRUE(plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
  ASSERT_NE(RecordingManager::s_last, nullptr);
  // The curves are linked in ascending id order; the data manager's sources (the header) follow
  // when the document registers with it. (Digital records, linked before the curves, join this
  // test with the digital plots that make them.)
  const long header = Doc(*plot).GetDisplayDataManager().GetHeaderDataSource()->GetID();
  EXPECT_EQ(RecordingManager::s_last->m_linked,
            (std::vector<long>{std::min(a, b), std::max(a, b), header}));
  EXPECT_EQ(plot->GetWrapperID(), 7);
}

TEST_F(WrapperTest, EndingThePlotDeletesItsCurves) {
  ScopedRecordingKind rect(1);
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(1);
  const long id = AddReal(*plot, 7, 1);
  std::vector<long> ids;
  EXPECT_EQ(Doc(*plot).GetActiveCurveDataSourceIDs(ids), 1);
  plot->DeleteAllTraces(false);
  ids.clear();
  EXPECT_EQ(Doc(*plot).GetActiveCurveDataSourceIDs(ids), 0);
  EXPECT_EQ(RecordingManager::s_last->m_unlinked, std::vector<long>{id});
}
