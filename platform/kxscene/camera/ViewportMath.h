#pragma once
// The mapping between the plot's logical space (0..10000 across and down, y growing down) and
// bottom-up device pixels, and the clipping of a sub-view's viewport with its camera limits.
#include "win32/WinTypes.h"

namespace viewport_math {

// The extent of the logical space, across and down.
inline constexpr long kLogicalExtent = 10000;

// A logical y counted down from the top (as layout rectangles hold it), counted up from the
// bottom (as drawings in the logical space place it).
inline float UpFromBottom(long yDown) {
  return static_cast<float>(kLogicalExtent) - static_cast<float>(yDown);
}

// Logical rectangle (top <= bottom) to device pixels on a W x H device: left = W*L/10000,
// right = W*R/10000, top = H*(10000-T)/10000, bottom = H*(10000-B)/10000, each truncated, so
// the device rectangle has top >= bottom.
RECT LogicalToDeviceRect(long width, long height, const RECT& logical);

// Camera limits of a viewport.
struct Limits {
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
};

// Clips the logical viewport `view` carrying `limits` with the logical rectangle `clip`.
// Answers the device viewport and shrinks the limits in proportion. When the two do not meet,
// the viewport is put off the device (W+10, -10, W+1000, -100) and the limits are kept, so
// nothing is drawn.
RECT ClipViewport(long width, long height, const RECT& view, const RECT& clip, Limits& limits);

}  // namespace viewport_math
