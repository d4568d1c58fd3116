#include "nyquist/NyquistYAxisDrawing.h"

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "kxcore/diag/Assert.h"
#include "nyquist/NyquistExtentLabels.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"

NyquistYAxisDrawing::~NyquistYAxisDrawing() = default;

AString NyquistYAxisDrawing::GetName() const {
  AString title;
  if (GetAxisDataSource() != nullptr) GetAxisDataSource()->GetAxisTitle(title, false);
  return title;
}

float NyquistYAxisDrawing::GetAxisPosition(IPlotRefreshContext* context) const {
  const CartesianAxisLayoutAttribute* pCALA = GetLayoutAttribute(context);
  if (!KX_ASSERT(pCALA)) return 0.0f;
  const RECT grid = pCALA->GetGridRect();
  float x = static_cast<float>(grid.left);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (group != nullptr && context != nullptr) {
    const ConstellationAxisPositioner origin(group, group->GetSubViewRenderController(*context),
                                             grid);
    origin.GetYAxisX(x);
  }
  return x;
}

bool NyquistYAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                               bool opaquePass) {
  const bool result = CartesianYAxisDrawing::Draw(device, context, opaquePass);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (!opaquePass || device == nullptr || context == nullptr || group == nullptr ||
      GetAxisDataSource() == nullptr)
    return result;
  // Without the axis's extents or settings the labels are left out.
  const CartesianAxisDetails* details = group->GetAxisDetails(AXIS_Y1);
  const LineAxisRenderAttribute* lara = GetRenderAttribute(*context);
  const CartesianAxisLayoutAttribute* cala = GetLayoutAttribute(context);
  if (details == nullptr || lara == nullptr || cala == nullptr) return result;
  const CRect grid =
      CartesianAxisDrawUtil::LogicalToDeviceRect(*context, device, cala->GetGridRect());
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  group->GetViewWindow(x0, x1, y0, y1, *context);
  NyquistExtentLabels::Draw(
      device, *details,
      NyquistExtentLabels::Texts(*details, *GetAxisDataSource(), context->GetViewAttrServer()),
      *lara, grid, y0, y1, GetDepth(), GetGlobalPlotScaleFactor(), false);
  return result;
}
