/*
 * Turns the zoom into lists of resistance and reactance values, each value into a circle cut to
 * the chart disc, and each visible circle into a drawn arc or a label box. The line pass and the
 * label pass are separate entry points that share the same value lists and curve geometry, so a
 * label sits on the curve it names. A sign s runs through both passes: 1 gives the impedance grid
 * and -1 the admittance grid on the other side of the centre. The drawing methods are const and
 * keep nothing between calls; what they draw is reported to the caller's probe.
 */
#include "polar/SmithGridDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "kxcore/diag/Assert.h"
#include "kxcore/geom/TwoCirclesIntersect.h"
#include "kxcore/string/AString.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/FontAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "polar/PolarBaseDrawing.h"

namespace {

// |a - b| within a relative tolerance of the larger magnitude.
bool NearlyEqual(double a, double b, double tolerance = 1e-6) {
  // The tolerance shrinks with the values, so two zeros match but a non-zero value never matches
  // 0.
  return std::fabs(a - b) <= tolerance * std::max(std::fabs(a), std::fabs(b));
}

// The band of the zoom among ascending upper bounds: the first bound the zoom is below or equal
// to (within 1e-6), the count of bounds above the last one, -1 for a zoom of 0 or below.
int SmithBandOf(double zoom, std::span<const double> bounds) {
  // Written as a negation so that a NaN zoom, which fails every comparison, also gives -1.
  if (!(zoom > 0.0)) return -1;
  // The first match wins, which is why the bounds must ascend. With the resistance bounds a zoom
  // of 1.2 passes 0.02, 0.09, 0.4 and 1 and stops at 1.3, band 4; a zoom of 1.0000005 still counts
  // as 1, band 3.
  for (std::size_t i = 0; i < bounds.size(); ++i)
    if (zoom < bounds[i] || NearlyEqual(zoom, bounds[i])) return static_cast<int>(i);
  return static_cast<int>(bounds.size());
}

// Ten bounds select among eleven rows of ResistanceTables, the last row serving zooms above 5.5. A
// bound added here needs a row there at the same position, or the lookup picks the wrong row or
// runs past the end.
constexpr std::array<double, 10> kResistanceBounds{0.02, 0.09, 0.4, 1,   1.3,
                                                   1.7,  2.5,  3.5, 4.5, 5.5};
// Nine bounds for the nine rows of ReactanceTables: band 9, a zoom above 5.5, has no row and is
// computed instead.
constexpr std::array<double, 9> kReactanceBounds{0.02, 0.09, 0.4, 1, 1.5, 2.5, 3.5, 4.5, 5.5};
// Lengths of the all-zero lists answered for a zoom without a band. The table rows have lengths of
// their own, so callers must go by the vector's size.
constexpr std::size_t kZeroResistances = 14;
constexpr std::size_t kZeroReactances = 11;
// A label box is four characters wide.
constexpr float kLabelChars = 4.0f;

const std::vector<std::vector<double>>& ResistanceTables() {
  // Indexed by the band from SmithBandOf. Rows may hold -1, which has no finite circle and is
  // skipped by the users of the list, and may repeat 0, the unit circle, which the label builder
  // reduces to one label.
  static const std::vector<std::vector<double>> tables{
      {1.04, 1.03, 1.02, 1.01, 1, 0.99, 0.98, 0.97, 0.96},
      {1.2,  1.18, 1.16, 1.14, 1.12, 1.1,  1.08, 1.06, 1.04, 1.02, 1,
       0.98, 0.96, 0.94, 0.92, 0.9,  0.88, 0.86, 0.84, 0.82, 0.8},
      {2, 1.8, 1.6, 1.4, 1.2, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4},
      {5, 2, 1, 0.5, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {2, 1, 0.5, 0.2, 0, -0.2, -20, -10, -5, -3, -2, -1, 0, 0},
      {3, 1, 0.2, -0.1, -0.3, -0.5, -6, -4, -3, -2, -1.5, 0, 0, 0},
      {2, 0.5, 0, -0.3, -0.5, -0.7, -6, -4, -3, -2, -1.5, -1.2, -1, 0},
      {1, 0, -0.3, -0.5, -0.7, -0.9, -3, -2.5, -2, -1.8, -1.5, -1.2, -1, 0},
      {1, 0, -0.4, -0.6, -0.7, -0.9, -3, -2, -1.8, -1.5, -1.2, -1, 0, 0},
      {0.5, -0.2, -0.5, -0.7, -0.8, -0.9, -3, -2, -1.6, -1.5, -1.3, -1.1, -1, 0},
      {0, -0.5, -0.7, -0.8, -0.9, -2, -1.5, -1.3, -1.2, -1.15, -1.1, -1.05, -1, 0},
  };
  return tables;
}

// The magnitudes of the reactance bands; the band above the last bound computes its own.
const std::vector<std::vector<double>>& ReactanceTables() {
  static const std::vector<std::vector<double>> tables{
      {0.04, 0.035, 0.03, 0.025, 0.02, 0.015, 0.01, 0.005},
      {0.2, 0.18, 0.16, 0.14, 0.12, 0.1, 0.08, 0.06, 0.04, 0.02},
      {1.2, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1},
      {5, 2, 1, 0.5, 0.2},
      {4, 2, 1, 0.5, 0.2},
      {2, 1, 0.7, 0.4, 0.2},
      {2, 1, 0.5, 0.3, 0.1},
      {1, 0.6, 0.4, 0.2, 0.1},
      {1, 0.5, 0.3, 0.2, 0.1},
  };
  return tables;
}

// Far out, the arcs through the points of the unit circle at every 30 degrees.
std::vector<double> ComputedReactances(double zoom) {
  std::vector<double> out;
  for (int i = 1; i <= 5; ++i) {
    const double a = i * std::numbers::pi / 6.0;
    if (1.0 - std::cos(a) <= 0.00001) continue;
    // Dividing by zoom + 1 makes the values smaller as the zoom grows. At zoom 9 the 30 degree
    // point gives 2 * 0.5 / (0.134 * 10), about 0.75, and the 90 degree point gives 2 / 10 = 0.2.
    out.push_back(2.0 * std::sin(a) / ((1.0 - std::cos(a)) * (zoom + 1.0)));
  }
  return out;
}

AString LabelText(double value) { return AString::Format(L"%.2f", value); }

}  // namespace

// The edges are cut to whole units, but the centre and half width keep their halves: edges 0 and
// 101 give a centre of 50.5. These are computed from the edge members, so the class must go on
// declaring the edges first. The radius comes from the width alone, so the rectangle has to be
// square for the disc to fill it. The owner is only pointed to and must outlive the drawer.
SmithGridDrawer::SmithGridDrawer(const PolarBaseDrawing* owner, double zoom, const RECT& rect,
                                 float z)
    : m_owner(owner),
      m_z(z),
      m_zoom(zoom),
      m_left(static_cast<int>(rect.left)),
      m_top(static_cast<int>(rect.top)),
      m_right(static_cast<int>(rect.right)),
      m_bottom(static_cast<int>(rect.bottom)),
      m_cx((m_left + m_right) / 2.0),
      m_cy((m_top + m_bottom) / 2.0),
      m_half((m_right - m_left) / 2.0),
      m_intersect(&core::TwoCirclesIntersect) {}

// Any previous content of the list is replaced. A zoom without a band leaves the zeros; otherwise
// the band's whole row is copied over them.
void SmithGridDrawer::GetResistanceValues(std::vector<double>& values, double zoom) {
  values.assign(kZeroResistances, 0.0);
  const int band = SmithBandOf(zoom, kResistanceBounds);
  if (band >= 0) values = ResistanceTables()[static_cast<std::size_t>(band)];
}

// Each magnitude yields a pair, one arc above the real axis and one below, and a closing 0 stands
// for the axis itself. Zoom 1 falls in band 3 and gives 5, -5, 2, -2, 1, -1, 0.5, -0.5, 0.2, -0.2,
// 0.
void SmithGridDrawer::GetReactanceValues(std::vector<double>& values, double zoom) {
  values.assign(kZeroReactances, 0.0);
  const int band = SmithBandOf(zoom, kReactanceBounds);
  if (band < 0) return;
  const auto index = static_cast<std::size_t>(band);
  const std::vector<double> magnitudes =
      index < ReactanceTables().size() ? ReactanceTables()[index] : ComputedReactances(zoom);
  // The zeros were only the answer for a missing band; left in place they would each be drawn as
  // another real axis.
  values.clear();
  for (double x : magnitudes) {
    values.push_back(x);
    values.push_back(-x);
  }
  values.push_back(0.0);
}

// Both passes test this before any geometry, because the curves divide by the zoom. NaN fails the
// first comparison, and an infinite zoom would shrink the unit circle to nothing.
bool SmithGridDrawer::HasUnitCircle() const { return m_zoom > 0.0 && std::isfinite(m_zoom); }

bool SmithGridDrawer::IsHighlighted() const { return m_owner != nullptr && m_owner->IsSelected(); }

double SmithGridDrawer::GetScale() const {
  return m_owner != nullptr ? m_owner->GetGlobalPlotScaleFactor() : 1.0;
}

// The chart disc keeps the radius m_half while the unit circle scales inside it: at zoom 2 it is
// half as large as the disc, at zoom 0.5 twice as large. With m_half 100, zoom 1, r 1 and s 1 the
// radius is 50 and the centre lies 50 to the right of the chart's. The caller must leave out r =
// -1, where the divisor is 0.
SmithGridDrawer::GridCurve SmithGridDrawer::ResistanceCircle(double r, double s) const {
  // The unit circle's radius as the chart has always rounded it.
  const auto unit = static_cast<double>(static_cast<float>(static_cast<float>(m_half) / m_zoom));
  GridCurve c;
  c.radius = std::fabs(unit / (r + 1.0));
  c.cx = m_cx + s * r * unit / (r + 1.0);
  c.cy = m_cy;
  c.visible = m_intersect(c.cx, c.cy, c.radius, m_cx, m_cy, m_half, c.ang1, c.ang2);
  return c;
}

// The centre sits straight above or below the point s * unit on the real axis, at a distance equal
// to the radius, so every arc of a grid touches the axis there. With m_half 100, zoom 1 and x 2, s
// = 1 puts the centre 100 right and 50 up with radius 50; s = -1 puts it 100 left and 50 down, so
// a positive susceptance lies below the axis.
SmithGridDrawer::GridCurve SmithGridDrawer::ReactanceArc(double x, double s) const {
  GridCurve c;
  // An x of 0 would divide by zero; the default curve returned for it is not visible, so nothing
  // is drawn.
  if (!KX_ASSERT_TEXT(x != 0.0, "imval != 0.0")) return c;
  const double unit = m_half / m_zoom;
  c.cx = m_cx + s * unit;
  c.cy = m_cy + s * unit / x;
  c.radius = std::fabs(unit / x);
  c.visible = m_intersect(c.cx, c.cy, c.radius, m_cx, m_cy, m_half, c.ang1, c.ang2);
  return c;
}

// --- Lines

void SmithGridDrawer::DrawLines(vgl_DrawFun* df, IDraw3DDevice* device,
                                IPlotRefreshContext* context, const PolarGridAttribute& grid,
                                const PolarPlotRenderAttribute& render, Plot2DProbe& probe) const {
  if (df == nullptr || !HasUnitCircle()) return;
  if (render.GetShowImpedanceGrid()) {
    DrawFamily(df, device, context, grid.GetImpedanceRGridLineAttribute(), true, 1.0, probe);
    DrawFamily(df, device, context, grid.GetImpedanceXGridLineAttribute(), false, 1.0, probe);
  }
  if (render.GetShowAdmittanceGrid()) {
    DrawFamily(df, device, context, grid.GetAdmittanceGGridLineAttribute(), true, -1.0, probe);
    DrawFamily(df, device, context, grid.GetAdmittanceBGridLineAttribute(), false, -1.0, probe);
  }
}

void SmithGridDrawer::DrawFamily(vgl_DrawFun* df, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, const LineRenderAttribute& line,
                                 bool circles, double s, Plot2DProbe& probe) const {
  VKIRenderContext rc(df);
  // The line's look has to be set before the curves below are issued, since they carry no
  // attributes themselves.
  VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device,
                                             m_owner != nullptr ? m_owner->GetPlotDoc() : nullptr,
                                             context, line, IsHighlighted(), false);
  if (circles)
    DrawResistanceCircles(df, s, probe);
  else
    DrawReactanceArcs(df, s, probe);
}

void SmithGridDrawer::DrawGridCurve(vgl_DrawFun* df, const GridCurve& curve,
                                    Plot2DProbe& probe) const {
  if (!curve.visible) return;
  KX_ASSERT_TEXT(curve.ang2 >= curve.ang1, "ang2 >= ang1");
  std::vector<VKIDrawUtil::PickSegment> picks;
  // The same segments that are drawn go on to the probe as line picks, so what can be hit matches
  // what is seen.
  VKIDrawUtil::DrawArc(df, static_cast<float>(curve.cx), static_cast<float>(curve.cy), m_z,
                       static_cast<float>(curve.radius), kArcSegments,
                       static_cast<float>(curve.ang1), static_cast<float>(curve.ang2), picks);
  PolarBaseDrawing::AddPicksToProbe(probe, PolarBaseDrawing::kLinePart, picks);
}

void SmithGridDrawer::DrawResistanceCircles(vgl_DrawFun* df, double s, Plot2DProbe& probe) const {
  std::vector<double> values;
  GetResistanceValues(values, m_zoom);
  for (double r : values) {
    // The circle of -1 degenerates to a point at infinity.
    if (NearlyEqual(r, -1.0)) continue;
    DrawGridCurve(df, ResistanceCircle(r, s), probe);
  }
}

void SmithGridDrawer::DrawReactanceArcs(vgl_DrawFun* df, double s, Plot2DProbe& probe) const {
  std::vector<double> values;
  GetReactanceValues(values, m_zoom);
  for (double x : values) {
    // The exact comparison is enough, because GetReactanceValues appends a literal 0 and its
    // magnitudes are all non-zero.
    if (x != 0.0) {
      DrawGridCurve(df, ReactanceArc(x, s), probe);
      continue;
    }
    // The real axis.
    const auto y = static_cast<float>(m_cy);
    const auto left = static_cast<float>(m_left), right = static_cast<float>(m_right);
    VKIDrawUtil::DrawLine(df, left, y, right, y, m_z, false);
    // DrawLine is given no pick list, unlike DrawArc, so the axis' one segment is put together by
    // hand.
    const std::vector<VKIDrawUtil::PickSegment> axis{{left, y, m_z, right, y, m_z}};
    PolarBaseDrawing::AddPicksToProbe(probe, PolarBaseDrawing::kLinePart, axis);
  }
}

// --- Labels

void SmithGridDrawer::DrawLabels(IDraw3DDevice* device, const RECT& clip,
                                 const PolarGridAttribute& grid,
                                 const PolarPlotRenderAttribute& render, Plot2DProbe& probe) const {
  if (device == nullptr || !HasUnitCircle()) return;
  if (render.GetShowImpedanceGrid())
    DrawFamilies(device, clip, grid.GetImpedanceRGridFontAttribute(),
                 grid.GetImpedanceRGridFontAttribute(), grid.GetImpedanceXGridFontAttribute(), 1.0,
                 probe);
  if (render.GetShowAdmittanceGrid())
    DrawFamilies(device, clip, grid.GetAdmittanceGGridFontAttribute(),
                 grid.GetAdmittanceGGridFontAttribute(), grid.GetAdmittanceBGridFontAttribute(),
                 -1.0, probe);
}

void SmithGridDrawer::DrawFamilies(IDraw3DDevice* device, const RECT& clip,
                                   const FontAttribute& measureFont,
                                   const FontAttribute& circleFont, const FontAttribute& arcFont,
                                   double s, Plot2DProbe& probe) const {
  // Both families of a grid are measured with its first family's font, without highlight.
  const VKIFont measure(measureFont.GetLogFont(), device, true);
  const auto scale = static_cast<float>(GetScale());
  const auto h = static_cast<int>(measure.GetCharHeight(scale));
  // The width is cut to a whole number after the multiplication: characters 6.4 wide give 25, not
  // 24.
  const auto w4 = static_cast<int>(kLabelChars * measure.GetCharWidthA(scale));
  std::vector<PolarLabel> labels;
  BuildResistanceLabels(labels, s, h, w4);
  DrawGridLabels(device, labels, circleFont, clip, probe);
  // The builders append to the list; without this the circle labels would be drawn a second time
  // in the arcs' font.
  labels.clear();
  BuildReactanceLabels(labels, s, h, w4);
  DrawGridLabels(device, labels, arcFont, clip, probe);
}

// Labels each distinct circle once, where it crosses the real axis, with the box just above the
// axis. The label of the axis itself goes below it, so the two do not collide.
void SmithGridDrawer::BuildResistanceLabels(std::vector<PolarLabel>& labels, double s, int h,
                                            int w4) const {
  std::vector<double> values;
  GetResistanceValues(values, m_zoom);
  std::vector<double> labelled;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double r = values[i];
    if (NearlyEqual(r, -1.0)) continue;
    // A value repeated in a table is the same circle: one label is enough.
    if (std::find(labelled.begin(), labelled.end(), r) != labelled.end()) continue;
    const GridCurve c = ResistanceCircle(r, s);
    // The first zero after non-zero values is the unit circle, which lies on the chart's edge
    // at zoom 1 and may be answered as not inside it.
    const bool unitCircle = i > 0 && values[i - 1] != 0.0 && r == 0.0;
    if (!c.visible && !unitCircle) continue;
    labelled.push_back(r);
    PolarLabel label;
    label.text = LabelText(r);
    // Takes the circle's left end for s = 1 and its right end for s = -1. With the centre at 200,
    // m_half 100, zoom 1, r 1 and s 1, the circle has cx 250 and radius 50, so the box starts at
    // 201.
    label.rect.left = static_cast<int>(c.cx - s * c.radius) + 1;
    label.rect.right = label.rect.left + w4;
    label.rect.bottom = static_cast<int>(m_cy + 1.0);
    // Y grows upwards, so the top is the larger number.
    label.rect.top = label.rect.bottom + h;
    label.horizAlign = VKIFont::kAlignLeft;
    label.vertAlign = VKIFont::kAlignVCenter;
    labels.push_back(label);
  }
}

void SmithGridDrawer::BuildReactanceLabels(std::vector<PolarLabel>& labels, double s, int h,
                                           int w4) const {
  std::vector<double> values;
  GetReactanceValues(values, m_zoom);
  const bool impedance = s > 0.0;
  for (double x : values) {
    PolarLabel label;
    label.text = LabelText(x);
    label.vertAlign = VKIFont::kAlignVCenter;
    if (x == 0.0) {
      // The real axis, labelled at the chart's edge just below the axis.
      if (impedance) {
        label.rect.left = m_left + 1;
        label.rect.right = m_left + w4;
        label.horizAlign = VKIFont::kAlignLeft;
      } else {
        label.rect.right = m_right;
        label.rect.left = m_right - w4;
        label.horizAlign = VKIFont::kAlignRight;
      }
      label.rect.top = static_cast<int>(m_cy - 1.0);
      label.rect.bottom = static_cast<int>(m_cy - h - 1.0);
      labels.push_back(label);
      continue;
    }
    const GridCurve c = ReactanceArc(x, s);
    if (!c.visible) continue;
    // Every arc passes through the chart's edge on the real axis: the label goes at its other
    // end.
    const double edge = impedance ? m_right : m_left;
    double angle = c.ang1;
    // Only an end whose x matches the edge is exchanged for the other; if ang1's end lies
    // elsewhere, it is the one labelled.
    if (NearlyEqual(c.cx + c.radius * std::cos(angle), edge)) angle = c.ang2;
    const double px = c.cx + c.radius * std::cos(angle);
    const double py = c.cy + c.radius * std::sin(angle);
    const double dx = px - m_cx, dy = py - m_cy;
    // The box lies inside the chart: beside the end on the centre's side, below it in the upper
    // half and above it in the lower half.
    const bool upperRight = dx > 0 && dy >= 0;
    const bool upperLeft = dx <= 0 && dy > 0;
    const bool lowerLeft = !upperRight && !upperLeft && dx < 0 && dy <= 0;
    // Points straight above or below the centre need a side too: above counts as upper left and
    // its box goes right, below falls through all three tests and its box goes left.
    const bool toLeft = !upperLeft && !lowerLeft;
    const bool below = upperRight || upperLeft;
    label.rect.left = static_cast<int>(toLeft ? px - w4 : px);
    label.rect.right = static_cast<int>(toLeft ? px : px + w4);
    // With the centre at (200, 200), m_half 100, zoom 1, x 2 and s 1, the arc ends near (260, 280)
    // in the upper right. For w4 24 and h 10 the box spans about 236 to 260 across and 270 to 280
    // in height.
    label.rect.top = static_cast<int>(below ? py : py + h);
    label.rect.bottom = static_cast<int>(below ? py - h : py);
    label.horizAlign = toLeft ? VKIFont::kAlignRight : VKIFont::kAlignLeft;
    labels.push_back(label);
  }
}

void SmithGridDrawer::DrawGridLabels(IDraw3DDevice* device, const std::vector<PolarLabel>& labels,
                                     const FontAttribute& font, const RECT& clip,
                                     Plot2DProbe& probe) const {
  LOGFONTA lf;
  // The highlight changes only the font drawn with; the boxes were measured without it, so
  // selecting the chart does not move the labels.
  VKIDrawUtil::MakeHighlightFont(lf, font.GetLogFont(), IsHighlighted(), true, false);
  const VKIFont drawFont(lf, device, true);
  // The labels get a depth one percent off m_z, such as 0.505 for 0.5, and those outside the clip
  // rectangle are left to DrawLabelsInArea to drop.
  PolarBaseDrawing::DrawLabelsInArea(device, labels, drawFont, font.GetColor(), clip, m_z * 1.01f,
                                     static_cast<float>(GetScale()), probe);
}
