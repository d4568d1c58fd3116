// The stacked plot (type 21): one stack (row) per curve under the X-axis stack that carries the
// shared X axis; stack ids kept with the curves, one X range and one X axis setting for all
// stacks, axis settings through the plot wrapper, sub-view controllers and cameras, and the
// display-type manager's answers.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "StackedPlotFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianRangeMaskDataSource.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalCurveGroup.h"
#include "engine/CurveBuilder.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/YAxis.h"
#include "kxpost/column/IntColumn.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "plot/StackedView.h"
#include "stacked/StackRow.h"
#include "stacked/StackedCurveMediator.h"
#include "stacked/StackedDisplayTypeManager.h"
#include "stacked/StackedUtil.h"

namespace {

using StackedPlotTest = StackedPlotFixture;

TEST_F(StackedPlotTest, TheManagerAnswersTheStackedKind) {
  EXPECT_EQ(m_manager->GetPlotType(), 21);
  EXPECT_EQ(m_manager->GetDefaultLegendDockMode(), 2);
  // Seeded with 5, so the result {0} shows that the call replaces the set's content instead of
  // adding to it.
  std::set<int> disallowed{5};
  m_manager->GetDisallowedLegendDockModes(disallowed);
  EXPECT_EQ(disallowed, (std::set<int>{0}));
  // The interface is looked up by the typeid of a pointer type. The cast on the mediator makes the
  // comparison use the address of that interface within the object, which can differ from the
  // address of the object itself.
  EXPECT_EQ(m_manager->GetInterface(typeid(ICartesianAxisGridController*)),
            static_cast<ICartesianAxisGridController*>(m_mediator));
  EXPECT_EQ(m_manager->GetInterface(typeid(int*)), nullptr);
  // Stock sources without curves: the X-axis stack alone and one x-marker intersection source.
  EXPECT_EQ(StackIDs(), (std::vector<long>{m_doc->GetDataModel().GetXAxisStackID()}));
  ASSERT_NE(m_manager->GetXMarkerIntersectionSource(), nullptr);
  size_t intersections = 0;
  for (const auto& [id, source] : m_manager->GetSourceMap())
    if (dynamic_cast<const CartesianXMarkerPlotAnnotationDataSource*>(source)) ++intersections;
  EXPECT_EQ(intersections, 1u);
  // No stack has this id. The lookup answers with the invalid id and also raises an assertion, so
  // callers should ask only for stacks that exist.
  EXPECT_EQ(m_manager->GetStackSubViewID(987654), id::invalidID);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_EQ(static_cast<BasePlotView*>(m_view)->GetSupportedMarkerFuncs(), 15u);
}

TEST(StackedCurveGroupNames, AStockSourceNamesItsStackOnlyInTheStacksOwnForm) {
  struct Case {
    const wchar_t* name;
    long stackID;  // id::invalidID: no stack's
  };
  // A name counts only when "Stack" is followed by a number in its shortest decimal form and then
  // an underscore part. 6, 0 and the largest 32-bit int pass; the leading zero of 06, a sign, a
  // missing number, a missing underscore part and another prefix each fail.
  const Case cases[] = {
      {.name = L"Stack6_AxisX", .stackID = 6},
      {.name = L"Stack2147483647_Grid", .stackID = 2147483647},
      {.name = L"Stack0_AxisY1", .stackID = 0},
      {.name = L"Stack06_AxisX", .stackID = id::invalidID},
      {.name = L"Stack-1_AxisX", .stackID = id::invalidID},
      {.name = L"Stack_AxisX", .stackID = id::invalidID},
      {.name = L"Stack6", .stackID = id::invalidID},
      {.name = L"Digital::Grid", .stackID = id::invalidID},
      {.name = L"BodePhase_AxisX", .stackID = id::invalidID},
  };
  for (const Case& c : cases) {
    long stackID = id::invalidID;
    EXPECT_EQ(StackRow::GetStackIDOfStockName(c.name, stackID), c.stackID != id::invalidID)
        << AString(c.name).ToUtf8();
    EXPECT_EQ(stackID, c.stackID) << AString(c.name).ToUtf8();
  }
}

TEST_F(StackedPlotTest, TheXAxisStackAloneIsProbedLikeADataStack) {
  const CartesianCurveGroup* xStack = m_mediator->GetXAxisStackGroup();
  ASSERT_NE(xStack, nullptr);
  // While it is the only stack, the X-axis stack answers as a data stack: it is the first one and
  // shows the grid. The first curve turns all three answers around on the same group object, so
  // code must not keep them across an added curve.
  EXPECT_FALSE(m_mediator->IsXAxisStackGroup(*xStack));
  EXPECT_EQ(m_mediator->GetFirstDataStackGroup(), xStack);
  EXPECT_TRUE(xStack->ShowsGrid());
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
  // Ids grow in the order the curves are added, so the later curve has the higher one.
  EXPECT_LT(stackA, stackB);
  ASSERT_NE(StackOf(a), nullptr);
  // The id is a long and %d reads an int, hence the cast. A stack with id 6 is named "Stack6".
  EXPECT_EQ(StackOf(a)->GetName(), AString::Format(L"Stack%d", static_cast<int>(stackA)));
  EXPECT_EQ(StackOf(a)->GetNumCurves(), 1);
  EXPECT_EQ(m_mediator->CheckCurve(CurveOf(a)->GetDrawingID()), 0);
  // Linking again keeps the id and the stack.
  m_manager->LinkDataSource(*m_manager->GetCurveSource(a));
  EXPECT_EQ(StackIDOf(a), stackA);
  // Two curve stacks and the X-axis stack; linking the source a second time must not add a fourth.
  EXPECT_EQ(m_mediator->GetStackGroupManager().GetNumStacks(), 3);
  // The axis and grid sources of a stack carry its id.
  long axisStack = id::invalidID;
  ASSERT_TRUE(StackedUtil::GetStackID(m_doc->GetDocAttribServer(),
                                      StackOf(a)->GetAxisSource(AXIS_Y2)->GetID(), axisStack));
  EXPECT_EQ(axisStack, stackA);
}

TEST_F(StackedPlotTest, ACurveWithoutStackIdChangesNothing) {
  const long a = AddTrace(1, 0, 1);
  ICurveDrawing* curve = const_cast<ICurveDrawing*>(CurveOf(a));
  ASSERT_NE(curve, nullptr);
  const std::vector<long> before = StackIDs();
  // A second drawing of another plot's source that has no stack id.
  const long other = AddTrace(2, 0, 1);
  // Dropping all attributes of the source also drops its stack id, so the drawing added next names
  // no stack to go to.
  m_doc->GetDocAttribServer().ClearAllAttribsForID(other);
  m_mediator->AddCurveDrawing(*const_cast<ICurveDrawing*>(CurveOf(other)));
  // The list was taken when only the first curve existed. The one extra stack is the one AddTrace
  // made for the second curve, so the drawing without an id added none.
  EXPECT_EQ(StackIDs().size(), before.size() + 1);
}

TEST_F(StackedPlotTest, RemovingCurvesDeletesTheirStacksInOrder) {
  const long a = AddTrace(1, 0, 1), b = AddTrace(2, 0, 1), c = AddTrace(3, 0, 1);
  // The ids are read before the first removal, so the lists below are compared with values that no
  // removal can have changed.
  const long xStack = m_mediator->GetXAxisGroupStackID();
  const long stackA = StackIDOf(a), stackC = StackIDOf(c);
  RemoveTrace(b);
  // Taking out the middle curve leaves the X-axis stack in front and the others in their old order
  // with their old ids; nothing is renumbered.
  EXPECT_EQ(StackIDs(), (std::vector<long>{xStack, stackA, stackC}));
  RemoveTrace(a);
  RemoveTrace(c);
  EXPECT_EQ(StackIDs(), (std::vector<long>{xStack}));
  // With its last curve gone the plot still keeps the X-axis stack, which stays valid and empty.
  const CartesianCurveGroup* alone = m_mediator->GetXAxisStackGroup();
  EXPECT_TRUE(alone->IsValid());
  EXPECT_EQ(alone->GetNumCurves(), 0);
  EXPECT_FALSE(diag::AssertSink::Has("!\"Cannot find stack for deletion!!\""));
}

TEST_F(StackedPlotTest, AllStacksShowOneNiceXRangeLabelledByTheXAxisStack) {
  const long a = AddTrace(1, 0, 1), b = AddTrace(2, 5, 9);
  // Synchronizing merges the X ranges of the curves, here 0 to 1 and 5 to 9, into one that every
  // stack shows. The axis details are fetched after it, so they hold the merged range.
  m_mediator->SynchronizeCurveData(nullptr);
  const CartesianAxisDetails* xa = StackOf(a)->GetShownAxisDetails(AXIS_X);
  const CartesianAxisDetails* xb = StackOf(b)->GetShownAxisDetails(AXIS_X);
  const CartesianAxisDetails* xx = m_mediator->GetXAxisStackGroup()->GetShownAxisDetails(AXIS_X);
  ASSERT_TRUE(xa && xb && xx);
  // Rounding to nice numbers may widen the range, so only its cover of 0 to 9 is required. The
  // other stacks are then held to exactly the values of this one.
  EXPECT_LE(xa->m_niceMin, 0.0);
  EXPECT_GE(xa->m_niceMax, 9.0);
  for (const CartesianAxisDetails* x : {xb, xx}) {
    EXPECT_DOUBLE_EQ(x->m_niceMin, xa->m_niceMin);
    EXPECT_DOUBLE_EQ(x->m_niceMax, xa->m_niceMax);
    EXPECT_DOUBLE_EQ(x->m_tickSpacing, xa->m_tickSpacing);
  }
}

TEST_F(StackedPlotTest, TheWrapperSetsXTitlesAndUnitsOnly) {
  const long a = AddTrace(1, 0, 1);
  auto* controller = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(controller, nullptr);
  // The old title is kept to show that the refused call for Y1 changes nothing besides raising the
  // assertion.
  const AString y1Before = TitleOf(*StackOf(a), AXIS_Y1);
  controller->SetAxisTitle(AXIS_Y1, L"Volts", true);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Allowing SetAxisTitle only for X via plotWrapper\")"));
  EXPECT_EQ(TitleOf(*StackOf(a), AXIS_Y1), y1Before);
  controller->SetAxisUnits(AXIS_Y2, Units::kVolt, true);
  EXPECT_TRUE(
      diag::AssertSink::Has("!ACHAR(\"Allowing SetAxisUnits only for X via plotWrapper\")"));
  // The rows follow their data: a range is refused with a message to the host.
  EXPECT_FALSE(controller->TakesAxisRange(AXIS_X));
  GetRecordingMessageManager().Clear();
  controller->SetAxisRange(AXIS_X, 0, 1, true);
  // Refusing a range is an answer to the host, not a programming error: it gives one message and
  // no assertion, unlike the Y title and units above.
  EXPECT_FALSE(diag::AssertSink::Has("0"));
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45194});

  // Set while only the first curve exists, so the row of the second one has to pick the title up
  // when it is made, and the existing row and the X-axis stack have to follow the call itself.
  controller->SetAxisTitle(AXIS_X, L"Time", true);
  const long b = AddTrace(2, 0, 1);
  m_mediator->SynchronizeCurveData(nullptr);
  // The X-axis stack and two rows. The count also makes sure that the loop below does not pass on
  // an empty list.
  ASSERT_EQ(m_mediator->GetStackGroupManager().GetNumStacks(), 3);
  for (const CartesianCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_EQ(g->GetShownAxisDetails(AXIS_X)->m_name, L"Time");
  EXPECT_EQ(StackOf(b)->GetShownAxisDetails(AXIS_X)->m_name, L"Time");
}

TEST_F(StackedPlotTest, ANewRowCopiesTheXAxisAndStartsWithoutYTitleAndMinorLines) {
  bool created = false;
  LineAxisRenderAttribute* shared = nullptr;
  // The X-axis stack's attribute is changed before any curve exists, so a new row can have got the
  // title and the 7 minor divisions only by copying them.
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(
      created, &shared, m_mediator->GetXAxisStackGroup()->GetAxisSource(AXIS_X)->GetID()));
  shared->SetManualTitle(L"Shared");
  shared->SetNumMinorDivisions(7);
  const long a = AddTrace(1, 0, 1, static_cast<rep::YAxis>(3));
  CartesianCurveGroup* stack = StackOf(a);
  ASSERT_NE(stack, nullptr);
  // Whatever Y axis the curve names, its row draws it on Y2.
  EXPECT_EQ(stack->GetCurveYAxis(*CurveOf(a)), AXIS_Y2);
  EXPECT_EQ(TitleOf(*stack, AXIS_X), L"Shared");
  EXPECT_EQ(stack->GetAxisAttribute(AXIS_X)->GetNumMinorDivisions(), 7);
  EXPECT_FALSE(stack->GetAxisAttribute(AXIS_Y2)->GetShowAxisTitle());
  const CartesianGridDescAttribute* grid = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttrib(&grid, stack->GetGridSource()->GetID()));
  EXPECT_FALSE(grid->GetShowXMinor());
  EXPECT_FALSE(grid->GetShowYMinor());
  // A data stack shows only its curve's Y axis; the X-axis stack only the X axis.
  EXPECT_FALSE(stack->ShouldDisplay(AXIS_X, false, true));
  EXPECT_TRUE(stack->ShouldDisplay(AXIS_Y2, true, true));
  EXPECT_FALSE(stack->ShouldDisplay(AXIS_Y1, false, true));
  const CartesianCurveGroup* xStack = m_mediator->GetXAxisStackGroup();
  // The flags differ on purpose from the calls above: a data stack hides X with the last flag
  // true, and this stack shows X with both false. In these calls the kind of stack decides, not
  // the flags.
  EXPECT_TRUE(xStack->ShouldDisplay(AXIS_X, false, false));
  EXPECT_FALSE(xStack->ShouldDisplay(AXIS_Y1, false, false));
}

TEST_F(StackedPlotTest, AnEditOfTheSharedXAxisReachesEveryRowAndIsUndone) {
  AddTrace(1, 0, 1);
  AddTrace(2, 0, 1);
  const CartesianLineAxisDataSource* xSource =
      m_mediator->GetXAxisStackGroup()->GetAxisSource(AXIS_X);
  // The edit goes through the command processor because the second half of the test undoes it; a
  // change made straight on the attribute would leave no command to undo.
  ASSERT_TRUE(m_owner.ExecuteCommand(
      new AttributeEditCommand([&](VelmarCommand& command, CPlotVelmarCommandInfo& record) {
        bool created = false;
        LineAxisRenderAttribute* x = nullptr;
        // A failed ASSERT here leaves only the lambda, not the test, so the result of
        // ExecuteCommand is asserted separately.
        ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &x, xSource->GetID()));
        // The attribute is handed to the undo record before its title changes, so that the state
        // kept for undo is the one without "Edited".
        command.AddObjectToUndo(x);
        x->SetManualTitle(L"Edited");
        record.RecordEditedDataSource(xSource, m_owner.GetID());
      })));
  for (const CartesianCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_EQ(TitleOf(*g, AXIS_X), L"Edited");
  ASSERT_TRUE(m_owner.GetCommandProcessor().Undo());
  for (const CartesianCurveGroup* g : m_mediator->GetStackGroupManager().GetStacks())
    EXPECT_NE(TitleOf(*g, AXIS_X), L"Edited");
}

// A digital row: no Y axis, no grid lines or border of its own, no shading above or below the
// data, a row view of X 0 to 1 and Y -0.1 to 1.1, and only text read-outs of its values.
TEST_F(StackedPlotTest, ADigitalRowShowsOnlyItsSignal) {
  AddTrace(1, 0, 1);
  CurveBuilder builder;
  // The row is built by hand instead of through a digital curve of the plot. It uses the plot's
  // manager, document and mediator, with 777 as an id of its own.
  DigitalCurveGroup row(m_manager, m_doc.get(), builder, 777, m_mediator->GetViewSubViewProvider(),
                        m_mediator, 777);
  // Needed first: the grid and range-mask sources checked below are stock sources of the row.
  row.CreateStockSources();
  const CartesianGridDescAttribute* grid = nullptr;
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttrib(&grid, row.GetGridSource()->GetID()));
  EXPECT_FALSE(grid->GetShowXMajor() || grid->GetShowYMajor() || grid->GetShowXMinor() ||
               grid->GetShowYMinor() || grid->GetShowBorder());
  const CartesianRangeMaskDataSource* mask = row.GetRangeMaskSource();
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->m_maskAbove || mask->m_maskBelow);
  // Shading left and right of the X range stays on; only the two Y directions are switched off.
  EXPECT_TRUE(mask->m_maskLeft && mask->m_maskRight);
  for (int axis : {AXIS_Y1, AXIS_Y2}) EXPECT_FALSE(row.ShouldDisplay(axis, true, true));

  // The controller gets no view or servers, since it only has to take the camera values the row
  // gives it.
  PlotSubViewController controller(777, nullptr, nullptr, nullptr, false);
  row.ApplyFitAllWindow(&controller);
  float v[6] = {};
  controller.GetFitAllCameraSettings(v[0], v[1], v[2], v[3], v[4], v[5]);
  // Six values come back and the first four are compared: X from and to, then Y from and to. Exact
  // equality works because the expected numbers are float literals too. The current camera is
  // checked as well, since fitting must set both.
  EXPECT_EQ(std::vector<float>(v, v + 4), (std::vector<float>{0.0f, 1.0f, -0.1f, 1.1f}));
  controller.GetCurrentCameraSettings(v[0], v[1], v[2], v[3], v[4], v[5]);
  EXPECT_EQ(std::vector<float>(v, v + 4), (std::vector<float>{0.0f, 1.0f, -0.1f, 1.1f}));

  auto source = CurveBuildTestSource::WithRecords<IntColumn>({0, 1}, std::vector<int>{0, 1});
  DigitalCurveDrawing drawing(900, source.get(), nullptr, &row, 30.0f, m_doc.get());
  row.AddCurve(&drawing);
  std::vector<Value> values;
  // Asking for numeric values fails and raises an assertion that names text as the only form a
  // digital row gives.
  EXPECT_FALSE(row.GetPlotCoordinateByScreen(values, 10, 10, *m_view));
  EXPECT_TRUE(diag::AssertSink::Has(
      "GetPlotCoordinateByScreen (Value) is not implemented for Digital. Only string is"));
  // Locals are destroyed in reverse order, so the drawing goes before the row. Without this call
  // the row would be left holding a curve that no longer exists.
  row.RemoveCurve(&drawing);
}

}  // namespace
