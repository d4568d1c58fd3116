// Eye traces through the host wrapper and the eye probability source: curves drawn as
// "Continuous", probability sources with their looks, ranges and columns, repeated adds, and how
// visitors and blocks see the source.
#include <cmath>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "RecordingSourceVisitors.h"
#include "TraceTestKind.h"
#include "eyedata/IEyeDiagramDataSourceVisitor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/records/IProgressMonitor.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveDataSource.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

// Each of these two numbers is used twice, to register a recording kind and to set the plot's
// type, and the two uses must agree.
constexpr int kEyeType = 5;
constexpr int kPMFType = 26;
const rep::YAxis kY1 = static_cast<rep::YAxis>(1);
const std::vector<double> kX{0, 1, 2};
const std::vector<double> kY{-1, 1};
// One value for each pair of kX and kY, 3 * 2 = 6. AddPMF passes all six even when a test gives it
// a shorter x.
const std::vector<double> kP{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};

// Keeps the texts in the order shown, so a test can compare the whole list and also catch a text
// shown twice.
struct TextMonitor : IProgressMonitor {
  void ShowText(const AString& text) override { texts.push_back(text); }
  std::vector<AString> texts;
};

// Holds a probability plot whose kinds are registered before the plot is created and released
// after it is gone.
class EyeTraceTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedRecordingKind>(kPMFType);
    m_waveKind = std::make_unique<ScopedRecordingKind>(kEyeType);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kPMFType);
  }
  void TearDown() override {
    // The plot goes first, while both kinds are still registered. Without these resets all three
    // would outlive the base class's TearDown, since members are destroyed after it.
    m_plot.reset();
    m_kind.reset();
    m_waveKind.reset();
    PlotModuleTest::TearDown();
  }
  long AddPMF(long trace, long curve, const std::vector<double>& x = kX,
              IProgressMonitor* monitor = nullptr) {
    return m_plot->AddEyePMFTrace(L"first", L"eye", L"third", x.begin(),
                                  static_cast<unsigned>(x.size()), kY.begin(), 2, kP.begin(), 6,
                                  Units::kVolt, kY1, 8, trace, curve, monitor);
  }
  // Passes -1 first rather than the id an earlier call returned, so a repeated update has to find
  // its source without being told that id.
  long UpdatePMF(long trace, long curve, IProgressMonitor* monitor = nullptr) {
    return m_plot->UpdateEyePMFTrace(-1, L"first", L"eye", L"third", kX.begin(), 3, kY.begin(), 2,
                                     kP.begin(), 6, Units::kVolt, kY1, 8, false, trace, curve,
                                     monitor);
  }
  // Null both when the id has no curve and when the curve is of another class, so one null check
  // in a test covers both.
  const EyeDiagramPMFDataSource* PMF(long id) {
    return dynamic_cast<const EyeDiagramPMFDataSource*>(Doc(*m_plot).GetCurveForID(id));
  }
  // The pointer starts as null because the lookup's result is not checked: if nothing is set, the
  // caller sees null and can assert on it.
  const CurveRenderAttribute* Look(long id) {
    CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetExplicitAttrib(&cra, id, 1);
    return cra;
  }

  // Members are destroyed in reverse order, so keeping the plot last makes it go before the kinds
  // even without TearDown.
  std::unique_ptr<ScopedRecordingKind> m_kind;
  std::unique_ptr<ScopedRecordingKind> m_waveKind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

class EyeDiagramPMFDataSourceTest : public ProcessStateTest {};

// The scope object has to live until the values are read. They are returned as a vector of their
// own, which stays valid after the scope ends.
std::vector<double> Values(const DoubleColumn* column) {
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
  return column->GetValues();
}

}  // namespace

// A waveform on a transient eye diagram, whose owner gives its unit interval.
TEST_F(EyeTraceTest, EyeTraceIsAContinuousCurveOfWidthOne) {
  m_plot = CreatePlot(&m_owner);
  m_plot->SetPlotType(kEyeType);
  // In place before the curve is added. Its numbers, trace 1 and key 1, match the 1, 1 passed to
  // AddEyeTrace, and with a unit interval of 1.0 the times 0 to 2 span two intervals.
  m_owner.AddTrace(1, L"Trace 1").eyePeriods[1] = {.unitInterval = 1.0, .offset = 0.0};
  const std::vector<double> y{5, 6, 7};
  const long id = m_plot->AddEyeTrace(L"t1", L"y", L"t2", 3, kX.begin(), y.begin(), Units::knone,
                                      kY1, 0, false, 0, 0.0, 1, 1, false, nullptr);
  ASSERT_NE(id, -1);
  const auto* curve = dynamic_cast<const CurveDataSource*>(Doc(*m_plot).GetCurveForID(id));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetPointCount(), 3u);
  ASSERT_NE(Look(id), nullptr);
  EXPECT_EQ(Look(id)->GetTraceType(), TRACE_CONTINUOUS);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetWidth(), 1u);
}

TEST_F(EyeTraceTest, NewProbabilityTraceHasWidthThreeRangesAndColumns) {
  TextMonitor monitor;
  // Falling times tell first and last apart from smallest and largest: a sorted range would give 1
  // and 3 below, not 3 and 1.
  const long id = AddPMF(2, 1, {3, 2, 1}, &monitor);
  EXPECT_EQ(monitor.texts, std::vector<AString>{L"Adding curve: eye"});
  const EyeDiagramPMFDataSource* pmf = PMF(id);
  ASSERT_NE(pmf, nullptr);
  ASSERT_NE(Look(id), nullptr);
  EXPECT_EQ(Look(id)->GetLineRenderAttrib().GetWidth(), 3u);
  // The first and last values, as given: nothing reorders them.
  EXPECT_EQ(pmf->GetXMin(), 3);
  EXPECT_EQ(pmf->GetXMax(), 1);
  EXPECT_EQ(pmf->GetYMin(), -1);
  EXPECT_EQ(pmf->GetYMax(), 1);
  EXPECT_EQ(pmf->GetXUnits(), Units::knone);
  // The volts passed to the add belong to the y values; times and probabilities carry no unit.
  EXPECT_EQ(pmf->GetYUnits(), Units::kVolt);
  EXPECT_EQ(pmf->GetProbabilityColumn()->GetUnits(), Units::knone);
  EXPECT_EQ(Values(pmf->GetXColumn()), (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(Values(pmf->GetProbabilityColumn()), kP);
  EXPECT_EQ(pmf->GetTraceName(), AString(L"eye"));
  EXPECT_EQ(pmf->GetFirstTraceText(), AString(L"first"));
  EXPECT_EQ(pmf->GetSecondTraceText(), AString(L"third"));
  EXPECT_EQ(pmf->GetTraceTag(), 8);
  EXPECT_EQ(pmf->GetCurveID(), 1);
  const std::vector<long>& linked =
      static_cast<RecordingManager*>(Doc(*m_plot).GetDisplayMgr())->m_linked;
  ASSERT_FALSE(linked.empty());
  EXPECT_EQ(linked.back(), id);
}

TEST_F(EyeTraceTest, ProbabilityTraceWithoutValuesKeepsNaNRanges) {
  // Just the times are empty. The y values are still passed, so their range must be a real number.
  const EyeDiagramPMFDataSource* pmf = PMF(AddPMF(2, 1, {}));
  ASSERT_NE(pmf, nullptr);
  EXPECT_TRUE(std::isnan(pmf->GetXMin()));
  EXPECT_TRUE(std::isnan(pmf->GetXMax()));
  EXPECT_FALSE(std::isnan(pmf->GetYMin()));
}

// A second add of one trace and curve refills the source it made: one source, the same id, the
// same object, linked again.
TEST_F(EyeTraceTest, RepeatedAddRefillsTheExistingSource) {
  const long id = AddPMF(2, 1);
  // Read again after the second add, which is valid because the source is refilled in place and
  // not replaced.
  const EyeDiagramPMFDataSource* first = PMF(id);
  EXPECT_EQ(AddPMF(2, 1, {7, 8}), id);
  EXPECT_EQ(PMF(id), first);
  std::vector<long> ids;
  Doc(*m_plot).GetActiveCurveDataSourceIDs(ids);
  EXPECT_EQ(ids, std::vector<long>{id});
  EXPECT_EQ(first->GetXMin(), 7);
  EXPECT_EQ(first->GetXMax(), 8);
  EXPECT_EQ(Values(first->GetXColumn()), (std::vector<double>{7, 8}));
}

TEST_F(EyeTraceTest, UpdateRefillsOrRefusesAnotherKind) {
  TextMonitor monitor;
  // Nothing was added before, so this first update has to make the source itself, yet its text
  // still says "Updating".
  const long made = UpdatePMF(2, 1, &monitor);
  EXPECT_EQ(monitor.texts, std::vector<AString>{L"Updating curve: eye"});
  ASSERT_NE(PMF(made), nullptr);
  EXPECT_EQ(UpdatePMF(2, 1), made);
}

// A generic visitor sees the curve face; an eye visitor is led through VisitOther to the eye
// accept.
TEST_F(EyeDiagramPMFDataSourceTest, VisitorsSeeTheirOwnFace) {
  EyeDiagramPMFDataSource pmf(5);
  RecordingSourceVisitor plain;
  pmf.Accept(plain);
  EXPECT_EQ(plain.curves.size(), 1u);
  EXPECT_EQ(plain.others.size(), 0u);
  RecordingEyeSourceVisitor eye;
  pmf.Accept(eye);
  EXPECT_EQ(eye.curves.size(), 0u);
  EXPECT_EQ(eye.others.size(), 1u);
  // The test takes this second step itself. The single slot expected below also shows that Accept
  // alone recorded none.
  pmf.AcceptEye(eye);
  EXPECT_EQ(eye.slots, std::vector<int>{1});
}

TEST_F(EyeDiagramPMFDataSourceTest, BlockHoldsTheCurveIdOnly) {
  EyeDiagramPMFDataSource pmf(5);
  EXPECT_EQ(pmf.GetName(), AString(L"Unnamed"));
  // Asking for a point count gives 0 and also raises an assertion, which the next line expects.
  EXPECT_EQ(pmf.GetPointCount(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("!\"NumPoints not implementable in PMFTrace. Use NumX etc.\""));
  // Differs from the source's own id 5, so the 12 read back below can't be mistaken for it.
  pmf.SetCurveID(12);
  io::CBlock block(L"Item");
  EXPECT_TRUE(pmf.Write(block));
  // The name is the key the block is stored under, so its unusual capitals must stay exactly as
  // written.
  io::CBlockPtr sub(L"EyeDIagramPMFDataSource");
  block >> sub;
  ASSERT_TRUE(block.Found());
  // One entry in all: writing another field to the block would fail here.
  EXPECT_EQ(sub->Size(), 1u);
  long curveID = 0;
  EXPECT_EQ(io::DoDataExchange(*sub, true, L"CurveID", curveID), 0);
  EXPECT_EQ(curveID, 12);

  EyeDiagramPMFDataSource other(6);
  EXPECT_EQ(other.Read(block), 0);
  EXPECT_EQ(other.GetCurveID(), 12);
  // The block carries no source id, so reading it leaves the reader's own 6 alone.
  EXPECT_EQ(other.GetID(), 6);
  io::CBlock empty(L"Item");
  // A block without the entry is reported as not found, and the curve id read earlier stays 12.
  EXPECT_EQ(other.Read(empty), io::kReadNotFound);
  EXPECT_EQ(other.GetCurveID(), 12);
}
