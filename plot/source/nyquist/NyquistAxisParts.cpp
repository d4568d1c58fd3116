/*
 * Supplies the name, position and extent labels that a Nyquist axis drawing uses in its overrides.
 * The functions are stateless: they read the axis's data source and curve group on each call, and
 * a flag tells the real axis from the imaginary one.
 */
#include "nyquist/NyquistAxisParts.h"

#include "cartesian/CartesianAxisDrawing.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "kxscene/camera/ViewportMath.h"
#include "nyquist/NyquistExtentLabels.h"
#include "plot/ICartesianCurveGroup.h"

AString NyquistAxisParts::Name(const CartesianAxisDrawing& axis) {
  AString title;
  // An axis without a data source gets an empty name.
  if (axis.GetAxisDataSource() != nullptr) axis.GetAxisDataSource()->GetAxisTitle(title, false);
  return title;
}

float NyquistAxisParts::Position(const CartesianAxisDrawing& axis, IPlotRefreshContext& context,
                                 const RECT& grid, bool realAxis) {
  // The grid edge is the starting value and the fallback: it stands when there is no group, or
  // when the positioner leaves the variable untouched.
  float position =
      realAxis ? viewport_math::UpFromBottom(grid.bottom) : static_cast<float>(grid.left);
  ICartesianCurveGroup* group = axis.GetCartesianCurveGroup();
  if (group != nullptr) {
    const ConstellationAxisPositioner origin(group, group->GetSubViewRenderController(context),
                                             grid);
    // Each axis asks for the coordinate it can shift along: the real axis lies flat and needs a y,
    // the imaginary one stands upright and needs an x.
    if (realAxis)
      origin.GetXAxisY(position);
    else
      origin.GetYAxisX(position);
  }
  return position;
}

// The caller passes the render and layout settings, while the group, data source, depth and scale
// factor are read from the axis. The context is a reference, so a caller holding a pointer must
// test it first.
void NyquistAxisParts::DrawExtents(const CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                   IPlotRefreshContext& context,
                                   const LineAxisRenderAttribute* render,
                                   const CartesianAxisLayoutAttribute* layout, bool realAxis) {
  NyquistExtentLabels::DrawForAxis(device, context, axis.GetCartesianCurveGroup(),
                                   axis.GetAxisDataSource(), render, layout, axis.GetDepth(),
                                   axis.GetGlobalPlotScaleFactor(), realAxis);
}
