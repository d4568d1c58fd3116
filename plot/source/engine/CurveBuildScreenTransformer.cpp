/*
 * Turns angle and magnitude into Cartesian points in place when a polar transform is set, then
 * passes the run to the reducer. Reduction therefore works on the transformed coordinates. A run
 * that fails a check returns early and never reaches it.
 */
#include "engine/CurveBuildScreenTransformer.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildDataReducer.h"
#include "kxcore/diag/Assert.h"

void CurveBuildScreenTransformer::Transform(CurveBuildContext& ctx, long offset, std::size_t s,
                                            std::size_t e, std::vector<double>& x,
                                            std::vector<double>& y) {
  if (!KX_ASSERT(e >= s && "the run ends after it starts")) return;
  if (!KX_ASSERT(e < x.size() && e < y.size() && "the run ends inside its vectors")) return;
  const ScreenTransformConfig& t = ctx.m_screenTransform;
  switch (t.m_transformType) {
    case TRANSFORM_NONE:
      break;
    case TRANSFORM_POLAR:
      for (std::size_t i = s; i <= e; ++i) {
        // Both inputs are read first because x[i] is overwritten before y[i] is computed.
        const double a = x[i], r = y[i] / t.m_maxMag;
        x[i] = std::cos(a) * r;
        y[i] = std::sin(a) * r;
      }
      break;
    case TRANSFORM_POLARSLICE: {
      const double span = t.m_maxMag - t.m_minMag;
      // A slice without positive width would divide by zero: nothing of the run can be drawn.
      if (!KX_ASSERT(t.m_maxMag > t.m_minMag && "slice maximum above its minimum")) return;
      if (!KX_ASSERT(std::fabs(span) >= DBL_MIN && "slice width not zero")) return;
      for (std::size_t i = s; i <= e; ++i) {
        // Angle 0 points up and grows clockwise: an x of pi/2 points right.
        const double a = std::numbers::pi / 2 - x[i];
        // With a slice from 10 to 30, magnitude 20 gives radius 0.5, while 5 gives -0.25, which is
        // raised to 0, the centre.
        const double r = std::max((y[i] - t.m_minMag) / span, 0.0);
        x[i] = std::cos(a) * r;
        y[i] = std::sin(a) * r;
      }
      break;
    }
    default:
      KX_FAIL("screen transform type is none, polar or polar slice");
      break;
  }
  CurveBuildDataReducer::Reduce(ctx, offset, s, e, x, y);
}
