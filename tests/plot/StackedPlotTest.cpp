// The stacked plot (type 21): one stack (row) per curve under the X-axis stack that carries the
// shared X axis; stack ids kept with the curves, one X range and one X axis setting for all
// stacks, axis settings through the plot wrapper, sub-view controllers and cameras, and the
// display-type manager's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "PlotTestFixture.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/YAxis.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/EDockMode.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "plot/StackedView.h"
#include "stacked/StackedCurveGroup.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDisplayTypeManager.h"
#include "stacked/StackedUtil.h"

namespace {

// A host command that edits document attributes and records what changed.
class StackedEditCommand : public VelmarCommand {
 public:
  // The edit is passed in as a function, so each test states its change in place. It receives the
  // command, for undo, and the record of what changed.
  explicit StackedEditCommand(std::function<void(VelmarCommand&, CPlotVelmarCommandInfo&)> edit)
      : VelmarCommand(nullptr, nullptr, L"test"), m_edit(std::move(edit)) {}
  bool DoIt() override {
    // The edit fills the record before it is attached under the plot's key, where the document
    // looks for it when the command is passed on.
    auto* record = new CPlotVelmarCommandInfo();
    m_edit(*this, *record);
    AddInfo(kPlotVelmarCommandInfoKey, record);
    return true;
  }

 private:
  std::function<void(VelmarCommand&, CPlotVelmarCommandInfo&)> m_edit;
};

// Plays the host for one stacked document. Tests add traces by number and work with the source ids
// they get back. The stack id stored in the document's attributes leads from a source to its row,
// so StackOf depends on StackIDOf. Commands executed through the owner reach the document by the
// hook set in SetUp.
class StackedPlotTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), 21, "S", nullptr, &size));
    // Has to be in place before a test executes a command, since it is the link from the owner's
    // processor to the document: update and synchronize on kDo, synchronize alone on other steps.
    m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
      if (step == VelmarCommandProcessor::EStep::kDo) m_doc->DoUpdate(&cmd);
      m_doc->DoSynchronize(&cmd);
    });
    m_manager = dynamic_cast<StackedDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_mediator = m_manager->GetStackedMediator();
    m_view = dynamic_cast<StackedView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // The history goes first because its commands can hold undo state for attributes of the
    // document released next.
    m_owner.GetCommandProcessor().Clear();
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  // A straight trace from x0 to x1; answers its source id.
  long AddTrace(long traceID, double x0, double x1, rep::YAxis axis = rep::kY1Axis) {
    m_owner.AddTrace(traceID, L"T");
    // Three evenly spaced points: a trace from 5 to 9 has x = 5, 7, 9 and y = 1, 2, 3.
    const std::vector<double> xs = {x0, (x0 + x1) / 2, x1}, ys = {1, 2, 3};
    return m_doc->AddTrace(L"", L"y", L"", 3, xs.cbegin(), ys.cbegin(), Units::knone, axis,
                           TRACE_CONTINUOUS, 0, false, traceID, 1, true, nullptr);
  }
  const ICurveDrawing* CurveOf(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(sourceID, drawings);
    return drawings.empty() ? nullptr : dynamic_cast<const ICurveDrawing*>(drawings.front());
  }
  long StackIDOf(long sourceID) {
    // Stays invalidID when the source has no stack id, which tests use to tell that no row was
    // assigned.
    long stackID = id::invalidID;
    StackedUtil::GetStackID(m_doc->GetDocAttribServer(), sourceID, stackID);
    return stackID;
  }
  StackedCurveGroup* StackOf(long sourceID) {
    // Remains null if the lookup finds no stack, so tests assert on it before use.
    StackedCurveGroup* group = nullptr;
    m_mediator->GetStackGroupManager().FindStackByStackID(StackIDOf(sourceID), group);
    return group;
  }
  // The ids in the manager's own row order, X-axis stack first. Tests compare whole vectors, so a
  // change of order fails as well as a missing row.
  std::vector<long> StackIDs() {
    std::vector<long> ids;
    for (const StackedCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
      ids.push_back(g->GetStackID());
    return ids;
  }
  static AString TitleOf(const StackedCurveGroup& group, CartesianAxisType axis) {
    AString title;
    group.GetAxisAttribute(axis)->GetManualTitle(title);
    return title;
  }
  void RemoveTrace(long sourceID) {
    const IPlotDataSource* source = m_manager->GetCurveSource(sourceID);
    // Ends this helper only; the test that called it continues with the trace still linked.
    ASSERT_NE(source, nullptr);
    m_manager->UnlinkDataSource(*source);
  }

  std::unique_ptr<PlotDoc> m_doc;
  StackedDisplayTypeManager* m_manager = nullptr;
  StackedCurveMediator* m_mediator = nullptr;
  StackedView* m_view = nullptr;
};

TEST_F(StackedPlotTest, TheManagerAnswersTheStackedKind) {
  EXPECT_EQ(m_manager->GetPlotType(), 21);
  EXPECT_EQ(m_manager->GetDefaultLegendDockMode(), 2);
  // Filled with 5 beforehand to show that the call replaces the contents: the result is {0}, not
  // {0, 5}.
  std::set<int> disallowed{5};
  m_manager->GetDisallowedLegendDockModes(disallowed);
  EXPECT_EQ(disallowed, (std::set<int>{0}));
  // The interface is asked for by the type of its pointer. The mediator is cast to that interface
  // before comparing, because a base part can sit at another address than the whole object.
  EXPECT_EQ(m_manager->GetInterface(typeid(ICartesianAxisGridController*)),
            static_cast<ICartesianAxisGridController*>(m_mediator));
  EXPECT_EQ(m_manager->GetInterface(typeid(int*)), nullptr);
  // Stock sources without curves: the X-axis stack alone and one x-marker intersection source.
  EXPECT_EQ(StackIDs(), (std::vector<long>{m_doc->GetDataModel().GetXAxisStackID()}));
  ASSERT_NE(m_manager->GetXMarkerIntersectionSource(), nullptr);
  // Walks all sources of the manager, so a second intersection source would be noticed even though
  // the getter above returns just one.
  size_t intersections = 0;
  for (const auto& [id, source] : m_manager->GetSourceMap())
    if (dynamic_cast<const CartesianXMarkerPlotAnnotationDataSource*>(source)) ++intersections;
  EXPECT_EQ(intersections, 1u);
  // No stack has this id. The answer is invalidID, and the failed check is reported under the text
  // "0".
  EXPECT_EQ(m_manager->GetStackSubViewID(987654), id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_EQ(static_cast<BasePlotView*>(m_view)->GetSupportedMarkerFuncs(), 15u);
}

TEST_F(StackedPlotTest, TheXAxisStackAloneIsProbedLikeADataStack) {
  const StackedCurveGroup* xStack = m_mediator->GetXAxisStackGroup();
  ASSERT_NE(xStack, nullptr);
  // Being the X-axis stack is not a fixed property of the group: while it is the only one, it
  // counts as the first data stack and shows the grid itself.
  EXPECT_FALSE(m_mediator->IsXAxisStackGroup(*xStack));
  EXPECT_EQ(m_mediator->GetFirstDataStackGroup(), xStack);
  EXPECT_TRUE(xStack->ShowsGrid());
  // One curve is enough to turn the answers round. The pointer taken before is used again, so the
  // group has to survive the arrival of the first row.
  AddTrace(1, 0, 1);
  EXPECT_TRUE(m_mediator->IsXAxisStackGroup(*xStack));
  EXPECT_FALSE(xStack->ShowsGrid());
  EXPECT_NE(m_mediator->GetFirstDataStackGroup(), xStack);
}

TEST_F(StackedPlotTest, EveryCurveGetsAStackOfItsOwnKeptWithItsSource) {
  const long a = AddTrace(1, 0, 1);
  const long b = AddTrace(2, 0, 1);
  const long stackA = StackIDOf(a), stackB = StackIDOf(b);
  ASSERT_NE(stackA, id::invalidID);
  ASSERT_NE(stackB, id::invalidID);
  // Ids grow in the order in which the curves are added.
  EXPECT_LT(stackA, stackB);
  ASSERT_NE(StackOf(a), nullptr);
  // The name is built from the id, so a stack with id 2 is called "Stack2".
  EXPECT_EQ(StackOf(a)->GetName(), AString::Format(L"Stack%d", static_cast<int>(stackA)));
  EXPECT_EQ(StackOf(a)->GetNumCurves(), 1);
  EXPECT_EQ(m_mediator->CheckCurve(CurveOf(a)->GetDrawingID()), 0);
  // Linking again keeps the id and the stack.
  m_manager->LinkDataSource(*m_manager->GetCurveSource(a));
  EXPECT_EQ(StackIDOf(a), stackA);
  // Three are the X-axis stack and one each for a and b. A fourth would mean that linking again
  // had made a new row.
  EXPECT_EQ(m_mediator->GetStackGroupManager().GetNumStacks(), 3);
  // The axis and grid sources of a stack carry its id.
  long axisStack = id::invalidID;
  // The id is stored for the stack's own axis source as well as for the curve, so the row can be
  // found from either.
  ASSERT_TRUE(StackedUtil::GetStackID(m_doc->GetDocAttribServer(),
                                      StackOf(a)->GetAxisSource(AXIS_Y2)->GetID(), axisStack));
  EXPECT_EQ(axisStack, stackA);
}

TEST_F(StackedPlotTest, ACurveWithoutStackIdChangesNothing) {
  const long a = AddTrace(1, 0, 1);
  ICurveDrawing* curve = const_cast<ICurveDrawing*>(CurveOf(a));
  ASSERT_NE(curve, nullptr);
  // Taken while only the first curve exists, so it holds two ids: the X-axis stack and that
  // curve's row.
  const std::vector<long> before = StackIDs();
  // A second drawing of another plot's source that has no stack id.
  const long other = AddTrace(2, 0, 1);
  // Removes the stored stack id along with the source's other attributes, while the source and its
  // drawing stay linked.
  m_doc->GetDocAttribServer().ClearAllAttribsForID(other);
  m_mediator->AddCurveDrawing(*const_cast<ICurveDrawing*>(CurveOf(other)));
  // The one extra stack is the row that AddTrace made for the second curve, 3 against 2 before.
  // Adding the drawing without an id brought no further one.
  EXPECT_EQ(StackIDs().size(), before.size() + 1);
}

TEST_F(StackedPlotTest, RemovingCurvesDeletesTheirStacksInOrder) {
  const long a = AddTrace(1, 0, 1), b = AddTrace(2, 0, 1), c = AddTrace(3, 0, 1);
  const long xStack = m_mediator->GetXAxisGroupStackID();
  // Read before anything is removed, because the ids are looked up through the sources. The id of
  // b is not needed, as its row has to vanish.
  const long stackA = StackIDOf(a), stackC = StackIDOf(c);
  // The middle row goes first, which shows that the rows on either side keep their ids and their
  // order.
  RemoveTrace(b);
  EXPECT_EQ(StackIDs(), (std::vector<long>{xStack, stackA, stackC}));
  RemoveTrace(a);
  RemoveTrace(c);
  EXPECT_EQ(StackIDs(), (std::vector<long>{xStack}));
  // With the last curve gone the X-axis stack has to remain usable, as it was before the first
  // curve came.
  const StackedCurveGroup* alone = m_mediator->GetXAxisStackGroup();
  EXPECT_TRUE(alone->IsValid());
  EXPECT_EQ(alone->GetNumCurves(), 0);
  // Reported when a removal looks for a stack that is no longer there, so its absence shows that
  // each row was found and deleted once.
  EXPECT_FALSE(diag::AssertSink::Has("!\"Cannot find stack for deletion!!\""));
}

TEST_F(StackedPlotTest, AllStacksShowOneNiceXRangeLabelledByTheXAxisStack) {
  // The ranges do not overlap: 0 to 1 and 5 to 9. A shared range has to span 0 to 9, which neither
  // curve would give alone.
  const long a = AddTrace(1, 0, 1), b = AddTrace(2, 5, 9);
  // Brings the shown axis details up to date with both curves, so it comes before they are read.
  m_mediator->SynchronizeCurveData(nullptr);
  const CartesianAxisDetails* xa = StackOf(a)->GetShownAxisDetails(AXIS_X);
  const CartesianAxisDetails* xb = StackOf(b)->GetShownAxisDetails(AXIS_X);
  const CartesianAxisDetails* xx = m_mediator->GetXAxisStackGroup()->GetShownAxisDetails(AXIS_X);
  ASSERT_TRUE(xa && xb && xx);
  // Inequalities, because rounding to nice limits may widen the range beyond the data but must not
  // cut it.
  EXPECT_LE(xa->m_niceMin, 0.0);
  EXPECT_GE(xa->m_niceMax, 9.0);
  // The other row and the X-axis stack are compared with the first row, tick spacing included, so
  // that the labels of the one X axis hold for every row.
  for (const CartesianAxisDetails* x : {xb, xx}) {
    EXPECT_DOUBLE_EQ(x->m_niceMin, xa->m_niceMin);
    EXPECT_DOUBLE_EQ(x->m_niceMax, xa->m_niceMax);
    EXPECT_DOUBLE_EQ(x->m_tickSpacing, xa->m_tickSpacing);
  }
}

TEST_F(StackedPlotTest, TheWrapperSetsXTitlesAndUnitsOnly) {
  const long a = AddTrace(1, 0, 1);
  // The result is cast straight to the interface, which is valid because the same type was named
  // in the request.
  auto* controller = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(controller, nullptr);
  // Kept for comparison, since the refused call has to leave the title as it was and not just
  // report the check.
  const AString y1Before = TitleOf(*StackOf(a), AXIS_Y1);
  controller->SetAxisTitle(AXIS_Y1, L"Volts", true);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Allowing SetAxisTitle only for X via plotWrapper\")"));
  EXPECT_EQ(TitleOf(*StackOf(a), AXIS_Y1), y1Before);
  controller->SetAxisUnits(AXIS_Y2, Units::kVolt, true);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Allowing SetAxisUnits only for X via plotWrapper\")"));
  // Unlike title and units, a range is met with a reported check even on the X axis.
  controller->SetAxisRange(AXIS_X, 0, 1, true);
  EXPECT_TRUE(diag::AssertSink::Has("0"));

  // Set while only the first curve exists. The second is added afterwards, so the title must reach
  // existing rows and later ones alike.
  controller->SetAxisTitle(AXIS_X, L"Time", true);
  const long b = AddTrace(2, 0, 1);
  // The name shown by an axis is read from its details, which follow the attributes when the
  // curves are synchronized.
  m_mediator->SynchronizeCurveData(nullptr);
  // The X-axis stack and two rows. Without this count the loop below could pass with a row
  // missing.
  ASSERT_EQ(m_mediator->GetStackGroupManager().GetNumStacks(), 3);
  for (const StackedCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_EQ(g->GetShownAxisDetails(AXIS_X)->m_name, L"Time");
  EXPECT_EQ(StackOf(b)->GetShownAxisDetails(AXIS_X)->m_name, L"Time");
}

TEST_F(StackedPlotTest, ANewRowCopiesTheXAxisAndStartsWithoutYTitleAndMinorLines) {
  bool created = false;
  LineAxisRenderAttribute* shared = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(
      created, &shared, m_mediator->GetXAxisStackGroup()->GetAxisSource(AXIS_X)->GetID()));
  // Changed before the first curve is added, because a new row takes its X settings from this
  // attribute when it is made.
  shared->SetManualTitle(L"Shared");
  shared->SetNumMinorDivisions(7);
  // Asks for an axis other than the default Y1, to show that the request does not decide where the
  // row draws its curve.
  const long a = AddTrace(1, 0, 1, static_cast<rep::YAxis>(3));
  StackedCurveGroup* stack = StackOf(a);
  ASSERT_NE(stack, nullptr);
  // Whatever Y axis the curve names, its row draws it on Y2.
  EXPECT_EQ(stack->GetCurveYAxis(*CurveOf(a)), AXIS_Y2);
  EXPECT_EQ(TitleOf(*stack, AXIS_X), L"Shared");
  EXPECT_EQ(stack->GetAxisAttribute(AXIS_X)->GetNumMinorDivisions(), 7);
  // Only the title on Y2 is switched off here; the axis itself is still displayed, as checked
  // below.
  EXPECT_FALSE(stack->GetAxisAttribute(AXIS_Y2)->GetShowAxisTitle());
  const CartesianGridDescAttribute* grid = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttrib(&grid, stack->GetGridSource()->GetID()));
  EXPECT_FALSE(grid->GetShowXMinor());
  EXPECT_FALSE(grid->GetShowYMinor());
  // A data stack shows only its curve's Y axis; the X-axis stack only the X axis.
  EXPECT_FALSE(stack->ShouldDisplay(AXIS_X, false, true));
  EXPECT_TRUE(stack->ShouldDisplay(AXIS_Y2, true, true));
  EXPECT_FALSE(stack->ShouldDisplay(AXIS_Y1, false, true));
  // The opposite case: this stack shows the X axis even with both flags false, and no Y axis.
  const StackedCurveGroup* xStack = m_mediator->GetXAxisStackGroup();
  EXPECT_TRUE(xStack->ShouldDisplay(AXIS_X, false, false));
  EXPECT_FALSE(xStack->ShouldDisplay(AXIS_Y1, false, false));
}

TEST_F(StackedPlotTest, AnEditOfTheSharedXAxisReachesEveryRowAndIsUndone) {
  AddTrace(1, 0, 1);
  AddTrace(2, 0, 1);
  // Only the X-axis stack's source is edited. No row's own attribute is touched by the command, so
  // the rows can change only by following it.
  const CartesianLineAxisDataSource* xSource =
      m_mediator->GetXAxisStackGroup()->GetAxisSource(AXIS_X);
  ASSERT_TRUE(m_owner.ExecuteCommand(
      new StackedEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
        bool created = false;
        LineAxisRenderAttribute* x = nullptr;
        // A failure here leaves the lambda and not the test; the command still runs to its end
        // with an empty record.
        ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &x, xSource->GetID()));
        // Must come before the new title is set, so that undo has the state from before the edit
        // to return to.
        command.AddObjectToUndo(x);
        x->SetManualTitle(L"Edited");
        // Names the edited source and its owner in the change record, from which the document can
        // tell that the shared axis was touched.
        record.RecordEditedDataSource(xSource, m_owner.GetID());
      })));
  for (const StackedCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_EQ(TitleOf(*g, AXIS_X), L"Edited");
  // Undo restores the one saved attribute, and the rows have to follow it back just as they
  // followed the edit.
  ASSERT_TRUE(m_owner.GetCommandProcessor().Undo());
  // Checks that the edited title is gone from every stack, without fixing which title stands in
  // its place.
  for (const StackedCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_NE(TitleOf(*g, AXIS_X), L"Edited");
}

}  // namespace
