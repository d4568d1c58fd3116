/*
 * Finds the clip that bounds an axis or grid for probing: the curve group names the sub-view's
 * controller, the controller gives the rectangle, and the point test relies on that answer. With
 * no group, no controller or an empty rectangle there is no clip, so no point counts as outside.
 */
#include "cartesian/BaseCartesianGraphDrawing.h"

#include "cartesian/CartesianAxisDrawUtil.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"

BaseCartesianGraphDrawing::BaseCartesianGraphDrawing(float depth, ICartesianCurveGroup* group)
    : BaseCartesianCurveGroupDrawing(group), m_depth(depth) {}

BaseCartesianGraphDrawing::~BaseCartesianGraphDrawing() = default;

void BaseCartesianGraphDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

bool BaseCartesianGraphDrawing::GetGroupClip(const IPlotRefreshContext& context, RECT& clip) const {
  const ICartesianCurveGroup* group = GetCartesianCurveGroup();
  IPlotSubViewRenderController* controller =
      group != nullptr ? group->GetSubViewRenderController(context) : nullptr;
  // Emptied first, so that a false return without a controller does not leave the caller's old
  // values.
  clip = RECT{};
  if (controller == nullptr || !controller->GetClipRect(clip)) return false;
  return clip.right > clip.left && clip.bottom > clip.top;
}

bool BaseCartesianGraphDrawing::IsOutsideGroupClip(int x, int y, CScreen3DDevice* device,
                                                   const IPlotRefreshContext& context) const {
  RECT clip{};
  return GetGroupClip(context, clip) &&
         CartesianAxisDrawUtil::IsOutsideClip(context, device, x, y, clip);
}
