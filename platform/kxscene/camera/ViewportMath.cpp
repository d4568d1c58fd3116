/*
 * Converts logical rectangles to device pixels and cuts a sub-view down to a clip rectangle.
 * Clipping works wholly in logical units and converts only its result, so the camera limits do not
 * pick up pixel truncation.
 */
#include "kxscene/camera/ViewportMath.h"

#include <algorithm>

namespace viewport_math {

namespace {
long Scale(long size, long v) {
  return static_cast<long>(static_cast<double>(size * v) / static_cast<double>(kLogicalExtent));
}
}  // namespace

RECT LogicalToDeviceRect(long width, long height, const RECT& logical) {
  RECT r;
  r.left = Scale(width, logical.left);
  r.right = Scale(width, logical.right);
  r.top = Scale(height, kLogicalExtent - logical.top);
  r.bottom = Scale(height, kLogicalExtent - logical.bottom);
  return r;
}

RECT ClipViewport(long width, long height, const RECT& view, const RECT& clip, Limits& limits) {
  RECT in;
  in.left = std::max(view.left, clip.left);
  in.right = std::min(view.right, clip.right);
  in.top = std::max(view.top, clip.top);
  in.bottom = std::min(view.bottom, clip.bottom);
  // Rectangles that merely share an edge count as not meeting.
  if (in.left >= in.right || in.top >= in.bottom) {
    RECT off;
    off.left = width + 10;
    off.top = -10;
    off.right = width + 1000;
    off.bottom = -100;
    return off;
  }
  const double w = static_cast<double>(view.right - view.left);
  const double h = static_cast<double>(view.bottom - view.top);
  // The old limits are copied because x1 and y1 are computed after x0 and y0 have been
  // overwritten.
  const Limits l = limits;
  if (w != 0) {
    limits.x0 = l.x0 + (l.x1 - l.x0) * (in.left - view.left) / w;
    limits.x1 = l.x1 - (l.x1 - l.x0) * (view.right - in.right) / w;
  }
  if (h != 0) {
    // Logical y grows down, so the bottom edge moves y0 and the top edge y1: cutting the top
    // quarter off limits 0..1 leaves 0..0.75.
    limits.y0 = l.y0 + (l.y1 - l.y0) * (view.bottom - in.bottom) / h;
    limits.y1 = l.y1 - (l.y1 - l.y0) * (in.top - view.top) / h;
  }
  return LogicalToDeviceRect(width, height, in);
}

}  // namespace viewport_math
