#pragma once
// What the Cartesian axis and grid drawings share: the mapping of drawing units (0..10000 both
// ways, y up) onto the device's pixels, in which everything they register for probing lies,
// and the probe of such a record at a screen point.
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "kxcore/string/AString.h"
#include "kxscene/camera/ViewportMath.h"
#include "mfc/core/CRect.h"
#include "plot/CartesianAxisType.h"
#include "plot/ENumberFormat.h"

class CartesianLineAxisDataSource;
class ICartesianCurveGroup;
class IDraw3DDevice;
class IPlotDoc;
class IPlotRefreshContext;
class Plot2DProbe;

namespace CartesianAxisDrawUtil {

// Where drawing units land on the device (bottom-up pixels), as the view maps its logical
// space.
struct DeviceMap {
  double left = 0.0, bottom = 0.0, width = 1.0, height = 1.0;
  double X(double x) const {
    return left + x * width / static_cast<double>(viewport_math::kLogicalExtent);
  }
  double Y(double y) const {
    return bottom + y * height / static_cast<double>(viewport_math::kLogicalExtent);
  }
};

DeviceMap GetDeviceMap(const IPlotRefreshContext& context, const IDraw3DDevice* device);
// A logical rectangle in bottom-up device pixels (its top the larger y).
CRect LogicalToDeviceRect(const IPlotRefreshContext& context, const IDraw3DDevice* device,
                          const RECT& logical);
// Registers a segment given in drawing units.
void AddLine(Plot2DProbe& probe, const DeviceMap& map, long partID, double x0, double y0, double x1,
             double y1);
void AddPicks(Plot2DProbe& probe, const DeviceMap& map, long partID,
              const std::vector<VKIDrawUtil::PickSegment>& picks);
// The part ids hit within the tolerance of the screen point (y down).
std::vector<long> ProbeParts(Plot2DProbe& probe, const IPlotRefreshContext& context,
                             IDraw3DDevice* device, int x, int y, int tolerance);
// Whether a screen point lies outside the non-empty logical clip rectangle.
bool IsOutsideClip(const IPlotRefreshContext& context, const IDraw3DDevice* device, int x, int y,
                   const RECT& clip);
// The pixel length of (int)(50 x scale) logical units, across or down.
int GetTitleGap(const IPlotRefreshContext& context, const IDraw3DDevice* device, double scale,
                bool across);

// The ticks of an axis in a view (normalised values, ascending) and the labels of the majors.
struct AxisTicks {
  std::vector<double> minors;
  std::vector<double> majors;
  std::vector<AString> labels;
  ENumberFormat format = FORMAT_DECIMAL;
  int width = 3;
  int precision = 2;
};

// Reads the axis's number format for the view, the group's tick values ("bOk" is reported
// when the group has none) and the labels of the major values.
void ReadTicks(const CartesianLineAxisDataSource& source, const ICartesianCurveGroup& group,
               const IPlotRefreshContext& context, AxisTicks& ticks);
// Whether the document shows a constellation plot (plot type 6), whose axes cross at the
// data origin.
bool IsConstellationPlot(const IPlotDoc* doc);

}  // namespace CartesianAxisDrawUtil
