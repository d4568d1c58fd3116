/*
 * Draws the vertical axis of a Nyquist plot as a Cartesian axis whose title, position and extra
 * labels come from the shared NyquistAxisParts helpers. The false handed to the base constructor
 * and to the helpers selects the Y axis.
 */
#include "nyquist/NyquistYAxisDrawing.h"

#include "nyquist/NyquistAxisParts.h"

NyquistYAxisDrawing::NyquistYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                         float depth, IPlotDoc* doc, ICartesianCurveGroup* group,
                                         IPlotPropServerFactory* factory)
    : CartesianAxisDrawing(drawingID, source, depth, doc, group, false, factory) {}

NyquistYAxisDrawing::~NyquistYAxisDrawing() = default;

AString NyquistYAxisDrawing::GetName() const { return NyquistAxisParts::Name(*this); }

float NyquistYAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                             const RECT&) const {
  return NyquistAxisParts::Position(*this, context, grid, false);
}

bool NyquistYAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                               bool opaquePass) {
  const bool result = CartesianAxisDrawing::Draw(device, context, opaquePass);
  // Labels the extents in the opaque pass, after the base has drawn the axis. The context is
  // dereferenced here, hence the null test.
  if (opaquePass && context != nullptr)
    NyquistAxisParts::DrawExtents(*this, device, *context, GetRenderAttribute(*context),
                                  GetLayoutAttribute(context), false);
  return result;
}
