// The x-marker record and the plot's x-marker annotation source, and the Cartesian statistics
// and validator: lookups by name and id, the drawings of each curve group, and the name check of
// a new x-marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CartesianTestDrawing.h"
#include "PlotTestFixture.h"
#include "cartesian/CCartesianDataSourceStats.h"
#include "cartesian/CCartesianDataSourceValidator.h"
#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianDrawing.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "datamodel/NoteDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/names/VelmarNameServer.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICurveGroupMember.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgrUndoable.h"
#include "support/ProcessStateTest.h"
#include "support/SavedKeys.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

// Declared at global scope, since a declaration inside the unnamed namespace below would name a
// different type. An incomplete type is enough because the tests handle only pointers to it.
class ICurveGroup;

namespace {

// The id can be given only to the constructor here; name and x follow through the setters.
CartesianXMarkerDataSource MakeXMarker(long id, const wchar_t* name, double x) {
  CartesianXMarkerDataSource xMarker(id);
  xMarker.SetName(name);
  xMarker.SetXValue(x);
  return xMarker;
}

class XMarkerRecordTest : public ProcessStateTest {};

TEST_F(XMarkerRecordTest, SavesIdNameAndXInItsOwnBlockWithoutTheBaseKeys) {
  CartesianXMarkerDataSource xMarker = MakeXMarker(17, L"MX1", 2.5e-9);
  EXPECT_EQ(xMarker.GetID(), 17);
  io::CBlock parent(L"P");
  ASSERT_EQ(xMarker.DoDataExchange(parent, false), io::kReadOK);
  // The id is stored under a key of its own and SourceID and SourceName do not appear, so the list
  // is compared as a whole: an added base key would fail the test.
  EXPECT_EQ(SavedKeys(parent, L"CartesianXMarkerDataSource"),
            (std::vector<std::wstring>{L"CartesianXMarkerID", L"CursorName", L"XValue"}));

  // Starts with a different id, so that 17 must have been read from the block.
  CartesianXMarkerDataSource read(3);
  ASSERT_EQ(read.DoDataExchange(parent, true), io::kReadOK);
  EXPECT_EQ(read.GetID(), 17);
  EXPECT_EQ(read.GetName(), L"MX1");
  EXPECT_EQ(read.GetXValue(), 2.5e-9);

  // A scripted x-marker keeps the id it was given, and writes none.
  CartesianXMarkerDataSource scripted(5);
  // Must be set before the exchange, as it decides whether the id takes part. The block holds 17,
  // yet the x-marker stays at 5 and takes only the name and the x value.
  scripted.SetIsInScripting(true);
  ASSERT_EQ(scripted.DoDataExchange(parent, true), io::kReadOK);
  EXPECT_EQ(scripted.GetID(), 5);
  EXPECT_EQ(scripted.GetName(), L"MX1");
  io::CBlock script(L"S");
  scripted.DoDataExchange(script, false);
  EXPECT_EQ(SavedKeys(script, L"CartesianXMarkerDataSource"),
            (std::vector<std::wstring>{L"CursorName", L"XValue"}));
}

TEST_F(XMarkerRecordTest, AMissingBlockReadsTwoAndChangesNothing) {
  CartesianXMarkerDataSource xMarker = MakeXMarker(4, L"Keep", 1.0);
  io::CBlock empty(L"P");
  // The result tells the caller that the block was absent; the record keeps its three values
  // instead of falling back to defaults.
  EXPECT_EQ(xMarker.DoDataExchange(empty, true), io::kReadNotFound);
  EXPECT_EQ(xMarker.GetID(), 4);
  EXPECT_EQ(xMarker.GetName(), L"Keep");
  EXPECT_EQ(xMarker.GetXValue(), 1.0);
}

TEST_F(XMarkerRecordTest, AnUndoCloneIsIndependentAndAssignTakesOnlyXMarkers) {
  CartesianXMarkerDataSource xMarker = MakeXMarker(8, L"MX2", 3.0);
  // Clone hands over ownership through a raw pointer, which the unique_ptr takes at once.
  std::unique_ptr<MUndoableObject> clone(xMarker.Clone());
  auto* copy = dynamic_cast<CartesianXMarkerDataSource*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetID(), 8);
  EXPECT_EQ(copy->GetName(), L"MX2");
  // Changing the copy must leave the original at 3.0; otherwise an undo state would follow later
  // edits.
  copy->SetXValue(9.0);
  EXPECT_EQ(xMarker.GetXValue(), 3.0);

  CartesianXMarkerDataSource other = MakeXMarker(11, L"Other", -1.0);
  // Assign takes the id as well as the name and the value, so restoring a state also restores
  // which x-marker it was.
  xMarker.Assign(&other);
  EXPECT_EQ(xMarker.GetID(), 11);
  EXPECT_EQ(xMarker.GetName(), L"Other");
  EXPECT_EQ(xMarker.GetXValue(), -1.0);

  // Any other undoable is ignored.
  XMarkerMgrUndoable state;
  // The argument is an undoable of another class. Assign has to check the type before it reads any
  // x-marker fields, and then leaves the record as it is.
  xMarker.Assign(&state);
  EXPECT_EQ(xMarker.GetID(), 11);
  EXPECT_EQ(xMarker.GetName(), L"Other");
}

TEST_F(XMarkerRecordTest, TheAnnotationSourceIsAStageSourceAboveEverything) {
  CartesianXMarkerPlotAnnotationDataSource annotation(21, nullptr, nullptr);
  EXPECT_EQ(annotation.GetStageKind(), 2);
  EXPECT_EQ(annotation.GetName(), L"CartesianMarkerIntersectionDS");
  EXPECT_EQ(annotation.GetItemName(), L"CartesianMarkerIntersectionDS");
  EXPECT_EQ(annotation.GetID(), 21);

  // The interface makes the visitor implement one method per source kind. Only VisitStage records
  // anything, so dispatch to another kind would leave seen null and fail the comparison below.
  struct StageVisitor : IPlotDataSourceVisitor {
    void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
    void VisitHeader(IPlotHeaderDataSource&) override {}
    void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
    void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
    void VisitMarker(IMarkerDataSource&) override {}
    void VisitLegend(ILegendDataSource&) override {}
    void VisitCurve(ICurveDataSource&) override {}
    void VisitStage(IStageDataSource& stage) override { seen = &stage; }
    void VisitNote(INoteDataSource&) override {}
    void VisitOther(IPlotDataSource&) override {}
    IStageDataSource* seen = nullptr;
  } visitor;
  annotation.Accept(visitor);
  EXPECT_EQ(visitor.seen, &annotation);
}

// --- Data-source statistics and the validator

class CartesianSourceStatsTest : public ProcessStateTest {
 protected:
  // The ids rise from first to second, but the list below visits second before first. That lets a
  // test tell visiting order from id order.
  CartesianXMarkerDataSource first = MakeXMarker(20, L"MX1", 1.0);
  CartesianXMarkerDataSource second = MakeXMarker(21, L"Cursor", 2.0);
  NoteDataSource note{22};
  // Holds plain pointers to the members above, which the fixture owns; the note in the middle must
  // be kept apart from the x-markers.
  std::list<IPlotDataSource*> sources{&second, &note, &first};
};

TEST_F(CartesianSourceStatsTest, XMarkersAreListedInVisitingOrderAndFoundByNameOrId) {
  CCartesianDataSourceStats stats;
  stats.CollectStats(sources);
  // Filled beforehand to show that the query replaces the caller's list and does not append to it.
  CCartesianDataSourceStats::XMarkerList listed{&first};
  stats.GetXMarkerDataSources(listed);
  EXPECT_EQ(listed, (CCartesianDataSourceStats::XMarkerList{&second, &first}));
  EXPECT_EQ(stats.GetNoteSources().size(), 1u);

  // The lookup ignores case but needs the full name: "cursor" finds "Cursor", while the beginning
  // "MX" does not find "MX1".
  EXPECT_EQ(stats.GetXMarkerIDByName(L"cursor"), 21);
  EXPECT_EQ(stats.GetXMarkerIDByName(L"mx1"), 20);
  EXPECT_EQ(stats.GetXMarkerIDByName(L"MX"), id::invalidID);
  EXPECT_EQ(stats.GetXMarkerNameByID(20), L"MX1");
  // An unknown id is an ordinary miss, answered with an empty name. The assertion count at the end
  // confirms that the failed lookups report nothing.
  EXPECT_EQ(stats.GetXMarkerNameByID(99), L"");

  // A new collection starts empty.
  stats.CollectStats(std::list<IPlotDataSource*>{&note});
  // The list still holds two entries from before, so an empty result shows both that the
  // collection was reset and that the list was cleared.
  stats.GetXMarkerDataSources(listed);
  EXPECT_TRUE(listed.empty());
  EXPECT_EQ(stats.GetXMarkerIDByName(L"cursor"), id::invalidID);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// A name server with a fixed list of names, so that a test decides which names are taken.
class NameList : public VelmarNameServer {
 public:
  explicit NameList(std::list<AString> names) : m_names(std::move(names)) {}
  void GetAllNames(std::list<AString>& names) const override {
    // Appends to the list passed in and leaves what it already contains.
    names.insert(names.end(), m_names.begin(), m_names.end());
  }

 private:
  std::list<AString> m_names;
};

TEST_F(CartesianSourceStatsTest, ANewXMarkerWithATakenNameIsRefusedWithMessage45112) {
  // "CURSOR" differs from the x-marker's "Cursor" only in case and still counts as taken; "m1"
  // does not collide with "MX1".
  NameList names({L"m1", L"Note1", L"CURSOR"});
  MessageManager& messages = GetRecordingMessageManager();
  messages.Clear();

  CCartesianDataSourceValidator add(&names, true);
  // The cast fixes which visitor interface Accept is given. The validator then keeps its verdict,
  // which is read through IsValid.
  first.Accept(static_cast<ICartesianPlotDataSourceVisitor&>(add));
  EXPECT_TRUE(add.IsValid());
  EXPECT_EQ(messages.GetNumMessages(), 0u);

  // A fresh validator, so that its verdict concerns the second x-marker alone.
  CCartesianDataSourceValidator refused(&names, true);
  second.Accept(static_cast<ICartesianPlotDataSourceVisitor&>(refused));
  EXPECT_FALSE(refused.IsValid());
  // Compares the whole list, so exactly one message was sent. It has to be an ASSERT because the
  // next line dereferences the last message.
  ASSERT_EQ(messages.GetMessageIDs(), std::vector<int>{45112});
  const VelmarMessage& message = *messages.GetLastMessage();
  EXPECT_EQ(message.GetSeverity(), 1);
  EXPECT_EQ(message.GetGroup(), 15);
  EXPECT_EQ(message.GetItemIndex(), -1);
  EXPECT_EQ(message.GetCode(), 6);
  EXPECT_EQ(message.GetText1(), L"");
  EXPECT_EQ(message.GetText2(), L"");
  EXPECT_FALSE(message.GetFlag());
  EXPECT_EQ(message.GetExtra(), 1);
  // The argument is the name as the new x-marker spells it, not the spelling "CURSOR" of the name
  // already taken.
  EXPECT_EQ(message.GetArg(0), L"Cursor");

  // An edit keeps its name: never refused here.
  messages.Clear();
  // The same x-marker and the same names as in the refused case; only the flag differs, so it
  // alone switches the name check off.
  CCartesianDataSourceValidator edit(&names, false);
  second.Accept(static_cast<ICartesianPlotDataSourceVisitor&>(edit));
  EXPECT_TRUE(edit.IsValid());
  EXPECT_EQ(messages.GetNumMessages(), 0u);
}

// --- Drawing statistics

using CKind = CartesianTestDrawing::CKind;

class CartesianDrawingStatsTest : public ProcessStateTest {
 protected:
  // Two curve groups, told apart by address only.
  const ICurveGroup* groupA = reinterpret_cast<const ICurveGroup*>(&tagA);
  // The pointers are never dereferenced here: they point at plain longs, so code under test may
  // use a group only as a key. They must be declared before the drawings below, because members
  // are initialised in declaration order and the drawings copy them.
  const ICurveGroup* groupB = reinterpret_cast<const ICurveGroup*>(&tagB);
  long tagA = 0, tagB = 0;
  CartesianTestDrawing grid{1, CKind::kGrid, groupA};
  CartesianTestDrawing xAxis{2, CKind::kXAxis, groupA};
  CartesianTestDrawing y1{3, CKind::kYAxis, groupA, AXIS_Y1};
  CartesianTestDrawing y3{4, CKind::kYAxis, groupA, AXIS_Y3};
  CartesianTestDrawing scroller{5, CKind::kScroller, groupA};
  CartesianTestDrawing xMarker1{6, CKind::kXMarker, groupA};
  CartesianTestDrawing xMarker2{7, CKind::kXMarker, groupA};
  SampleDrawing note{8, nullptr, nullptr, SampleDrawing::Kind::kNote};
  SampleDrawing stage{9, nullptr, nullptr, SampleDrawing::Kind::kStage};
};

TEST_F(CartesianDrawingStatsTest, OneGroupGivesItsAxesGridScrollerAndXMarkers) {
  CartesianDrawingStats stats;
  // The order is mixed and xMarker2 appears twice. It is still listed once, and the repetition
  // raises no assertion, unlike a second axis, grid or scroller.
  stats.CollectStats(
      {&xMarker2, &note, &y3, &grid, &stage, &xAxis, &scroller, &y1, &xMarker1, &xMarker2});
  EXPECT_EQ(stats.GetXAxisDrawing(), &xAxis);
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y1), &y1);
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y3), &y3);
  // No Y2: null, and nothing to report.
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y2), nullptr);
  EXPECT_EQ(stats.GetNumYAxisDrawings(), 2);
  EXPECT_EQ(stats.GetHorizScrollerDrawing(), &scroller);
  EXPECT_EQ(stats.GetGroupGridMap().at(groupA), &grid);
  // Starts with a note in the list, so a size of 2 proves that the old content was dropped.
  std::list<const IPlotDrawing*> xMarkers{&note};
  stats.GetXMarkerDrawings(xMarkers);
  EXPECT_EQ(xMarkers.size(), 2u);
  EXPECT_EQ(std::count(xMarkers.begin(), xMarkers.end(), &xMarker1), 1);
  EXPECT_EQ(stats.m_notes.size(), 1u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // A new collection forgets all of it.
  stats.CollectStats({&note});
  // After a collection of just a note, the earlier axes, grid, scroller and x-markers must be
  // gone; stale pointers could outlive their drawings.
  EXPECT_EQ(stats.GetXAxisDrawing(), nullptr);
  EXPECT_EQ(stats.GetNumYAxisDrawings(), 0);
  EXPECT_EQ(stats.GetHorizScrollerDrawing(), nullptr);
  EXPECT_TRUE(stats.GetGroupGridMap().empty());
  stats.GetXMarkerDrawings(xMarkers);
  EXPECT_TRUE(xMarkers.empty());
}

// The label layout stacks x-markers in this order: it must be the same on every run, whatever
// addresses the drawings got.
TEST_F(CartesianDrawingStatsTest, XMarkersComeInDrawingIdOrderWhateverTheirAddresses) {
  // Ids falling as the addresses rise, and the reverse.
  using Three = std::array<CartesianTestDrawing, 3>;
  // Array elements lie at rising addresses, so here an order by address would give 30, 20, 10. The
  // second array alone would pass with such an order.
  Three falling{{{30, CKind::kXMarker, groupA},
                 {20, CKind::kXMarker, groupA},
                 {10, CKind::kXMarker, groupA}}};
  Three rising{{{10, CKind::kXMarker, groupA},
                {20, CKind::kXMarker, groupA},
                {30, CKind::kXMarker, groupA}}};
  for (Three* drawings : {&falling, &rising}) {
    CartesianDrawingStats stats;
    // The middle drawing goes first, which makes the input order 20, 30, 10 or 20, 10, 30. Keeping
    // the input order would therefore fail as well.
    stats.CollectStats({&(*drawings)[1], &(*drawings)[0], &(*drawings)[2]});
    std::list<const IPlotDrawing*> xMarkers;
    stats.GetXMarkerDrawings(xMarkers);
    std::vector<long> ids;
    for (const IPlotDrawing* d : xMarkers) ids.push_back(d->GetDrawingID());
    EXPECT_EQ(ids, (std::vector<long>{10, 20, 30}));
  }
}

TEST_F(CartesianDrawingStatsTest, DuplicatesAreReportedAndTheFirstAxisOrGridStays) {
  // The repeats have new drawing ids but the same group, and for the Y axis the same axis type.
  // Those form the key, so they count as duplicates.
  CartesianTestDrawing y1Again{10, CKind::kYAxis, groupA, AXIS_Y1};
  CartesianTestDrawing xAxisAgain{11, CKind::kXAxis, groupA};
  CartesianTestDrawing gridAgain{12, CKind::kGrid, groupA};
  CartesianTestDrawing scrollerAgain{13, CKind::kScroller, groupA};
  CartesianDrawingStats stats;
  stats.CollectStats(
      {&y1, &xAxis, &grid, &scroller, &y1Again, &xAxisAgain, &gridAgain, &scrollerAgain});
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y1), &y1);
  EXPECT_EQ(stats.GetXAxisDrawing(), &xAxis);
  EXPECT_EQ(stats.GetGroupGridMap().at(groupA), &grid);
  // A second scroller replaces the first.
  EXPECT_EQ(stats.GetHorizScrollerDrawing(), &scrollerAgain);
  // The sink records the text of the failed condition. The four kinds have different texts, so
  // each check finds its own report.
  EXPECT_TRUE(diag::AssertSink::Has("yMap.find(yAxisDwg->GetAxisType()) == yMap.end()"));
  EXPECT_TRUE(diag::AssertSink::Has("m_groupXAxisMap.find(pGrp) == m_groupXAxisMap.end()"));
  EXPECT_TRUE(diag::AssertSink::Has("m_groupGridMap.find(pGrp) == m_groupGridMap.end()"));
  EXPECT_TRUE(diag::AssertSink::Has("m_pHScroller == 0"));
}

TEST_F(CartesianDrawingStatsTest, QueriesThatCannotAnswerForOneGroupAnswerNull) {
  CartesianTestDrawing xAxisB{10, CKind::kXAxis, groupB};
  CartesianTestDrawing y1B{11, CKind::kYAxis, groupB, AXIS_Y1};
  CartesianTestDrawing y2B{12, CKind::kYAxis, groupB, AXIS_Y2};
  CartesianDrawingStats stats;
  stats.CollectStats({&xAxis, &y1, &xAxisB, &y1B, &y2B});
  // The count runs over both groups: Y1 of group A plus Y1 and Y2 of group B.
  EXPECT_EQ(stats.GetNumYAxisDrawings(), 3);

  // With an X axis in two groups the query names no group to choose from, so it asserts and
  // returns null instead of picking one.
  EXPECT_EQ(stats.GetXAxisDrawing(), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("m_groupXAxisMap.size() <= 1"));
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Cannot return one XAxis when multiple are defined!!!\")"));

  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y1), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("m_groupYAxisMapMap.size() <= 1"));
  EXPECT_TRUE(diag::AssertSink::Has(
      "!ACHAR(\"Internal limitation hit. Multiple yAxisInstances. Returning 0\")"));
  // Only one group has a Y2.
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_Y2), &y2B);

  // X is not a valid argument of the Y query; it is reported and answered with null, although X
  // axes were collected.
  EXPECT_EQ(stats.GetYAxisDrawing(AXIS_X), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("yType != AXIS_X"));
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Internal error. Asking for Y with X identifier\")"));
}

// --- The document's Y axis queries

class YAxisSelectionTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The plot kind has to exist before the plot is created, and it must outlive the plot.
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the test never works on a
    // plot that was not initialised.
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
  }
  void TearDown() override {
    // The document keeps plain pointers to the drawings, so the plot goes first, then the drawings
    // and last the plot kind.
    m_plot.reset();  // before the drawings it holds
    m_drawings.clear();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // The fixture owns the drawing and the document gets only its address. The returned reference
  // stays good when the vector grows, since the vector moves the owning pointers and not the
  // drawings.
  const IPlotDrawing& Add(std::unique_ptr<SampleDrawing> drawing) {
    m_drawings.push_back(std::move(drawing));
    Doc(*m_plot).AddDrawObject(m_drawings.back().get(), false);
    return *m_drawings.back();
  }

  // Members are destroyed in reverse order of declaration, so this order gives the same sequence
  // as TearDown: plot, drawings, kind.
  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::vector<std::unique_ptr<SampleDrawing>> m_drawings;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(YAxisSelectionTest, TheDocumentTellsWhichYAxesAreSelected) {
  PlotDoc& doc = Doc(*m_plot);
  // The group is null, so the selection queries have to work from the drawing and its axis type
  // alone.
  const IPlotDrawing& y2 =
      Add(std::make_unique<CartesianTestDrawing>(1, CKind::kYAxis, nullptr, AXIS_Y2, &doc));
  const IPlotDrawing& xAxis =
      Add(std::make_unique<CartesianTestDrawing>(2, CKind::kXAxis, nullptr, AXIS_X, &doc));
  const IPlotDrawing& note =
      Add(std::make_unique<SampleDrawing>(3, nullptr, &doc, SampleDrawing::Kind::kNote));
  EXPECT_FALSE(doc.IsAnyYAxisSelected());

  // Something is selected, and even an axis, but an X axis must not count as a Y axis.
  doc.SetSelection({&xAxis, &note}, false);
  EXPECT_FALSE(doc.IsAnyYAxisSelected());
  EXPECT_FALSE(doc.IsYAxisSelected(AXIS_Y2));

  // A note selected along with Y2 does not hide it, and the query for one axis tells Y2 from Y1.
  doc.SetSelection({&y2, &note}, false);
  EXPECT_TRUE(doc.IsAnyYAxisSelected());
  EXPECT_TRUE(doc.IsYAxisSelected(AXIS_Y2));
  EXPECT_FALSE(doc.IsYAxisSelected(AXIS_Y1));
}

}  // namespace
