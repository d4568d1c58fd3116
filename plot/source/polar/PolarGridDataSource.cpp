/*
 * Names the radial circles of a polar chart and places those names beside the axis.
 * BuildRadialLabels takes the major radii from the curve group, has BuildRadialTexts write one
 * text for each, then pairs text and radius by index and computes a rectangle for each inner
 * circle. The range and spacing come from the group's radial axis attribute, held in SI and shown
 * in the axis's unit.
 */
#include "polar/PolarGridDataSource.h"

#include <cmath>

#include "datamodel/PlotItemNames.h"
#include "engine/TickSequenceHelper.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxscene/font/VKIFont.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/PlotType.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/IPolarPlotDataSourceVisitor.h"
#include "polar/PolarCurveGroup.h"

PolarGridDataSource::PolarGridDataSource(long id, PlotAttributeServer* server, int plotType)
    : BasePolarPlotDataSource(id, GetPolarItemName(1), server, plotType) {}

PolarGridDataSource::~PolarGridDataSource() = default;

AString PolarGridDataSource::GetItemName() const {
  static const AString kItemName(L"PolarGridDataSource");
  return kItemName;
}

io::ReadError PolarGridDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // The base's fields are exchanged inside a sub-block of this item; the qualified call keeps the
  // lambda from coming back to this override.
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePolarPlotDataSource::DoDataExchange(sub, reading);
  });
}

void PolarGridDataSource::Accept(IPolarPlotDataSourceVisitor& visitor) {
  visitor.VisitPolarGrid(*this);
}

void PolarGridDataSource::BuildRadialTexts(std::vector<AString>& texts, int n,
                                           const PolarCurveGroup& group) const {
  // Cleared before the checks, so an early return leaves the list empty, which BuildRadialLabels
  // notices as a size mismatch.
  texts.clear();
  const PolarRhoAxisAttribute* pPRA = group.GetRhoAxisAttribute();
  if (!KX_ASSERT(pPRA)) return;
  // One text per major circle, and there are never more circles than the group makes.
  if (n < 1 || n > PolarCurveGroup::kMaxRhoRadii) return;
  double min = 0.0, max = 1.0, spacing = 0.2;
  Units::FullUnitType unit = Units::knone;
  pPRA->GetRangeAndUnits(min, max, unit);
  pPRA->GetTickSpacing(spacing);
  // Converted first so that the number format is chosen from the figures the reader will see.
  min = Units::ConvertFromSI(min, unit);
  max = Units::ConvertFromSI(max, unit);
  spacing = Units::ConvertFromSI(spacing, unit);
  if (GetPlotType() == kPTPolarPlot) {
    // A polar plot ignores the stored minimum and spacing: with a maximum of 10 and 6 circles the
    // step is 10 / 5 = 2, giving 0, 2, 4, 6, 8, 10. The test on n avoids dividing by zero for a
    // single circle.
    min = 0.0;
    if (n > 1) spacing = max / (n - 1);
  }
  ENumberFormat format = FORMAT_DECIMAL;
  int width = 4, precision = 2;
  AxisDisplayPolicy::CalculateNiceFormatAndFieldParams(format, width, precision, min, max, 3, true);
  std::vector<double> siVals;
  // The steps are laid out in the display unit and turned back to SI, because the formatter is
  // given SI values together with the unit.
  for (int i = 0; i < n; ++i) siVals.push_back(Units::ConvertToSI(min + i * spacing, unit));
  if (!KX_ASSERT(siVals.size() > 0 && "siVals.size()>0")) return;
  // A radiation pattern's rings are gains: their labels name the unit (-10dB).
  TickSequenceHelper::FormatTickLabels(
      texts, siVals, unit, GetPlotType() == kPTRadiationPatternPlot, false, width, precision);
}

void PolarGridDataSource::BuildRadialLabels(std::vector<PolarLabel>& labels,
                                            const PolarLabel::Box& circle, const VKIFont& font,
                                            const PolarCurveGroup& group, float scale) const {
  std::vector<double> minor, major;
  const bool callSuccess = group.GetRhoGridRadii(minor, major);
  if (!KX_ASSERT(callSuccess)) return;
  const int n = static_cast<int>(major.size());
  // The first and last radii, centre and rim, get no label, so fewer than three leave nothing to
  // do.
  if (n < 3) return;
  std::vector<AString> texts;
  BuildRadialTexts(texts, n, group);
  if (texts.size() != major.size()) return;
  const double cx = (circle.left + circle.right) / 2.0;
  const double cy = (circle.top + circle.bottom) / 2.0;
  // Taken from the width alone, so the box is expected to be square.
  const double radius = (circle.right - circle.left) / 2.0;
  const double h = font.GetCharHeight(scale);
  const int type = GetPlotType();
  for (int i = 1; i <= n - 2; ++i) {
    AString text = texts[static_cast<std::size_t>(i)];
    text.Trim();
    // Half the text width, rounded to a whole pixel: a length of 25 gives 13, a length of 24 gives
    // 12.
    const double half = std::trunc(font.GetLength(text, scale) / 2.0 + 0.5);
    // Radii are fractions of the rim's radius: 0.5 on a rim of 100 pixels lies 50 pixels from the
    // centre.
    const double t = major[static_cast<std::size_t>(i)];
    PolarLabel label;
    if (type == kPTPolarPlot || type == kPTSmithChartPlot) {
      const double x = cx + t * radius;
      // Here y grows upwards, so top is the larger number. With cy = 200 and h = 12 the text spans
      // 199 down to 187, just under the axis.
      label.rect = {.left = static_cast<int>(x - half),
                    .top = static_cast<int>(cy - 1),
                    .right = static_cast<int>(x + half),
                    .bottom = static_cast<int>(cy - h - 1)};
      label.horizAlign = 1;
      label.vertAlign = 0;
    } else if (type == kPTRadiationPatternPlot) {
      const double y = cy + t * radius;
      // The text starts at the vertical axis and stands on its circle: bottom is at the circle's
      // height and top is one character height above.
      label.rect = {.left = static_cast<int>(cx),
                    .top = static_cast<int>(y + h),
                    .right = static_cast<int>(cx + 2 * half),
                    .bottom = static_cast<int>(y)};
      label.horizAlign = 0;
      label.vertAlign = 2;
    } else {
      KX_ASSERT_TEXT(!"a polar chart is of plot type 2, 3 or 4", "0");
      return;
    }
    label.text = std::move(text);
    // Labels are appended and the list is not cleared, so a caller can collect several sets in one
    // vector.
    labels.push_back(std::move(label));
  }
}
