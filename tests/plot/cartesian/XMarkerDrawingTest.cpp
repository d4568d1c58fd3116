// The x-marker drawing on a rectangular plot, measured: where its line and label box go, how
// far it is clamped on a logarithmic X axis, and the checks its delta-x display reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/YAxis.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasePlotView.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/CartesianXMarkerRenderAttribute.h"
#include "plot/IPlotWrapperV2.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class XMarkerDrawingTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_owner.AddTrace(1, L"Trace 1");
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, kWidth, kHeight);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  }
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& DocI() { return Doc(*m_plot); }
  XMarkerMgr& Mgr() { return DocI().GetDisplayDataManager().GetXMarkerMgrForEdit(); }
  BasePlotView& View() { return *dynamic_cast<BasePlotView*>(DocI().GetViews().front()); }
  CartesianCurveMediator& Mediator() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(DocI().GetDisplayTypeManager());
    return *dynamic_cast<CartesianCurveMediator*>(manager->GetCurveMediatorForEdit());
  }
  CartesianCurveGroup& Group() { return *Mediator().GetCurveGroup(); }
  CScreen3DDevice* Screen() { return static_cast<IPlotRefreshContext&>(View()).GetScreenDevice(); }

  void AddCurve(const std::vector<double>& xs, const std::vector<double>& ys) {
    m_plot->AddTrace(L"", L"y", L"", static_cast<long>(xs.size()), xs.begin(), ys.begin(),
                     Units::knone, rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr);
    m_owner.SetPrimarySweepValues(1, xs);
    m_owner.FindTrace(1)->curveRanges = {{1, {0, static_cast<long>(xs.size())}}};
    m_plot->UpdatePlot(true, nullptr);
  }
  CartesianXMarkerDrawing& AddXMarker(const wchar_t* name, double x) {
    AString error;
    EXPECT_EQ(static_cast<int>(Mgr().AddCartesianXMarker(error, name, x)), 0) << error.ToUtf8();
    std::list<IPlotDrawing*> drawings;
    DocI().GetDisplayTypeManager()->GetDrawingsForEdit(Mgr().GetXMarkerIDByName(name), drawings);
    EXPECT_EQ(drawings.size(), 1u);
    return *dynamic_cast<CartesianXMarkerDrawing*>(drawings.front());
  }
  CartesianXMarkerRenderAttribute& Look(const CartesianXMarkerDrawing& drawing) {
    bool created = false;
    CartesianXMarkerRenderAttribute* attribute = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &attribute,
                                                 drawing.GetXMarkerDataSource()->GetID());
    return *attribute;
  }
  CartesianXMarkerGlobalRenderAttribute& Global() {
    bool created = false;
    CartesianXMarkerGlobalRenderAttribute* global = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &global, -1);
    return *global;
  }
  void Render() {
    View().DrawBackground(Screen());
    View().RefreshTo(Screen());
  }
  std::vector<vgl_DrawCall> Record(const std::function<void(IDraw3DDevice*)>& work) {
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
    work(&device);
    return df.Calls();
  }
  static std::vector<std::string> Texts(const std::vector<vgl_DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const vgl_DrawCall& call : calls)
      if (call.op == vgl_Op::Text) texts.push_back(call.text);
    return texts;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
};

// The label box, its fill and the cursor line, in device pixels (y up), as the layout's logical
// places and the label's width give them.
struct Expected {
  int left, right, top, bottom, lineTop;
};

TEST_F(XMarkerDrawingTest, TheBoxFillsItsLayoutRowsAndIsAsWideAsTheLabelAndItsPadding) {
  AddCurve({0, 2, 4, 6, 8, 10}, {1, 2, 3, 4, 5, 6});
  CartesianXMarkerDrawing& drawing = AddXMarker(L"MX1", 4);
  Render();
  const CartesianXMarkerLayoutAttribute* layout = nullptr;
  View().GetViewAttrServer()->GetAttrib(&layout, drawing.GetDrawingID());
  ASSERT_NE(layout, nullptr);
  const double s = DocI().GetGlobalPlotScaleFactor();
  Expected e{};
  double screenX = 0;
  std::vector<vgl_DrawCall> calls = Record([&](IDraw3DDevice* device) {
    ASSERT_TRUE(Group().SIToScreen(4, AXIS_X, device, View(), screenX));
    const auto deviceY = [&](int y) {
      int x = 0;
      View().LogicalToScreen(device, x, y);
      View().ScreenToDevice(device, x, y);
      return y;
    };
    const VKIFont font(Look(drawing).GetFont().GetLogFont(), device, true);
    const int pad = static_cast<int>(std::trunc(2 * s + 0.5));
    const int half = static_cast<int>(font.GetLength(L"MX1: 4.0000", static_cast<float>(s))) / 2;
    e.left = static_cast<int>(std::trunc(screenX + 0.5 - half - pad));
    e.right = static_cast<int>(std::trunc(screenX + 0.5 + half + pad));
    e.top = deviceY(layout->GetTextBoxMaxY());
    // The box fills the rows the layout keeps for it, down to where the next one's start.
    e.bottom = deviceY(layout->GetTextBoxMaxY() + layout->GetTextBoxHeight()) + 1;
    e.lineTop = deviceY(layout->GetLineMaxYXInGrid());
    drawing.DrawOverlay(device, &View());
  });
  ASSERT_LT(e.bottom, e.top);

  std::vector<std::vector<float>> polygons, strokes;
  for (const vgl_DrawCall& call : calls) {
    if (call.op == vgl_Op::Polygon) polygons.push_back(call.f);
    if (call.op == vgl_Op::PolyLine) strokes.push_back(call.f);
  }
  const auto corners = [](float l, float b, float r, float t) {
    return std::vector<float>{l, b, 50, r, b, 50, r, t, 50, l, t, 50};
  };
  ASSERT_EQ(polygons.size(), 2u);
  // The fill inside the outline, then the outline.
  EXPECT_EQ(polygons[0], corners(e.left + 1, e.bottom + 1, e.right, e.top));
  EXPECT_EQ(polygons[1], corners(e.left, e.bottom, e.right, e.top));
  // The line rises from just above the box to the top of the grid.
  ASSERT_EQ(strokes.size(), 1u);
  const float x = static_cast<float>(screenX);
  EXPECT_EQ(strokes[0], (std::vector<float>{x, static_cast<float>(e.top + 1), 50, x,
                                            static_cast<float>(e.lineTop), 50}));

  // What the layout reserves: one character height and the padding above and below.
  const VKIFont font(Look(drawing).GetFont().GetLogFont(), Screen(), true);
  int expected = static_cast<int>(font.GetCharHeight(static_cast<float>(s))) +
                 2 * static_cast<int>(std::trunc(2 * s + 0.5));
  View().ScreenToLogicalY(Screen(), expected);
  EXPECT_EQ(drawing.GetTextBoxHeight(Screen(), View()), expected);
  EXPECT_GT(expected, 0);
}

TEST_F(XMarkerDrawingTest, OnALogarithmicAxisTheXIsClampedToTheCurrentRangeNotTheDecades) {
  AddCurve({2, 5, 10, 20, 70}, {1, 2, 3, 4, 5});
  m_plot->SetAxisLogScale(rep::kXAxis, true);
  m_plot->UpdatePlot(true, nullptr);
  const CartesianAxisDetails& details = *Group().GetAxisDetails(AXIS_X);
  // The decades reach beyond the current range at the top.
  ASSERT_EQ(details.m_dataMaxUN, 70);
  ASSERT_GT(Group().NormalizedToSI(AXIS_X, 1.0), 70);
  CartesianXMarkerDrawing& drawing = AddXMarker(L"M", 90);
  const Value shown = drawing.GetDisplayedXValue();
  EXPECT_EQ(shown.GetValue(), 70);
  EXPECT_EQ(shown.GetUnits(), details.m_niceFut);
  EXPECT_EQ(drawing.GetCurrentX(), 70);
  Render();
  EXPECT_EQ(Texts(Record([&](IDraw3DDevice* device) { drawing.DrawOverlay(device, &View()); })),
            (std::vector<std::string>{"M: 70.0000"}));
}

// The current range of a logarithmic axis starts at the linear nice minimum, 0 here, which the
// axis cannot show: an x-marker at or below 0 (placed before the axis turned logarithmic) stands
// at the axis's lowest decade, drawn with its intersections and no internal check.
TEST_F(XMarkerDrawingTest, OnALogarithmicAxisAnXAtOrBelowZeroStandsAtTheLowestDecade) {
  AddCurve({1, 10, 100}, {1, 2, 3});
  CartesianXMarkerDrawing& zero = AddXMarker(L"A", 0);
  CartesianXMarkerDrawing& below = AddXMarker(L"B", -5);
  m_plot->SetAxisLogScale(rep::kXAxis, true);
  m_plot->UpdatePlot(true, nullptr);
  ASSERT_LE(Group().GetAxisDetails(AXIS_X)->m_dataMinUN, 0);
  Render();
  diag::AssertSink::Reset();
  EXPECT_EQ(zero.GetDisplayedXValue().GetValue(), 1);
  EXPECT_EQ(below.GetCurrentX(), 1);
  EXPECT_EQ(Texts(Record([&](IDraw3DDevice* device) { zero.DrawOverlay(device, &View()); })),
            (std::vector<std::string>{"A: 1.0000"}));
  Render();
  EXPECT_EQ(diag::AssertSink::Count(), 0);
}

TEST_F(XMarkerDrawingTest, WithoutACurveGroupTheXStaysAsStoredAndNothingIsDrawn) {
  AddCurve({0, 2, 4, 6, 8, 10}, {1, 2, 3, 4, 5, 6});
  CartesianXMarkerDrawing& grouped = AddXMarker(L"A", 2);
  // The same x-marker under the same id (so the view has its layout), through a drawing that
  // has no mediator to find its group.
  CartesianXMarkerDrawing loose(grouped.GetDrawingID(), grouped.GetXMarkerDataSource(), nullptr,
                                &DocI());
  Render();
  diag::AssertSink::Reset();
  const Value x = loose.GetDisplayedXValue();
  EXPECT_EQ(x.GetValue(), 2);
  EXPECT_EQ(x.GetUnits(), Units::knone);
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"No axis service found!. Can't adjust\")"));

  bool drawn = false;
  const std::vector<vgl_DrawCall> calls =
      Record([&](IDraw3DDevice* device) { drawn = loose.DrawOverlay(device, &View()); });
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(Texts(calls).empty());
  EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"No axis service found\")"));

  // Delta-x displays: only between x-markers of one group, and only while shown.
  CartesianXMarkerDrawing& other = AddXMarker(L"B", 8);
  Render();
  EXPECT_TRUE(Record([&](IDraw3DDevice* device) {
                grouped.DrawDeltaX(device, &View(), loose, false);
              }).empty());
  EXPECT_TRUE(diag::AssertSink::Has("m_xMarkerMediator.GetCurveGroupForXMarker(toX) == pXMrkGrp"));
  ASSERT_FALSE(Texts(Record([&](IDraw3DDevice* device) {
                 grouped.DrawDeltaX(device, &View(), other, false);
               })).empty());
  Global().SetShow(false);
  EXPECT_TRUE(Record([&](IDraw3DDevice* device) {
                grouped.DrawDeltaX(device, &View(), other, false);
              }).empty());
  EXPECT_TRUE(diag::AssertSink::Has("pDeltaXRA->GetDisplayDeltaX()"));
}

// The delta-x display from a to b: at the lower label box (b's when level), the line stopping
// half that box's width from its x-marker, the text in the middle of the gap or, without room,
// beside the box. Worked out here from the boxes and the font, compared with what is drawn.
TEST_F(XMarkerDrawingTest, TheDeltaXLineStopsHalfABoxAwayAndCarriesItsTextInTheMiddle) {
  AddCurve({0, 2, 4, 6, 8, 10}, {1, 2, 3, 4, 5, 6});
  CartesianXMarkerDrawing& a = AddXMarker(L"A", 2);
  CartesianXMarkerDrawing& b = AddXMarker(L"B", 8);
  const double s = DocI().GetGlobalPlotScaleFactor();
  for (const double bx : {8.0, 2.2}) {
    AString error;
    ASSERT_EQ(Mgr().EditCartesianXMarker(error, L"B", bx), 0) << error.ToUtf8();
    Render();
    std::vector<std::vector<float>> lines;
    float textX = 0;
    int expectedY = 0, x0 = 0, x1 = 0, fallback = 0, w = 0, c = 0;
    const std::vector<vgl_DrawCall> calls = Record([&](IDraw3DDevice* device) {
      double sa = 0, sb = 0;
      ASSERT_TRUE(Group().SIToScreen(2, AXIS_X, device, View(), sa));
      ASSERT_TRUE(Group().SIToScreen(bx, AXIS_X, device, View(), sb));
      float ya, ha, wa, yb, hb, wb;
      ASSERT_TRUE(a.GetLabelBoxExtent(device, &View(), ya, ha, wa));
      ASSERT_TRUE(b.GetLabelBoxExtent(device, &View(), yb, hb, wb));
      const auto deviceY = [&](float v) {
        int x = 0, y = static_cast<int>(v);
        View().LogicalToScreen(device, x, y);
        View().ScreenToDevice(device, x, y);
        return y;
      };
      const auto pixels = [&](float v, bool across) {
        int p = static_cast<int>(v);
        across ? View().LogicalToScreenX(device, p) : View().LogicalToScreenY(device, p);
        return p;
      };
      const VKIFont font(Global().GetFont().GetLogFont(), device, true);
      AString text;
      Group().FormatAxisValue(text, AXIS_X, bx - 2, true);
      w = static_cast<int>(font.GetLength(text, static_cast<float>(s)));
      c = static_cast<int>(font.GetCharWidthA(static_cast<float>(s)));
      const int pa = static_cast<int>(sa), pb = static_cast<int>(sb);
      if (deviceY(yb) < deviceY(ya)) {
        expectedY = deviceY(ya) - pixels(ha, false) / 2;
        x0 = pa + pixels(wa, true) / 2;
        x1 = pb;
        fallback = pb + c / 2 + std::max(0, x0 - x1);
      } else {
        expectedY = deviceY(yb) - pixels(hb, false) / 2;
        x0 = pa;
        x1 = pb - pixels(wb, true) / 2;
        fallback = pa - w - c / 2 - std::max(0, x0 - x1);
      }
      a.DrawDeltaX(device, &View(), b, false);
    });
    for (const vgl_DrawCall& call : calls) {
      if (call.op == vgl_Op::PolyLine) lines.push_back(call.f);
      if (call.op == vgl_Op::Text) textX = call.f.at(0);
    }
    const auto stroke = [&](int from, int to) {
      const float y = static_cast<float>(expectedY);
      return std::vector<float>{static_cast<float>(from), y, 50, static_cast<float>(to), y, 50};
    };
    if (bx == 8.0) {
      // Room for the text: line, text, line.
      ASSERT_LT(w + c, x1 - x0);
      const int g = (x1 - x0 - w - c) / 2;
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0], stroke(x0, x0 + g));
      EXPECT_EQ(lines[1], stroke(x1 - g, x1));
      EXPECT_EQ(textX, static_cast<float>(x0 + g + c / 2));
    } else {
      // The other line passes through the box: no line, the text beside it.
      ASSERT_LT(x1, x0);
      EXPECT_TRUE(lines.empty());
      EXPECT_EQ(textX, static_cast<float>(fallback));
    }
  }
}

}  // namespace
