/*
 * Converts between the logical, screen and device spaces for the axis drawings, and registers and
 * probes line segments in device pixels. A DeviceMap is taken once for a view and then applied to
 * each segment, while the probe converts the pressed point into the same device space before
 * searching. Tick reading and the plot type test are shared here as well.
 */
#include "cartesian/CartesianAxisDrawUtil.h"

#include <list>

#include "cartesian/CartesianLineAxisDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/probe/ProbeInfo.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotType.h"
#include "probes/Plot2DProbe.h"

namespace CartesianAxisDrawUtil {

// With the whole logical square landing on left 100, right 600, bottom 50 and top 450, the width
// is 500 and the height 400, so the drawing point (2500, 2500) maps to (225, 150).
DeviceMap GetDeviceMap(const IPlotRefreshContext& context, const IDraw3DDevice* device) {
  const CRect all = LogicalToDeviceRect(context, device, CRect(0, 0, 10000, 10000));
  // Logical y = 0 (drawing y = 10000) is the device rectangle's top.
  return {.left = static_cast<double>(all.left),
          .bottom = static_cast<double>(all.bottom),
          .width = static_cast<double>(all.right - all.left),
          .height = static_cast<double>(all.top - all.bottom)};
}

CRect LogicalToDeviceRect(const IPlotRefreshContext& context, const IDraw3DDevice* device,
                          const RECT& logical) {
  CRect rect(logical);
  // The order is fixed: the second call takes the screen rectangle that the first one leaves.
  context.LogicalToScreenRect(device, rect);
  context.ScreenToDeviceRect(device, rect);
  return rect;
}

void AddLine(Plot2DProbe& probe, const DeviceMap& map, long partID, double x0, double y0, double x1,
             double y1) {
  probe.AddLineSegment(partID, map.X(x0), map.Y(y0), map.X(x1), map.Y(y1));
}

void AddPicks(Plot2DProbe& probe, const DeviceMap& map, long partID,
              const std::vector<VKIDrawUtil::PickSegment>& picks) {
  // Entries 0, 1 and 3, 4 are the x and y of the two ends; the rest are passed over because the
  // record is flat.
  for (const VKIDrawUtil::PickSegment& s : picks)
    AddLine(probe, map, partID, s[0], s[1], s[3], s[4]);
}

std::vector<long> ProbeParts(Plot2DProbe& probe, const IPlotRefreshContext& context,
                             IDraw3DDevice* device, int x, int y, int tolerance) {
  context.ScreenToDevice(device, x, y);
  std::list<ProbeInfo> hits;
  std::vector<long> parts;
  if (!probe.ProbeScreenCoordinates(device, x, y, tolerance, hits)) return parts;
  // Only the first id of a hit names the part. Hits without ids are skipped, and a part hit twice
  // is listed twice.
  for (const ProbeInfo& hit : hits)
    if (!hit.ids.empty()) parts.push_back(hit.ids.front());
  return parts;
}

bool IsOutsideClip(const IPlotRefreshContext& context, const IDraw3DDevice* device, int x, int y,
                   const RECT& clip) {
  context.ScreenToLogical(device, x, y);
  // Points on the edges count as inside.
  return x < clip.left || x > clip.right || y < clip.top || y > clip.bottom;
}

int GetTitleGap(const IPlotRefreshContext& context, const IDraw3DDevice* device, double scale,
                bool across) {
  // The fraction is cut before the conversion: a scale of 1.25 gives 62, not 62.5.
  const int gap = static_cast<int>(50 * scale);
  CPoint point(across ? gap : 0, across ? 0 : gap);
  context.LogicalToScreenPoint(device, point);
  return static_cast<int>(across ? point.x : point.y);
}

void ReadTicks(const CartesianLineAxisDataSource& source, const ICartesianCurveGroup& group,
               const IPlotRefreshContext& context, AxisTicks& ticks) {
  source.GetNumberFormat(ticks.format, ticks.width, ticks.precision, context.GetViewAttrServer());
  // The majors must be filled before the labels are made from them.
  const bool bOk = group.GetTickValues(source.GetAxisType(), context, ticks.minors, ticks.majors);
  KX_ASSERT(bOk);
  ticks.labels.clear();
  source.GetTickLabels(ticks.majors, ticks.labels, ticks.format, ticks.width, ticks.precision);
}

bool IsConstellationPlot(const IPlotDoc* doc) {
  const IDisplayTypeManager* manager = doc != nullptr ? doc->GetDisplayTypeManager() : nullptr;
  return manager != nullptr && manager->GetPlotType() == kPTConstellationPlot;
}

}  // namespace CartesianAxisDrawUtil
