// Markers on the plot: where the label of a free or attached marker goes, which markers the
// sample kind shows, probing and snapping around the label, the selected looks, the drag
// feedback, which host commands make the values stale; and the delta marker, which is a drawing
// without a picture, with the XOR band drawn while one is placed.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "OverlayViewContext.h"
#include "PlotTestFixture.h"
#include "TestMarkerSources.h"
#include "engine/CDeltaMarkerDrawing.h"
#include "engine/CDeltaMarkerRubberBand.h"
#include "engine/CMarkerDrawing.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/FontAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "probes/CProbeMarkerHit.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

// The view's id, the marker source's id and the trace's id. They differ from each other and from
// the drawing id 60 given in SetUp, so a mix-up of ids shows up as a failed comparison.
constexpr long kViewID = 3;
constexpr long kMarkerID = 50;
constexpr long kTraceID = 7;

// Copies the image row by row. The fixed 1000 by 1000 must match the view size given in SetUp. The
// order is the same on each call, so two results can be compared as whole pictures.
std::vector<std::uint32_t> Pixels(const vgl_CairoDrawFun& image) {
  std::vector<std::uint32_t> out;
  for (int row = 0; row < 1000; ++row)
    for (int x = 0; x < 1000; ++x) out.push_back(image.Pixel(x, row));
  return out;
}

std::size_t NonWhite(const vgl_CairoDrawFun& image) {
  std::size_t n = 0;
  // The mask drops the top byte, so a pixel counts as white by its three colour bytes alone. The
  // comparison adds 0 or 1 to the count.
  for (std::uint32_t p : Pixels(image)) n += (p & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

// Values (a, b) lie at screen point (100 a, 100 b); a curve's value at sweep s is (s, 3).
class FakeCoordinate : public IPlotCoordinate {
 public:
  // The drawing id is ignored and the answer is always two values. At sweep 2 it gives (2, 3), the
  // same pair SetUp gives the free marker, so both cases land on one screen point and only
  // m_lastID tells them apart.
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep, long) const override {
    values = {sweep, Value(3.0, Units::knone)};
    return true;
  }
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values, long id,
                                 const IPlotRefreshContext&) const override {
    // Keeps what the marker asked for, so a test can check the values and the id it passed, not
    // only where the label ended up.
    m_lastValues = values;
    m_lastID = id;
    // at() throws when fewer than two values are passed, so a marker that hands over an incomplete
    // pair fails loudly. The pair (2, 3) becomes (200, 300).
    x = static_cast<int>(values.at(0).GetValue() * 100);
    y = static_cast<int>(values.at(1).GetValue() * 100);
    return true;
  }
  // Mutable because the interface's methods are const, yet the fake has to note their arguments.
  mutable std::vector<Value> m_lastValues;
  mutable long m_lastID = 0;
};

class MarkerDrawingTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The label sizes the tests expect rest on these test metrics, so they are set before anything
    // is drawn.
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    // The sample kind is in place before the plot is created, and TearDown releases it only after
    // the plot is gone.
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, nullptr));
    m_view = std::make_unique<OverlayViewContext>(kViewID, Doc(*m_plot).GetAttributeManager(), 1000,
                                                  1000);
    // Characters 10 pixels high and 5 wide.
    auto font = std::make_unique<FontAttribute>();
    LOGFONTA lf = FontAttribute::GetDefaultLogFont();
    // A negative height in a LOGFONT asks for the character height and not the cell height. With 5
    // pixels per character, the two characters of "m1" make a label 10 wide and 10 high.
    lf.lfHeight = -10;
    font->Set(lf);
    // The font is stored under the marker source's id, 50, not under the drawing's id, 60.
    // release() gives up the fixture's ownership of it.
    m_view->GetViewAttrServer()->SetAttrib(font.release(), kMarkerID);
    m_source = std::make_unique<TestMarkerSource>(kMarkerID, L"m1", 2.0);
    // Together with the sweep value 2.0 this makes the free marker's point (2, 3), which the fake
    // coordinate puts at (200, 300).
    m_source->SetSecondarySweepValue(Value(3.0, Units::knone));
    // The drawing is given plain pointers to the source, the coordinate and the document, and does
    // not own them here. All three have to outlive it, which is why m_marker is declared last and
    // reset first in TearDown.
    m_marker =
        std::make_unique<CMarkerDrawing>(60, 37.0f, m_source.get(), &m_coordinate, &Doc(*m_plot));
  }
  void TearDown() override {
    // The drawings made here are not the document's: take them out of its selection.
    Doc(*m_plot).GetSelectionManager().ClearSelectionList();
    // The marker goes before the plot, because it was built with a pointer to the plot's document.
    m_marker.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // A trace of the plot, whose curve the marker goes on; its curve source id.
  long AddCurve() {
    // The owner learns of the trace first, and the plot's curve is then added under the same trace
    // id.
    m_owner.AddTrace(kTraceID, L"a");
    // The curve's own y at x = 2 is 0, while the fake coordinate answers 3. A label at y = 300
    // therefore shows that the position came through the coordinate.
    const std::vector<double> x = {0, 1, 2, 3}, y = {0, 1, 0, 1};
    return m_plot->AddTrace(L"", L"y", L"", 4, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                            TRACE_CONTINUOUS, 0, false, kTraceID, 1, true, nullptr);
  }
  const IPlotDrawing* CurveDrawingOf(long source) {
    std::list<const IPlotDrawing*> drawings;
    Doc(*m_plot).GetDrawings(source, drawings);
    // Takes the first drawing of the source, or null when there is none. Callers that dereference
    // the result rely on AddCurve having made a drawing.
    return drawings.empty() ? nullptr : drawings.front();
  }
  // Draws the marker's overlay into a recorder and returns the text calls. Tests also call it just
  // for its side effects: a draw stores the label's rectangle, which probing and snapping use, and
  // refreshes stale values.
  std::vector<vgl_DrawCall> Texts() {
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
    EXPECT_TRUE(m_marker->DrawOverlay(&device, m_view.get()));
    std::vector<vgl_DrawCall> out;
    // The recorder hands out pointers to its own calls and dies with this function, so the calls
    // are copied.
    for (const vgl_DrawCall* call : recorder.CallsOf(vgl_Op::Text)) out.push_back(*call);
    return out;
  }

  FakeCoordinate m_coordinate;
  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<OverlayViewContext> m_view;
  std::unique_ptr<TestMarkerSource> m_source;
  std::unique_ptr<CMarkerDrawing> m_marker;
};

TEST_F(MarkerDrawingTest, FaceNamesTheMarkerAmongTheMarkers) {
  EXPECT_EQ(m_marker->GetName(), AString(L"Marker: m1"));
  EXPECT_EQ(m_marker->GetTypeName(), AString(L"Marker: m1"));
  EXPECT_EQ(m_marker->GetDrawingCategory(), kMarkersCategory);
  EXPECT_TRUE(m_marker->CanDelete());
  EXPECT_FALSE(m_marker->HasLegendFlag());
  // The cast to the interface matters: with several base classes, the interface part of the object
  // can have another address than the object itself.
  EXPECT_EQ(m_marker->GetProbeHitProvider(), static_cast<IProbeHitProvider*>(m_marker.get()));
  EXPECT_EQ(m_marker->GetSnapEngine(), static_cast<IPlotSnapEngine*>(m_marker.get()));
}

TEST_F(MarkerDrawingTest, AFreeMarkerSitsAtItsSweepValuesAndSnapsWithThem) {
  const std::vector<vgl_DrawCall> texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "m1");
  // A free marker has no curve drawing, so it asks the coordinate with the invalid id.
  EXPECT_EQ(m_coordinate.m_lastID, id::invalidID);
  ASSERT_EQ(m_coordinate.m_lastValues.size(), 2u);
  EXPECT_EQ(m_coordinate.m_lastValues[0].GetValue(), 2.0);
  EXPECT_EQ(m_coordinate.m_lastValues[1].GetValue(), 3.0);
  // Lower-left corner on the point: 10 wide, 10 high.
  const RECT label = m_marker->GetLabelRect();
  EXPECT_EQ(label.left, 200);
  EXPECT_EQ(label.right, 210);
  EXPECT_EQ(label.bottom, 300);
  EXPECT_EQ(label.top, 290);

  IPlotRefreshContext& view = *m_view;
  // The snap reaches 10 pixels beyond the label's left edge: 200 - 10 = 190 still snaps and 189
  // does not. To the right and below, 219 and 309 are 9 pixels past the edges and snap, while 221
  // is 11 past and does not.
  const CPlotSnappedData snapped = m_marker->Snap(190, 295, view);
  EXPECT_EQ(snapped.m_kind, CPlotSnappedData::kMarker);
  EXPECT_EQ(snapped.m_pMarkerSource, m_source.get());
  EXPECT_EQ(snapped.m_pCurveDrawing, nullptr);
  ASSERT_EQ(snapped.m_values.size(), 2u);
  EXPECT_EQ(snapped.m_values[1].GetValue(), 3.0);
  ASSERT_EQ(snapped.m_texts.size(), 1u);
  EXPECT_EQ(m_marker->Snap(189, 295, view).m_kind, CPlotSnappedData::kNothing);
  EXPECT_EQ(m_marker->Snap(219, 309, view).m_kind, CPlotSnappedData::kMarker);
  EXPECT_EQ(m_marker->Snap(221, 295, view).m_kind, CPlotSnappedData::kNothing);
}

TEST_F(MarkerDrawingTest, TheLabelIsProbedWithoutItsRightAndBottomEdges) {
  // The probe works on the rectangle stored by the last draw, so the marker has to be drawn first.
  Texts();
  CScreen3DDevice* screen = m_view->GetScreenDevice();
  // The label covers 200 to 210 across and 290 to 300 down. (209, 299) is its last pixel inside; x
  // = 210 and y = 300 already miss.
  std::unique_ptr<IPlotProbeHit> hit = m_marker->ProbeForScreen(209, 299, screen, *m_view);
  // The cast gives null both for no hit and for a hit of another type, so the one assertion below
  // covers both.
  auto* marker = dynamic_cast<CProbeMarkerHit*>(hit.get());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetMarkerDrawing(), m_marker.get());
  EXPECT_EQ(marker->GetPlotDoc(), &Doc(*m_plot));
  EXPECT_EQ(m_marker->ProbeForScreen(210, 295, screen, *m_view), nullptr);
  EXPECT_EQ(m_marker->ProbeForScreen(205, 300, screen, *m_view), nullptr);
}

TEST_F(MarkerDrawingTest, TheSampleKindShowsOnlyMarkersOfCurveDefinitionZeroOnItsCurves) {
  const long curve = AddCurve();
  ASSERT_NE(CurveDrawingOf(curve), nullptr);
  m_source->SetCurveID(curve);
  m_source->SetCurveDefinition(2);
  EXPECT_FALSE(m_marker->IsShown());
  // A hidden marker still reports a successful draw, since Texts() expects true from DrawOverlay,
  // but it puts out no text.
  EXPECT_TRUE(Texts().empty());

  m_source->SetCurveDefinition(0);
  EXPECT_TRUE(m_marker->IsShown());
  EXPECT_EQ(m_marker->GetCurveDrawingID(), CurveDrawingOf(curve)->GetDrawingID());
  ASSERT_EQ(Texts().size(), 1u);
  // The curve's values at the sweep value: (2, 3).
  EXPECT_EQ(m_coordinate.m_lastID, CurveDrawingOf(curve)->GetDrawingID());
  EXPECT_EQ(m_marker->GetLabelRect().left, 200);
  const CPlotSnappedData snapped = m_marker->Snap(205, 295, *m_view);
  EXPECT_EQ(snapped.m_pCurveDrawing, dynamic_cast<const ICurveDrawing*>(CurveDrawingOf(curve)));
}

TEST_F(MarkerDrawingTest, AMarkerLeftOutOfTheDrawingIsNotSnappedWhereItsLabelWas) {
  // Never drawn: the view's corner is not a label.
  EXPECT_EQ(m_marker->Snap(0, 0, *m_view).m_kind, CPlotSnappedData::kNothing);
  const long curve = AddCurve();
  m_source->SetCurveID(curve);
  m_source->SetCurveDefinition(0);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(m_marker->Snap(205, 295, *m_view).m_kind, CPlotSnappedData::kMarker);
  m_source->SetCurveDefinition(2);
  // The draw that leaves the marker out is what drops its label. The pointer at (205, 295) is
  // inside the old rectangle, and snapping there would pick a marker the user cannot see.
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(m_marker->Snap(205, 295, *m_view).m_kind, CPlotSnappedData::kNothing);
}

TEST_F(MarkerDrawingTest, SelectionUnderlinesTheMarkerAndBoldensItsCurve) {
  const long curve = AddCurve();
  m_source->SetCurveID(curve);
  m_source->SetCurveDefinition(0);
  ISelectionManager& selection = Doc(*m_plot).GetSelectionManager();
  struct Look {
    bool underline;
    int weight;
  };
  // Draws anew on each call, so the look reflects the selection at that moment. When no text comes
  // out it returns weight 0, which fails the weight checks without indexing an empty vector.
  auto look = [&] {
    const std::vector<vgl_DrawCall> texts = Texts();
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? Look{false, 0} : Look{texts[0].style.underline, texts[0].style.weight};
  };
  EXPECT_FALSE(look().underline);
  // 400 and 900 are the usual font weights for normal and heavy.
  EXPECT_EQ(look().weight, 400);
  ASSERT_TRUE(selection.SetSelection(*m_marker, false));
  EXPECT_TRUE(look().underline);
  EXPECT_EQ(look().weight, 400);
  // With false the new selection replaces the old one, so the marker loses its underline while its
  // curve's selection makes it bold.
  ASSERT_TRUE(selection.SetSelection(*CurveDrawingOf(curve), false));
  EXPECT_FALSE(look().underline);
  EXPECT_EQ(look().weight, 900);
  // With true the marker is added to the selection and the curve stays in it, so both looks apply
  // at once.
  selection.SetSelection(*m_marker, true);
  ASSERT_TRUE(m_marker->IsSelected());
  EXPECT_TRUE(look().underline);
  EXPECT_EQ(look().weight, 900);
}

TEST_F(MarkerDrawingTest, EmptyRecordsAndRecordsOfOneMarkerCompareEqual) {
  EXPECT_EQ(CPlotSnappedData(), CPlotSnappedData());
  Texts();
  CPlotSnappedData a = m_marker->Snap(205, 295, *m_view);
  CPlotSnappedData b = a;
  b.m_texts = {L"other"};
  // The texts do not take part in the comparison, but the marker source does: a record without its
  // source is no longer the same marker.
  EXPECT_EQ(a, b);
  b.m_pMarkerSource = nullptr;
  EXPECT_FALSE(a == b);
}

TEST_F(MarkerDrawingTest, CommandsTouchingTheCurveMakeTheValuesStale) {
  EXPECT_FALSE(m_marker->NeedsUpdateForCommand(nullptr));  // a free marker never
  const long curve = AddCurve();
  m_source->SetCurveID(curve);
  m_source->SetCurveDefinition(0);
  // Drawing brings the values up to date, which gives the stale checks below a known start.
  Texts();
  ASSERT_FALSE(m_marker->AreValuesStale());
  const long owner = Doc(*m_plot).GetDisplayDataManager().GetOwnerID();

  // The braces matter: with round brackets this line would declare a function instead of a
  // command.
  VelmarCommand none{VelmarCommandContext()};
  EXPECT_FALSE(m_marker->NeedsUpdateForCommand(&none));
  EXPECT_FALSE(m_marker->AreValuesStale());

  // Each case starts from a fresh draw, so staleness left by the case before cannot leak in. It
  // also checks that the returned answer and the stale flag agree.
  auto stales = [&](auto fill) {
    Texts();
    EXPECT_FALSE(m_marker->AreValuesStale());
    VelmarCommand command{VelmarCommandContext()};
    fill(command);
    const bool needs = m_marker->NeedsUpdateForCommand(&command);
    EXPECT_EQ(needs, m_marker->AreValuesStale());
    return needs;
  };
  EXPECT_TRUE(stales([&](VelmarCommand& c) {
    auto* record = new CPlotVelmarCommandInfo;
    record->SetOwnerChangeFlag(owner, 14);  // 0x4000
    c.AddInfo(kPlotVelmarCommandInfoKey, record);
  }));
  EXPECT_FALSE(stales([&](VelmarCommand& c) {
    auto* record = new CPlotVelmarCommandInfo;
    // The neighbouring bit, 0x2000, is set for the same owner and must not count.
    record->SetOwnerChangeFlag(owner, 13);
    c.AddInfo(kPlotVelmarCommandInfoKey, record);
  }));
  // Each of these three edit flags is enough on its own; the flag is streamed into the message so
  // that a failure names it. Flag 3, tried next, leaves the values fresh.
  for (std::size_t bit : {std::size_t{7}, std::size_t{4}, std::size_t{1}}) {
    EXPECT_TRUE(stales([&](VelmarCommand& c) {
      auto* record = new CPlotVelmarCommandInfo;
      record->RecordEditedDataSourceWithFlag(bit, 99, owner);
      c.AddInfo(kPlotVelmarCommandInfoKey, record);
    })) << bit;
  }
  EXPECT_FALSE(stales([&](VelmarCommand& c) {
    auto* record = new CPlotVelmarCommandInfo;
    record->RecordEditedDataSourceWithFlag(3, 99, owner);
    c.AddInfo(kPlotVelmarCommandInfoKey, record);
  }));
  EXPECT_TRUE(stales([&](VelmarCommand& c) {
    auto* report = new FakeReportDefinitionCmdInfo;
    // The report counts only when it names the trace of the marker's curve. The next case reports
    // trace 8 for the same owner, and the values stay fresh.
    report->AddChangedTrace(owner, kTraceID);
    c.AddInfo(m_owner.GetReportDefinitionInfoKey(), report);
  }));
  EXPECT_FALSE(stales([&](VelmarCommand& c) {
    auto* report = new FakeReportDefinitionCmdInfo;
    report->AddChangedTrace(owner, kTraceID + 1);
    c.AddInfo(m_owner.GetReportDefinitionInfoKey(), report);
  }));
}

TEST_F(MarkerDrawingTest, DragFeedbackSkipsTheFirstEraseAndXorsTheLabelAtTheAnchor) {
  Texts();
  vgl_CairoDrawFun& image = *m_view->GetScreenDevice()->GetImage();
  CScreen3DDevice* screen = m_view->GetScreenDevice();
  // Texts() drew into a recorder, so the view's image has no label yet and this copy is the
  // picture the feedback has to give back.
  const std::vector<std::uint32_t> before = Pixels(image);
  m_marker->BeginDrag();
  EXPECT_TRUE(m_marker->IsDragging());
  m_marker->SetFeedbackAnchor(500, 300);
  // The first erase draws nothing; then the label goes on in XOR and comes off again.
  vgl_RecordDrawFun recorder;
  CDrawFun3DDevice recorded(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
  // Each feedback call toggles the label, and a drag step starts by erasing. Nothing is on screen
  // after BeginDrag, so drawing on that first call would leave a stray label.
  m_marker->DrawDragFeedback(&recorded, m_view.get());
  EXPECT_TRUE(recorder.CallsOf(vgl_Op::Text).empty());
  m_marker->DrawDragFeedback(&recorded, m_view.get());
  ASSERT_EQ(recorder.CallsOf(vgl_Op::Text).size(), 1u);
  // The text goes to the anchor's x, 500, and not to the marker's own 200.
  EXPECT_EQ(recorder.CallsOf(vgl_Op::Text)[0]->f[0], 500.0f);

  const int xorOn = 3;
  // XOR is switched on here by the test, around both calls. The first call adds the label and the
  // second, at the same anchor, cancels it pixel by pixel. The skipped erase was already used up
  // on the recorder.
  screen->GetDrawFun()->SetMode(xorOn, 1);
  m_marker->DrawDragFeedback(screen, m_view.get());
  EXPECT_GT(NonWhite(image), 0u);
  m_marker->DrawDragFeedback(screen, m_view.get());
  screen->GetDrawFun()->SetMode(xorOn, 0);
  EXPECT_TRUE(Pixels(image) == before);
  // The stored label stays where the marker was drawn.
  EXPECT_EQ(m_marker->GetLabelRect().left, 200);
  // A redraw while dragging wipes the feedback: the next erase draws nothing again.
  Texts();
  // Forgets the text recorded earlier, so the check below sees only the call after the redraw.
  recorder.ClearCalls();
  m_marker->DrawDragFeedback(&recorded, m_view.get());
  EXPECT_TRUE(recorder.CallsOf(vgl_Op::Text).empty());
}

// --- Delta markers

class VisitedAs : public IPlotDrawingVisitor {
 public:
  // Each override notes a tag for the method Accept chose. The last visit wins, so one visitor can
  // serve several drawings in turn.
  void VisitTraceCharacteristicsDrawing(const IPlotDrawing&) override { m_kind = "tc"; }
  void VisitDeltaMarkerDrawing(const IPlotDrawing&) override { m_kind = "delta"; }
  void VisitMarkerDrawing(const IPlotDrawing&) override { m_kind = "marker"; }
  void VisitPlotHeaderDrawing(const IPlotDrawing&) override { m_kind = "header"; }
  void VisitDeltaMarkerLegendDrawing(const IPlotDrawing&) override { m_kind = "dlegend"; }
  void VisitMarkerLegendDrawing(const IPlotDrawing&) override { m_kind = "mlegend"; }
  void VisitStageDrawing(const IPlotDrawing&) override { m_kind = "stage"; }
  void VisitLegendDrawing(const IPlotDrawing&) override { m_kind = "legend"; }
  void VisitCurveDrawing(const ICurveDrawing&) override { m_kind = "curve"; }
  void VisitNoteDrawing(const IPlotDrawing&) override { m_kind = "note"; }
  void VisitDrawing(const IPlotDrawing&) override { m_kind = "other"; }
  std::string m_kind;
};

TEST_F(MarkerDrawingTest, ADeltaMarkerIsASelectableDrawingWithoutPictureOrProbe) {
  // The delta marker joins markers 50 and 51. The fixture's marker is 50, so selecting the delta
  // has to underline it as well.
  TestDeltaMarkerSource source(70, kMarkerID, 51);
  CDeltaMarkerDrawing delta(71, &source, &Doc(*m_plot));
  EXPECT_EQ(delta.GetName(), AString(L"Marker"));
  EXPECT_EQ(delta.GetDrawingCategory(), kMarkersCategory);
  EXPECT_TRUE(delta.CanDelete());
  EXPECT_EQ(delta.GetProbeHitProvider(), nullptr);
  EXPECT_EQ(delta.GetDataSource(), &source);
  EXPECT_EQ(delta.ProbeForScreen(0, 0, m_view->GetScreenDevice(), *m_view), nullptr);
  VisitedAs visitor;
  delta.Accept(visitor);
  EXPECT_EQ(visitor.m_kind, "delta");
  m_marker->Accept(visitor);
  EXPECT_EQ(visitor.m_kind, "marker");

  vgl_RecordDrawFun recorder;
  CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
  EXPECT_TRUE(delta.Draw(&device, m_view.get(), true));
  EXPECT_TRUE(delta.DrawOverlay(&device, m_view.get()));
  // Both draws report success yet issue no call of any sort, not even a mode change.
  EXPECT_TRUE(recorder.Calls().empty());
  EXPECT_TRUE(Doc(*m_plot).GetSelectionManager().SetSelection(delta, false));
  EXPECT_TRUE(delta.IsSelected());
  // Its markers read as selected with it.
  EXPECT_TRUE(Texts().at(0).style.underline);
  // The delta drawing is a local and is gone before TearDown runs, so it has to leave the
  // document's selection here.
  Doc(*m_plot).GetSelectionManager().ClearSelectionList();
}

TEST_F(MarkerDrawingTest, TheBandIsDrawnInXorAndRestoresTheModes) {
  CDeltaMarkerRubberBand band(100, 100);
  EXPECT_TRUE(band.IsHidden());
  EXPECT_EQ(band.GetEndX(), 100);
  vgl_RecordDrawFun recorder;
  CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 1000, 1000);
  band.Update(&device, m_view.get());
  std::vector<std::pair<int, int>> sets;
  for (const vgl_DrawCall* call : recorder.CallsOf(vgl_Op::SetMode))
    sets.emplace_back(call->i[0], call->i[1]);
  // Three modes are set before the band is drawn and the same three are set again afterwards, in
  // the same order. For the second group only the mode numbers are checked, not the restored
  // values.
  ASSERT_EQ(sets.size(), 6u);
  EXPECT_EQ(sets[0], std::make_pair(3, 1));
  EXPECT_EQ(sets[1], std::make_pair(1, 0));
  EXPECT_EQ(sets[2], std::make_pair(4, 1));
  EXPECT_EQ(sets[3].first, 3);
  EXPECT_EQ(sets[4].first, 1);
  EXPECT_EQ(sets[5].first, 4);
  EXPECT_EQ(recorder.CallsOf(vgl_Op::PolyLine).size(), 1u);  // hidden: drawn once
  EXPECT_FALSE(band.IsHidden());

  recorder.ClearCalls();
  band.Update(&device, m_view.get());
  EXPECT_EQ(recorder.CallsOf(vgl_Op::PolyLine).size(), 2u);  // erased, then drawn

  // A full redraw wiped it: the next update only draws.
  band.Draw(&device, m_view.get(), true);
  EXPECT_TRUE(band.IsHidden());
  recorder.ClearCalls();
  band.Update(&device, m_view.get());
  EXPECT_EQ(recorder.CallsOf(vgl_Op::PolyLine).size(), 1u);
}

TEST_F(MarkerDrawingTest, ABandMovesOnlyWhenBothDeviceCoordinatesChange) {
  CScreen3DDevice* screen = m_view->GetScreenDevice();
  vgl_CairoDrawFun& image = *screen->GetImage();
  // The band is built with device coordinates, whose y runs upwards in a view 1000 high: 1000 -
  // 900 = 100. SetEndPoint takes client coordinates, so (300, 300) becomes the end (300, 700).
  CDeltaMarkerRubberBand band(100, 900);  // client (100, 100)
  band.SetEndPoint(m_view.get(), 300, 300);
  EXPECT_EQ(band.GetEndX(), 300);
  EXPECT_EQ(band.GetEndY(), 700);
  EXPECT_FALSE(band.IsHidden());
  const std::size_t drawn = NonWhite(image);
  EXPECT_GT(drawn, 0u);
  // The same device x: the band stays, the pending point waits.
  band.SetEndPoint(m_view.get(), 300, 500);
  EXPECT_EQ(band.GetEndY(), 700);
  // The pending point is kept even though the band did not move. The value 500 reads the same in
  // both directions, as 1000 - 500 = 500.
  EXPECT_EQ(band.GetPendingY(), 500);
  // Now x changes, but client y 300 is device y 700 again, so the end stays at (300, 700) and the
  // picture keeps the same number of coloured pixels.
  band.SetEndPoint(m_view.get(), 500, 300);
  EXPECT_EQ(band.GetEndX(), 300);
  EXPECT_EQ(NonWhite(image), drawn);
  // Erasing leaves the picture as it was.
  band.Erase(screen, m_view.get());
  EXPECT_TRUE(band.IsHidden());
  EXPECT_EQ(NonWhite(image), 0u);
}

}  // namespace
