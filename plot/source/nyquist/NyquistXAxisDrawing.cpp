#include "nyquist/NyquistXAxisDrawing.h"

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "kxcore/diag/Assert.h"
#include "nyquist/NyquistExtentLabels.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"

NyquistXAxisDrawing::~NyquistXAxisDrawing() = default;

AString NyquistXAxisDrawing::GetName() const {
  AString title;
  if (GetAxisDataSource() != nullptr) GetAxisDataSource()->GetAxisTitle(title, false);
  return title;
}

float NyquistXAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                             const RECT&) const {
  float y = 10000.0f - static_cast<float>(grid.bottom);
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (group != nullptr) {
    const ConstellationAxisPositioner origin(group, group->GetSubViewRenderController(context),
                                             grid);
    origin.GetXAxisY(y);
  }
  return y;
}

bool NyquistXAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                               bool opaquePass) {
  const bool result = CartesianXAxisDrawing::Draw(device, context, opaquePass);
  if (opaquePass && context != nullptr)
    NyquistExtentLabels::DrawForAxis(device, *context, GetCartesianCurveGroup(),
                                     GetAxisDataSource(), GetRenderAttribute(*context),
                                     GetLayoutAttribute(context), GetDepth(),
                                     GetGlobalPlotScaleFactor(), true);
  return result;
}
