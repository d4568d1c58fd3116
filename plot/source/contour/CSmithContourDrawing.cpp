#include "contour/CSmithContourDrawing.h"

#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "polar/PolarCurveGroup.h"

namespace {

// The chart's context in chart units for the drawing's group; null without a laid-out grid.
std::unique_ptr<IVelContext> SmithChartContext(const ICurveGroup* group, IDraw3DDevice* device,
                                               const IPlotRefreshContext* context) {
  const auto* polar = dynamic_cast<const PolarCurveGroup*>(group);
  return polar != nullptr && context != nullptr
             ? polar->CreateSubViewContext(device, *context, true)
             : nullptr;
}

}  // namespace

CSmithContourDrawing::~CSmithContourDrawing() = default;

bool CSmithContourDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                bool opaquePass) {
  std::unique_ptr<IVelContext> chart = SmithChartContext(GetCurveGroup(), device, context);
  CurveDrawing::Draw(device, context, opaquePass);
  // The chart's grid and angle axis draw in the transparent pass; devices that paint in drawing
  // order without a depth buffer paint the opaque lines once more over them, as polar curves.
  if (!opaquePass && device != nullptr && device->GetDeviceType() != IDraw3DDevice::kVectorDevice)
    CurveDrawing::Draw(device, context, true);
  return true;
}

bool CSmithContourDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                           int unused) {
  std::unique_ptr<IVelContext> chart = SmithChartContext(GetCurveGroup(), device, context);
  return CurveDrawing::DrawHighlighted(device, context, unused);
}
