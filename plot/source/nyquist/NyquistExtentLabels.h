#pragma once
// The two extra labels of a Nyquist axis: the smallest and largest value of the data on it,
// written where the grid's extent lines meet the grid's edge (under it for the real axis, left
// of it for an imaginary axis), in the axis's number format and unit.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"

class CartesianAxisDetails;
class CartesianAxisLayoutAttribute;
class ICartesianCurveGroup;
class CartesianLineAxisDataSource;
class IDraw3DDevice;
class IPlotRefreshContext;
class LineAxisRenderAttribute;
class PlotAttributeServer;
struct RECT;

namespace NyquistExtentLabels {

// The texts of the data minimum and maximum as the axis writes its values.
std::vector<AString> Texts(const CartesianAxisDetails& details,
                           const CartesianLineAxisDataSource& source,
                           const PlotAttributeServer* viewServer);

// Draws the labels of the axis whose place (pixels of the bottom-up grid rectangle) lies within
// the grid, ends included; the window v0..v1 is the visible part of the axis's range.
void Draw(IDraw3DDevice* device, const CartesianAxisDetails& details,
          const std::vector<AString>& texts, const LineAxisRenderAttribute& attribute,
          const RECT& gridPixels, float v0, float v1, float depth, double scale, bool realAxis);

// Draws the labels of an axis drawing after the axis itself: the real axis (AXIS_X) or the
// imaginary one (AXIS_Y1) of `group`. Without the axis's extents or settings they are left out.
void DrawForAxis(IDraw3DDevice* device, IPlotRefreshContext& context, ICartesianCurveGroup* group,
                 const CartesianLineAxisDataSource* source, const LineAxisRenderAttribute* lara,
                 const CartesianAxisLayoutAttribute* cala, float depth, double scale,
                 bool realAxis);

}  // namespace NyquistExtentLabels
