// The wrapper's plot set-up: plot type, the one display-type manager, unknown types, and
// curves added before the type is set.
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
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

// A real trace handed over as shared storage: the curve's columns hold the host's very values,
// an update takes the new ones the same way, and columns missing or of two sizes are refused.
TEST_F(WrapperTest, SharedRealTraceIsHeldWithoutACopy) {
  ScopedRecordingKind rect(1);
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(1);
  auto shared = [](std::vector<double> v) {
    return std::make_shared<const std::vector<double>>(std::move(v));
  };
  auto add = [&](IPlotWrapperV2::SharedReals x, IPlotWrapperV2::SharedReals y) {
    return plot->AddTrace(L"", L"y", L"", std::move(x), std::move(y), Units::knone, rep::kY1Axis,
                          TRACE_CONTINUOUS, 0, false, 7, 1, false, nullptr);
  };
  auto held = [&](long id, const IPlotWrapperV2::SharedReals& x,
                  const IPlotWrapperV2::SharedReals& y) {
    const ICurveDataSource* curve = Doc(*plot).GetCurveForID(id);
    const auto* yColumn = curve ? dynamic_cast<const DoubleColumn*>(curve->GetYColumn()) : nullptr;
    if (!yColumn) return false;
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*curve->GetXColumn(), *yColumn);
    return curve->GetXColumn()->GetValues().data() == x->data() &&
           yColumn->GetValues().data() == y->data();
  };
  EXPECT_EQ(add(shared(kX), shared({1, 2})), -1);
  EXPECT_EQ(add(nullptr, shared(kY)), -1);
  std::vector<long> ids;
  EXPECT_EQ(Doc(*plot).GetActiveCurveDataSourceIDs(ids), 0);

  const auto x = shared(kX), y = shared(kY);
  const long id = add(x, y);
  ASSERT_NE(id, -1);
  EXPECT_TRUE(held(id, x, y));
  const auto x2 = shared({4, 5}), y2 = shared({40, 50});
  EXPECT_EQ(plot->UpdateTrace(id, L"", L"y", L"", x2, y2, Units::knone, rep::kY1Axis,
                              TRACE_CONTINUOUS, 0, false, true, 7, 1, false, nullptr),
            id);
  EXPECT_TRUE(held(id, x2, y2));
  EXPECT_EQ(*x, kX);  // the first values, unchanged, are the host's again alone
  EXPECT_EQ(x.use_count(), 1);
}
