// The Cartesian contour plot (plot type 7): its manager, mediator and group, the contour
// builders that bring a grid into the plot's curve space, the bounds of a grid, the contour
// drawing (levels, lines, probe pieces, mask) and the view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "contour/CCartesianContourCurveBuilder.h"
#include "contour/CCartesianContourDisplayTypeManager.h"
#include "contour/CCartesianContourGroup.h"
#include "contour/CCartesianContourMediator.h"
#include "contour/CContourDataSource.h"
#include "contour/CContourDrawing.h"
#include "contour/CSmithContourCurveBuilder.h"
#include "datamodel/PrimarySweepResolveInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/YAxis.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "plot/CCartesianContourPlotView.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveProbe.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

constexpr int kContourPlot = 7;
// Marks an expected bound that is not a number. NaN compares unequal even to itself, so the bounds
// test looks for it with isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A command carrying the plot's change record, as the host's commands do.
class RecordCommand : public VelmarCommand {
 public:
  // Callers pass a newly made record and do not delete it; it travels under the key by which the
  // plot looks up its change record.
  explicit RecordCommand(CPlotVelmarCommandInfo* record)
      : VelmarCommand(nullptr, nullptr, L"test") {
    AddInfo(kPlotVelmarCommandInfoKey, record);
  }
  // Does nothing, since these tests pass the command straight to the update handlers and only its
  // record matters.
  bool DoIt() override { return true; }
};

// A change record that says a contour colour key's scale changed.
class ColorKeyScaleRecord : public CPlotVelmarCommandInfo {
 public:
  int HasContourColorKeyScaleChanged() const override { return 1; }
};

// A contour grid whose Y column holds complex values.
class ComplexYContourSource : public CContourDataSource {
 public:
  // Only the type of the Y column matters here: it stays empty, and the builders are expected to
  // refuse it. The source is never added to a document, hence the invalid ID.
  ComplexYContourSource() : CContourDataSource(id::invalidID) {}
  const Column* GetYColumn() const override { return &m_complex; }

 private:
  ComplexColumn m_complex;
};

// Gives each test a new contour document without traces. Traces are added with AddContour or
// AddField, and two kinds of ID are then in use: Drawing takes the source ID those helpers answer,
// Settings takes the trace ID.
class CartesianContourPlotTest : public PlotModuleTest {
 protected:
  // InitPlot has to succeed first, because it gives the document the manager and the view fetched
  // below. The casts also prove that plot type 7 brings the contour classes; a failed assertion
  // ends the set-up there.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kContourPlot, "P", nullptr, &size));
    m_manager = dynamic_cast<CCartesianContourDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_mediator = dynamic_cast<CCartesianContourMediator*>(m_manager->GetMediatorForEdit());
    ASSERT_NE(m_mediator, nullptr);
    m_view = dynamic_cast<CCartesianContourPlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  // The document was built on the owner, view defaults and customizer of the base fixture, so it
  // is destroyed before the base tears down.
  void TearDown() override {
    m_doc.reset();
    PlotModuleTest::TearDown();
  }

  // A contour trace of the grid; answers its source id.
  long AddContour(long traceID, const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>& values) {
    // The owner gets the trace before the document adds a graph that refers to it by the same ID.
    m_owner.AddTrace(traceID, L"T");
    return m_doc->AddContourGraph(L"", L"y", L"z", xs, ys, values, Units::knone, rep::kY1Axis,
                                  Units::knone, TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, traceID, 1,
                                  true, nullptr);
  }
  // A 5 x 4 field x * y over x 1..5 and y 1..4.
  long AddField(long traceID) {
    // X runs fastest, so the rows are 1..5, then 2, 4, 6, 8, 10, and so on up to 4, 8, 12, 16, 20.
    // The smallest value is 1 and the largest 20, which the test of automatic levels relies on.
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
      for (int i = 1; i <= 5; ++i) values.push_back(i * j);
    return AddContour(traceID, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, values);
  }
  // Answers null both for a source without drawings and for one whose first drawing is not a
  // contour. The manager lists const drawings, so the const is cast away to let tests draw and
  // rebuild.
  CContourDrawing* Drawing(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(sourceID, drawings);
    return drawings.empty()
               ? nullptr
               : dynamic_cast<CContourDrawing*>(const_cast<IPlotDrawing*>(drawings.front()));
  }
  CContourAttribute* Settings(long traceID) {
    bool created = false;
    CContourAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, traceID);
    return attribute;
  }
  CCartesianContourGroup& Group() { return *m_mediator->GetCartesianContourGroup(); }
  // The calls of one pass of the drawing, drawn on a recorder.
  std::vector<vgl_DrawCall> Draw(CContourDrawing& drawing, bool opaquePass) {
    // Draws without a refresh context; the cast gives the null pointer the type of that parameter.
    // The result of Draw is not checked, so a pass that records nothing simply gives an empty
    // list.
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 800, 600);
    drawing.Draw(&device, static_cast<IPlotRefreshContext*>(nullptr), opaquePass);
    return recorder.Calls();
  }
  // The pointers refer to elements of `calls`, so the vector must be a named one that outlives the
  // result. Count may be given a temporary, because it keeps only the number.
  static std::vector<const vgl_DrawCall*> CallsOf(const std::vector<vgl_DrawCall>& calls,
                                                  vgl_Op op) {
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall& call : calls)
      if (call.op == op) out.push_back(&call);
    return out;
  }
  static std::size_t Count(const std::vector<vgl_DrawCall>& calls, vgl_Op op) {
    return CallsOf(calls, op).size();
  }

  std::unique_ptr<PlotDoc> m_doc;
  // These three point to objects reached through m_doc and are not owned here; they are dead once
  // TearDown resets it.
  CCartesianContourDisplayTypeManager* m_manager = nullptr;
  CCartesianContourMediator* m_mediator = nullptr;
  CCartesianContourPlotView* m_view = nullptr;
};

}  // namespace

// --- The kind

TEST_F(CartesianContourPlotTest, ContourTracesAreDrawnAndOrdinaryTracesAreNot) {
  EXPECT_EQ(m_manager->GetPlotType(), 7);
  EXPECT_EQ(m_manager->GetCoordinateKind(), 0);
  EXPECT_FALSE(m_manager->SupportsDataReduction());
  const long contour = AddField(1);
  ASSERT_NE(Drawing(contour), nullptr);

  m_owner.AddTrace(2, L"U");
  const std::vector<double> x{0, 1, 2}, y{1, 2, 3};
  const long curve = m_doc->AddTrace(L"", L"y", L"", 3, x.cbegin(), y.cbegin(), Units::knone,
                                     rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 2, 1, true, nullptr);
  std::list<const IPlotDrawing*> drawings;
  EXPECT_EQ(m_manager->GetDrawings(curve, drawings), 0u);

  // The curve-group keys: 0 appended to what the caller holds.
  std::vector<long> keys{5};
  // The answer is the length of the list afterwards, not the number of keys added: 5 was there, 0
  // is appended, so 2.
  EXPECT_EQ(m_mediator->GetCurveDefinitions(keys, contour), 2u);
  EXPECT_EQ(keys, (std::vector<long>{5, 0}));
  EXPECT_EQ(m_mediator->GetCurveDrawingID(contour, 0), Drawing(contour)->GetDrawingID());
  EXPECT_EQ(m_mediator->GetCurveDrawingID(curve, 0), id::invalidID);
}

TEST_F(CartesianContourPlotTest, TheOwnerNameTestNeedsATrace) {
  // No trace has this ID. The call must answer false and also report an assertion, whose recorded
  // text is the bare expression 0.
  EXPECT_FALSE(m_manager->IsCurveReducible(4711));
  EXPECT_TRUE(diag::AssertSink::Has("0"));
}

TEST_F(CartesianContourPlotTest, AChangedColorKeyScaleResetsTheGroup) {
  // The plain record is the control: it has to stay below kind 3, so that the 3 further down can
  // only come from the colour key flag.
  RecordCommand plain(new CPlotVelmarCommandInfo());
  EXPECT_LT(Group().GetUpdateKind(&plain).second, 3);
  RecordCommand scaled(new ColorKeyScaleRecord());
  EXPECT_EQ(Group().GetUpdateKind(&scaled).second, 3);
  // The cast gives the address of the ICurveGroup part of the group, which can differ from the
  // address of the group object itself.
  EXPECT_EQ(Group().GetInterface(typeid(ICurveGroup*)), static_cast<ICurveGroup*>(&Group()));
  EXPECT_EQ(Group().GetInterface(typeid(ICartesianCurveGroup*)), nullptr);
  EXPECT_NE(m_manager->GetInterface(typeid(ICartesianAxisGridController*)), nullptr);
}

TEST_F(CartesianContourPlotTest, TheViewGreysAddAndOffersPointMarkersOnly) {
  BasePlotView& base = *m_view;
  EXPECT_EQ(base.GetSnapMode(), 5);
  EXPECT_EQ(base.GetSupportedMarkerFuncs(), 1u);
  EXPECT_TRUE(m_view->SupportsColorKeys());
  EXPECT_NE(m_view->GetCartesianLayoutManager(), nullptr);
  CCmdUI ui;
  ui.m_nID = CCartesianContourPlotView::kCmdAddTraceCharacteristics;
  ui.m_bEnabled = TRUE;
  // With FALSE as second argument, MFC does not disable a command merely because no handler was
  // found. The item starts enabled, so a disabled state afterwards comes from the view's own
  // handler.
  ui.DoUpdate(m_view, FALSE);
  EXPECT_FALSE(ui.m_bEnabled);

  // Over another kind's manager the view has no layout manager of its own.
  PlotDoc bode(&m_owner, &m_viewDefaults, &m_customizer);
  const CRect size(0, 0, 400, 300);
  ASSERT_TRUE(bode.InitPlot(&Parent(), 20, "B", nullptr, &size));
  // The view is built directly on a document of kind 20, whose manager is not the contour one. It
  // must answer null rather than treat that manager as its own.
  CCartesianContourPlotView other(bode);
  EXPECT_EQ(other.GetCartesianLayoutManager(), nullptr);
}

// --- The mediator

TEST_F(CartesianContourPlotTest, ATraceKeepsItsContourPropertyWhileItHasCurves) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  ASSERT_NE(m_mediator->GetContourProperty(source), nullptr);
  // Removal takes the drawing out of the mediator without destroying it, as the same object is
  // added again below. The source's only drawing is gone then, and its contour property with it.
  m_mediator->RemoveCurveDrawing(*drawing);
  EXPECT_EQ(m_mediator->GetContourProperty(source), nullptr);
  m_mediator->AddCurveDrawing(*drawing);
  EXPECT_NE(m_mediator->GetContourProperty(source), nullptr);
}

TEST_F(CartesianContourPlotTest, ControllersAreMadeForTheGraphSubViewOnly) {
  // One past the graph sub-view's ID stands for a foreign sub-view. The answer is null together
  // with a reported assertion, so callers must pass the mediator's own ID.
  EXPECT_EQ(m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID() + 1, *m_view),
            nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("subViewID == m_nGraphSubViewID"));
  auto controller = m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID(), *m_view);
  ASSERT_NE(controller, nullptr);
  float x0, x1, y0, y1, z0, z1;
  // Curves are held normalised over the axes, so fitting everything means the unit square whatever
  // the data range. The z pair is filled too but not compared.
  controller->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ((std::vector<float>{x0, x1, y0, y1}), (std::vector<float>{0, 1, 0, 1}));
}

// --- The builders

class ContourBuilderTest : public CartesianContourPlotTest {
 protected:
  // A grid source of its own (3 X, 2 Y) and a contour drawing on it outside any group.
  void Make(const std::vector<double>& values) {
    // The source and drawing are not added to the document, so no group builds coordinates behind
    // the test's back; what Coords answers comes from the builder called in the test.
    m_source = std::make_unique<CContourDataSource>(77);
    m_source->SetContourData(L"", L"y", L"z", {1, 2, 3}, {10, 20}, values, Units::knone,
                             Units::knone, -1, nullptr);
    m_drawing = std::make_unique<CContourDrawing>(9, nullptr, nullptr, m_source.get(), 0.0f,
                                                  m_doc.get(), nullptr);
  }
  std::pair<std::vector<double>, std::vector<double>> Coords() {
    std::vector<double> xs, ys;
    m_drawing->GetAllPoints(xs, ys);
    return {xs, ys};
  }

  // Declared before the drawing that points to it, because members are destroyed in reverse order
  // and the drawing must go first.
  std::unique_ptr<CContourDataSource> m_source;
  std::unique_ptr<CContourDrawing> m_drawing;
};

TEST_F(ContourBuilderTest, TheCartesianBuilderGivesNxXAndNyY) {
  Make({1, 2, 3, 4, 5, 6});
  CCartesianContourCurveBuilder builder(m_doc.get());
  ASSERT_TRUE(builder.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_EQ(Coords().first, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Coords().second, (std::vector<double>{10, 20}));
  std::vector<double> xs, ys;
  // The count is the number of nodes, 3 x 2 = 6, although the vectors hold just 3 and 2 entries.
  // Code that walks the vectors must use their own sizes.
  EXPECT_EQ(m_drawing->GetAllPoints(xs, ys), 6u);
}

TEST_F(ContourBuilderTest, TheSmithBuilderGivesOnePairPerNodeRowAfterRow) {
  Make({1, 2, 3, 4, 5, 6});
  CSmithContourCurveBuilder builder(m_doc.get());
  ASSERT_TRUE(builder.BuildGridCoordinates(*m_drawing, nullptr));
  // With a pair for each node, both vectors have 3 x 2 = 6 entries: X repeats in each row, while Y
  // stays the same along a row.
  EXPECT_EQ(Coords().first, (std::vector<double>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(Coords().second, (std::vector<double>{10, 10, 10, 20, 20, 20}));
}

TEST_F(ContourBuilderTest, AGridThatDoesNotMatchItsValuesGivesNoCoordinates) {
  // Five values for a grid of 3 x 2 = 6 nodes. Both builders must refuse it and leave no
  // coordinates behind, not even partial ones.
  Make({1, 2, 3, 4, 5});
  CCartesianContourCurveBuilder cartesian(m_doc.get());
  CSmithContourCurveBuilder smith(m_doc.get());
  EXPECT_FALSE(cartesian.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_FALSE(smith.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_TRUE(Coords().first.empty());

  ComplexYContourSource complex;
  // Declared after the source it points to, so it is destroyed before it.
  CContourDrawing onComplex(8, nullptr, nullptr, &complex, 0.0f, m_doc.get(), nullptr);
  EXPECT_FALSE(cartesian.BuildGridCoordinates(onComplex, nullptr));
  EXPECT_FALSE(smith.BuildGridCoordinates(onComplex, nullptr));
}

// --- Bounds

TEST_F(CartesianContourPlotTest, BoundsCoverTheNodesInTheLevelRangeAndOneStepMore) {
  struct Case {
    const char* what;
    std::vector<double> xs, ys, values;
    double min, max;  // the level range (user limits)
    bool found;
    std::vector<double> bounds;  // x min, x min positive, x max, y min, y min positive, y max
  };
  // In the corner case only the first value, 9 at node (1, 4), lies in 5..10; one grid step
  // further gives x 1..2 and y 4..5. In the middle case the 9 sits at (2, 5) and a step each way
  // covers the whole grid. Zero does not count as positive, so the last case has no smallest
  // positive value. With all values outside, the ends are NaN and the smallest positive slots 0,
  // which is also what `out` starts with.
  const std::vector<Case> cases = {
      {"all outside",
       {1, 2, 3},
       {1, 2},
       {0, 0, 0, 0, 0, 0},
       5,
       6,
       false,
       {kNaN, 0, kNaN, kNaN, 0, kNaN}},
      {"one corner node", {1, 2, 3}, {4, 5}, {9, 0, 0, 0, 0, 0}, 5, 10, true, {1, 1, 2, 4, 4, 5}},
      {"a middle node",
       {1, 2, 3},
       {4, 5, 6},
       {0, 0, 0, 0, 9, 0, 0, 0, 0},
       5,
       10,
       true,
       {1, 2, 3, 4, 5, 6}},
      {"no positive coordinate",
       {-3, -2, 0},
       {-1, 0},
       {9, 9, 9, 9, 9, 9},
       5,
       10,
       true,
       {-3, kNaN, 0, -1, kNaN, 0}},
  };
  long trace = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a trace of its own, so the level limits set for one case cannot leak into the
    // next.
    const long source = AddContour(trace, c.xs, c.ys, c.values);
    Settings(trace)->GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
    Settings(trace)->GetScalingForEdit().SetMinMax(c.min, c.max);
    ++trace;
    CCartesianContourCurveBuilder builder(m_doc.get());
    std::vector<double> out(6, 0.0);
    EXPECT_EQ(builder.BuildBounds(*m_doc->GetCurveForID(source), m_doc->GetDocAttribServer(),
                                  *m_doc, out[0], out[1], out[2], out[3], out[4], out[5], nullptr),
              c.found);
    for (std::size_t k = 0; k < out.size(); ++k) {
      // EXPECT_EQ would fail on two NaNs, so an expected NaN needs this branch.
      if (std::isnan(c.bounds[k]))
        EXPECT_TRUE(std::isnan(out[k])) << k;
      else
        EXPECT_EQ(out[k], c.bounds[k]) << k;
    }
  }
}

TEST_F(CartesianContourPlotTest, BoundsTakeTheBuildersUnitsAndRefuseAComplexGrid) {
  m_owner.AddTrace(1, L"T");
  // The Y coordinates 1 and 2 are in volts and the builder is set to millivolts, so the bounds
  // must come out as 1000 and 2000. The values are all equal, so no node is left out by its level.
  const long source = m_doc->AddContourGraph(
      L"", L"y", L"z", {1, 2}, {1, 2}, {1, 1, 1, 1}, Units::kVolt, rep::kY1Axis, Units::knone,
      TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, 1, 1, true, nullptr);
  CCartesianContourCurveBuilder builder(m_doc.get());
  builder.SetConvertUnits(true);
  builder.SetYUnit(Units::kMillivolt);
  double xMin, xMax, yMin = 0, yMax = 0;
  ASSERT_TRUE(builder.BuildBounds(*m_doc->GetCurveForID(source), m_doc->GetDocAttribServer(),
                                  *m_doc, xMin, xMax, yMin, yMax));
  EXPECT_DOUBLE_EQ(yMin, 1000.0);
  EXPECT_DOUBLE_EQ(yMax, 2000.0);

  ComplexYContourSource complex;
  // Filled with 7 to show that a refused grid writes none of the six outputs. This differs from a
  // valid grid with no node in range, which also answers false but sets the ends to NaN.
  double untouched[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_FALSE(builder.BuildBounds(complex, m_doc->GetDocAttribServer(), *m_doc, untouched[0],
                                   untouched[1], untouched[2], untouched[3], untouched[4],
                                   untouched[5], nullptr));
  for (double v : untouched) EXPECT_EQ(v, 7.0);
}

// --- The drawing

TEST_F(CartesianContourPlotTest, TheGridReachesTheDrawingInTheCurveSpace) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  std::vector<double> xs, ys;
  // 20 is the node count, 5 x 4; the coordinates themselves come as 5 X and 4 Y values.
  EXPECT_EQ(drawing->GetAllPoints(xs, ys), 20u);
  ASSERT_EQ(xs.size(), 5u);
  ASSERT_EQ(ys.size(), 4u);
  // Normalised over the axes: increasing, inside the unit square.
  for (std::size_t k = 1; k < xs.size(); ++k) EXPECT_LT(xs[k - 1], xs[k]);
  for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_LT(ys[k - 1], ys[k]);
  EXPECT_GE(xs.front(), 0.0);
  EXPECT_LE(ys.back(), 1.0);
}

TEST_F(CartesianContourPlotTest, DrawingRecordsLevelLinesAndRegistersEveryPieceForProbing) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // The counter belongs to the class and not to this drawing, so only its growth during the draw
  // is compared with the number of polylines.
  const long before = CContourDrawing::GetProbePartCounter();
  const std::vector<vgl_DrawCall> recorder = Draw(*drawing, true);
  const std::size_t pieces = Count(recorder, vgl_Op::PolyLine);
  EXPECT_GT(pieces, 0u);
  EXPECT_EQ(CContourDrawing::GetProbePartCounter() - before, static_cast<long>(pieces));
  EXPECT_TRUE(Group().GetCurveProbeNoCheck()->HasPart(drawing->GetDrawingID()));
  EXPECT_EQ(drawing->GetXGrid().size(), 5u);
  EXPECT_EQ(drawing->GetValues().size(), 20u);
  // No symbols, no arrows: lines only.
  EXPECT_EQ(Count(recorder, vgl_Op::PolyPoint), 0u);
  EXPECT_EQ(Count(recorder, vgl_Op::Polygon), 0u);
}

TEST_F(CartesianContourPlotTest, LinesTakeTheTracesWidthWiderWhenSelected) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  bool created = false;
  CContourCurveRenderAttribute* lines = nullptr;
  // The line settings are stored under the source ID, whereas the contour settings that Settings
  // edits are stored under the trace ID.
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &lines, source));
  lines->GetLineRenderAttribForEdit().SetWidth(3);
  // The attribute was edited directly, with no command to announce the change, so the rebuild is
  // requested by hand.
  drawing->SetNeedsRebuild();
  auto firstWidth = [&] {
    const std::vector<vgl_DrawCall> calls = Draw(*drawing, true);
    const auto widths = CallsOf(calls, vgl_Op::LineWidth);
    // -1 stands for no width call at all, so a missing call fails the comparison instead of
    // reading an empty list.
    return widths.empty() ? -1.0f : widths.front()->f.at(0);
  };
  EXPECT_EQ(firstWidth(), 3.0f);
  // No rebuild is requested after selecting: the wider line, 5 instead of 3, has to appear in the
  // next draw by itself.
  m_doc->GetSelectionManager().SetSelection(*drawing, false);
  EXPECT_EQ(firstWidth(), 5.0f);
}

TEST_F(CartesianContourPlotTest, ARebuildRequestWritesTheLastBuildsRangeIntoAutomaticLevels) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  CAxisScalingSettings& scaling = Settings(1)->GetScalingForEdit();
  scaling.SetScaleType(CAxisScalingSettings::kAuto);
  // -1 lies outside the field's range of 1 to 20, so it shows exactly when the settings are
  // overwritten.
  scaling.SetMinMax(-1, -1);
  Draw(*drawing, true);
  // Drawing finds the range but leaves the settings alone. Only the rebuild request below stores
  // it: 1 x 1 = 1 as minimum and 5 x 4 = 20 as maximum.
  EXPECT_EQ(scaling.GetMin(), -1.0);
  drawing->SetNeedsRebuild();
  EXPECT_EQ(Settings(1)->GetScaling().GetMin(), 1.0);
  EXPECT_EQ(Settings(1)->GetScaling().GetMax(), 20.0);

  // User limits are left alone.
  Settings(1)->GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
  // The last build's range is still 1 to 20, so a maximum that stays 3 proves that the request
  // skipped user limits.
  Settings(1)->GetScalingForEdit().SetMinMax(2, 3);
  drawing->SetNeedsRebuild();
  EXPECT_EQ(Settings(1)->GetScaling().GetMax(), 3.0);
}

TEST_F(CartesianContourPlotTest, AHostCommandThatEditedTheTraceRebuildsIt) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // An empty record names no source, so the drawing must not react to the command.
  RecordCommand other(new CPlotVelmarCommandInfo());
  EXPECT_FALSE(drawing->OnUpdateCommand(&other));
  auto* record = new CPlotVelmarCommandInfo();
  // The record names the trace ID and the owner's ID, not the source ID of the drawing; the
  // drawing has to recognise its own trace from that pair.
  record->RecordEditedSource(1, m_owner.GetID());
  RecordCommand edited(record);
  EXPECT_TRUE(drawing->OnUpdateCommand(&edited));
}

TEST_F(CartesianContourPlotTest, CurvePointQueriesAreNotSupported) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // The reports are counted as a difference, so earlier ones do not matter. Each of the four
  // queries below must answer false and add exactly one report.
  const std::size_t before = diag::AssertSink::Reports().size();
  const CurveSegmentRenderData* segment = nullptr;
  unsigned vertex = 0, index = 0;
  PrimarySweepResolveInfo info;
  EXPECT_FALSE(drawing->GetSegmentRenderData(segment, 0));
  EXPECT_FALSE(drawing->GetSegmentAndVertex(vertex, index, 0));
  EXPECT_FALSE(drawing->GetSegmentVertexRange(vertex, index, 0, true));
  EXPECT_FALSE(drawing->ResolvePrimarySweepIndex(info, 0));
  EXPECT_EQ(diag::AssertSink::Reports().size(), before + 4);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_FALSE(drawing->IsBuilt());
}

// --- The mask

TEST_F(CartesianContourPlotTest, TheMaskIsDrawnInThePassItsTransparencyAsksFor) {
  struct Case {
    const char* what;
    float transparency;
    std::vector<EyeMaskDefinition::MaskPoint> points;
    bool ownerHasMask;
    std::size_t opaquePolygons, transparentPolygons;
  };
  // The same three points give two polygon calls, in the opaque pass at transparency 0 and in the
  // other pass at 0.4. Two points enclose no area, so nothing is drawn. In the last case the mask
  // is complete and shown, but the owner's trace says it has none, and that decides.
  const std::vector<Case> cases = {
      {"transparent", 0.4f, {{1, 1}, {3, 1}, {2, 3}}, true, 0, 2},
      {"opaque", 0.0f, {{1, 1}, {3, 1}, {2, 3}}, true, 2, 0},
      {"two points", 0.0f, {{1, 1}, {3, 1}}, true, 0, 0},
      {"the owner has none", 0.0f, {{1, 1}, {3, 1}, {2, 3}}, false, 0, 0},
  };
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Trace 1 exists already; calling AddTrace again gives access to the owner's entry so that its
    // mask flag can be set for this case.
    m_owner.AddTrace(1, L"T").hasMask = c.ownerHasMask;
    EyeMaskAttribute& mask = Settings(1)->GetMaskForEdit();
    mask.SetShowMask(true);
    mask.SetMaskTransparency(c.transparency);
    mask.GetMaskDefinitionForEdit().SetUnits(Units::knone, Units::knone);
    mask.GetMaskDefinitionForEdit().SetMaskPoints(c.points);
    // Contour lines record no polygons, so those counted belong to the mask. No rebuild is
    // requested between cases: a changed mask has to show in the next draw.
    EXPECT_EQ(Count(Draw(*drawing, true), vgl_Op::Polygon), c.opaquePolygons);
    EXPECT_EQ(Count(Draw(*drawing, false), vgl_Op::Polygon), c.transparentPolygons);
  }
}

TEST_F(CartesianContourPlotTest, AMaskOverACollapsedAxisIsNotDrawn) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  m_owner.AddTrace(1, L"T").hasMask = true;
  EyeMaskAttribute& mask = Settings(1)->GetMaskForEdit();
  mask.SetShowMask(true);
  mask.SetMaskTransparency(0.0f);
  mask.GetMaskDefinitionForEdit().SetUnits(Units::knone, Units::knone);
  mask.GetMaskDefinitionForEdit().SetMaskPoints({{1, 1}, {3, 1}, {2, 3}});
  // Proves that the mask is drawn while the axis has a width, so the 0 below can only come from
  // collapsing it.
  ASSERT_EQ(Count(Draw(*drawing, true), vgl_Op::Polygon), 2u);
  CartesianAxisDetails* x = Group().GetGroupDataForEdit().GetAxisDetailsForEdit(AXIS_X);
  ASSERT_NE(x, nullptr);
  // Equal ends leave the axis a span of 0, over which a mask point has no normalised position.
  x->m_dataMaxUN = x->m_dataMinUN;
  EXPECT_EQ(Count(Draw(*drawing, true), vgl_Op::Polygon), 0u);
}

// --- A logarithmic axis that drops coordinates

TEST_F(CartesianContourPlotTest, AZeroCoordinateOnALogarithmicAxisDrawsNothing) {
  // The pointer comes back without its static type, so the cast must name the very interface asked
  // for in typeid.
  auto* axes = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(axes, nullptr);
  // The scale is set before the trace is added, so the grid meets a logarithmic Y axis from the
  // start.
  axes->SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, true);
  // Y = 0 has no logarithm. Without it two rows remain, 3 x 2 = 6 nodes against 9 values, and a
  // grid that does not match its values gets no coordinates.
  const long source = AddContour(1, {1, 2, 3}, {0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  m_manager->SynchronizeCurveData(nullptr);
  std::vector<double> xs, ys;
  EXPECT_EQ(drawing->GetAllPoints(xs, ys), 0u);
  EXPECT_EQ(Count(Draw(*drawing, true), vgl_Op::PolyLine), 0u);
  // A zero on a logarithmic axis is ordinary user data and not a programming error, so the plot
  // stays empty without reporting an assertion.
  EXPECT_TRUE(diag::AssertSink::Reports().empty());
}
