/*
 * Gives tests an axis set-up in which ticks, view window and layout rectangles are known values,
 * so drawn calls and probe hits can be checked exactly. SetUp builds the group, one curve and the
 * view, in that order. A test then stores a layout attribute in the view under a drawing's ID,
 * passes the drawing to DrawOn and sorts the recorded calls with Of or Texts, or asks Probe for a
 * hit. Drawing and probing share m_view, so both see the same stored layout.
 */
#pragma once
// A Cartesian curve group of the sample kind whose tick values and view window the test sets,
// shown in a 800 x 600 view with the deterministic font metric, and helpers to lay out, draw
// and probe its axis and grid drawings.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CartesianGroupFixture.h"
#include "LayoutViewContext.h"
#include "attributes/CartesianAxisLayoutAttribute.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IProbeHitProvider.h"
#include "plot/LineAxisRenderAttribute.h"

namespace cartesian_test {

// Ticks and view window as the test says.
class TickGroup : public CartesianCurveGroup {
 public:
  using CartesianCurveGroup::CartesianCurveGroup;
  // Answers true even for an axis the test never filled; that axis gets two empty lists.
  bool GetTickValues(CartesianAxisType axis, const IPlotRefreshContext&,
                     std::vector<double>& minors, std::vector<double>& majors) const override {
    minors = m_minors[axis];
    majors = m_majors[axis];
    return true;
  }
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext&) const override {
    x0 = m_window[0];
    x1 = m_window[1];
    y0 = m_window[2];
    y1 = m_window[3];
  }
  // Mutable because the const GetTickValues looks up with operator[], which inserts an empty list
  // for an axis without an entry.
  mutable std::map<int, std::vector<double>> m_minors, m_majors;
  float m_window[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};

// A sub-view controller clipped to a logical rectangle.
class ClippedController : public PlotSubViewController {
 public:
  ClippedController(const RECT& clip)
      : PlotSubViewController(kSubView, nullptr, nullptr, nullptr, false), m_clip(clip) {}
  bool GetClipRect(RECT& out) const override {
    out = m_clip;
    return true;
  }
  RECT m_clip;
};

class CartesianAxisFixture : public CartesianGroupFixture {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  // The grid and the strips in logical units.
  static constexpr RECT kGrid{1000, 1000, 9000, 8000};
  // Each strip shares an edge with the grid: X starts at its bottom (8000), Y1 ends at its left
  // (1000), Y2 starts at its right (9000).
  static constexpr RECT kXStrip{1000, 8000, 9000, 10000};
  static constexpr RECT kY1Strip{0, 1000, 1000, 8000};
  static constexpr RECT kY2Strip{9000, 1000, 10000, 8000};

  void SetUp() override {
    CartesianGroupFixture::SetUp();
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    // Must stay a TickGroup, since Ticks() casts to it unchecked; calling MakeGroup in a test
    // would put a plain group here.
    m_group =
        std::make_unique<TickGroup>(m_manager.get(), &DocI(), &m_subViews, kSubView, 0, AString());
    m_group->CreateStockSources();
    // Needs m_group, which the curve is built with and joined to. The 11 points run x = 0..10 with
    // y cycling through 1, 2, 3.
    AddCurve(11, rep::kY1Axis);
    m_group->EnsureValid(0);
    m_view =
        std::make_unique<LayoutViewContext>(kViewID, DocI().GetAttributeManager(), kWidth, kHeight);
    // Fractions of the default 0..1 window, all exact in binary. Y2 gets no ticks.
    Ticks().m_majors[AXIS_X] = {0.0, 0.25, 0.5, 0.75, 1.0};
    Ticks().m_minors[AXIS_X] = {0.125, 0.375, 0.625, 0.875};
    Ticks().m_majors[AXIS_Y1] = {0.0, 0.5, 1.0};
    Ticks().m_minors[AXIS_Y1] = {0.25, 0.75};
  }
  // The view was made on the document's attribute manager, so it goes before the base destroys the
  // plot.
  void TearDown() override {
    m_view.reset();
    VKIFontMetrics::Reset();
    CartesianGroupFixture::TearDown();
  }
  TickGroup& Ticks() { return static_cast<TickGroup&>(*m_group); }
  CartesianLineAxisDataSource* Axis(CartesianAxisType axis) { return m_group->GetAxisSource(axis); }

  // The attribute is released to the view's server under the drawing's ID, so a drawing with
  // another ID needs its own call.
  void SetAxisLayout(long drawingID, const RECT& strip, const RECT& grid = kGrid) {
    auto cala = std::make_unique<CartesianAxisLayoutAttribute>();
    cala->SetAxisRect(strip);
    cala->SetGridRect(grid);
    m_view->GetViewAttrServer()->SetAttrib(cala.release(), drawingID);
  }
  void SetGridLayout(long drawingID, const RECT& grid = kGrid) {
    auto bla = std::make_unique<BasicLayoutAttribute>();
    bla->SetLayoutRect(grid);
    m_view->GetViewAttrServer()->SetAttrib(bla.release(), drawingID);
  }
  LineAxisRenderAttribute& AxisAttribute(CartesianAxisType axis) {
    bool created = false;
    LineAxisRenderAttribute* lara = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &lara, Axis(axis)->GetID());
    return *lara;
  }
  // Draws the drawing in the opaque pass on a recorder; the calls it made.
  std::vector<vgl_DrawCall> DrawOn(IPlotDrawing& drawing, bool opaque = true) {
    vgl_RecordDrawFun df;
    CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kWidth, kHeight);
    EXPECT_TRUE(drawing.Draw(&device, m_view.get(), opaque));
    return df.Calls();
  }
  std::unique_ptr<IPlotProbeHit> Probe(IPlotDrawing& drawing, int x, int y) {
    return drawing.GetProbeHitProvider()->ProbeForScreen(x, y, m_view->GetScreenDevice(), *m_view);
  }
  // The result points into `calls`, so keep that vector in a variable for as long as the pointers
  // are used.
  static std::vector<const vgl_DrawCall*> Of(const std::vector<vgl_DrawCall>& calls, vgl_Op op) {
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall& c : calls)
      if (c.op == op) out.push_back(&c);
    return out;
  }
  // The texts drawn, in order.
  static std::vector<std::string> Texts(const std::vector<vgl_DrawCall>& calls) {
    std::vector<std::string> out;
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::Text)) out.push_back(c->text);
    return out;
  }

  std::unique_ptr<LayoutViewContext> m_view;
};

}  // namespace cartesian_test
