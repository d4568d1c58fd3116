#include "nyquist/NyquistYAxisDrawing.h"

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "kxcore/diag/Assert.h"
#include "nyquist/NyquistExtentLabels.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"

NyquistYAxisDrawing::~NyquistYAxisDrawing() = default;

AString NyquistYAxisDrawing::GetName() const {
  AString title;
  if (GetAxisDataSource() != nullptr) GetAxisDataSource()->GetAxisTitle(title, false);
  return title;
}

float NyquistYAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                             const RECT&) const {
  float x = static_cast<float>(grid.left);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (group != nullptr) {
    const ConstellationAxisPositioner origin(group, group->GetSubViewRenderController(context),
                                             grid);
    origin.GetYAxisX(x);
  }
  return x;
}

bool NyquistYAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                               bool opaquePass) {
  const bool result = CartesianYAxisDrawing::Draw(device, context, opaquePass);
  if (opaquePass && context != nullptr)
    NyquistExtentLabels::DrawForAxis(device, *context, GetCartesianCurveGroup(),
                                     GetAxisDataSource(), GetRenderAttribute(*context),
                                     GetLayoutAttribute(context), GetDepth(),
                                     GetGlobalPlotScaleFactor(), false);
  return result;
}
