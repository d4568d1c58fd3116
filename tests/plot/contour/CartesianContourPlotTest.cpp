// The Cartesian contour plot (plot type 7): its manager, mediator and group, the contour
// builders that bring a grid into the plot's curve space, the bounds of a grid, the contour
// drawing (levels, lines, probe pieces, mask) and the view.
#include <gtest/gtest.h>

#include <cmath>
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
#include "kxcore/command/VelmarCommandProcessor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/records/YAxis.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "plot/CCartesianContourPlotView.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CReportColorKey.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveProbe.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/FontAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "support/NaN.h"

namespace {

constexpr int kContourPlot = 7;

// A command carrying the plot's change record, as the host's commands do.
class RecordCommand : public VelmarCommand {
 public:
  // Puts the caller's freshly allocated record under the key by which the plot looks up its change
  // information. The tests pass a new record and do not delete it themselves.
  explicit RecordCommand(CPlotVelmarCommandInfo* record)
      : VelmarCommand(nullptr, nullptr, L"test") {
    AddInfo(kPlotVelmarCommandInfoKey, record);
  }
  // Edits nothing. The tests hand the command straight to the update queries of the group or the
  // drawing, and those look at the record it carries.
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
  // Only the Y column is replaced, so the builders meet a column that is not made of plain real
  // values and have to refuse the grid.
  ComplexYContourSource() : CContourDataSource(id::invalidID) {}
  const Column* GetYColumn() const override { return &m_complex; }

 private:
  ComplexColumn m_complex;
};

// Gives each test a fresh contour document with its manager, mediator and first view. The helpers
// add grids, find the drawing made for a source and replay one drawing pass on a recorder.
class CartesianContourPlotTest : public PlotModuleTest {
 protected:
  // The base fixture comes first because the document is built on its owner, defaults, customizer
  // and parent window. A failed ASSERT here keeps the test body from running, so the tests use the
  // three pointers without checking them.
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
  // The document holds pointers to objects of the base fixture and therefore goes first. The
  // manager, mediator and view pointers belong to that document and must not be used after this
  // point.
  void TearDown() override {
    m_doc.reset();
    PlotModuleTest::TearDown();
  }

  // A contour trace of the grid; answers its source id.
  long AddContour(long traceID, const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>& values) {
    // The owner has to know the trace before a graph is added under its ID. A later call with
    // another trace ID gives a second, independent trace with settings of its own.
    m_owner.AddTrace(traceID, L"T");
    return m_doc->AddContourGraph(L"", L"y", L"z", xs, ys, values, Units::knone, rep::kY1Axis,
                                  Units::knone, TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, traceID, 1,
                                  true, nullptr);
  }
  // A 5 x 4 field x * y over x 1..5 and y 1..4.
  long AddField(long traceID) {
    std::vector<double> values;
    // X runs fastest, so the value of node (i, j) sits at index (j - 1) * 5 + (i - 1). For example
    // x = 3, y = 2 holds 6 at index 7. The 20 values range from 1 to 20.
    for (int j = 1; j <= 4; ++j)
      for (int i = 1; i <= 5; ++i) values.push_back(i * j);
    return AddContour(traceID, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, values);
  }
  // Answers the first drawing of the source, or null when it has none or when that drawing is of
  // another type. The manager lists const drawings; the const is cast away because tests select
  // them and request rebuilds.
  CContourDrawing* Drawing(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    m_manager->GetDrawings(sourceID, drawings);
    return drawings.empty()
               ? nullptr
               : dynamic_cast<CContourDrawing*>(const_cast<IPlotDrawing*>(drawings.front()));
  }
  // The lookup key is the trace ID, not the source ID that AddContour answers. The pointer stays
  // null if the server supplies no attribute, and callers dereference it unchecked.
  CContourAttribute* Settings(long traceID) {
    bool created = false;
    CContourAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &attribute, traceID);
    return attribute;
  }
  CCartesianContourGroup& Group() { return *m_mediator->GetCartesianContourGroup(); }
  // The calls of one pass of the drawing, drawn on a recorder.
  std::vector<vgl_DrawCall> Draw(CContourDrawing& drawing, bool opaquePass) {
    // The recorder stands in for a real output device, so a test can count and inspect primitives.
    // The calls are returned by value and outlive both recorder and device.
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 800, 600);
    drawing.Draw(&device, static_cast<IPlotRefreshContext*>(nullptr), opaquePass);
    return recorder.Calls();
  }
  static std::vector<const vgl_DrawCall*> CallsOf(const std::vector<vgl_DrawCall>& calls,
                                                  vgl_Op op) {
    // The result points into the caller's vector, which must stay alive and unchanged while the
    // pointers are used. Count may be given a temporary because it takes only the size.
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall& call : calls)
      if (call.op == op) out.push_back(&call);
    return out;
  }
  static std::size_t Count(const std::vector<vgl_DrawCall>& calls, vgl_Op op) {
    return CallsOf(calls, op).size();
  }

  std::unique_ptr<PlotDoc> m_doc;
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
  // The ordinary trace is known to the document, yet this manager has no drawing for it: a source
  // counts here only if it carries a contour grid.
  EXPECT_EQ(m_manager->GetDrawings(curve, drawings), 0u);

  // The curve-group keys: 0 appended to what the caller holds.
  std::vector<long> keys{5};
  // The answer is the size of the list after the append, not the number of keys added: one key
  // held before plus one new key gives 2.
  EXPECT_EQ(m_mediator->GetCurveDefinitions(keys, contour), 2u);
  EXPECT_EQ(keys, (std::vector<long>{5, 0}));
  EXPECT_EQ(m_mediator->GetCurveDrawingID(contour, 0), Drawing(contour)->GetDrawingID());
  EXPECT_EQ(m_mediator->GetCurveDrawingID(curve, 0), id::invalidID);
}

TEST_F(CartesianContourPlotTest, TheOwnerNameTestNeedsATrace) {
  // Trace 4711 was never added to the owner. The query then reports an assertion and answers false
  // instead of failing.
  EXPECT_FALSE(m_manager->IsCurveReducible(4711));
  EXPECT_TRUE(diag::AssertSink::Has("0"));
}

TEST_F(CartesianContourPlotTest, AChangedColorKeyScaleResetsTheGroup) {
  RecordCommand plain(new CPlotVelmarCommandInfo());
  // The second member of the pair is the strength of the update. An ordinary change record must
  // stay below 3, the value that the colour key record produces two lines further on.
  EXPECT_LT(Group().GetUpdateKind(&plain).second, 3);
  RecordCommand scaled(new ColorKeyScaleRecord());
  EXPECT_EQ(Group().GetUpdateKind(&scaled).second, 3);
  // The group answers for the general curve group interface but not for the Cartesian one, so code
  // that asks for the latter must cope with null.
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
  // Starts enabled so that the FALSE below can only come from the view's handler. DoUpdate is also
  // told not to disable commands that have no handler, which would otherwise give the same result.
  ui.m_bEnabled = TRUE;
  ui.DoUpdate(m_view, FALSE);
  EXPECT_FALSE(ui.m_bEnabled);

  // Over another kind's manager the view has no layout manager of its own.
  PlotDoc bode(&m_owner, &m_viewDefaults, &m_customizer);
  const CRect size(0, 0, 400, 300);
  ASSERT_TRUE(bode.InitPlot(&Parent(), 20, "B", nullptr, &size));
  // The view is built directly over a document of plot type 20. Its layout manager query has to
  // notice that the manager is of another kind and answer null.
  CCartesianContourPlotView other(bode);
  EXPECT_EQ(other.GetCartesianLayoutManager(), nullptr);
}

// --- The mediator

TEST_F(CartesianContourPlotTest, ATraceKeepsItsContourPropertyWhileItHasCurves) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  ASSERT_NE(m_mediator->GetContourProperty(source), nullptr);
  // This is the trace's only curve, so removing it drops the contour property too. The drawing
  // object itself survives the removal, which is why it can be added again below.
  m_mediator->RemoveCurveDrawing(*drawing);
  EXPECT_EQ(m_mediator->GetContourProperty(source), nullptr);
  m_mediator->AddCurveDrawing(*drawing);
  EXPECT_NE(m_mediator->GetContourProperty(source), nullptr);
}

TEST_F(CartesianContourPlotTest, ControllersAreMadeForTheGraphSubViewOnly) {
  // An ID one past the graph's own is refused with an assertion and a null controller, so callers
  // cannot rely on getting an object back.
  EXPECT_EQ(m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID() + 1, *m_view),
            nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("subViewID == m_nGraphSubViewID"));
  auto controller = m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID(), *m_view);
  ASSERT_NE(controller, nullptr);
  float x0, x1, y0, y1, z0, z1;
  // Fitting everything means the unit square, because curves are stored normalised over their
  // axes. The z range is filled in as well but not checked here.
  controller->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ((std::vector<float>{x0, x1, y0, y1}), (std::vector<float>{0, 1, 0, 1}));
}

// --- The builders

class ContourBuilderTest : public CartesianContourPlotTest {
 protected:
  // A grid source of its own (3 X, 2 Y) and a contour drawing on it outside any group.
  void Make(const std::vector<double>& values) {
    // The source and the drawing are made by hand and registered nowhere, so nothing builds
    // coordinates behind the test's back. What GetAllPoints returns afterwards comes from the
    // builder called in the test.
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

  // Declared before the drawing that refers to it, so that it is destroyed after it.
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
  // The returned count is the number of grid nodes, 3 * 2 = 6, although the vectors hold only 3 X
  // and 2 Y values. Code that walks the vectors must not use this count as their length.
  EXPECT_EQ(m_drawing->GetAllPoints(xs, ys), 6u);
}

TEST_F(ContourBuilderTest, TheSmithBuilderGivesOnePairPerNodeRowAfterRow) {
  Make({1, 2, 3, 4, 5, 6});
  CSmithContourCurveBuilder builder(m_doc.get());
  // The Smith form cannot keep one X per column and one Y per row, so each of the 6 nodes gets its
  // own pair. Node 4 (counting from 0), for example, is (2, 20).
  ASSERT_TRUE(builder.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_EQ(Coords().first, (std::vector<double>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(Coords().second, (std::vector<double>{10, 10, 10, 20, 20, 20}));
}

TEST_F(ContourBuilderTest, AGridThatDoesNotMatchItsValuesGivesNoCoordinates) {
  // Three X and two Y need 6 values and only 5 are given. Both builders must refuse before storing
  // anything, so the drawing stays without coordinates.
  Make({1, 2, 3, 4, 5});
  CCartesianContourCurveBuilder cartesian(m_doc.get());
  CSmithContourCurveBuilder smith(m_doc.get());
  EXPECT_FALSE(cartesian.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_FALSE(smith.BuildGridCoordinates(*m_drawing, nullptr));
  EXPECT_TRUE(Coords().first.empty());

  ComplexYContourSource complex;
  // The drawing itself is ordinary; only its source differs. Both builders are expected to answer
  // false for the complex Y column, as they do for a wrong value count.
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
  // A node counts when its value lies in the level range, and the bounds then reach to its
  // neighbours. The corner value 9 is node (1, 4): X grows to 2 and Y to 5, but nothing lies below
  // 1 and 4. The middle 9 at index 4 is node (2, 5) and grows both ways to 1..3 and 4..6. With no
  // node in range the extremes are NaN. Zero is not positive, so the last case has no smallest
  // positive value.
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
  // Each case gets its own trace, so the level range set for one case does not carry over to the
  // next.
  long trace = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long source = AddContour(trace, c.xs, c.ys, c.values);
    // The range must be a user range. An automatic scale would follow the values of the grid and
    // no node could be placed outside on purpose.
    Settings(trace)->GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
    Settings(trace)->GetScalingForEdit().SetMinMax(c.min, c.max);
    ++trace;
    CCartesianContourCurveBuilder builder(m_doc.get());
    std::vector<double> out(6, 0.0);
    EXPECT_EQ(builder.BuildBounds(*m_doc->GetCurveForID(source), m_doc->GetDocAttribServer(),
                                  *m_doc, out[0], out[1], out[2], out[3], out[4], out[5], nullptr),
              c.found);
    // NaN compares unequal to itself, so expected NaNs are tested with isnan and the remaining
    // values by plain equality.
    for (std::size_t k = 0; k < out.size(); ++k) {
      if (std::isnan(c.bounds[k]))
        EXPECT_TRUE(std::isnan(out[k])) << k;
      else
        EXPECT_EQ(out[k], c.bounds[k]) << k;
    }
  }
}

TEST_F(CartesianContourPlotTest, BoundsTakeTheBuildersUnitsAndRefuseAComplexGrid) {
  m_owner.AddTrace(1, L"T");
  const long source = m_doc->AddContourGraph(
      L"", L"y", L"z", {1, 2}, {1, 2}, {1, 1, 1, 1}, Units::kVolt, rep::kY1Axis, Units::knone,
      TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, 1, 1, true, nullptr);
  CCartesianContourCurveBuilder builder(m_doc.get());
  // The conversion needs both the switch and the target unit. The grid's Y of 1 V and 2 V then
  // comes back as 1000 mV and 2000 mV.
  builder.SetConvertUnits(true);
  builder.SetYUnit(Units::kMillivolt);
  double xMin, xMax, yMin = 0, yMax = 0;
  ASSERT_TRUE(builder.BuildBounds(*m_doc->GetCurveForID(source), m_doc->GetDocAttribServer(),
                                  *m_doc, xMin, xMax, yMin, yMax));
  EXPECT_DOUBLE_EQ(yMin, 1000.0);
  EXPECT_DOUBLE_EQ(yMax, 2000.0);

  ComplexYContourSource complex;
  // The sevens show whether a refused grid leaves the caller's six outputs alone; callers may
  // therefore keep earlier bounds when the answer is false.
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
  // The count is in nodes, 5 * 4 = 20, while the vectors hold one entry per column and one per
  // row.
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
  // The counter is static and shared by all contour drawings, so only its growth during this one
  // pass says anything. It must grow by one for each polyline recorded, or a visible piece could
  // not be picked.
  const long before = CContourDrawing::GetProbePartCounter();
  const std::vector<vgl_DrawCall> recorder = Draw(*drawing, true);
  const std::size_t pieces = Count(recorder, vgl_Op::PolyLine);
  EXPECT_GT(pieces, 0u);
  EXPECT_EQ(CContourDrawing::GetProbePartCounter() - before, static_cast<long>(pieces));
  // The probe is filled as a side effect of drawing and finds its parts by drawing ID.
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
  // The contour's lines are kept in the place of the curve render attribute they extend.
  CurveRenderAttribute* curve = nullptr;
  // The attribute is asked for by its base type and by source ID, unlike the trace ID used in
  // Settings. The cast below then proves that the contour's extended type is what is stored.
  ASSERT_TRUE(m_doc->GetDocAttribServer().GetAttribForEdit(created, &curve, source));
  auto* lines = dynamic_cast<CContourCurveRenderAttribute*>(curve);
  ASSERT_NE(lines, nullptr);
  lines->GetLineRenderAttribForEdit().SetWidth(3);
  // The edit bypasses the document's commands, so the drawing has to be told that what it built is
  // out of date.
  drawing->SetNeedsRebuild();
  auto firstWidth = [&] {
    // The calls are kept in a local because CallsOf answers pointers into them. A pass that sets
    // no line width gives -1, which matches neither expected width.
    const std::vector<vgl_DrawCall> calls = Draw(*drawing, true);
    const auto widths = CallsOf(calls, vgl_Op::LineWidth);
    return widths.empty() ? -1.0f : widths.front()->f.at(0);
  };
  EXPECT_EQ(firstWidth(), 3.0f);
  m_doc->GetSelectionManager().SetSelection(*drawing, false);
  // Selection widens the trace's width of 3 to 5. No rebuild is requested in between, so the
  // selected state has to take effect on a plain redraw.
  EXPECT_EQ(firstWidth(), 5.0f);
}

// The levels of an automatic scale follow the data when drawn; a rebuild (an edit, its undo or
// its redo) writes nothing into the settings, which come back from a file or an undo as they were.
TEST_F(CartesianContourPlotTest, ARebuildRequestLeavesTheSavedLevelsAsTheyWere) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  for (int type : {CAxisScalingSettings::kAuto, CAxisScalingSettings::kUserLimits}) {
    CAxisScalingSettings& scaling = Settings(1)->GetScalingForEdit();
    scaling.SetScaleType(type);
    // The field's values run from 1 to 20, so 2 to 3 cannot be mistaken for a range derived from
    // the data. If drawing or rebuilding wrote automatic levels back, the checks below would see
    // it.
    scaling.SetMinMax(2, 3);
    Draw(*drawing, true);
    drawing->SetNeedsRebuild();
    Draw(*drawing, true);
    drawing->SetNeedsRebuild();
    EXPECT_EQ(Settings(1)->GetScaling().GetMin(), 2.0) << type;
    EXPECT_EQ(Settings(1)->GetScaling().GetMax(), 3.0) << type;
  }
}

TEST_F(CartesianContourPlotTest, AHostCommandThatEditedTheTraceRebuildsIt) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  RecordCommand other(new CPlotVelmarCommandInfo());
  EXPECT_FALSE(drawing->OnUpdateCommand(&other));
  auto* record = new CPlotVelmarCommandInfo();
  // The drawing recognises its own edit by trace ID and owner ID together. The plain record above
  // names neither and must not trigger a rebuild.
  record->RecordEditedSource(1, m_owner.GetID());
  RecordCommand edited(record);
  EXPECT_TRUE(drawing->OnUpdateCommand(&edited));
}

TEST_F(CartesianContourPlotTest, CurvePointQueriesAreNotSupported) {
  const long source = AddField(1);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // Each of the four queries answers false and reports exactly one assertion, hence the count of
  // before + 4. Reports are counted because they all carry the same text.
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
    // A visible mask records two polygons, and they appear in only one of the two passes.
    // Transparency 0.4 puts them in the transparent pass and 0 in the opaque one, so the mask is
    // never drawn twice.
    std::size_t opaquePolygons, transparentPolygons;
  };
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
    // The owner's flag is a separate condition: without it a shown mask with three valid points
    // still draws nothing. Two points enclose no area and are skipped in both passes.
    m_owner.AddTrace(1, L"T").hasMask = c.ownerHasMask;
    EyeMaskAttribute& mask = Settings(1)->GetMaskForEdit();
    mask.SetShowMask(true);
    mask.SetMaskTransparency(c.transparency);
    // Neither the grid nor the mask has a unit here, so the points are in the same coordinates as
    // the field.
    mask.GetMaskDefinitionForEdit().SetUnits(Units::knone, Units::knone);
    mask.GetMaskDefinitionForEdit().SetMaskPoints(c.points);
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
  // Establishes that this mask does draw over a normal axis; otherwise the zero below would prove
  // nothing.
  ASSERT_EQ(Count(Draw(*drawing, true), vgl_Op::Polygon), 2u);
  CartesianAxisDetails* x = Group().GetGroupDataForEdit().GetAxisDetailsForEdit(AXIS_X);
  ASSERT_NE(x, nullptr);
  // Makes the X range zero wide, leaving no span over which mask points could be normalised. The
  // next draw must pick this up from the group's axis details without a rebuild request.
  x->m_dataMaxUN = x->m_dataMinUN;
  EXPECT_EQ(Count(Draw(*drawing, true), vgl_Op::Polygon), 0u);
}

// --- A logarithmic axis that drops coordinates

TEST_F(CartesianContourPlotTest, AZeroCoordinateOnALogarithmicAxisDrawsNothing) {
  auto* axes = static_cast<ICartesianAxisGridController*>(
      m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  ASSERT_NE(axes, nullptr);
  // Set before the grid is added, so that the coordinates are brought into a logarithmic Y space.
  axes->SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, true);
  const long source = AddContour(1, {1, 2, 3}, {0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  m_manager->SynchronizeCurveData(nullptr);
  std::vector<double> xs, ys;
  // Y = 0 has no logarithm. Leaving out just that row would give 3 * 2 nodes for 9 values and
  // shift values to wrong places, so the drawing ends up with no coordinates at all.
  EXPECT_EQ(drawing->GetAllPoints(xs, ys), 0u);
  EXPECT_EQ(Count(Draw(*drawing, true), vgl_Op::PolyLine), 0u);
  // A zero on a logarithmic axis is ordinary input, so it must be handled quietly, without an
  // assertion.
  EXPECT_TRUE(diag::AssertSink::Reports().empty());
}

// --- Colour keys

namespace {

// A command that switches colour keys' scales through the data manager.
class KeyScaleCommand : public VelmarCommand {
 public:
  // Keeps a reference to the data manager, which must outlive the command, including the time it
  // spends in the undo history.
  KeyScaleCommand(PlotDisplayDataManager& mgr, std::vector<long> ids, ECartesianAxisScale scale)
      : VelmarCommand(nullptr, nullptr, L"test"),
        m_mgr(mgr),
        m_ids(std::move(ids)),
        m_scale(scale) {}
  bool DoIt() override {
    // The command passes itself along so that the manager can record the change on it; that record
    // is what drawings and undo work from.
    m_mgr.SetContourColorKeyScale(m_ids, m_scale, this);
    return true;
  }

 private:
  PlotDisplayDataManager& m_mgr;
  std::vector<long> m_ids;
  ECartesianAxisScale m_scale;
};

class ContourColorKeyTest : public CartesianContourPlotTest {
 protected:
  // The keys still belong to the document. An entry is null if a key is not a report colour key.
  std::vector<CReportColorKey*> Keys() {
    std::vector<IColorKey*> keys;
    m_doc->GetAllColorKeys(keys);
    std::vector<CReportColorKey*> out;
    for (IColorKey* key : keys) out.push_back(dynamic_cast<CReportColorKey*>(key));
    return out;
  }
  // A 2 x 2 grid of trace 1 with the value unit, user levels at the given SI values.
  CReportColorKey* KeyWithLevels(Units::FullUnitType valueUnit, const std::vector<double>& at) {
    m_owner.AddTrace(1, L"Gain");
    m_doc->AddContourGraph(L"", L"y", L"z", {0, 1}, {0, 1}, {0.001, 0.002, 0.001, 0.002},
                           Units::knone, rep::kY1Axis, valueUnit, TRACE_CONTINUOUS, 1e300, -1e300,
                           0, 9, 1, 1, true, nullptr);
    CAxisScalingSettings& scaling = Settings(1)->GetScalingForEdit();
    // The three settings belong together: the scale type makes the user levels count, and the
    // number of divisions has to match how many there are.
    scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
    scaling.SetUserLevels(at);
    scaling.SetNumDivisions(static_cast<unsigned>(at.size()));
    return Keys().empty() ? nullptr : Keys().front();
  }
  static std::vector<float> Levels(CReportColorKey& key) {
    vis_Levels levels;
    vis_ColorMap colors;
    key.SetupLevelsAndColorMap(&levels, &colors);
    std::vector<float> out;
    // Levels are numbered from 1 up to and including GetNumLevels, not from 0.
    for (int i = 1; i <= levels.GetNumLevels(); ++i) {
      float value = 0;
      levels.GetValue(i, &value);
      out.push_back(value);
    }
    return out;
  }
};

}  // namespace

TEST_F(ContourColorKeyTest, ATraceHasOneKeyWhileAnyOfItsCurvesRemains) {
  const long first = AddField(1);
  std::vector<double> values(20, 1.0);
  // Goes to the same trace 1 as the first grid but as a second curve. The key belongs to the
  // trace, so there is still one key, and it stays until the last of the two sources is deleted.
  const long second = m_doc->AddContourGraph(
      L"", L"y", L"z", {1, 2, 3, 4, 5}, {1, 2, 3, 4}, values, Units::knone, rep::kY1Axis,
      Units::knone, TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, 1, 2, true, nullptr);
  ASSERT_EQ(Keys().size(), 1u);
  EXPECT_EQ(Keys().front()->GetTraceID(), 1);
  AString title;
  EXPECT_EQ(Keys().front()->GetTitle(title), AString(L"T"));
  m_doc->DeleteTrace(first, true);
  EXPECT_EQ(Keys().size(), 1u);
  m_doc->DeleteTrace(second, true);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(ContourColorKeyTest, LevelsAreLabelledInTheUnitOfTheValues) {
  CReportColorKey* key = KeyWithLevels(Units::kMillivolt, {0.001, 0.002});
  ASSERT_NE(key, nullptr);
  // Levels are stored in SI values and converted only for the key: 0.001 becomes 1 and 0.002
  // becomes 2 in millivolts.
  EXPECT_EQ(Levels(*key), (std::vector<float>{1.0f, 2.0f}));
  AString unit;
  ASSERT_TRUE(key->GetUnitText(unit));
  EXPECT_EQ(unit, AString(L" [mV] "));
  EXPECT_FALSE(key->AreLevelsAutomatic());
}

TEST_F(ContourColorKeyTest, ValuesWithoutUnitKeepTheirLevelsAndHaveNoUnitText) {
  CReportColorKey* key = KeyWithLevels(Units::knone, {0.001, 0.002});
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(Levels(*key), (std::vector<float>{0.001f, 0.002f}));
  // Filled beforehand to show that a failing GetUnitText leaves the caller's string as it was.
  AString unit = L"kept";
  EXPECT_FALSE(key->GetUnitText(unit));
  EXPECT_EQ(unit, AString(L"kept"));
}

TEST_F(ContourColorKeyTest, AClickSelectsTheTracesFirstCurve) {
  const long source = AddField(1);
  ASSERT_EQ(Keys().size(), 1u);
  Keys().front()->OnClick();
  std::list<const IPlotDrawing*> selection;
  m_doc->GetSelectionManager().GetCurrentSelection(selection);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(selection.front(), Drawing(source));

  // A key of a trace without curves selects nothing.
  CReportColorKey orphan(m_doc.get(), 99);
  orphan.OnClick();
  EXPECT_TRUE(diag::AssertSink::Has("curveDrawings.size()>0"));
  EXPECT_TRUE(orphan.AreLevelsAutomatic());
  EXPECT_EQ(orphan.GetLevelMethod(), 0);
  LOGFONTA title{}, label{};
  ASSERT_TRUE(orphan.GetFonts(title, label));
  EXPECT_EQ(std::string(title.lfFaceName), "Arial");
  // The expected heights come from FontAttribute with sizes 9 and 8, so the test does not depend
  // on how a size is turned into a logical height.
  EXPECT_EQ(title.lfHeight, FontAttribute(L"Arial", 9).GetLogFont().lfHeight);
  EXPECT_EQ(label.lfHeight, FontAttribute(L"Arial", 8).GetLogFont().lfHeight);
}

TEST_F(ContourColorKeyTest, TheKeyScaleIsAnUndoableHostEdit) {
  // Passes each step of the host's commands on to the document. Only the do step updates it first;
  // other steps, such as undo, just synchronise.
  m_owner.SetCommandStepHook([this](IVelmarCommand& cmd, VelmarCommandProcessor::EStep step) {
    if (step == VelmarCommandProcessor::EStep::kDo) m_doc->DoUpdate(&cmd);
    m_doc->DoSynchronize(&cmd);
  });
  AddField(1);
  PlotDisplayDataManager& mgr = m_doc->GetDisplayDataManager();
  auto* toLog = new KeyScaleCommand(mgr, {1}, AXIS_LOGARTHMIC);
  ASSERT_TRUE(m_owner.ExecuteCommand(toLog));
  EXPECT_TRUE(Settings(1)->GetScaling().IsLog());
  // One edit leaves two marks on the command: the scale change, which makes the group reset, and
  // the edited source, which makes the trace's drawing rebuild.
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(toLog, m_doc->GetPlotOwner());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->HasContourColorKeyScaleChanged(), 1);
  EXPECT_TRUE(record->IsSourceEdited(1, m_owner.GetID()));
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_FALSE(Settings(1)->GetScaling().IsLog());

  // The current scale records nothing; a scale that is neither changes nothing.
  KeyScaleCommand same(mgr, {1}, AXIS_LINEAR);
  same.DoIt();
  const CPlotVelmarCommandInfo* none = GetPlotVelmarCommandInfo(&same, m_doc->GetPlotOwner());
  EXPECT_TRUE(none == nullptr || none->HasContourColorKeyScaleChanged() == 0);
  // The value 2 lies outside the linear to logarithmic range, so it is caught by the assertion and
  // the setting stays linear.
  KeyScaleCommand odd(mgr, {1}, static_cast<ECartesianAxisScale>(2));
  odd.DoIt();
  EXPECT_TRUE(diag::AssertSink::Has(
      "contourColorKeyScale >= AXIS_LINEAR && contourColorKeyScale <= AXIS_LOGARTHMIC"));
  EXPECT_FALSE(Settings(1)->GetScaling().IsLog());
  // Without a command there is nothing to record the edit on, so the manager reports an assertion
  // and leaves the scale alone rather than make a change that could not be undone.
  mgr.SetContourColorKeyScale({1}, AXIS_LOGARTHMIC, nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_FALSE(Settings(1)->GetScaling().IsLog());
  // The executed command refers to the document's data manager, so the history is emptied before
  // TearDown releases the document.
  m_owner.GetCommandProcessor().Clear();
}
