/*
 * Draws the real axis of a Nyquist plot as a Cartesian axis with labels for the data's extents,
 * leaving its name, position and labels to NyquistAxisParts.
 */
#include "nyquist/NyquistXAxisDrawing.h"

#include "nyquist/NyquistAxisParts.h"

NyquistXAxisDrawing::NyquistXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source,
                                         float depth, IPlotDoc* doc, ICartesianCurveGroup* group,
                                         IPlotPropServerFactory* factory)
    : CartesianAxisDrawing(drawingID, source, depth, doc, group, true, factory) {}

NyquistXAxisDrawing::~NyquistXAxisDrawing() = default;

AString NyquistXAxisDrawing::GetName() const { return NyquistAxisParts::Name(*this); }

float NyquistXAxisDrawing::GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                                             const RECT&) const {
  // Only the grid rectangle counts for the position; the second rectangle is ignored.
  return NyquistAxisParts::Position(*this, context, grid, true);
}

bool NyquistXAxisDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                               bool opaquePass) {
  const bool result = CartesianAxisDrawing::Draw(device, context, opaquePass);
  // The labels follow the axis itself and are limited to the opaque pass, so a further pass does
  // not write them twice.
  if (opaquePass && context != nullptr)
    NyquistAxisParts::DrawExtents(*this, device, *context, GetRenderAttribute(*context),
                                  GetLayoutAttribute(context), true);
  return result;
}
