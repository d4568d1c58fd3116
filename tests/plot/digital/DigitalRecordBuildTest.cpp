// A record (bus) row built from its children's drawings: the merged change times as one
// segment, the trace types a record cannot take, its bounds from the children gathered in the
// synchronisation, and the bus texts it composes from its children's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianMediatorSyncData.h"
#include "digital/DigitalCurveBuilder.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalRecordDrawing.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotType.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

// Builds record rows from child drawings supplied by the tests, so that merging, bounds and bus
// texts are checked against known times and texts. An override of the plot kind gives the document
// a ChildDrawingsManager, which answers requests for a source's drawings from a static map. A test
// fills that map with its own drawings, keyed by source id, before it builds or composes the
// record. The map holds bare pointers, so its entries are good only while the test's drawings
// live, and TearDown empties it before the plot goes.
constexpr long kBusTrace = 3;
constexpr long kBusVar = 0;
// NaN marks a bound that a child does not have; the union then takes that bound from the other
// children.
constexpr double kNoBound = std::numeric_limits<double>::quiet_NaN();

// A child row's drawing with the one segment of change times it was built with.
class BuiltChildDrawing : public SampleCurveDrawing {
 public:
  BuiltChildDrawing(long id, std::vector<double> times) : SampleCurveDrawing(id) {
    m_segment.m_xVec = std::move(times);
    // Ones, because the merged record is expected to hold zeros: a y value copied from a child
    // would show.
    m_segment.m_yVec.assign(m_segment.m_xVec.size(), 1.0);
  }
  unsigned GetNumSegments() const override { return 1; }
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const override {
    // The pointer leads into this drawing and is good only while it lives. An index other than 0
    // gives null and false.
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
  // Gives one drawing at most. A source without an entry in the map gets an empty list and 0, like
  // a row that has no drawing.
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    auto it = s_drawings.find(id);
    if (it != s_drawings.end()) out.push_back(it->second);
    return static_cast<unsigned>(out.size());
  }
  unsigned GetDrawingsForEdit(long id, std::list<IPlotDrawing*>& out) override {
    out.clear();
    auto it = s_drawings.find(id);
    if (it != s_drawings.end()) out.push_back(it->second);
    return static_cast<unsigned>(out.size());
  }
  // Remembers the source by id so that the fixture's Source can find a signal's source later, then
  // links it as the base class does.
  void LinkDataSource(const IPlotDataSource& source) override {
    s_linked[source.GetID()] = const_cast<IPlotDataSource*>(&source);
    FakeDisplayTypeManager::LinkDataSource(source);
  }
  // Static because the manager is created through the plot kind's maker and the tests hold no
  // pointer to it. Neither map owns what it points to.
  static inline std::map<long, IPlotDrawing*> s_drawings;
  static inline std::map<long, IPlotDataSource*> s_linked;
};

// A child row's digital drawing with the change times and texts it was built with; it counts
// how often it was asked for its texts and in which representation.
class TextChildDrawing : public DigitalCurveDrawing {
 public:
  // Text i holds from times[i] until the next time, and the last time only ends the row, so it is
  // given an empty text. Times 0, 5, 10 with the texts 1, 2 and an empty one read as 1 from 0 to 5
  // and 2 from 5 to 10.
  TextChildDrawing(long id, ICurveDataSource& source, IPlotDoc* doc, std::vector<double> times,
                   std::vector<AString> texts)
      : DigitalCurveDrawing(id, &source, nullptr, nullptr, 30.0f, doc), m_texts{std::move(texts)} {
    m_segments.resize(1);
    m_segments[0].m_xVec = std::move(times);
    m_segments[0].m_yVec.assign(m_segments[0].m_xVec.size(), 0.0);
  }
  const std::vector<CurveSegmentRenderData>& GetSegmentData() const override { return m_segments; }
  // The texts are the same for each representation; only the request is noted. A difference in a
  // composed text therefore comes from the record, not from its children.
  bool GetLiteralStrings(LiteralStrings& out, DataRepresentationType drt) const override {
    m_asked.push_back(drt);
    out = m_texts;
    return true;
  }

  // Mutable because the texts are asked for through a const method.
  mutable std::vector<DataRepresentationType> m_asked;

 private:
  std::vector<CurveSegmentRenderData> m_segments;
  LiteralStrings m_texts;
};

class DigitalRecordBuildTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Static because the override is given its address and has to find it there after SetUp has
    // returned.
    static const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new ChildDrawingsManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    // Set before the plot is given this type, so that its manager comes from the maker above and
    // child drawings come from the map.
    SetPlotKindOverride(kPTDigitalPlot, &makers);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kPTDigitalPlot);
    auto* digital = m_digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    m_recordID = digital->AddDigitalRecordTrace(L"Bus", L"y", L"", kBusTrace, kBusVar, nullptr, 1,
                                                id::invalidID, 0, false);
    const std::vector<double> x{0, 1, 2};
    const std::vector<int> v{0, 1, 0};
    // Both signals name item 1, the record, as their parent. Their source ids go into m_childIDs
    // in this order, which is also the order of their texts on the bus.
    for (long item : {2, 3})
      m_childIDs.push_back(digital->AddIntDigitalSignalTrace(L"", L"s", L"", 3, x.begin(),
                                                             v.begin(), kBusTrace, kBusVar, nullptr,
                                                             item, 1, 0, false, false));
  }
  void TearDown() override {
    // The drawings were mostly locals of the test body and are gone by now, so the entries are
    // dropped before the plot's own teardown could ask for them.
    ChildDrawingsManager::s_drawings.clear();
    m_plot.reset();
    // Static maps outlive the test; sources left here would still be found by the next one.
    ChildDrawingsManager::s_linked.clear();
    SetPlotKindOverride(kPTDigitalPlot, nullptr);
    PlotModuleTest::TearDown();
  }
  DigitalRecordDataSource& Record() {
    return *const_cast<DigitalHeirarchyMgr*>(Doc(*m_plot).GetDigitalMgr())->GetRecord(m_recordID);
  }
  void SetRecordTraceType(DigitalTraceType type) {
    CurveDigitalAttribute* cda = nullptr;
    bool created = false;
    ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &cda, m_recordID));
    cda->SetDigitalTraceType(type, Record());
  }

  // A signal's source as the plot kind was given it, a record's from the hierarchy.
  ICurveDataSource& Source(long id) {
    auto* mgr = const_cast<DigitalHeirarchyMgr*>(Doc(*m_plot).GetDigitalMgr());
    // Records are looked up first, in the hierarchy. For a signal, at() throws if the id was never
    // linked, which ends the test instead of giving it a wrong source.
    if (DigitalRecordDataSource* record = mgr->GetRecord(id)) return *record;
    return *dynamic_cast<ICurveDataSource*>(ChildDrawingsManager::s_linked.at(id));
  }
  long AddRecord(long item, long parentItem) {
    return m_digital->AddDigitalRecordTrace(L"R", L"y", L"", kBusTrace, kBusVar, nullptr, item,
                                            parentItem, 0, false);
  }
  // A record's drawing (the fixture's record by default) with one segment of the change times.
  std::unique_ptr<DigitalRecordDrawing> RecordDrawing(std::vector<double> times,
                                                      long recordID = id::invalidID) {
    auto& record = dynamic_cast<DigitalRecordDataSource&>(
        Source(recordID == id::invalidID ? m_recordID : recordID));
    auto drawing = std::make_unique<DigitalRecordDrawing>(100, &record, nullptr, nullptr, 30.0f,
                                                          &Doc(*m_plot));
    const std::vector<double> zeros(times.size(), 0.0);
    // The last point's index is size - 1, so the times must not be empty: the subtraction would
    // wrap around.
    drawing->AddSegment(nullptr, 0, 0, static_cast<unsigned>(times.size() - 1), times, zeros);
    return drawing;
  }
  AString Compose(const DigitalRecordDrawing& drawing, std::size_t interval) {
    IDigitalCurveDrawing::LiteralStrings texts;
    // The representation asked for here does not decide the text, since a record composes in the
    // one set in its own attribute.
    EXPECT_TRUE(drawing.GetLiteralStrings(texts, kDRT_DEFAULT));
    // A dash stands for a missing segment or interval, so a wrong count shows up as a wrong text
    // instead of a read past the end.
    return texts.size() == 1 && interval < texts[0].size() ? texts[0][interval] : AString(L"-");
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  IPlotWrapperDigitalExtension* m_digital = nullptr;
  long m_recordID = id::invalidID;
  std::vector<long> m_childIDs;
  DigitalCurveBuilder m_builder{true};
};

TEST_F(DigitalRecordBuildTest, TheChildrensTimesMergeIntoOneSegment) {
  // Both children change at 1, and the merged list has that time once: six times become five.
  BuiltChildDrawing first(101, {0, 1, 2}), second(102, {1, 1.5, 3});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &first}, {m_childIDs[1], &second}};
  // A sample drawing in place of the record's real one: it collects in m_segments what the builder
  // adds.
  SampleCurveDrawing record(100, Record(), &Doc(*m_plot));
  ASSERT_TRUE(m_builder.Build(record, nullptr, nullptr));
  ASSERT_EQ(record.m_segments.size(), 1u);
  EXPECT_EQ(record.m_segments[0].x, (std::vector<double>{0, 1, 1.5, 2, 3}));
  EXPECT_EQ(record.m_segments[0].y, (std::vector<double>(5, 0.0)));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalRecordBuildTest, ARecordShownAsDigitalOrEnumBuildsNothing) {
  // The child has times to merge, so an empty result can only come from the record's trace type.
  BuiltChildDrawing first(101, {0, 1});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &first}};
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
  // Gathered bounds are filed under the child's drawing id within a group. The second child goes
  // into another group below, so the builder has to look through all of them.
  sync.m_subViewIDGroupSyncData[7].m_curveAggregateData[101] = a;
  m_builder.m_pSyncDataBeingBuilt = &sync;
  double b[6] = {};
  // Only the first child has been gathered, and the bounds of part of the children are not
  // accepted as the record's.
  EXPECT_FALSE(m_builder.GetMinMax(Record(), b[0], b[1], b[2], b[3], b[4], b[5], nullptr));
  CartesianCurveAggregate c = a;
  // Widens x on both sides and leaves out the upper y bound.
  c.m_xMin = -1, c.m_xMax = 5, c.m_yMax = kNoBound;
  sync.m_subViewIDGroupSyncData[8].m_curveAggregateData[102] = c;
  ASSERT_TRUE(m_builder.GetMinMax(Record(), b[0], b[1], b[2], b[3], b[4], b[5], nullptr));
  // In the order lowest, smallest positive and highest, x before y. The lowest x, -1, and the
  // highest, 5, come from the second child; the highest y, 1, comes from the first child alone.
  EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{-1, 1, 5, 0, 1, 1}));
  // The sync data is a local of this test while the builder belongs to the fixture, so the pointer
  // must not stay behind.
  m_builder.m_pSyncDataBeingBuilt = nullptr;
}

TEST_F(DigitalRecordBuildTest, BusTextsJoinTheChildrensTextsInChildOrder) {
  TextChildDrawing a(101, Source(m_childIDs[0]), &Doc(*m_plot), {0, 5, 10}, {L"1", L"2", L""});
  TextChildDrawing b(102, Source(m_childIDs[1]), &Doc(*m_plot), {0, 10}, {L"7", L""});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &a}, {m_childIDs[1], &b}};
  const auto record = RecordDrawing({0, 5, 10});
  IDigitalCurveDrawing::LiteralStrings texts;
  ASSERT_TRUE(record->GetLiteralStrings(texts, kDRT_DEFAULT));
  ASSERT_EQ(texts.size(), 1u);
  // The second child does not change at 5, so its 7 carries on into the second interval. No
  // interval starts at 10, so the last text is empty.
  EXPECT_EQ(texts[0], (std::vector<AString>{L"1 7", L"2 7", L""}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(DigitalRecordBuildTest, AChildThatHasEndedShowsAQuestionMark) {
  // This child's last time is 5, while the record goes on to 10 with the other child.
  TextChildDrawing a(101, Source(m_childIDs[0]), &Doc(*m_plot), {0, 5}, {L"3", L""});
  TextChildDrawing b(102, Source(m_childIDs[1]), &Doc(*m_plot), {0, 10}, {L"7", L""});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &a}, {m_childIDs[1], &b}};
  const auto record = RecordDrawing({0, 5, 10});
  EXPECT_EQ(Compose(*record, 0), AString(L"3 7"));
  EXPECT_EQ(Compose(*record, 1), AString(L"? 7"));
}

TEST_F(DigitalRecordBuildTest, AChildWithoutSamplesYetShowsAQuestionMark) {
  // A real drawing to which no segment was added, so it has neither times nor texts. The record
  // has to fill its place without an assertion.
  DigitalCurveDrawing a(101, &Source(m_childIDs[0]), nullptr, nullptr, 30.0f, &Doc(*m_plot));
  TextChildDrawing b(102, Source(m_childIDs[1]), &Doc(*m_plot), {0, 10}, {L"7", L""});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &a}, {m_childIDs[1], &b}};
  const auto record = RecordDrawing({0, 5, 10});
  EXPECT_EQ(Compose(*record, 0), AString(L"? 7"));
  EXPECT_EQ(Compose(*record, 1), AString(L"? 7"));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A nested record's text is set off by braces, after the separator when it is not first.
TEST_F(DigitalRecordBuildTest, NestedRecordsAreBracedWhereverTheyStand) {
  // Item 4 under item 1: a third child of the fixture's record, and itself a record.
  const long inner = AddRecord(4, 1);
  TextChildDrawing a(101, Source(m_childIDs[0]), &Doc(*m_plot), {0, 10}, {L"1", L""});
  TextChildDrawing b(102, Source(m_childIDs[1]), &Doc(*m_plot), {0, 10}, {L"2", L""});
  // Stands in for the nested record's own drawing, with a text that is already composed.
  TextChildDrawing r(103, Source(inner), &Doc(*m_plot), {0, 10}, {L"9", L""});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &a}, {m_childIDs[1], &b}, {inner, &r}};
  const auto record = RecordDrawing({0, 10});
  // Signals first, then the child record.
  EXPECT_EQ(Compose(*record, 0), AString(L"1 2{  9 }"));
  // A record whose only child is a record.
  const long outer = AddRecord(10, id::invalidID);
  const long only = AddRecord(11, 10);
  TextChildDrawing o(104, Source(only), &Doc(*m_plot), {0, 10}, {L"5", L""});
  // Replaces the whole map, so none of the drawings used above can be found any more.
  ChildDrawingsManager::s_drawings = {{only, &o}};
  EXPECT_EQ(Compose(*RecordDrawing({0, 10}, outer), 0), AString(L"{ 5 }"));
}

TEST_F(DigitalRecordBuildTest, EnumChildrenFormOneWordInBinarySymbolicAndDefault) {
  const std::vector<double> x{0, 10};
  const std::vector<int> v{0, 1};
  // A record of its own at the top level, so that all its children are enum signals; the fixture's
  // record has integer ones.
  const long bus = AddRecord(20, id::invalidID);
  std::vector<long> enums;
  for (long item : {21, 22})
    enums.push_back(m_digital->AddEnumDigitalSignalTrace(L"", L"e", L"", 2, x.begin(), v.begin(),
                                                         L"State", kBusTrace, kBusVar, nullptr,
                                                         item, 20, 0, false, false));
  TextChildDrawing a(101, Source(enums[0]), &Doc(*m_plot), {0, 10}, {L"1", L""});
  TextChildDrawing b(102, Source(enums[1]), &Doc(*m_plot), {0, 10}, {L"0", L""});
  ChildDrawingsManager::s_drawings = {{enums[0], &a}, {enums[1], &b}};
  const auto record = RecordDrawing({0, 10}, bus);
  CurveDigitalAttribute* cda = nullptr;
  bool created = false;
  ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &cda, bus));
  // In the first three representations the children's texts run together into one word, while
  // hexadecimal keeps the separator between them.
  const std::pair<DataRepresentationType, const wchar_t*> cases[] = {
      {kDRT_BINARY, L"10"},
      {kDRT_SYMBOLIC, L"10"},
      {kDRT_DEFAULT, L"10"},
      {kDRT_HEXADECIMAL, L"1 0"},
  };
  for (const auto& [drt, text] : cases) {
    // Set on the record alone. Compose asks for kDRT_DEFAULT each time, so the request noted by
    // the child shows that the record's own setting was passed on.
    cda->SetDataRepresentation(drt, *record);
    EXPECT_EQ(Compose(*record, 0), AString(text)) << drt;
    EXPECT_EQ(a.m_asked.back(), drt);  // the children are asked in the record's representation
  }
}

TEST_F(DigitalRecordBuildTest, TheCacheAnswersTheRecordsOwnRepresentationUntilAChildChanges) {
  TextChildDrawing a(101, Source(m_childIDs[0]), &Doc(*m_plot), {0, 10}, {L"1", L""});
  ChildDrawingsManager::s_drawings = {{m_childIDs[0], &a}};
  auto record = RecordDrawing({0, 10});
  // The record's drawing has to be in the map as well, because InvalidateComposite reaches it
  // through the record's source.
  ChildDrawingsManager::s_drawings[m_recordID] = record.get();
  record->UpdateLiteralCache();
  ASSERT_EQ(record->GetLiteralCache().size(), 1u);
  // The number of requests to the child tells the two cases apart: it stays the same when the
  // cache answers and grows by one when the text is composed.
  const std::size_t asked = a.m_asked.size();
  IDigitalCurveDrawing::LiteralStrings texts;
  ASSERT_TRUE(record->GetLiteralStrings(texts, kDRT_DEFAULT));
  EXPECT_EQ(a.m_asked.size(), asked);
  EXPECT_EQ(texts, record->GetLiteralCache());
  // Another representation is composed anew (in the record's own).
  ASSERT_TRUE(record->GetLiteralStrings(texts, kDRT_HEXADECIMAL));
  EXPECT_EQ(a.m_asked.size(), asked + 1);
  // A signal update under the record: it composes again.
  Record().InvalidateComposite();
  EXPECT_TRUE(record->GetLiteralCache().empty());
  // The drawing is a local of this test, so its entry goes before it does.
  ChildDrawingsManager::s_drawings.erase(m_recordID);
}

TEST_F(DigitalRecordBuildTest, RecordsShownAsDigitalOrEnumDrawNothing) {
  const auto record = RecordDrawing({0, 10});
  SetRecordTraceType(kDTT_DIGITAL);
  vgl_RecordDrawFun df;
  // Null arguments are enough, since the record turns back before it draws.
  record->RenderCurve2(nullptr, &df, nullptr, false, false, false, 0.0f);
  EXPECT_TRUE(df.Calls().empty());
  EXPECT_TRUE(
      diag::AssertSink::Has("Digital and Enum trace types not supported for records/arrays"));
  // This way of drawing is not meant for a record: the call only reports that it was not expected.
  record->RenderCurve(nullptr, nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("Unexpected call to dlist renderCurve method!!"));
}

}  // namespace
