// The rectangular plot kind: its drawing order and selection rules over small drawings of each
// Cartesian kind, its display-type manager as plot types 1 and 6 make it, the two-stage layout
// of its group with the attributes it publishes, and its view's menus and answers.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CartesianTestDrawing.h"
#include "LayoutViewContext.h"
#include "PlotTestFixture.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "cartesian/BaseCartesianCurveMediator.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianDrawing.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "engine/IStageDataSource.h"
#include "engine/PlotKinds.h"
#include "kxcore/diag/AssertSink.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotDataSource.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CartesianPlotView.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveGroupMember.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

using Kind = SampleDrawing::Kind;

using CKind = CartesianTestDrawing::CKind;

// A source that only has to be recognised as a stage. Visitors reach it through VisitStage, which
// tells it apart from other sources. It makes no drawing itself because Drawings::Stage builds one
// and hands it this source.
class StageSource : public BasePlotDataSource, public IStageDataSource {
 public:
  StageSource() : BasePlotDataSource(90, L"stage") {}
  void Accept(IPlotDataSourceVisitor& visitor) override { visitor.VisitStage(*this); }
  AString GetItemName() const override { return L"Stage"; }
  int GetStageKind() const override { return 2; }
  std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc&) override { return nullptr; }
};

// Owns the drawings of one test and names them by id.
class Drawings {
 public:
  const IPlotDrawing* Make(Kind kind) {
    // NextID is read before the push, so the new drawing gets the id that matches its place in
    // m_owned: the first is 1, the second 2.
    m_owned.push_back(std::make_unique<SampleDrawing>(NextID(), nullptr, nullptr, kind));
    return m_owned.back().get();
  }
  const IPlotDrawing* Stage() {
    // Unlike Make, this gives the drawing a data source. Kind::kStage alone would leave the
    // drawing without a source to visit.
    m_owned.push_back(std::make_unique<SampleDrawing>(NextID(), &m_stage, nullptr, Kind::kStage));
    return m_owned.back().get();
  }
  const IPlotDrawing* Curve() {
    m_owned.push_back(std::make_unique<SampleCurveDrawing>(NextID()));
    return m_owned.back().get();
  }
  // Returns a mutable pointer, unlike the other makers, because layout lists hold non-const
  // drawings. Tests that put a note, marker or curve into such a list need a const_cast. The axis
  // matters to callers that make a Y axis; other kinds can leave the default.
  IPlotDrawing* Cartesian(CKind kind, CartesianAxisType axis = AXIS_X) {
    m_owned.push_back(std::make_unique<CartesianTestDrawing>(NextID(), kind, nullptr, axis));
    return m_owned.back().get();
  }
  // Ids follow creation order, and nothing is ever removed, so they stay unique within one
  // Drawings object. Tests rely on this when they look up drawings by literal id, so making an
  // extra drawing earlier in a test shifts the ids after it.
  long NextID() const { return static_cast<long>(m_owned.size()) + 1; }

 private:
  // Declared before m_owned so that it is destroyed after the drawings, which hold a pointer to
  // it.
  StageSource m_stage;
  std::vector<std::unique_ptr<IPlotDrawing>> m_owned;
};

// A rectangular kind over any plot type.
IDisplayTypeManager* MakeCartesianManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  // The number is cast without a check, so a plot type that has no case of its own, such as 9,
  // also gets this manager.
  return new CartesianDisplayTypeManager(doc, static_cast<PlotType>(plotType));
}
CView* MakeCartesianView(IPlotDoc& doc) { return new CartesianPlotView(doc); }

// Reduces a list to its ids in order, so that one comparison checks the whole sequence and a
// failure prints readable numbers instead of pointers.
std::vector<long> IDs(const std::list<const IPlotDrawing*>& drawings) {
  std::vector<long> ids;
  for (const IPlotDrawing* drawing : drawings) ids.push_back(drawing->GetDrawingID());
  return ids;
}

}  // namespace

// --- Sorter

class CartesianDrawingSorterTest : public ProcessStateTest {
 protected:
  // Each test gets a fresh fixture object, so numbering starts again at 1.
  Drawings m_d;
  CartesianDrawingSorter m_sorter;
};

TEST_F(CartesianDrawingSorterTest, PutsGridAxesAndScrollerBeforeCurvesAndXMarkersAfterThem) {
  const IPlotDrawing* curve1 = m_d.Curve();                           // 1
  const IPlotDrawing* xMarker = m_d.Cartesian(CKind::kXMarker);       // 2
  const IPlotDrawing* grid = m_d.Cartesian(CKind::kGrid);             // 3
  const IPlotDrawing* note = m_d.Make(Kind::kNote);                   // 4
  const IPlotDrawing* yAxis = m_d.Cartesian(CKind::kYAxis, AXIS_Y1);  // 5
  const IPlotDrawing* curve2 = m_d.Curve();                           // 6
  const IPlotDrawing* xAxis = m_d.Cartesian(CKind::kXAxis);           // 7
  const IPlotDrawing* scroller = m_d.Cartesian(CKind::kScroller);     // 8
  // Ids ascend in the input while the kinds are mixed, so the expected result shows the bands
  // clearly: 3, 5, 7, 8 for grid, axes and scroller, then 1, 6 for the curves, then 2, 4 for the
  // annotations. Within each band the input order remains.
  const std::list<const IPlotDrawing*> input{curve1, xMarker, grid,  note,
                                             yAxis,  curve2,  xAxis, scroller};

  // SortDrawings reorders the list in place, so it works on a copy and the same input can serve
  // the second case.
  std::list<const IPlotDrawing*> sorted = input;
  m_sorter.SortDrawings(sorted, nullptr);
  EXPECT_EQ(IDs(sorted), (std::vector<long>{3, 5, 7, 8, 1, 6, 2, 4}));

  // The x-marker as front drawing comes after every other annotation.
  sorted = input;
  // Naming the x-marker as front drawing changes only the last band: 2, 4 becomes 4, 2. The front
  // drawing moves behind the other annotations in the list but does not leave its place after the
  // curves.
  m_sorter.SortDrawings(sorted, xMarker);
  EXPECT_EQ(IDs(sorted), (std::vector<long>{3, 5, 7, 8, 1, 6, 4, 2}));
}

// --- Selection policy

class CartesianMultiSelectionPolicyTest : public ProcessStateTest {
 protected:
  // Takes the selection by value and the candidate by pointer so that the tests can write brace
  // lists of drawings. The candidate is dereferenced and must not be null.
  bool Can(std::list<const IPlotDrawing*> selection, const IPlotDrawing* candidate) {
    return m_policy.CanSelectTogether(selection, *candidate);
  }
  Drawings m_d;
  CartesianMultiSelectionPolicy m_policy;
};

TEST_F(CartesianMultiSelectionPolicyTest, KeepsASelectionToOneKindAxesCountingAsOne) {
  const IPlotDrawing* x = m_d.Cartesian(CKind::kXAxis);
  const IPlotDrawing* y1 = m_d.Cartesian(CKind::kYAxis, AXIS_Y1);
  const IPlotDrawing* y2 = m_d.Cartesian(CKind::kYAxis, AXIS_Y2);
  const IPlotDrawing* curve = m_d.Curve();
  const IPlotDrawing* curve2 = m_d.Curve();
  const IPlotDrawing* grid = m_d.Cartesian(CKind::kGrid);
  const IPlotDrawing* xMarker = m_d.Cartesian(CKind::kXMarker);
  const IPlotDrawing* xMarker2 = m_d.Cartesian(CKind::kXMarker);
  const IPlotDrawing* note = m_d.Make(Kind::kNote);
  const IPlotDrawing* marker = m_d.Make(Kind::kMarker);
  const IPlotDrawing* marker2 = m_d.Make(Kind::kMarker);

  EXPECT_TRUE(Can({x, y1}, y2));
  EXPECT_TRUE(Can({y1}, x));
  // One matching member is not enough. The X axis would accept Y2, but the curve beside it makes
  // the selection mixed, and the candidate is refused.
  EXPECT_FALSE(Can({x, curve}, y2));
  EXPECT_TRUE(Can({curve}, curve2));
  EXPECT_FALSE(Can({curve, note}, curve2));
  EXPECT_TRUE(Can({xMarker}, xMarker2));
  // Checked in both directions, because selection and candidate play different roles in the call
  // and a rule could hold one way only.
  EXPECT_FALSE(Can({xMarker}, grid));
  EXPECT_FALSE(Can({grid}, xMarker));
  EXPECT_TRUE(Can({marker}, marker2));
  EXPECT_FALSE(Can({marker}, note));
}

TEST_F(CartesianMultiSelectionPolicyTest, LegendsAndHeaderGoOnlyAloneTheScrollerOnlyOnce) {
  const IPlotDrawing* curve = m_d.Curve();
  const IPlotDrawing* scroller = m_d.Cartesian(CKind::kScroller);
  const IPlotDrawing* scroller2 = m_d.Cartesian(CKind::kScroller);
  for (Kind kind :
       {Kind::kLegend, Kind::kPlotHeader, Kind::kMarkerLegend, Kind::kDeltaMarkerLegend}) {
    // The same drawing is accepted into an empty selection and refused beside a curve, so the
    // refusal comes from the company and not from the kind itself.
    const IPlotDrawing* alone = m_d.Make(kind);
    EXPECT_TRUE(Can({}, alone));
    EXPECT_FALSE(Can({curve}, alone));
  }
  // The scroller is an exception to the one-kind rule: it may join a curve. What blocks the second
  // one is the scroller already selected, not the curve.
  EXPECT_TRUE(Can({curve}, scroller));
  EXPECT_FALSE(Can({curve, scroller}, scroller2));
  // Confirms that the refusals above are ordinary answers. The assertion is reserved for a stage
  // drawing as candidate.
  EXPECT_FALSE(diag::AssertSink::Has("A stage drawing is never selected"));
}

TEST_F(CartesianMultiSelectionPolicyTest, AnEmptySelectionTakesAnyKindButAStageDrawing) {
  // The vector type is spelled out because the makers return both const and non-const pointers,
  // and a bare brace list of mixed types would not deduce an element type.
  for (const IPlotDrawing* candidate : std::vector<const IPlotDrawing*>{
           m_d.Curve(), m_d.Make(Kind::kNote), m_d.Make(Kind::kMarker),
           m_d.Make(Kind::kDeltaMarker), m_d.Make(Kind::kTraceCharacteristics),
           m_d.Cartesian(CKind::kGrid), m_d.Cartesian(CKind::kXMarker),
           m_d.Cartesian(CKind::kXAxis), m_d.Cartesian(CKind::kScroller), m_d.Make(Kind::kOther)})
    EXPECT_TRUE(Can({}, candidate)) << candidate->GetDrawingID();
  // Even an empty selection refuses a stage drawing, and the attempt is also reported as an
  // assertion, since callers are not expected to offer one.
  EXPECT_FALSE(Can({}, m_d.Stage()));
  EXPECT_TRUE(diag::AssertSink::Has("A stage drawing is never selected"));
}

// --- Display-type manager, as the plot types make it

class CartesianManagerTest : public PlotModuleTest {
 protected:
  // Builds a document of the given plot type and fetches its manager and first view. It may be
  // called again within a test: the old document is then replaced, so pointers taken from it
  // earlier must not be used any more. It returns void because the ASSERT macros leave the
  // function with a plain return.
  void Make(int plotType) {
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    // The cast yields null if the plot type made another kind of manager, which the next check
    // turns into a failure.
    m_manager = dynamic_cast<CartesianDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_view = dynamic_cast<CartesianPlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // The document goes first, while everything the base fixture set up for it, including the
    // parent window, is still there.
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  std::unique_ptr<PlotDoc> m_doc;
  // Borrowed from m_doc, like m_view, and valid only until the document is replaced or reset.
  CartesianDisplayTypeManager* m_manager = nullptr;
  CartesianPlotView* m_view = nullptr;
};

TEST_F(CartesianManagerTest, PlotTypesOneAndSixMakeTheRectangularKind) {
  for (int plotType : {1, 6}) {
    Make(plotType);
    EXPECT_EQ(m_manager->GetPlotType(), plotType);
    EXPECT_EQ(m_manager->GetCartesianCurveGroupName(), L"");
    EXPECT_NE(m_manager->GetDisplayTypeProperty(), nullptr);
    EXPECT_NE(m_view->GetCartesianLayoutManager(), nullptr);
  }
}

// Making the document has already created the stock sources, so the test finds the intersection
// source without asking for it. A later explicit request counts as a second one.
TEST_F(CartesianManagerTest, StockSourcesComeOnceWithTheXMarkerIntersectionSource) {
  Make(1);
  const CartesianXMarkerPlotAnnotationDataSource* intersections =
      m_manager->GetXMarkerIntersectionSource();
  ASSERT_NE(intersections, nullptr);
  EXPECT_EQ(intersections->GetName(), L"CartesianMarkerIntersectionDS");
  EXPECT_EQ(intersections->GetStageKind(), 2);
  EXPECT_NE(intersections->GetID(), id::invalidID);
  // Linked through the manager, which holds its one stage drawing.
  EXPECT_FALSE(diag::AssertSink::Has("drawing && \"a stage source makes its own drawing\""));
  std::list<const IPlotDrawing*> drawings;
  // Exactly one drawing is registered under the source's id, which shows that the link went
  // through the manager.
  EXPECT_EQ(m_manager->GetDrawings(intersections->GetID(), drawings), 1u);

  // The repeated call trips the assertion and leaves the existing source in place; the pointer
  // comparison below would fail if a new one had replaced it.
  m_manager->CreateStockSources();
  EXPECT_TRUE(diag::AssertSink::Has("!m_bStockSourcesCreated"));
  EXPECT_EQ(m_manager->GetXMarkerIntersectionSource(), intersections);
}

TEST_F(CartesianManagerTest, AnswersQueriesForTheMediatorAndItsGroupsController) {
  Make(1);
  CartesianCurveMediator* mediator = m_manager->GetCartesianMediator();
  ASSERT_NE(mediator, nullptr);
  // GetInterface hands back an untyped pointer, so the address must be that of the exact type
  // asked for. Callers cast it straight back to that type.
  EXPECT_EQ(m_manager->GetInterface(typeid(ICartesianAxisGridController*)),
            static_cast<void*>(mediator->GetAxisGridController()));
  EXPECT_NE(mediator->GetAxisGridController(), nullptr);
  EXPECT_EQ(m_manager->GetInterface(typeid(CartesianCurveMediator*)), static_cast<void*>(mediator));
  // Converted to the base class before it becomes void*, because a base subobject may lie at
  // another address than the whole object. Comparing the plain mediator pointer would not check
  // the right thing.
  EXPECT_EQ(m_manager->GetInterface(typeid(BaseCartesianCurveMediator*)),
            static_cast<void*>(static_cast<BaseCartesianCurveMediator*>(mediator)));
  // A type the manager does not know gives null, not an assertion.
  EXPECT_EQ(m_manager->GetInterface(typeid(int*)), nullptr);
  EXPECT_EQ(m_manager->GetCurveContainer(), mediator);
}

// --- Layout manager, over a view of its own

class CartesianLayoutManagerTest : public CartesianManagerTest {
 protected:
  // Attributes are looked up by id alone, so the group and the thumb area use numbers far above
  // the drawings' ids, which count up from 1.
  static constexpr long kGroupID = 7001;
  static constexpr long kThumbAreaID = 7002;
  // Order matters: the context needs the attribute manager of the document that Make builds, and
  // the layout manager keeps to both. This layout manager is separate from the one belonging to
  // the document's own view.
  void SetUp() override {
    CartesianManagerTest::SetUp();
    Make(1);
    m_context = std::make_unique<LayoutViewContext>(6001, m_doc->GetAttributeManager(), 640, 480);
    m_layout = std::make_unique<CartesianLayoutManager>(*m_doc, *m_context, kGroupID, kThumbAreaID);
  }
  // Takes things down in reverse order of construction: the layout manager, then the context it
  // works on, then the document in the base class.
  void TearDown() override {
    m_layout.reset();
    m_context.reset();
    CartesianManagerTest::TearDown();
  }
  // Returns null when nothing of type T is published under the id. The tests use that both to find
  // attributes and to prove that one is absent or was withdrawn.
  template <class T>
  const T* Attribute(long id) const {
    const T* attribute = nullptr;
    m_context->GetViewAttrServer()->GetAttrib(&attribute, id);
    return attribute;
  }
  IDraw3DDevice* Device() const { return m_context->GetScreenDevice(); }
  // Grid, X axis and Y1 axis.
  void AddAxesAndGrid() {
    // Called before any other drawing is made, this gives the grid id 1, the X axis id 2 and the
    // Y1 axis id 3, the numbers used in later lookups.
    m_list.push_back(m_d.Cartesian(CKind::kGrid));
    m_list.push_back(m_d.Cartesian(CKind::kXAxis));
    m_list.push_back(m_d.Cartesian(CKind::kYAxis, AXIS_Y1));
  }
  // Publishes a layout whose X axis has a tick format.
  CartesianLayoutData WithTickFormat() {
    // Works on a copy, so the manager's own record is unchanged here. The format takes effect only
    // when the caller passes the result to SetCartesianLayout. In the entry, 6 is the field width
    // and 0.5 the tick spacing, as the reset test reads them back.
    CartesianLayoutData layout = m_layout->GetCartesianLayoutData();
    layout.m_tickLayouts[AXIS_X] = {6, 2, 0.5};
    return layout;
  }

  Drawings m_d;
  // Holds plain pointers to drawings owned by m_d.
  IPlotDrawingLayoutManager::DrawingList m_list;
  std::unique_ptr<LayoutViewContext> m_context;
  std::unique_ptr<CartesianLayoutManager> m_layout;
};

TEST_F(CartesianLayoutManagerTest, LaysOutBothStagesAndPublishesTheGroupAndItsDrawings) {
  AddAxesAndGrid();
  EXPECT_FALSE(m_layout->IsSynchronized());
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  EXPECT_TRUE(m_layout->IsLayoutDataInitialized());
  EXPECT_TRUE(m_layout->IsCurveDepLayoutDataInitialized());
  EXPECT_TRUE(m_layout->IsSynchronized());

  // A reference to the manager's live record, so it keeps following later changes. Tests that
  // compare before and after take a copy instead.
  const CartesianLayoutData& data = m_layout->GetCartesianLayoutData();
  EXPECT_FALSE(data.m_plotRect.IsRectEmpty());
  EXPECT_FALSE(data.m_axisRects[AXIS_X].IsRectEmpty());
  EXPECT_FALSE(data.m_axisRects[AXIS_Y1].IsRectEmpty());
  const BasicLayoutAttribute* group = Attribute<BasicLayoutAttribute>(kGroupID);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(CRect(group->GetLayoutRect()), data.m_plotRect);
  // No scroller: neither the thumb area nor a tick format (no axis had one).
  EXPECT_EQ(Attribute<BasicLayoutAttribute>(kThumbAreaID), nullptr);
  EXPECT_EQ(Attribute<CartesianCurveGroupLayoutAttribute>(kGroupID), nullptr);

  // Layout publishes what belongs to the group; the attributes of the single drawings appear only
  // with ApplyLayout, which reads the finished layout. Hence the order of the two calls.
  m_layout->ApplyLayout(Device(), m_list);
  const BasicLayoutAttribute* grid = Attribute<BasicLayoutAttribute>(1);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(CRect(grid->GetLayoutRect()), data.m_plotRect);
  const CartesianAxisLayoutAttribute* x = Attribute<CartesianAxisLayoutAttribute>(2);
  const CartesianAxisLayoutAttribute* y1 = Attribute<CartesianAxisLayoutAttribute>(3);
  ASSERT_TRUE(x && y1);
  EXPECT_EQ(CRect(x->GetAxisRect()), data.m_axisRects[AXIS_X]);
  EXPECT_EQ(CRect(y1->GetAxisRect()), data.m_axisRects[AXIS_Y1]);
  EXPECT_EQ(CRect(y1->GetGridRect()), data.m_plotRect);
}

TEST_F(CartesianLayoutManagerTest, ACurveResetDropsTheTickFormatsAndKeepsTheRectangles) {
  AddAxesAndGrid();
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  // Stands in for a layout that found tick formats, since these drawings produce none by
  // themselves. Setting it publishes the formats under the group's id.
  m_layout->SetCartesianLayout(nullptr, WithTickFormat());
  const CartesianCurveGroupLayoutAttribute* formats =
      Attribute<CartesianCurveGroupLayoutAttribute>(kGroupID);
  ASSERT_NE(formats, nullptr);
  CartesianCurveGroupLayoutAttribute::AxisNumberLayout x;
  ASSERT_TRUE(formats->GetAxisLayout(AXIS_X, x));
  EXPECT_EQ(x.m_tickSpacing, 0.5);
  EXPECT_EQ(x.m_fieldWidth, 6);

  // Must be a copy: the reset changes the live record, and the rectangles are compared with these
  // values after the next layout.
  const CartesianLayoutData before = m_layout->GetCartesianLayoutData();
  // Undoes the second stage only. The first stage still counts as initialized, so the next Layout
  // call keeps the rectangles and computes just the curve-dependent part.
  m_layout->ResetKindLayout();
  EXPECT_EQ(Attribute<CartesianCurveGroupLayoutAttribute>(kGroupID), nullptr);
  EXPECT_FALSE(m_layout->IsSynchronized());
  EXPECT_TRUE(m_layout->IsLayoutDataInitialized());
  // NaN marks a spacing that is not set. It never equals itself, so it has to be tested with
  // isnan.
  EXPECT_TRUE(std::isnan(m_layout->GetCartesianLayoutData().m_tickLayouts[AXIS_X].tickSpacing));

  // Stage 2 only: a taller Y axis strip would show in a new stage 1; the rectangles stand.
  m_list.push_back(m_d.Cartesian(CKind::kYAxis, AXIS_Y2));
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  const CartesianLayoutData& after = m_layout->GetCartesianLayoutData();
  EXPECT_EQ(after.m_plotRect, before.m_plotRect);
  EXPECT_EQ(after.m_axisRects, before.m_axisRects);
  // The new Y2 axis has no strip yet, because strips are assigned in stage one, which did not run
  // again. The layout still reports itself as synchronized.
  EXPECT_TRUE(after.m_axisRects[AXIS_Y2].IsRectEmpty());
  EXPECT_TRUE(m_layout->IsSynchronized());
}

TEST_F(CartesianLayoutManagerTest, ReservedWidthsInvalidateOnlyWhenTheyChange) {
  AddAxesAndGrid();
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  // A negative width is stored as 0. The pair therefore becomes 0 and 30, which differs from the
  // earlier values and makes the layout stale.
  m_layout->SetReservedWidths(-5, 30);
  EXPECT_EQ(m_layout->GetFirstReservedWidth(), 0);
  EXPECT_EQ(m_layout->GetSecondReservedWidth(), 30);
  EXPECT_FALSE(m_layout->IsSynchronized());
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  // Equal to the stored pair after clamping, so the fresh layout stays valid and no needless new
  // layout is caused.
  m_layout->SetReservedWidths(0, 30);
  EXPECT_TRUE(m_layout->IsSynchronized());
}

TEST_F(CartesianLayoutManagerTest, OnlyTheGroupsOwnKindsMoveTheLayout) {
  // All three together must leave the layout alone. Below, each relevant kind is passed in a list
  // of its own, to show that a single such drawing is enough.
  m_list = {const_cast<IPlotDrawing*>(m_d.Make(Kind::kNote)),
            const_cast<IPlotDrawing*>(m_d.Make(Kind::kMarkerLegend)),
            const_cast<IPlotDrawing*>(m_d.Make(Kind::kPlotHeader))};
  EXPECT_FALSE(m_layout->NeedsRelayout(m_list));
  for (CKind kind : {CKind::kGrid, CKind::kXAxis, CKind::kYAxis, CKind::kXMarker, CKind::kScroller})
    EXPECT_TRUE(m_layout->NeedsRelayout({m_d.Cartesian(kind, AXIS_Y1)}));
  EXPECT_TRUE(m_layout->NeedsRelayout({const_cast<IPlotDrawing*>(m_d.Curve())}));
  EXPECT_TRUE(m_layout->NeedsRelayout({const_cast<IPlotDrawing*>(m_d.Make(Kind::kMarker))}));
}

TEST_F(CartesianLayoutManagerTest, TheScrollerAndXMarkersGetTheirPlacesUnderTheXAxis) {
  AddAxesAndGrid();
  IPlotDrawing* scroller = m_d.Cartesian(CKind::kScroller);
  IPlotDrawing* xMarker = m_d.Cartesian(CKind::kXMarker);
  m_list.push_back(scroller);
  m_list.push_back(xMarker);
  ASSERT_TRUE(m_layout->Layout(Device(), m_list));
  const CartesianLayoutData& data = m_layout->GetCartesianLayoutData();
  ASSERT_FALSE(data.m_hScrollThumbRect.IsRectEmpty());
  // Published by Layout itself under the thumb area's id, and present only because the list has a
  // scroller; the test without one expects null here.
  const BasicLayoutAttribute* thumb = Attribute<BasicLayoutAttribute>(kThumbAreaID);
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(CRect(thumb->GetLayoutRect()), data.m_hScrollThumbRect);

  m_layout->ApplyLayout(Device(), m_list);
  const auto* bar = Attribute<CartesianHorizScrollerLayoutAttribute>(scroller->GetDrawingID());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(CRect(bar->GetScrollThumbAreaRect()), data.m_hScrollThumbRect);
  EXPECT_EQ(CRect(bar->GetScrollAxisRect()), data.m_hScrollAxisRect);
  const auto* tag = Attribute<CartesianXMarkerLayoutAttribute>(xMarker->GetDrawingID());
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->GetTextBoxHeight(), 300);
  // The layout keeps one tag row per x-marker, keyed by drawing id. The at call throws if the
  // marker was not placed, so a missing row cannot pass unnoticed.
  EXPECT_EQ(tag->GetTextBoxMaxY(), data.m_cursorTextBoxTopY.at(xMarker->GetDrawingID()));
  // The marker line has two upper ends: one for a position inside the grid and one for outside it,
  // where the line starts at the top edge of the X axis strip.
  EXPECT_EQ(tag->GetLineMaxYXInGrid(), data.m_cursorLineTopY);
  EXPECT_EQ(tag->GetLineMaxYXOutOfGrid(), data.m_axisRects[AXIS_X].top);

  // An x-marker the layout did not place gets nothing.
  IPlotDrawing* stray = m_d.Cartesian(CKind::kXMarker);
  m_layout->ApplyLayout(Device(), {stray});
  EXPECT_TRUE(diag::AssertSink::Has("An x-marker drawing has its tag row in the layout"));
  EXPECT_EQ(Attribute<CartesianXMarkerLayoutAttribute>(stray->GetDrawingID()), nullptr);
}

TEST_F(CartesianLayoutManagerTest, AScrollerOrXMarkerWithoutXAxisRefusesStageOne) {
  for (CKind kind : {CKind::kScroller, CKind::kXMarker}) {
    // Each list holds just the one drawing, so the refusal can come only from the absent X axis.
    // Adding that axis below is enough; neither a grid nor a Y axis is required.
    CartesianLayoutData out;
    EXPECT_FALSE(m_layout->ComputeCartesianLayout(Device(), {m_d.Cartesian(kind)}, out));
  }
  CartesianLayoutData out;
  m_list = {m_d.Cartesian(CKind::kXAxis), m_d.Cartesian(CKind::kScroller)};
  EXPECT_TRUE(m_layout->ComputeCartesianLayout(Device(), m_list, out));
  EXPECT_FALSE(out.m_hScrollThumbRect.IsRectEmpty());
  // The record carries the two ids given to the constructor: the group's as m_subViewID and the
  // thumb area's as m_viewID.
  EXPECT_EQ(out.m_subViewID, kGroupID);
  EXPECT_EQ(out.m_viewID, kThumbAreaID);
  // Computed into the caller's record only.
  EXPECT_TRUE(m_layout->GetCartesianLayoutData().m_hScrollThumbRect.IsRectEmpty());
}

// --- View

class CartesianPlotViewTest : public CartesianManagerTest {
 protected:
  // A host context menu holding the host's item, after the view's update step.
  std::string HostMenu() {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 41001, "Host first");
    // The anchor is found by this command id. The view places its own items around it, so it must
    // be in the menu before the update step.
    menu.AppendMenu(MF_STRING, BaseCartesianPlotView::kHostAnchorItem, "Host item");
    m_view->DoUpdatePlotContextMenu(&menu);
    return menu.Describe();
  }
  bool Enabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    // Sends the command through the view's update handlers. FALSE means that a command without a
    // handler is not disabled for that reason, so a disabled answer comes from a handler.
    ui.DoUpdate(m_view, FALSE);
    return ui.m_bEnabled;
  }
};

TEST_F(CartesianPlotViewTest, OffersItsMarkerFunctionsAndLimits) {
  Make(1);
  BasePlotView& base = *m_view;
  EXPECT_EQ(base.GetSupportedMarkerFuncs(), 15u);
  EXPECT_EQ(base.GetSnapMode(), 6);
  int limit = 0;
  EXPECT_TRUE(m_view->GetXMarkerLimit(limit));
  EXPECT_EQ(limit, 2);
  // Replaces the document and its view, so the reference taken above is no longer valid and the
  // new view is cast afresh. The answer drops from 15 to 11, in binary from 1111 to 1011: only the
  // bit of value 4 is gone.
  Make(6);
  EXPECT_EQ(static_cast<BasePlotView&>(*m_view).GetSupportedMarkerFuncs(), 11u);
}

TEST_F(CartesianPlotViewTest, PutsItsItemsAroundTheHostsItemByPlotType) {
  Make(1);
  const std::string type1 = HostMenu();
  // Positions in the described text stand for menu order: Host first, Fit X Window, Host item,
  // Best Vertical Fit. A missing fit item would give npos, the largest value, and fail this
  // comparison.
  EXPECT_LT(type1.find("Fit X &Window"), type1.find("Host item")) << type1;
  EXPECT_LT(type1.find("Host first"), type1.find("Fit X &Window")) << type1;
  // Checked first because npos is larger than any position: without this, a missing item would
  // pass the next comparison.
  ASSERT_NE(type1.find("Best Vertical Fit"), std::string::npos) << type1;
  EXPECT_GT(type1.find("Best Vertical Fit"), type1.find("Host item")) << type1;
  Make(6);
  const std::string type6 = HostMenu();
  EXPECT_NE(type6.find("Fit X &Window"), std::string::npos) << type6;
  EXPECT_EQ(type6.find("Best Vertical Fit"), std::string::npos) << type6;
  EXPECT_FALSE(diag::AssertSink::Has("A Cartesian view's plot type has its context-menu case"));

  // A menu without the host's item is left alone.
  CMenu plain;
  plain.CreatePopupMenu();
  plain.AppendMenu(MF_STRING, 41001, "Host first");
  m_view->DoUpdatePlotContextMenu(&plain);
  EXPECT_EQ(plain.GetMenuItemCount(), 1);
}

TEST_F(CartesianPlotViewTest, APlotTypeWithoutACaseAddsOnlyTheFitWindow) {
  // The override is given the address of this table, so the table must stay alive until the
  // override is cleared.
  const PlotKindMakers odd{&MakeCartesianManager, &MakeCartesianView};
  SetPlotKindOverride(9, &odd);
  Make(9);
  const std::string menu = HostMenu();
  // Cleared before the checks, so that a failing one cannot leave type 9 overridden for other
  // tests. The menu text was already taken.
  SetPlotKindOverride(9, nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("A Cartesian view's plot type has its context-menu case"));
  EXPECT_NE(menu.find("Fit X &Window"), std::string::npos);
  EXPECT_EQ(menu.find("Best Vertical Fit"), std::string::npos);
}

TEST_F(CartesianPlotViewTest, FitXWindowNeedsAWindowModeOnALinearXAxis) {
  Make(1);
  EXPECT_FALSE(Enabled(BaseCartesianPlotView::kCmdFitXWindow));
  auto* axes = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(axes, nullptr);
  // The command needs both conditions, so they are changed one at a time: setting a window mode on
  // the linear axis enables it, and then changing the scale alone disables it again.
  axes->SetXAxisViewWindow(static_cast<EViewWindowMode>(1), 1.0);
  EXPECT_TRUE(Enabled(BaseCartesianPlotView::kCmdFitXWindow));
  axes->SetAxisScale(AXIS_X, static_cast<ECartesianAxisScale>(1), true);
  EXPECT_FALSE(Enabled(BaseCartesianPlotView::kCmdFitXWindow));
  // Without curves no Y axis shows any: nothing to fit vertically.
  EXPECT_FALSE(Enabled(BaseCartesianPlotView::kCmdBestVerticalFit));
}

TEST_F(CartesianPlotViewTest, AViewOfAnotherKindHasNoLayoutManager) {
  // Lets plot type 1 make the sample kind while this object lives, so the document gets a manager
  // that is not rectangular. Make cannot be used here because it insists on a Cartesian manager.
  ScopedSamplePlotKind sample(1);
  m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
  const CRect size(0, 0, 640, 480);
  ASSERT_TRUE(m_doc->InitPlot(&Parent(), 1, "P", nullptr, &size));
  // A local view over the foreign document. It is destroyed at the end of the test, before
  // TearDown releases the document it refers to.
  CartesianPlotView view(*m_doc);
  EXPECT_EQ(view.GetCartesianLayoutManager(), nullptr);
  // Asking for the Cartesian manager quietly gives null, while the base class's request for a
  // layout manager asserts, because that path expects one to exist.
  static_cast<BasePlotView&>(view).DoGetLayoutManager();
  EXPECT_TRUE(diag::AssertSink::Has("m_pLayoutManager"));
}
