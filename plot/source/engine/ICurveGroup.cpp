/*
 * Answers a probe with null and both snaps with a default-constructed result, for groups that have
 * nothing to offer; IPlotProbeHit is included because the returned unique_ptr needs it complete.
 */
#include "plot/ICurveGroup.h"

#include "plot/IPlotProbeHit.h"

ICurveGroup::~ICurveGroup() = default;

std::unique_ptr<IPlotProbeHit> ICurveGroup::ProbeForScreen(int, int, CScreen3DDevice*,
                                                           IPlotRefreshContext&) {
  return nullptr;
}

CPlotSnappedData ICurveGroup::Snap(int, int, IPlotRefreshContext&) { return CPlotSnappedData(); }

CPlotSnappedData ICurveGroup::SnapToXInScreenCoords(int, int, IPlotRefreshContext&) {
  return CPlotSnappedData();
}
