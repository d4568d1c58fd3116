// A record (bus) row built from its children's drawings: the merged change times as one
// segment, the trace types a record cannot take, and its bounds from the children gathered in
// the synchronisation.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "stacked/DigitalCurveBuilder.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

// The record and both child signals are added with this same trace and variable pair. The number
// after the null pointer tells them apart: 1 for the record, 2 and 3 for the children.
constexpr long kBusTrace = 3;
constexpr long kBusVar = 0;
// NaN compares false with every number, itself included, so a plain min or max can drop it or let
// it through depending on the order of its operands.
constexpr double kNoBound = std::numeric_limits<double>::quiet_NaN();

// A child row's drawing with the one segment of change times it was built with.
class BuiltChildDrawing : public SampleCurveDrawing {
 public:
  // Every y is 1.0 on purpose: the merged record is expected to hold 0.0 throughout, so a y value
  // copied from a child would show up. The size is taken from m_xVec after the move, since the
  // parameter is empty by then.
  BuiltChildDrawing(long id, std::vector<double> times) : SampleCurveDrawing(id) {
    m_segment.m_xVec = std::move(times);
    m_segment.m_yVec.assign(m_segment.m_xVec.size(), 1.0);
  }
  unsigned GetNumSegments() const override { return 1; }
  // The pointer handed out leads into this drawing and is valid only while the drawing lives. An
  // index other than 0 gives null and false.
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const override {
    out = index == 0 ? &m_segment : nullptr;
    return out != nullptr;
  }

 private:
  CurveSegmentRenderData m_segment;
};

// The plot kind's manager answers each source's drawings from the test's map.
class ChildDrawingsManager : public FakeDisplayTypeManager {
 public:
  using FakeDisplayTypeManager::FakeDisplayTypeManager;
  // Unlike the base class, which leaves the list as it is, this clears it first. A source with no
  // entry in the map therefore gives an empty list and 0, not an error.
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    auto it = s_drawings.find(id);
    if (it != s_drawings.end()) out.push_back(it->second);
    return static_cast<unsigned>(out.size());
  }
  // Static because the plot makes the manager through the maker below and the test never holds a
  // pointer to it. The drawings belong to the test body, so the map never owns them.
  static inline std::map<long, const IPlotDrawing*> s_drawings;
};

class DigitalRecordBuildTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    static const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new ChildDrawingsManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    // The override has to be in place before the plot is given this type, so that the manager made
    // for it is ChildDrawingsManager.
    SetPlotKindOverride(kPTDigitalPlot, &makers);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kPTDigitalPlot);
    auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    m_recordID = digital->AddDigitalRecordTrace(L"Bus", L"y", L"", kBusTrace, kBusVar, nullptr, 1,
                                                id::invalidID, 0, false);
    const std::vector<double> x{0, 1, 2};
    const std::vector<int> v{0, 1, 0};
    // The children follow the record and their ids are kept in the order of adding, so
    // m_childIDs[0] is item 2 and m_childIDs[1] is item 3.
    for (long item : {2, 3})
      m_childIDs.push_back(digital->AddIntDigitalSignalTrace(L"", L"s", L"", 3, x.begin(),
                                                             v.begin(), kBusTrace, kBusVar, nullptr,
                                                             item, 1, 0, false, false));
  }
  void TearDown() override {
    // The drawings were locals of the test body and are already gone here. The map is emptied
    // before the plot is reset so that no lookup during its teardown can reach them.
    ChildDrawingsManager::s_drawings.clear();
    m_plot.reset();
    SetPlotKindOverride(kPTDigitalPlot, nullptr);
    PlotModuleTest::TearDown();
  }
  DigitalRecordDataSource& Record() {
    // Looked up again by id on each call instead of being cached. The manager is only offered as
    // const, hence the cast to get an editable record.
    return *const_cast<DigitalHeirarchyMgr*>(Doc(*m_plot).GetDigitalMgr())->GetRecord(m_recordID);
  }
  void SetRecordTraceType(DigitalTraceType type) {
    CurveDigitalAttribute* cda = nullptr;
    bool created = false;
    // A failed ASSERT leaves only this helper, not the test that called it, so the test body would
    // run on with the old trace type.
    ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &cda, m_recordID));
    cda->SetDigitalTraceType(type, Record());
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  long m_recordID = id::invalidID;
  std::vector<long> m_childIDs;
  DigitalCurveBuilder m_builder{true};
};

// The children's times {0, 1, 2} and {1, 1.5, 3} become the sorted union {0, 1, 1.5, 2, 3}: the
// shared time 1 appears once, which leaves five points.
TEST_F(DigitalRecordBuildTest, TheChildrensTimesMergeIntoOneSegment) {
  BuiltChildDrawing first(101, {0, 1, 2}), second(102, {1, 1.5, 3});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &first}, {m_childIDs[1], &second}};
  SampleCurveDrawing record(100, Record(), &Doc(*m_plot));
  ASSERT_TRUE(m_builder.Build(record, nullptr, nullptr));
  ASSERT_EQ(record.m_segments.size(), 1u);
  EXPECT_EQ(record.m_segments[0].x, (std::vector<double>{0, 1, 1.5, 2, 3}));
  EXPECT_EQ(record.m_segments[0].y, (std::vector<double>(5, 0.0)));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalRecordBuildTest, ARecordShownAsDigitalOrEnumBuildsNothing) {
  BuiltChildDrawing first(101, {0, 1});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &first}};
  // The child has usable times, so the refusal can only come from the record's trace type. It must
  // be set before Build, which reads it.
  SetRecordTraceType(kDTT_DIGITAL);
  SampleCurveDrawing record(100, Record(), &Doc(*m_plot));
  EXPECT_FALSE(m_builder.Build(record, nullptr, nullptr));
  EXPECT_TRUE(record.m_segments.empty());
  EXPECT_TRUE(diag::AssertSink::Has(
      "Digital and Enum trace types are not supported for digital composite drawings"));
}

TEST_F(DigitalRecordBuildTest, BoundsAreTheUnionOfTheGatheredChildren) {
  BuiltChildDrawing first(101, {0}), second(102, {0});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &first}, {m_childIDs[1], &second}};
  CartesianMediatorSyncData sync;
  CartesianCurveAggregate a;
  a.m_xMin = 0, a.m_xSmallestPositive = 1, a.m_xMax = 2;
  a.m_yMin = 0, a.m_ySmallestPositive = 1, a.m_yMax = 1;
  // Aggregates are keyed by sub-view group and then by the child's drawing id, 101 here, not by
  // its source id.
  sync.m_subViewIDGroupSyncData[7].m_curveAggregateData[101] = a;
  m_builder.m_pSyncDataBeingBuilt = &sync;
  double b[6] = {};
  // Child 102 has no aggregate yet, and the call reports false until every child has been
  // gathered. The six outputs are x minimum, smallest positive x and x maximum, then the same
  // three for y.
  EXPECT_FALSE(m_builder.GetMinMax(Record(), b[0], b[1], b[2], b[3], b[4], b[5], nullptr));
  CartesianCurveAggregate c = a;
  // The second child widens x from [0, 2] to [-1, 5]. Its y maximum is missing, so the union has
  // to keep the 1 of the first child instead of turning into NaN. It sits in group 8, so the
  // search must cover more than one group.
  c.m_xMin = -1, c.m_xMax = 5, c.m_yMax = kNoBound;
  sync.m_subViewIDGroupSyncData[8].m_curveAggregateData[102] = c;
  ASSERT_TRUE(m_builder.GetMinMax(Record(), b[0], b[1], b[2], b[3], b[4], b[5], nullptr));
  EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{-1, 1, 5, 0, 1, 1}));
  // The builder is a fixture member and outlives the local sync data, so the pointer is taken back
  // before sync goes out of scope.
  m_builder.m_pSyncDataBeingBuilt = nullptr;
}

}  // namespace
