/*
 * Writes the smallest and largest data value beside an axis, at the places they take in the
 * visible window. DrawForAxis collects the axis details, the grid rectangle in device pixels and
 * the view window, has Texts format the two values, and passes everything to Draw. Texts and Draw
 * rely on the same order, minimum first, since Draw pairs texts and values by index.
 */
#include "nyquist/NyquistExtentLabels.h"

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "engine/PlotSubViewContext.h"
#include "engine/TickSequenceHelper.h"
#include "kxcore/units/Units.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineAxisRenderAttribute.h"
#include "win32/WinTypes.h"

namespace NyquistExtentLabels {

std::vector<AString> Texts(const CartesianAxisDetails& details,
                           const CartesianLineAxisDataSource& source,
                           const PlotAttributeServer* viewServer) {
  ENumberFormat format = FORMAT_DECIMAL;
  int width = 3, precision = 2;
  source.GetNumberFormat(format, width, precision, viewServer);
  // The extents are held in the unit m_dataFut, so they are converted before being formatted in
  // the axis's own units.
  const std::vector<double> si{Units::ConvertToSI(details.m_dataMin, details.m_dataFut),
                               Units::ConvertToSI(details.m_dataMax, details.m_dataFut)};
  std::vector<AString> texts;
  TickSequenceHelper::FormatTickLabels(texts, si, source.GetAxisUnits(), false,
                                       format == FORMAT_SCIENTIFIC, width, precision);
  return texts;
}

void Draw(IDraw3DDevice* device, const CartesianAxisDetails& details,
          const std::vector<AString>& texts, const LineAxisRenderAttribute& attribute,
          const RECT& gridPixels, float v0, float v1, float depth, double scale, bool realAxis) {
  const double span = details.m_dataMaxUN - details.m_dataMinUN;
  // The span and v1 - v0 are divisors below, and the loop indexes exactly two texts.
  if (device == nullptr || texts.size() != 2 || span == 0.0 || v1 == v0) return;
  const auto s = static_cast<float>(scale);
  const VKIFont font(attribute.GetFontAttribute().GetLogFont(), device, true);
  const double h = font.GetCharHeight(s);
  // Window pixels, y up.
  const double left = gridPixels.left, right = gridPixels.right;
  const double bottom = gridPixels.bottom, top = gridPixels.top;
  PlotSubViewContext pixels(device, nullptr);
  const double values[2] = {details.m_dataMin, details.m_dataMax};
  for (int i = 0; i < 2; ++i) {
    // First the share of the whole axis range, then below the place in the window. With a range of
    // 0 to 40, the value 30 gives 0.75; a window of 0.5 to 1 puts it at (0.75 - 0.5) / 0.5, half
    // way along the grid.
    const double n = (values[i] - details.m_dataMinUN) / span;
    const double length = font.GetLength(texts[i], s);
    RECT box{};
    if (realAxis) {
      const double x = left + (n - v0) * (right - left) / (v1 - v0);
      // Skips this label only; the other one may still be in view.
      if (x < left || x > right) continue;
      // With y up, the box's top is the larger number: it starts half a character height under the
      // grid and is 1.1 heights tall. Its width is 1.2 text lengths, centred on the value.
      box = RECT{static_cast<LONG>(x - 0.6 * length), static_cast<LONG>(bottom - 0.5 * h),
                 static_cast<LONG>(x + 0.6 * length), static_cast<LONG>(bottom - 1.6 * h)};
      font.Draw(texts[i], box, depth, VKIFont::kAlignTop, VKIFont::kAlignHCenter,
                device->GetDrawFun(), s);
    } else {
      const double y = bottom + (n - v0) * (top - bottom) / (v1 - v0);
      if (y < bottom || y > top) continue;
      // The box ends half a character height left of the grid and is centred on the value's
      // height.
      box = RECT{static_cast<LONG>(left - 1.1 * length), static_cast<LONG>(y + 0.6 * h),
                 static_cast<LONG>(left - 0.5 * h), static_cast<LONG>(y - 0.6 * h)};
      font.Draw(texts[i], box, depth, VKIFont::kAlignVCenter, VKIFont::kAlignRight,
                device->GetDrawFun(), s);
    }
  }
}

void DrawForAxis(IDraw3DDevice* device, IPlotRefreshContext& context, ICartesianCurveGroup* group,
                 const CartesianLineAxisDataSource* source, const LineAxisRenderAttribute* lara,
                 const CartesianAxisLayoutAttribute* cala, float depth, double scale,
                 bool realAxis) {
  if (device == nullptr || group == nullptr || source == nullptr || lara == nullptr ||
      cala == nullptr)
    return;
  const CartesianAxisDetails* details = group->GetAxisDetails(realAxis ? AXIS_X : AXIS_Y1);
  if (details == nullptr) return;
  const CRect grid =
      CartesianAxisDrawUtil::LogicalToDeviceRect(context, device, cala->GetGridRect());
  // A window of 0 to 1 stands for the whole axis range.
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  group->GetViewWindow(x0, x1, y0, y1, context);
  Draw(device, *details, Texts(*details, *source, context.GetViewAttrServer()), *lara, grid,
       realAxis ? x0 : y0, realAxis ? x1 : y1, depth, scale, realAxis);
}

}  // namespace NyquistExtentLabels
