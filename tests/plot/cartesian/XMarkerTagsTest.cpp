// X-markers on a rectangular plot: the x-marker drawing (label, clamping, colours of the
// reference and the current x-marker, the lock sign, probing), the delta-x display between two
// of them, and the tags where they cross the curves (texts, differences to the reference,
// placement, filtering, probing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupMarkerOp.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianDisplayTypeManager.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"
#include "cartesian/CartesianXMarkerPlotAnnotationDrawing.h"
#include "document/CPlotCmdExecManager.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/ProbeXMarkerHit.h"
#include "plot/XMarkerMgr.h"
#include "plot/XMarkerTagRow.h"
#include "probes/ProbeCurveHit.h"
#include "properties/CXMarkerProperty.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

using Tag = XMarkerIntersectionTag;

// --- Placement and filtering of tags, on records made by hand

Tag MakeTag(long curve, POINT point, double normalizedY, LONG width = 40, LONG height = 12) {
  // Builds a tag as if a crossing had already been found at the given pixel. The box starts at the
  // origin with its top above its bottom, because y runs upwards here: the defaults give a box 40
  // wide and 12 high that the layout then has to move into place.
  Tag tag;
  tag.m_hit.m_curveID = curve;
  tag.m_hit.y = normalizedY;
  tag.m_point = point;
  tag.m_box = RECT{0, height, width, 0};
  return tag;
}

// Only the position and the tags are filled in; the drawing and the side keep their defaults. A
// test that needs a drawing sets m_pDrawing afterwards. The x value and the screen x are separate
// arguments, so a test can make them disagree on purpose.
XMarkerIntersection MakeRecord(double x, double screenX, std::vector<Tag> tags) {
  XMarkerIntersection record;
  record.m_markerX = x;
  record.m_markerScreenX = screenX;
  record.m_tags = std::move(tags);
  return record;
}

// Device pixels, y up.
constexpr RECT kArea{0, 400, 600, 0};

// Keeps the order of the record, so a comparison also checks how the layout sorted the tags.
std::vector<long> CurvesOf(const XMarkerIntersection& record) {
  std::vector<long> curves;
  for (const Tag& tag : record.m_tags) curves.push_back(tag.GetCurveID());
  return curves;
}

// Reads each tag's own side, which can differ from the record's m_side once the layout has moved a
// tag to avoid an overlap.
std::vector<int> SidesOf(const XMarkerIntersection& record) {
  std::vector<int> sides;
  for (const Tag& tag : record.m_tags) sides.push_back(tag.m_side);
  return sides;
}

// The area is 600 wide, so its centre is at 300. An x-marker at 400 goes right and one at 200 goes
// left, and the one exactly at 300 counts as left. The tags themselves stay at x 400 in all three
// cases, so the side must come from the x-marker's screen x and not from the crossings.
TEST(XMarkerTagLayoutTest, OneXMarkerPutsItsTagsOnTheSideOfTheCentreItLiesOnInYOrder) {
  struct Case {
    double screenX;
    int side;
  };
  for (const Case& c : {Case{400, Tag::kRight}, Case{200, Tag::kLeft}, Case{300, Tag::kLeft}}) {
    std::vector<XMarkerIntersection> records{MakeRecord(
        1.0, c.screenX,
        {MakeTag(1, {400, 280}, 0.7), MakeTag(2, {400, 80}, 0.2), MakeTag(3, {400, 200}, 0.5)})};
    CartesianCurveGroupMarkerOp::LayoutTags(records, kArea);
    const XMarkerIntersection& record = records.front();
    EXPECT_EQ(record.m_side, c.side) << c.screenX;
    EXPECT_EQ(CurvesOf(record), (std::vector<long>{2, 3, 1}));
    EXPECT_EQ(SidesOf(record), std::vector<int>(3, c.side));
    // Beside the crossing by the box's height, centred on it vertically.
    const Tag& lowest = record.m_tags.front();
    // The gap equals the box height of 12. On the right the box spans 412 to 452; on the left it
    // is mirrored and spans 348 to 388.
    if (c.side == Tag::kRight) {
      EXPECT_EQ(lowest.m_box.left, 400 + 12);
      EXPECT_EQ(lowest.m_box.right, 400 + 12 + 40);
    } else {
      EXPECT_EQ(lowest.m_box.right, 400 - 12);
      EXPECT_EQ(lowest.m_box.left, 400 - 12 - 40);
    }
    // The front tag is curve 2, whose crossing is at y 80, so a box 12 high runs from 74 to 86.
    EXPECT_EQ(lowest.m_box.bottom, 80 - 6);
    EXPECT_EQ(lowest.m_box.top, 80 + 6);
  }
}

// The screen positions are deliberately the wrong way round: x 5 sits at pixel 100 and x 2 at
// pixel 500. The expected sides therefore show that the x value decides between two x-markers, not
// the pixel position or the centre rule used for a single one.
TEST(XMarkerTagLayoutTest, OfTwoXMarkersTheOneAtTheGreaterXTakesTheRight) {
  std::vector<XMarkerIntersection> records{MakeRecord(5.0, 100, {MakeTag(1, {100, 50}, 0.1)}),
                                           MakeRecord(2.0, 500, {MakeTag(1, {500, 50}, 0.1)})};
  CartesianCurveGroupMarkerOp::LayoutTags(records, kArea);
  EXPECT_EQ(records[0].m_side, Tag::kRight);
  EXPECT_EQ(records[1].m_side, Tag::kLeft);
  EXPECT_EQ(records[0].m_tags[0].m_box.left, 100 + 12);
  EXPECT_EQ(records[1].m_tags[0].m_box.right, 500 - 12);
}

// The x-marker at pixel 400 starts all three tags on the right, in columns 312 to 352 with rows 94
// to 106, 96 to 108 and 98 to 110. The second moves to columns 248 to 288. The third would overlap
// the first on the right and the second on the left, so moving it gains nothing.
TEST(XMarkerTagLayoutTest, AnOverlappingTagChangesSideUnlessThatOverlapsToo) {
  // Three tags on one spot: the second moves left, the third finds both sides taken and stays.
  std::vector<XMarkerIntersection> one{MakeRecord(
      1.0, 400,
      {MakeTag(1, {300, 100}, 0.1), MakeTag(2, {300, 102}, 0.2), MakeTag(3, {300, 104}, 0.3)})};
  CartesianCurveGroupMarkerOp::LayoutTags(one, kArea);
  EXPECT_EQ(SidesOf(one[0]), (std::vector<int>{Tag::kRight, Tag::kLeft, Tag::kRight}));

  // Two x-markers 10 pixels apart: the right one's second tag would land on the left one's
  // tags, so it stays where it was.
  const auto pair = [](std::size_t leftTags) {
    // The left x-marker's tag at y 100 covers columns 238 to 278. A tag of the right x-marker
    // moved to its left would cover 248 to 288 in nearly the same rows, so the two would collide.
    // The resize cuts the left x-marker down to one tag for the sparse case.
    std::vector<Tag> left{MakeTag(5, {290, 100}, 0.1), MakeTag(6, {290, 300}, 0.6)};
    left.resize(leftTags);
    return std::vector<XMarkerIntersection>{
        MakeRecord(4.0, 300, {MakeTag(1, {300, 100}, 0.1), MakeTag(2, {300, 102}, 0.2)}),
        MakeRecord(3.0, 290, left)};
  };
  std::vector<XMarkerIntersection> crowded = pair(2);
  CartesianCurveGroupMarkerOp::LayoutTags(crowded, kArea);
  EXPECT_EQ(SidesOf(crowded[0]), (std::vector<int>{Tag::kRight, Tag::kRight}));

  // The swaps run only while both x-markers have two tags or more.
  std::vector<XMarkerIntersection> sparse = pair(1);
  CartesianCurveGroupMarkerOp::LayoutTags(sparse, kArea);
  EXPECT_EQ(SidesOf(sparse[0]), (std::vector<int>{Tag::kRight, Tag::kRight}));
  // The overlap is accepted and left in place: both boxes keep columns 312 to 352, and their rows
  // 94 to 106 and 96 to 108 intersect.
  EXPECT_TRUE(sparse[0].m_tags[0].Overlaps(sparse[0].m_tags[1]));
  // An overlap that cannot be resolved is a normal outcome, so none of these layouts may report a
  // failed check.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST(XMarkerTagLayoutTest, OnlyCrossingsInsideTheAreaAndTheViewportKeepTheirTags) {
  // RECT lists left, top, right, bottom, and with y running upwards the top is the larger number.
  // The viewport lies wholly inside the area.
  const RECT area{100, 400, 500, 100};
  const RECT viewport{200, 300, 300, 200};
  struct Case {
    POINT point;
    bool inArea;
    bool inViewport;
  };
  // Edges count as inside: the area's corners at 100,100 and 500,400 keep their tags, while 99 and
  // 401 are one pixel out and lose them. The point 300,300 does the same for a corner of the
  // viewport. The last point is in the area but left of the viewport, so only the second filter
  // drops it.
  const std::vector<Case> cases{{{100, 100}, true, false}, {{500, 400}, true, false},
                                {{99, 200}, false, false}, {{300, 401}, false, false},
                                {{250, 250}, true, true},  {{300, 300}, true, true},
                                {{150, 250}, true, false}};
  for (const Case& c : cases) {
    XMarkerIntersection plain = MakeRecord(1.0, 0, {MakeTag(1, c.point, 0.5)});
    // Without a viewport only the area limits the tags. A fresh record is made for each call
    // because the filter removes tags from the record it is given.
    CartesianCurveGroupMarkerOp::FilterTags(plain, area, nullptr);
    EXPECT_EQ(plain.m_tags.size(), c.inArea ? 1u : 0u) << c.point.x << "," << c.point.y;
    XMarkerIntersection clipped = MakeRecord(1.0, 0, {MakeTag(1, c.point, 0.5)});
    CartesianCurveGroupMarkerOp::FilterTags(clipped, area, &viewport);
    EXPECT_EQ(clipped.m_tags.size(), c.inViewport ? 1u : 0u) << c.point.x << "," << c.point.y;
  }
}

// --- A rectangular plot with curves and x-markers, drawn in its own view

constexpr int kWidth = 640;
// The recorder in Record gets the same size as the view, so positions drawn on either can be
// compared. The height also turns a y counted from the bottom into a row counted from the top.
constexpr int kHeight = 480;

// Holds one plot with a single view of 640 by 480. Tests add curves and x-markers through the
// helpers, change attributes or the zoom, and then either render and probe the real view or record
// the calls of one drawing. Positions and hits depend on a layout, so most helpers render first;
// those that only probe or convert coordinates leave that to the test.
class XMarkerPlotTest : public PlotModuleTest {
 protected:
  // The owner gets its four traces before the plot exists, because AddCurve later looks a trace up
  // by id and writes its sweep and ranges. A test can therefore use trace ids 1 to 4. The fatal
  // assertion keeps the test body from running on a plot that failed to initialise.
  void SetUp() override {
    PlotModuleTest::SetUp();
    for (long trace : {1, 2, 3, 4}) m_owner.AddTrace(trace, AString::Format(L"Trace %ld", trace));
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, kWidth, kHeight);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  }
  // The plot was created with a pointer to the owner held by the base fixture, so it is released
  // before the base is torn down. Left to the destructor, it would outlive that step.
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& DocI() { return Doc(*m_plot); }
  XMarkerMgr& Mgr() { return DocI().GetDisplayDataManager().GetXMarkerMgrForEdit(); }
  BasePlotView& View() { return *dynamic_cast<BasePlotView*>(DocI().GetViews().front()); }
  CartesianCurveGroup& Group() { return *Mediator().GetCurveGroup(); }

  // A curve of the trace on Y1 through the points, the trace's sweep the report's as a host
  // gives it; answers its data-source id.
  long AddCurve(long traceID, const std::vector<double>& xs, const std::vector<double>& ys) {
    const long id = m_plot->AddTrace(L"", L"y", L"", static_cast<long>(xs.size()), xs.begin(),
                                     ys.begin(), Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0,
                                     false, traceID, 1, false, nullptr);
    // The owner's sweep and the range of points, 0 up to the number of points (11 for kXs), are
    // set before UpdatePlot, so the update already finds them in place.
    m_owner.SetPrimarySweepValues(traceID, xs);
    m_owner.FindTrace(traceID)->curveRanges = {{1, {0, static_cast<long>(xs.size())}}};
    m_plot->UpdatePlot(true, nullptr);
    return id;
  }
  // Goes from the data-source id that AddCurve returns to the curve's drawing. The drawing has an
  // id of its own, so the two must not be mixed up when one is used as a key.
  ICurveDrawing& CurveOf(long sourceID) { return *Group().GetCurveDrawingForSource(sourceID); }
  // Adds the x-marker by name, asks for its id and then picks the matching source from the
  // manager's list. The returned reference is to the listed object, not to the local list, so it
  // stays usable after the call. When the name is not found the test is already marked as failed,
  // and the first x-marker is returned just to have something to refer to.
  const CartesianXMarkerDataSource& AddXMarker(const wchar_t* name, double x) {
    AString error;
    EXPECT_EQ(static_cast<int>(Mgr().AddCartesianXMarker(error, name, x)), 0) << error.ToUtf8();
    XMarkerMgr::XMarkerList all;
    Mgr().GetAllXMarkers(all);
    const long id = Mgr().GetXMarkerIDByName(name);
    for (const CartesianXMarkerDataSource* xMarker : all)
      if (xMarker->GetID() == id) return *xMarker;
    ADD_FAILURE() << "no x-marker " << AString(name).ToUtf8();
    return *all.front();
  }
  // Expects exactly one drawing per x-marker source; a second one would make it unclear which of
  // them a test is looking at.
  CartesianXMarkerDrawing& DrawingOf(const CartesianXMarkerDataSource& xMarker) {
    std::list<IPlotDrawing*> drawings;
    DocI().GetDisplayTypeManager()->GetDrawingsForEdit(xMarker.GetID(), drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return *dynamic_cast<CartesianXMarkerDrawing*>(drawings.front());
  }
  // Hands out the attribute for editing, so a setter called on the result shows in the next
  // drawing without a further commit. Whether the attribute had to be created makes no difference
  // to the tests.
  CartesianXMarkerRenderAttribute& Look(const CartesianXMarkerDataSource& xMarker) {
    bool created = false;
    CartesianXMarkerRenderAttribute* attribute = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &attribute, xMarker.GetID());
    return *attribute;
  }
  // The whole picture on the view's screen: lays out and registers the probe parts.
  void Render() {
    IDraw3DDevice* screen = static_cast<IPlotRefreshContext&>(View()).GetScreenDevice();
    View().DrawBackground(screen);
    View().RefreshTo(screen);
  }
  // Renders first, so the rows describe the x-markers, attributes and zoom as they are now and not
  // as they were at an earlier drawing.
  std::vector<XMarkerTagRow> Tags() {
    Render();
    return ListXMarkerTags(DocI(), View());
  }
  // What one call makes on a recorder the size of the view.
  template <class Work>
  static std::vector<vgl_DrawCall> Record(Work work) {
    // Each call gets its own recorder, so the result contains only what this piece of work drew.
    // The calls are returned by value because the recorder ends with the function.
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
    work(&device);
    return df.Calls();
  }
  // The full render goes to the view's screen and brings the layout up to date. Only this
  // drawing's overlay goes to the recorder, so the result holds no calls of curves, axes or other
  // x-markers.
  std::vector<vgl_DrawCall> Overlay(CartesianXMarkerDrawing& drawing) {
    Render();
    return Record([&](IDraw3DDevice* device) { drawing.DrawOverlay(device, &View()); });
  }
  // The texts come in the order they were drawn, which lets tests check the drawing order as well.
  static std::vector<std::string> Texts(const std::vector<vgl_DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::Text) texts.push_back(call.text);
    return texts;
  }
  // Points into the vector passed in, so the vector has to outlive the use of the result. Null
  // when no text was drawn.
  static const vgl_DrawCall* FirstText(const std::vector<vgl_DrawCall>& calls) {
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::Text) return &call;
    return nullptr;
  }
  // Turns colour components from 0 to 1 back into bytes. The added 0.5 rounds instead of cutting
  // off: 200 / 255 as a float may come back as 199.99, which would otherwise become 199 and match
  // nothing. Colour calls that do not have three components are left out.
  static std::vector<COLORREF> Colors(const std::vector<vgl_DrawCall>& calls) {
    std::vector<COLORREF> colors;
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::Color && call.f.size() == 3)
        colors.push_back(RGB(static_cast<int>(call.f[0] * 255 + 0.5),
                             static_cast<int>(call.f[1] * 255 + 0.5),
                             static_cast<int>(call.f[2] * 255 + 0.5)));
    return colors;
  }
  static std::vector<float> LineWidths(const std::vector<vgl_DrawCall>& calls) {
    std::vector<float> widths;
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::LineWidth) widths.push_back(call.f.at(0));
    return widths;
  }
  static std::size_t PolyLines(const std::vector<vgl_DrawCall>& calls) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [](const auto& c) { return c.op == vgl_Op::PolyLine; }));
  }
  // The plot's one x-marker annotation drawing.
  IPlotDrawing* Annotation() {
    // The annotation drawing belongs to the intersection source of the display type manager and
    // not to an x-marker, so it is found through that source's id.
    auto* manager = dynamic_cast<CartesianDisplayTypeManager*>(DocI().GetDisplayTypeManager());
    std::list<IPlotDrawing*> drawings;
    manager->GetDrawingsForEdit(manager->GetXMarkerIntersectionSource()->GetID(), drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return drawings.empty() ? nullptr : drawings.front();
  }
  AString XText(double x) {
    AString text;
    Group().FormatAxisValue(text, AXIS_X, x, true);
    return text;
  }
  CScreen3DDevice* Screen() { return static_cast<IPlotRefreshContext&>(View()).GetScreenDevice(); }
  // Where the view shows an x, in pixels from the left.
  double ScreenX(double x) {
    // Depends on the current zoom, so a position needed from before a zoom has to be read before
    // it. A failed conversion marks the test as failed and returns 0.
    double px = 0;
    EXPECT_TRUE(Group().SIToScreen(x, AXIS_X, Screen(), View(), px)) << x;
    return px;
  }
  // The x of every vertical stroke drawn.
  static std::vector<float> VerticalStrokes(const std::vector<vgl_DrawCall>& calls) {
    // Six numbers are two points with three coordinates each. Equal x and different y make the
    // stroke vertical, so horizontal strokes and lines with more points are skipped.
    std::vector<float> xs;
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::PolyLine && call.f.size() == 6 && call.f[0] == call.f[3] &&
          call.f[1] != call.f[4])
        xs.push_back(call.f[0]);
    return xs;
  }
  // Takes pixels with y counted from the top and returns null on a miss. It does not render, so
  // the caller must have done so after the last change.
  std::unique_ptr<IPlotProbeHit> ProbeXMarker(CartesianXMarkerDrawing& drawing, int x, int y) {
    return drawing.ProbeForScreen(x, y, Screen(), View());
  }
  CartesianCurveMediator& Mediator() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(DocI().GetDisplayTypeManager());
    return *dynamic_cast<CartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
  }
  CartesianXMarkerGlobalRenderAttribute& Global() {
    bool created = false;
    CartesianXMarkerGlobalRenderAttribute* global = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &global, -1);
    return *global;
  }
  // What the delta-x displays between the x-markers draw, on the view's screen.
  std::vector<vgl_DrawCall> DeltaX(std::list<const IPlotDrawing*> drawings) {
    // Rendering comes before recording starts, so the list holds the delta-x calls alone and not
    // the whole picture.
    Render();
    vgl_DList list;
    Screen()->GetDrawFun()->RecordInto(&list);
    Mediator().DrawDeltaXDisplay(Screen(), View(), drawings);
    // Recording has to be switched off before returning: the list is local, and the screen's draw
    // object would otherwise keep a pointer to it and write there at the next drawing.
    Screen()->GetDrawFun()->RecordInto(nullptr);
    return list.Calls();
  }
  static std::vector<std::string> TagTexts(const std::vector<XMarkerTagRow>& rows) {
    std::vector<std::string> texts;
    for (const XMarkerTagRow& row : rows) texts.push_back(row.text.ToUtf8());
    return texts;
  }

  // Owns the plot that every helper works on; the references they return are good only until
  // TearDown resets it.
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

// Eleven points from 0 to 10, which make the x axis run over exactly that range, so an x of 4 lies
// at 0.4 of the full width.
const std::vector<double> kXs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Gives y = a + b * x at each of those points. Line(1, 0.5), for example, is 2 at x 2, 5 at x 8
// and 6 at x 10.
std::vector<double> Line(double a, double b) {
  std::vector<double> ys;
  for (double x : kXs) ys.push_back(a + b * x);
  return ys;
}

TEST_F(XMarkerPlotTest, EveryXMarkerGetsItsDrawingAndThePlotItsAnnotationDrawing) {
  AddCurve(1, kXs, Line(1, 0.5));
  const CartesianXMarkerDataSource& xMarker = AddXMarker(L"MX1", 4);
  CartesianXMarkerDrawing& drawing = DrawingOf(xMarker);
  EXPECT_EQ(drawing.GetName(), L"Cartesian X Cursor");
  EXPECT_EQ(drawing.GetTypeName(), L"Cartesian X Cursor");
  EXPECT_EQ(drawing.GetDrawingCategory(), 2);
  EXPECT_EQ(drawing.GetDataSource(), &xMarker);
  EXPECT_EQ(drawing.GetProbeHitProvider(), &drawing);
  EXPECT_FALSE(drawing.HasLegendFlag());
  // A rectangular plot with an owner lets every x-marker go.
  EXPECT_TRUE(drawing.CanDelete());
  // An x-marker reports no bounding box. The two rows only serve as the output arguments and are
  // not read.
  double box[2][3];
  EXPECT_FALSE(drawing.GetBoundingBox(box[0], box[1]));
  // Its property server is its own, on the x-marker tab.
  auto* server = dynamic_cast<CXMarkerProperty*>(drawing.GetPropertyServer());
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->GetTabType(), 45112);
  EXPECT_EQ(server->GetDrawing(), &drawing);
  // Probing at the corner of the view shows that an x-marker offers nothing to snap to.
  EXPECT_EQ(drawing.GetSnapEngine()->Snap(0, 0, View()).m_kind, CPlotSnappedData::kNothing);

  // The annotation drawing is of a different kind than the x-marker drawing: it has category 4
  // instead of 2 and cannot be deleted.
  const auto* stage = dynamic_cast<const CartesianXMarkerPlotAnnotationDrawing*>(Annotation());
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->GetName(), L"CartesianXMarkerPlotAnnotationDrawing");
  EXPECT_EQ(stage->GetTypeName(), L"Renderer for Marker intersection tags");
  EXPECT_EQ(stage->GetDrawingCategory(), 4);
  EXPECT_FALSE(stage->CanDelete());
}

TEST_F(XMarkerPlotTest, AnXMarkerOutsideTheZoomedWindowDrawsNothing) {
  AddCurve(1, kXs, Line(1, 0.5));
  CartesianXMarkerDrawing& drawing = DrawingOf(AddXMarker(L"MX1", 9));
  // The label and the hit are confirmed before the zoom. Without this, a drawing that never showed
  // anything would pass the checks below.
  ASSERT_FALSE(Texts(Overlay(drawing)).empty());
  Render();
  const int line = static_cast<int>(ScreenX(9));
  ASSERT_NE(ProbeXMarker(drawing, line, kHeight / 2), nullptr);
  IPlotSubViewRenderController* controller = Group().GetSubViewRenderController(View());
  ASSERT_NE(controller, nullptr);
  // The first four numbers are the visible window as fractions of the full range, x first and then
  // y. With x from 0 to 0.5 the view shows 0 to 5, so the x-marker at 9 is out of sight.
  controller->SetCurrentCameraSettings(0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 100.0f, false);
  EXPECT_TRUE(Texts(Overlay(drawing)).empty());
  // Nor can the hidden x-marker be grabbed where it was last drawn.
  Render();
  EXPECT_EQ(ProbeXMarker(drawing, line, kHeight / 2), nullptr);
}

TEST_F(XMarkerPlotTest, ReferenceCurrentSelectedAndLockedXMarkersLookTheirPart) {
  AddCurve(1, kXs, Line(1, 0.5));
  const CartesianXMarkerDataSource& first = AddXMarker(L"A", 2);
  const CartesianXMarkerDataSource& second = AddXMarker(L"B", 8);
  // Both boxes get the same fill, so a difference in the recorded colours can only come from the
  // role of the x-marker.
  Look(first).SetCursorBoxBg(RGB(0, 0, 200));
  Look(second).SetCursorBoxBg(RGB(0, 0, 200));
  Mgr().SetXMarkerReference(nullptr, second, true);
  Mgr().SetXMarkerCurrent(nullptr, first, true);

  // The reference's box is lightened halfway to white; the current one's is not.
  const std::vector<vgl_DrawCall> reference = Overlay(DrawingOf(second));
  const std::vector<vgl_DrawCall> current = Overlay(DrawingOf(first));
  // The expected colour comes from the helper instead of being written out, because halfway to
  // white falls between whole numbers: 0 becomes 127.5 and 200 becomes 227.5, and the test should
  // not depend on how these are rounded.
  const COLORREF light = VKIDrawUtil::LightenColor(RGB(0, 0, 200), 0.5);
  const std::vector<COLORREF> refColors = Colors(reference);
  EXPECT_NE(std::find(refColors.begin(), refColors.end(), light), refColors.end());
  const std::vector<COLORREF> curColors = Colors(current);
  EXPECT_NE(std::find(curColors.begin(), curColors.end(), RGB(0, 0, 200)), curColors.end());
  EXPECT_EQ(std::find(curColors.begin(), curColors.end(), light), curColors.end());

  // The current one: bold label, 2-pixel outline; the other: normal label, 1 pixel.
  ASSERT_NE(FirstText(current), nullptr);
  ASSERT_NE(FirstText(reference), nullptr);
  // The weight 600 only separates normal from bold, so the test does not fix the exact weight of
  // either label.
  EXPECT_GE(FirstText(current)->style.weight, 600);
  EXPECT_LT(FirstText(reference)->style.weight, 600);
  const std::vector<float> currentWidths = LineWidths(current);
  const std::vector<float> referenceWidths = LineWidths(reference);
  EXPECT_NE(std::find(currentWidths.begin(), currentWidths.end(), 2.0f), currentWidths.end());
  EXPECT_EQ(std::find(referenceWidths.begin(), referenceWidths.end(), 2.0f), referenceWidths.end());

  // Selected: underlined.
  EXPECT_FALSE(FirstText(reference)->style.underline);
  // Selects the x-marker that is not current, which shows that the underline follows the selection
  // and not the current role.
  DocI().SetSelection({&DrawingOf(second)}, false);
  EXPECT_TRUE(FirstText(Overlay(DrawingOf(second)))->style.underline);

  // Locked: four more strokes of the lock sign.
  const std::size_t unlocked = PolyLines(Overlay(DrawingOf(first)));
  Look(first).SetMarkerIsLocked(true);
  EXPECT_EQ(PolyLines(Overlay(DrawingOf(first))), unlocked + 4);
}

TEST_F(XMarkerPlotTest, TheLabelReadsNameAndXAndAnXOutsideTheRangeIsDrawnAtTheNearerEnd) {
  AddCurve(1, kXs, Line(1, 0.5));
  // The numbers below hold only if the axis runs from 0 to 10. Failing here points to the axis
  // instead of to the x-marker.
  ASSERT_EQ(Group().NormalizedToSI(AXIS_X, 0.0), 0.0);
  ASSERT_EQ(Group().NormalizedToSI(AXIS_X, 1.0), 10.0);
  CartesianXMarkerDrawing& inside = DrawingOf(AddXMarker(L"MX1", 4));
  CartesianXMarkerDrawing& beyond = DrawingOf(AddXMarker(L"MX2", 15));
  const std::vector<vgl_DrawCall> in = Overlay(inside);
  EXPECT_EQ(Texts(in), (std::vector<std::string>{"MX1: 4.0000"}));
  ASSERT_EQ(VerticalStrokes(in).size(), 1u);
  EXPECT_NEAR(VerticalStrokes(in).front(), ScreenX(4), 1e-3);
  const std::vector<vgl_DrawCall> out = Overlay(beyond);
  // The label follows the clamped position and reads 10, not the 15 the x-marker was given. This
  // differs from a zoom: an x outside the full range is pulled to its end, while an x inside the
  // range but outside the zoomed window is not drawn at all.
  EXPECT_EQ(Texts(out), (std::vector<std::string>{"MX2: 10.0000"}));
  ASSERT_EQ(VerticalStrokes(out).size(), 1u);
  EXPECT_NEAR(VerticalStrokes(out).front(), ScreenX(10), 1e-3);
}

TEST_F(XMarkerPlotTest, LineAndBoxAreHitWithinOnePixelAndTheHitCarriesTheLock) {
  AddCurve(1, kXs, Line(1, 0.5));
  const CartesianXMarkerDataSource& xMarker = AddXMarker(L"MX1", 4);
  CartesianXMarkerDrawing& drawing = DrawingOf(xMarker);
  Render();
  // The line usually falls between two pixel columns, so the exact position is kept and the
  // truncated one is used only as the middle of the search. For a line at 250.4, columns 250 and
  // 251 hit, while 249 is 1.4 away and misses.
  const double line = ScreenX(4);
  const int x = static_cast<int>(line);
  const int y = kHeight / 2;
  // Every column within one pixel of the line hits it, the others miss.
  for (int column = x - 3; column <= x + 3; ++column) {
    auto hit = ProbeXMarker(drawing, column, y);
    auto* xHit = dynamic_cast<ProbeXMarkerHit*>(hit.get());
    if (std::fabs(column - line) > 1.0) {
      EXPECT_EQ(xHit, nullptr) << column << " for a line at " << line;
      continue;
    }
    ASSERT_NE(xHit, nullptr) << column << " for a line at " << line;
    EXPECT_EQ(xHit->GetXMarkerDrawing(), &drawing);
    EXPECT_FALSE(xHit->IsNoDrag());
  }

  // The label box, wider than the line: its right edge answers one pixel beyond, not two.
  int boxY = -1;
  // Searches down the column 15 pixels right of the line. That is far beyond the line's own reach
  // of one pixel, so the first row that answers belongs to the label box.
  for (int row = 0; row < kHeight && boxY < 0; ++row)
    if (ProbeXMarker(drawing, x + 15, row)) boxY = row;
  ASSERT_GE(boxY, 0) << "no label box right of the line";
  // Walks right until the next column no longer answers, which leaves edge on the last column that
  // still hits.
  int edge = x + 15;
  while (edge < kWidth && ProbeXMarker(drawing, edge + 1, boxY)) ++edge;
  EXPECT_EQ(ProbeXMarker(drawing, edge + 1, boxY), nullptr);
  EXPECT_NE(dynamic_cast<ProbeXMarkerHit*>(ProbeXMarker(drawing, edge - 1, boxY).get()), nullptr);

  Look(xMarker).SetMarkerIsLocked(true);
  // Locking does not make the x-marker unreachable: after a new render the line is still hit, but
  // the hit now says that it may not be dragged.
  Render();
  auto locked = ProbeXMarker(drawing, x, y);
  ASSERT_NE(dynamic_cast<ProbeXMarkerHit*>(locked.get()), nullptr);
  EXPECT_TRUE(static_cast<ProbeXMarkerHit&>(*locked).IsNoDrag());
}

TEST_F(XMarkerPlotTest, ADeltaXDisplayDrawsLineTextLineOrOnlyTheTextBesideACrossedBox) {
  AddCurve(1, kXs, Line(1, 0.5));
  CartesianXMarkerDrawing& a = DrawingOf(AddXMarker(L"A", 2));
  CartesianXMarkerDrawing& b = DrawingOf(AddXMarker(L"B", 8));
  // The distance from 2 to 8 is 6. The two lines are the parts on either side of the text.
  std::vector<vgl_DrawCall> wide = DeltaX({&a, &b});
  EXPECT_EQ(Texts(wide), (std::vector<std::string>{"6.0000"}));
  EXPECT_EQ(PolyLines(wide), 2u);

  // B's line passes through A's label box: no room for a line, the text goes beside the box.
  AString error;
  // B is moved by an edit and not added anew, as its drawing is used again below. The remaining
  // 0.2 of a range of 10 is at most 12.8 pixels on a view 640 wide, which is too narrow for a text
  // between the lines.
  ASSERT_EQ(Mgr().EditCartesianXMarker(error, L"B", 2.2), 0) << error.ToUtf8();
  std::vector<vgl_DrawCall> close = DeltaX({&a, &b});
  ASSERT_EQ(Texts(close).size(), 1u);
  EXPECT_EQ(PolyLines(close), 0u);
  const vgl_DrawCall* text = FirstText(close);
  // The text may stand on either side, but it must not start between the two x-markers.
  EXPECT_TRUE(text->f.at(0) < ScreenX(2) || text->f.at(0) > ScreenX(2.2)) << text->f.at(0);
}

TEST_F(XMarkerPlotTest, ADeltaXDisplayWithALineOutsideThePlotRectangleIsNotDrawn) {
  AddCurve(1, kXs, Line(1, 0.5));
  CartesianXMarkerDrawing& a = DrawingOf(AddXMarker(L"A", 2));
  CartesianXMarkerDrawing& b = DrawingOf(AddXMarker(L"B", 8));
  ASSERT_FALSE(Texts(DeltaX({&a, &b})).empty());
  IPlotSubViewRenderController* controller = Group().GetSubViewRenderController(View());
  ASSERT_NE(controller, nullptr);
  // The window now shows x from 0 to 5, so A at 2 is still visible and B at 8 is not. One line
  // outside is enough to drop the whole display.
  controller->SetCurrentCameraSettings(0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 100.0f, false);
  EXPECT_TRUE(DeltaX({&a, &b}).empty() || Texts(DeltaX({&a, &b})).empty());
  EXPECT_EQ(PolyLines(DeltaX({&a, &b})), 0u);
}

TEST_F(XMarkerPlotTest, OneXMarkerRightOfTheCentrePutsItsTagsRightInYOrder) {
  AddCurve(1, kXs, Line(6, 0));     // 6
  AddCurve(2, kXs, Line(0, 0.25));  // 2 at x 8
  AddCurve(3, kXs, Line(10, 0));    // 10
  AddXMarker(L"MX1", 8);
  const std::vector<XMarkerTagRow> tags = Tags();
  EXPECT_EQ(TagTexts(tags), (std::vector<std::string>{"2.0000", "6.0000", "10.0000"}));
  const double x = ScreenX(8);
  for (const XMarkerTagRow& tag : tags) {
    EXPECT_EQ(tag.side, 1) << tag.text.ToUtf8();
    EXPECT_GT(tag.box.left, x) << tag.text.ToUtf8();
  }
  // With y running upwards, each box must end below the start of the next, so the tags rise in the
  // order listed and do not overlap.
  EXPECT_LT(tags[0].box.top, tags[1].box.bottom);
  EXPECT_LT(tags[1].box.top, tags[2].box.bottom);
}

TEST_F(XMarkerPlotTest, TheOtherXMarkersTagsShowDifferencesToTheReferences) {
  AddCurve(1, kXs, Line(1, 0.5));  // 2 at x 2, 5 at x 8
  AddCurve(2, kXs, Line(9, -1));   // 7 at x 2, 1 at x 8
  // Crossed by the left x-marker only.
  AddCurve(3, {0, 1, 2, 3}, {4, 4, 4, 4});
  const CartesianXMarkerDataSource& left = AddXMarker(L"L", 2);
  const CartesianXMarkerDataSource& right = AddXMarker(L"R", 8);
  // R becomes the reference, so its tags keep their plain values while those of L turn into
  // differences.
  Mgr().SetXMarkerReference(nullptr, right, true);
  ASSERT_FALSE(Mgr().IsXMarkerReference(left));
  std::vector<std::string> leftTexts, rightTexts;
  for (const XMarkerTagRow& tag : Tags()) {
    if (!tag.shown) continue;
    (tag.xMarker == AString(L"L") ? leftTexts : rightTexts).push_back(tag.text.ToUtf8());
  }
  EXPECT_EQ(rightTexts, (std::vector<std::string>{"1.0000", "5.0000"}));
  // Each value is L's minus the reference's on the same curve: 2 - 5 is -3 and 7 - 1 is +6, with
  // the plus sign written out. The short curve ends at x 3 and has no value at the reference, so
  // there is no difference to show and its tag does not appear.
  EXPECT_EQ(leftTexts, (std::vector<std::string>{"-3.0000", "+6.0000"}));
}

TEST_F(XMarkerPlotTest, ATagOfACurveScaledByTheBestFitShowsTheUnscaledValue) {
  AddCurve(1, kXs, Line(0, 1));                       // up to 10
  const long small = AddCurve(2, kXs, Line(0, 0.2));  // up to 2
  AddXMarker(L"MX1", 8);
  Render();
  Group().BestVerticalFit(0);
  // The scale is the ratio of the two maxima, 10 / 2 = 5. It changes only where the curve is
  // shown, not its data.
  ASSERT_EQ(Group().GetVisualYScalingContext()->GetScale(CurveOf(small).GetDrawingID()), 5.0);
  // Both curves now cross the x-marker at 8 on the screen; the scaled one says 1.6.
  std::vector<std::string> texts = TagTexts(Tags());
  // Both crossings lie at the same height, since 1.6 * 5 is 8, so the order of the two tags is not
  // part of what is tested.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"1.6000", "8.0000"}));
}

TEST_F(XMarkerPlotTest, MoreThanTwoXMarkersGetNoTagsAndAreReported) {
  AddCurve(1, kXs, Line(1, 0.5));
  AddXMarker(L"A", 2);
  AddXMarker(L"B", 5);
  AString error;
  CPlotCmdExecManager exec(DocI().GetDisplayDataManager());
  ASSERT_EQ(exec.AddCartesianXMarker(error, L"C", 8), 0);
  Render();
  IPlotDrawing* stage = Annotation();
  ASSERT_NE(stage, nullptr);
  // Only the two delta-x displays: no tag of any x-marker.
  diag::AssertSink::Reset();
  EXPECT_EQ(Texts(Record([&](IDraw3DDevice* device) { stage->DrawOverlay(device, &View()); })),
            (std::vector<std::string>{"3.0000", "3.0000"}));
  // The limit concerns the tags alone. The delta-x displays still appear between neighbours, from
  // 2 to 5 and from 5 to 8, which is why 3.0000 is there twice.
  EXPECT_TRUE(diag::AssertSink::Has("xMarkerDwgs.size() <= 2"));
  EXPECT_TRUE(ListXMarkerTags(DocI(), View()).empty());
}

TEST_F(XMarkerPlotTest, MisusedDrawingCallsReportTheirChecksAndDrawNothing) {
  AddCurve(1, kXs, Line(1, 0.5));
  CartesianXMarkerDrawing& a = DrawingOf(AddXMarker(L"A", 2));
  CartesianXMarkerDrawing& b = DrawingOf(AddXMarker(L"B", 8));
  Render();
  // Cleared after the normal render, so the checks found below come from the misused calls.
  diag::AssertSink::Reset();
  // Dragged drawing outside a drag.
  EXPECT_TRUE(
      Record([&](IDraw3DDevice* device) { a.DrawDraggedXMarker(device, &View()); }).empty());
  EXPECT_TRUE(diag::AssertSink::Has("m_bInDragMode"));
  // A delta-x display from the right x-marker to the left one.
  EXPECT_TRUE(Texts(Record([&](IDraw3DDevice* device) {
                // B at 8 is the start and A at 2 the end, which breaks the rule that the start may
                // not lie right of the end.
                b.DrawDeltaX(device, &View(), a, false);
              })).empty());
  EXPECT_TRUE(diag::AssertSink::Has("cursorLineFromX_GL <= cursorLineToX_GL"));
  // A tolerance on a device without pixels: the visible width over 800.
  EXPECT_DOUBLE_EQ(CartesianCurveGroupMarkerOp(Group()).ComputeTolerance(nullptr, &View()),
                   1.0 / 800);
  // The check is reported and a usable tolerance still comes back: with the full x range in view
  // the visible width is 1, which gives 1 / 800 = 0.00125.
  EXPECT_TRUE(diag::AssertSink::Has("devWidth > 0 && devHeight > 0"));
}

TEST_F(XMarkerPlotTest, TagsAreDrawnUnselectedCurvesFirstAndTheReferencesLightened) {
  AddCurve(1, kXs, Line(1, 0.5));                       // 2 at x 2, 5 at x 8
  const long selected = AddCurve(2, kXs, Line(9, -1));  // 7 at x 2, 1 at x 8
  const CartesianXMarkerDataSource& left = AddXMarker(L"L", 2);
  const CartesianXMarkerDataSource& right = AddXMarker(L"R", 8);
  // Three clearly different colours, so each recorded colour can be matched to the fill, the
  // outline or the text.
  const COLORREF fill = RGB(0, 0, 200), outline = RGB(200, 0, 0), ink = RGB(0, 120, 0);
  for (const CartesianXMarkerDataSource* xMarker : {&left, &right}) {
    Look(*xMarker).SetCursorBoxBg(fill);
    Look(*xMarker).GetCursorOutlineForEdit().SetColor(outline);
    Look(*xMarker).GetFontForEdit().SetColor(ink);
  }
  Mgr().SetXMarkerReference(nullptr, right, true);
  // Curve 2 is selected, so both x-markers have one tag of a selected curve and one of an
  // unselected curve.
  DocI().SetSelection({&CurveOf(selected)}, false);
  Render();
  const std::list<const IPlotDrawing*> both{&DrawingOf(left), &DrawingOf(right)};
  // Captures by reference and reads the attributes at each call, so it can be used again after a
  // change to compare the pictures.
  const auto draw = [&] {
    return Record([&](IDraw3DDevice* device) {
      Group().DrawXMarkerIntersections(device, both, &View(), nullptr, 0);
    });
  };
  const std::vector<vgl_DrawCall> calls = draw();
  // Per x-marker in the list's order, the tag of the unselected curve, then the selected one.
  EXPECT_EQ(Texts(calls), (std::vector<std::string>{"-3.0000", "+6.0000", "5.0000", "1.0000"}));
  // What is in force when each box is filled, outlined and written in.
  std::vector<COLORREF> colors;
  std::vector<float> outlineWidths;
  std::vector<int> weights;
  COLORREF color = 0;
  float width = 0;
  bool outlining = false;
  // Colour and line width are states that stay in force until the next such call, so the loop
  // remembers the latest of each and stores it when something is drawn with it.
  for (const vgl_DrawCall& call : calls) {
    if (call.op == vgl_Op::Color && call.f.size() == 3)
      color = RGB(static_cast<int>(call.f[0] * 255 + 0.5), static_cast<int>(call.f[1] * 255 + 0.5),
                  static_cast<int>(call.f[2] * 255 + 0.5));
    if (call.op == vgl_Op::LineWidth) width = call.f.at(0);
    // Each tag box makes two polygons, first the filled one and then its outline. The flag flips
    // at each polygon, so the line width is noted only for the outline. With the text this gives
    // three colours per tag, twelve for the four tags.
    if (call.op == vgl_Op::Polygon) {
      colors.push_back(color);
      if (outlining) outlineWidths.push_back(width);
      outlining = !outlining;
    }
    if (call.op == vgl_Op::Text) {
      colors.push_back(color);
      weights.push_back(call.style.weight);
    }
  }
  // Width 2 and the heavier weight mark the tags of the selected curve, which come second for each
  // x-marker.
  EXPECT_EQ(outlineWidths, (std::vector<float>{1, 2, 1, 2}));
  EXPECT_EQ(weights, (std::vector<int>{400, 900, 400, 900}));
  // Fill, outline and text of each tag; the reference's are lightened halfway to white, except
  // the outline and text of a selected curve's tag.
  const auto light = [](COLORREF c) { return VKIDrawUtil::LightenColor(c, 0.5); };
  EXPECT_EQ(colors, (std::vector<COLORREF>{fill, outline, ink, fill, outline, ink, light(fill),
                                           light(outline), light(ink), light(fill), outline, ink}));

  // An x-marker that hides its intersections draws no tags; the other draws its plain values.
  Look(left).SetShowCurveIntersectionsOnScreen(false);
  EXPECT_EQ(Texts(draw()), (std::vector<std::string>{"5.0000", "1.0000"}));
}

TEST_F(XMarkerPlotTest, TheDigitalGroupGetsOneXMarkersPlainTextsByCurveDrawing) {
  const long first = AddCurve(1, kXs, Line(1, 0.5));  // 2 at x 2
  const long second = AddCurve(2, kXs, Line(9, -1));  // 7 at x 2
  const CartesianXMarkerDataSource& left = AddXMarker(L"L", 2);
  const CartesianXMarkerDataSource& right = AddXMarker(L"R", 8);
  Mgr().SetXMarkerReference(nullptr, right, true);
  // Whatever the screen shows.
  Look(left).SetShowCurveIntersectionsOnScreen(false);
  Render();
  CartesianCurveGroupMarkerOp op(Group());
  const long firstID = CurveOf(first).GetDrawingID();
  const long secondID = CurveOf(second).GetDrawingID();
  // The map already has an entry for the first curve, to show that a text present beforehand is
  // not overwritten.
  std::map<long, AString> texts{{firstID, AString(L"kept")}};
  // The result counts both crossings, including the one whose text was already there. The second
  // text is the plain 7.0000 and not the difference +6 to the reference, although L is not the
  // reference. Keys are the ids of the curve drawings, not of their sources.
  EXPECT_EQ(op.GetXMarkerIntersections(texts, Screen(), &DrawingOf(left), &View()), 2);
  EXPECT_EQ(texts,
            (std::map<long, AString>{{firstID, AString(L"kept")}, {secondID, AString(L"7.0000")}}));
  std::map<long, AString> none;
  // Without an x-marker drawing there is nothing to cross: the result is 0 and the map stays
  // untouched.
  EXPECT_EQ(op.GetXMarkerIntersections(none, Screen(), nullptr, &View()), 0);
  EXPECT_TRUE(none.empty());
}

TEST_F(XMarkerPlotTest, ACrossingOutsideTheVisibleWindowGivesNoTagAndNoText) {
  const long low = AddCurve(1, kXs, Line(1, 0.5));  // 2 at x 2
  const long high = AddCurve(2, kXs, Line(9, -1));  // 7 at x 2
  CartesianXMarkerDrawing& drawing = DrawingOf(AddXMarker(L"MX1", 2));
  // Confirms that both curves have a tag in the full view, so the missing one below is due to the
  // zoom.
  ASSERT_EQ(TagTexts(Tags()), (std::vector<std::string>{"2.0000", "7.0000"}));
  // The lower half of the Y range only: the upper curve leaves the group's area.
  IPlotSubViewRenderController* controller = Group().GetSubViewRenderController(View());
  ASSERT_NE(controller, nullptr);
  controller->SetCurrentCameraSettings(0.0f, 1.0f, 0.0f, 0.5f, 0.0f, 100.0f, false);
  // The curves run from -1 to 9, so 2 lies in the lower half of the range and 7 in the upper one.
  EXPECT_EQ(TagTexts(Tags()), (std::vector<std::string>{"2.0000"}));
  std::map<long, AString> texts;
  // The same filter applies to the texts given out by curve: the hidden crossing is neither
  // counted nor entered in the map.
  EXPECT_EQ(CartesianCurveGroupMarkerOp(Group()).GetXMarkerIntersections(texts, Screen(), &drawing,
                                                                         &View()),
            1);
  EXPECT_EQ(texts.count(CurveOf(low).GetDrawingID()), 1u);
  EXPECT_EQ(texts.count(CurveOf(high).GetDrawingID()), 0u);
}

TEST_F(XMarkerPlotTest, TagChecksReportTheirOwnTexts) {
  AddCurve(1, kXs, Line(1, 0.5));
  const CartesianXMarkerDataSource& xMarker = AddXMarker(L"MX1", 2);
  Render();
  CartesianCurveGroupMarkerOp op(Group());
  diag::AssertSink::Reset();
  // A reference with two crossings of one curve: the first one counts.
  XMarkerIntersection record = MakeRecord(2.0, 0, {MakeTag(7, {0, 0}, 0.5)});
  // Only the record whose texts are being made is given a drawing; the reference contributes just
  // its values. Curve 7 is an invented id that merely has to match in both records.
  record.m_pDrawing = &DrawingOf(xMarker);
  record.m_tags[0].m_yValue = 5.0;
  XMarkerIntersection reference =
      MakeRecord(8.0, 0, {MakeTag(7, {0, 0}, 0.5), MakeTag(7, {0, 0}, 0.6)});
  reference.m_tags[0].m_yValue = 2.0;
  reference.m_tags[1].m_yValue = 4.0;
  op.MakeTagTexts(record, &reference, Screen());
  EXPECT_TRUE(
      diag::AssertSink::Has("refCurvePtMap.find(pt.m_hit.m_curveID) == refCurvePtMap.end()"));
  // The first crossing gives 5 - 2 = +3, the second would give 5 - 4 = +1. Searching from position
  // 0 only tests how the text begins, so the number of decimals does not matter.
  EXPECT_EQ(record.m_tags[0].m_text.ToUtf8().rfind("+3", 0), 0u)
      << record.m_tags[0].m_text.ToUtf8();
  // A view the group is not laid out in has no device rectangle for the tags.
  SampleViewContext elsewhere(99);
  // A view without a layout makes the call return false and report a check, so callers have to
  // look at the result before using the records.
  std::vector<XMarkerIntersection> records;
  EXPECT_FALSE(op.LayoutXMarkerIntersections(records, Screen(), {}, &elsewhere));
  EXPECT_TRUE(diag::AssertSink::Has("m_bInitialized"));
}

TEST_F(XMarkerPlotTest, AClickOnATagHitsItsCurve) {
  const long curve = AddCurve(1, kXs, Line(1, 0.5));
  AddXMarker(L"MX1", 8);
  const std::vector<XMarkerTagRow> tags = Tags();
  // With one curve and one x-marker there is exactly one tag, so the click below cannot land on
  // another.
  ASSERT_EQ(tags.size(), 1u);
  const RECT& box = tags.front().box;
  // The box is in device pixels, y up; the view probes pixels from the top.
  const int x = (box.left + box.right) / 2;
  // Flips the middle of the box to a row from the top: a box from 300 to 312 has its middle at
  // 306, which is row 174 of 480.
  const int y = kHeight - (box.top + box.bottom) / 2;
  auto hit = Annotation()->GetProbeHitProvider()->ProbeForScreen(x, y, Screen(), View());
  // The hit is one for the curve and not for the x-marker, so a click on a tag acts on the curve
  // it describes.
  auto* curveHit = dynamic_cast<ProbeCurveHit*>(hit.get());
  ASSERT_NE(curveHit, nullptr);
  EXPECT_EQ(curveHit->GetCurve(), &CurveOf(curve));
}

TEST_F(XMarkerPlotTest, TheXMarkerDrawingIsSortedCountedAndSelectedByItsKind) {
  const long curve = AddCurve(1, kXs, Line(1, 0.5));
  CartesianXMarkerDrawing& a = DrawingOf(AddXMarker(L"A", 2));
  CartesianXMarkerDrawing& b = DrawingOf(AddXMarker(L"B", 8));
  ISourceDrawingMapper::DrawingMap all;
  DocI().GetDisplayTypeManager()->GetAllDrawings(all);
  CartesianDrawingStats stats;
  stats.CollectStatsFromMap(all);
  std::list<const IPlotDrawing*> xMarkers;
  stats.GetXMarkerDrawings(xMarkers);
  // The map also contains the curve and the other drawings of the plot. Two entries, with each
  // x-marker found once, mean that nothing else was counted as an x-marker.
  EXPECT_EQ(xMarkers.size(), 2u);
  EXPECT_EQ(std::count(xMarkers.begin(), xMarkers.end(), &a), 1);
  EXPECT_EQ(std::count(xMarkers.begin(), xMarkers.end(), &b), 1);

  // Drawn after the curves, and the front one last.
  CartesianDrawingSorter sorter;
  const IPlotDrawing* curveDrawing = &CurveOf(curve);
  std::list<const IPlotDrawing*> order{&a, curveDrawing, &b};
  // The second argument names the drawing to bring to the front. A moves from first to last,
  // behind the curve and B in the list, so it is painted over both.
  sorter.SortDrawings(order, &a);
  EXPECT_EQ(order, (std::list<const IPlotDrawing*>{curveDrawing, &b, &a}));

  // X-markers select together, without a curve.
  CartesianMultiSelectionPolicy policy;
  EXPECT_TRUE(policy.CanSelectTogether({&a}, b));
  // The mix is refused in both directions, whether the x-marker or the curve was selected first.
  EXPECT_FALSE(policy.CanSelectTogether({&a}, *curveDrawing));
  EXPECT_FALSE(policy.CanSelectTogether({curveDrawing}, a));
}

}  // namespace
