#pragma once
// What the real and the imaginary axes of a Nyquist plot share over the Cartesian axis each
// is: the line runs through the other part's zero (kept at the grid's nearest edge when the
// origin is out of view), the name carries no unit, and the labels of the data's extents are
// drawn after the axis. Each axis drawing calls these from its overrides.
#include "kxcore/string/AString.h"

class CartesianAxisDrawing;
class CartesianAxisLayoutAttribute;
class IDraw3DDevice;
class IPlotRefreshContext;
class LineAxisRenderAttribute;
struct RECT;

namespace NyquistAxisParts {

// The manual title, else the part's name ("Re" or "Im").
AString Name(const CartesianAxisDrawing& axis);
// The place of the other part's zero in drawing units, clamped to the grid: for the real axis
// the y of Y1's zero (the grid's bottom edge when the group cannot place it), for an imaginary
// axis the x of the X axis's zero (the grid's left edge).
float Position(const CartesianAxisDrawing& axis, IPlotRefreshContext& context, const RECT& grid,
               bool realAxis);
// The labels of the data's extents on the axis, drawn after the axis in its opaque pass with the
// axis's settings in the view.
void DrawExtents(const CartesianAxisDrawing& axis, IDraw3DDevice* device,
                 IPlotRefreshContext& context, const LineAxisRenderAttribute* render,
                 const CartesianAxisLayoutAttribute* layout, bool realAxis);

}  // namespace NyquistAxisParts
