#pragma once
// What the real and the imaginary axes of a Nyquist plot share over the Cartesian axis each
// extends: the line runs through the other part's zero (kept at the grid's nearest edge when the
// origin is out of view), the name carries no unit, and the labels of the data's extents are
// drawn after the axis.
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "kxcore/string/AString.h"
#include "kxscene/camera/ViewportMath.h"
#include "nyquist/NyquistExtentLabels.h"
#include "plot/BasePlotDrawing.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/PlotApi.h"

template <class CartesianAxis, bool kRealAxis>
class PLOT_API NyquistAxisDrawing : public CartesianAxis {
 public:
  using CartesianAxis::CartesianAxis;

  // The manual title, else the part's name ("Re" or "Im").
  AString GetName() const override {
    AString title;
    if (this->GetAxisDataSource() != nullptr) this->GetAxisDataSource()->GetAxisTitle(title, false);
    return title;
  }
  // The place of the other part's zero in drawing units, clamped to the grid: for the real axis
  // the y of Y1's zero (the grid's bottom edge when the group cannot place it), for an imaginary
  // axis the x of the X axis's zero (the grid's left edge).
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT&) const override {
    float position =
        kRealAxis ? viewport_math::UpFromBottom(grid.bottom) : static_cast<float>(grid.left);
    ICartesianCurveGroup* group = this->GetCartesianCurveGroup();
    if (group != nullptr) {
      const ConstellationAxisPositioner origin(group, group->GetSubViewRenderController(context),
                                               grid);
      if constexpr (kRealAxis)
        origin.GetXAxisY(position);
      else
        origin.GetYAxisX(position);
    }
    return position;
  }
  // The Cartesian axis, then the labels of the data's extents on it.
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override {
    const bool result = CartesianAxis::Draw(device, context, opaquePass);
    if (opaquePass && context != nullptr)
      NyquistExtentLabels::DrawForAxis(
          device, *context, this->GetCartesianCurveGroup(), this->GetAxisDataSource(),
          this->GetRenderAttribute(*context), this->GetLayoutAttribute(context), this->GetDepth(),
          this->GetGlobalPlotScaleFactor(), kRealAxis);
    return result;
  }
};
