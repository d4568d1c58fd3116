/*
 * Paints a table's scroll bar and answers which screen pixels that painting covers. Draw and
 * DrawsScreenPixel both take the button squares from ArrowSquares, so the picture and the pixel
 * test agree; a change to what Draw fills or outlines has to be made in the test as well. Painting
 * goes from back to front with the depth buffer off: track, fills, outlines, then arrows. Without
 * a device or its draw function nothing is painted.
 */
#include "tables/TableScrollBarDrawer.h"

#include <array>

#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/ProbeHitUtil.h"

namespace {

constexpr COLORREF kOutlineColor = 0xFFFFFF;

// The track colour darkened by 10 % in every channel.
COLORREF Darkened(COLORREF color) {
  // Each channel is scaled in place and the cast cuts the fraction: white 0xFFFFFF gives 255 * 0.9
  // = 229.5, cut to 229, hence 0xE5E5E5. Bits above the three channels are dropped.
  const auto channel = [&](int shift) {
    return static_cast<COLORREF>(((color >> shift) & 0xFF) * 0.9) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

void Fill(vgl_DrawFun* df, const RECT& r) { VKIDrawUtil::DrawRectFromRect(df, r, 0.0f, 0, false); }

void Outline(vgl_DrawFun* df, const RECT& r) {
  VKIDrawUtil::DrawRectFromRect(df, r, 0.0f, 1, false);
}

}  // namespace

void TableScrollBarDrawer::Draw(const TableScrollBarColors& colors, IDraw3DDevice* device,
                                const RECT& bar, const RECT& thumb, double s) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  VKIRenderContext rc(df);
  rc.Set_ZBuffering(false);
  rc.SetLineWidth2(1.0, device, s);
  const bool horizontal = colors.m_orientation == 1;
  VKIDrawUtil::DrawGradientRectFromRect(df, bar, Darkened(colors.m_trackColor), colors.m_trackColor,
                                        0.0f, horizontal);
  const auto [first, second] = ArrowSquares(bar, horizontal);
  rc.SetColor(colors.m_buttonColor);
  Fill(df, first);
  Fill(df, second);
  Fill(df, thumb);
  // The outlines follow all three fills, so that the fill of the thumb cannot cover the edge of a
  // button it touches.
  rc.SetColor(kOutlineColor);
  Outline(df, first);
  Outline(df, second);
  Outline(df, thumb);
  // The cast truncates: a scale of 1.5 gives 6, a scale of 1.3 gives 5, which DrawArrow then
  // lowers to 4.
  const int halfSize = static_cast<int>(4 * s);
  const auto offset = [s](double k) { return static_cast<long>(k * s); };
  if (horizontal) {
    // With y up, bottom is the smaller value, so the middle is bottom plus half the height.
    const long m = bar.bottom + (bar.top - bar.bottom) / 2;
    DrawArrow(device, POINT{bar.left + offset(3), m}, halfSize, kArrowLeft, s);
    DrawArrow(device, POINT{bar.right - offset(5), m}, halfSize, kArrowRight, s);
  } else {
    const long c = bar.left + (bar.right - bar.left) / 2;
    // The apexes lie inside the bar: with y up, the inset is subtracted from the top and added to
    // the bottom.
    DrawArrow(device, POINT{c - offset(1), bar.top - offset(3)}, halfSize, kArrowUp, s);
    DrawArrow(device, POINT{c - offset(1), bar.bottom + offset(3)}, halfSize, kArrowDown, s);
  }
}

// The side of each square is the bar's thickness. A vertical bar with left 0, right 16, top 200
// and bottom 0 gets squares from 200 down to 184 and from 16 down to 0. The bar has to be at least
// twice as long as thick for the squares not to overlap.
std::array<RECT, 2> TableScrollBarDrawer::ArrowSquares(const RECT& bar, bool horizontal) {
  if (horizontal) {
    const long side = bar.top - bar.bottom;
    return {RECT{bar.left, bar.top, bar.left + side, bar.bottom},
            RECT{bar.right - side, bar.top, bar.right, bar.bottom}};
  }
  const long side = bar.right - bar.left;
  return {RECT{bar.left, bar.top, bar.right, bar.top - side},
          RECT{bar.left, bar.bottom + side, bar.right, bar.bottom}};
}

bool TableScrollBarDrawer::DrawsScreenPixel(const RECT& bar, const RECT& thumb, bool horizontal,
                                            int x, int y, const IDraw3DDevice* device,
                                            const IPlotRefreshContext& context) {
  const auto screen = [&](const RECT& r) {
    CRect s(r);
    context.DeviceToScreenRect(device, s);
    return s;
  };
  // The track's fill already covers the inside of the bar, so the tests below matter only for
  // pixels an outline reaches beyond it.
  if (ProbeHitUtil::HoldsPixel(ProbeHitUtil::FillPixelRect(screen(bar)), x, y)) return true;
  const auto outlined = [&](const RECT& r) {
    // A rectangle without width or height, such as an empty thumb, counts as drawing no outline.
    return r.right > r.left && r.top != r.bottom &&
           ProbeHitUtil::HoldsPixel(ProbeHitUtil::OutlinePixelRect(screen(r)), x, y);
  };
  const auto [first, second] = ArrowSquares(bar, horizontal);
  return outlined(first) || outlined(second) || outlined(thumb);
}

void TableScrollBarDrawer::DrawArrow(IDraw3DDevice* device, const POINT& apex, int halfSize,
                                     int direction, double s) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  VKIRenderContext rc(df);
  rc.Set_ZBuffering(false);
  rc.SetLineWidth2(1.0, device, s);
  rc.SetColor(kArrowColor);
  // An odd half size is lowered by one, so 5 becomes 4 and 4 stays.
  const double h = halfSize % 2 == 0 ? halfSize : halfSize - 1;
  // Offsets from the apex (dx1, dy1, dx2, dy2) of the six segments pointing left or up; the
  // other two directions mirror them about the apex.
  using Segment = std::array<double, 4>;
  // The segments alternate between the two arms, three strokes to an arm. With h 4 and s 1 the
  // first two run from (0, 0) to (4, 4) and from (0, 1) to (4, -3).
  const std::array<Segment, 6> left = {{{0, 0, h, h},
                                        {0, s, h, -h + s},
                                        {-s, 0, h, h + s},
                                        {-s, s, h, -h},
                                        {s, 0, h + s, h},
                                        {s, s, h + s, -h + s}}};
  const std::array<Segment, 6> up = {{{0, 0, -h, -h},
                                      {-s, 0, h - s, -h},
                                      {0, s, -h - s, -h},
                                      {-s, s, h, -h},
                                      {0, -s, -h, -h - s},
                                      {-s, -s, h - s, -h - s}}};
  const bool vertical = direction == kArrowUp || direction == kArrowDown;
  // Only the axis the arrow points along is mirrored: for a down arrow the end (-4, -4) becomes
  // (-4, 4), for a right arrow (4, 4) becomes (-4, 4).
  const double mirror = direction == kArrowRight || direction == kArrowDown ? -1.0 : 1.0;
  const double x = apex.x;
  const double y = apex.y;
  for (const Segment& d : vertical ? up : left) {
    const double mx = vertical ? 1.0 : mirror;
    const double my = vertical ? mirror : 1.0;
    VKIDrawUtil::DrawLine(df, static_cast<float>(x + mx * d[0]), static_cast<float>(y + my * d[1]),
                          static_cast<float>(x + mx * d[2]), static_cast<float>(y + my * d[3]),
                          0.0f, false);
  }
}
