#include "polar/PolarCircleAxisDataSource.h"

#include <cmath>
#include <numbers>

#include "datamodel/PlotItemNames.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/string/NumberText.h"
#include "kxscene/font/VKIFont.h"
#include "plot/PlotType.h"
#include "polar/IPolarPlotDataSourceVisitor.h"

PolarCircleAxisDataSource::PolarCircleAxisDataSource(long id, PlotAttributeServer* server,
                                                     int plotType)
    : BasePolarPlotDataSource(id, GetPolarItemName(2), server, plotType) {}

PolarCircleAxisDataSource::~PolarCircleAxisDataSource() = default;

AString PolarCircleAxisDataSource::GetItemName() const {
  static const AString kItemName(L"PolarCircleAxisDataSource");
  return kItemName;
}

io::ReadError PolarCircleAxisDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePolarPlotDataSource::DoDataExchange(sub, reading);
  });
}

void PolarCircleAxisDataSource::Accept(IPolarPlotDataSourceVisitor& visitor) {
  visitor.VisitPolarCircleAxis(*this);
}

namespace {

// An angle in whole degrees where it is one, else with the fewest decimals (up to three) that
// tell it from its neighbours: 360 / 7 divisions read "51.429".
AString AngleText(double degrees) {
  for (int decimals = 0; decimals < 3; ++decimals) {
    const std::wstring text = NumberText::FormatDouble(degrees, L'f', L"", 0, decimals);
    double back = 0;
    if (NumberText::FromText(text, back) && std::fabs(back - degrees) < 1e-9)
      return AString(text == L"-0" ? L"0" : text.c_str());
  }
  return AString(NumberText::FormatDouble(degrees, L'f', L"", 0, 3).c_str());
}

}  // namespace

// Label i sits at i * 360 / n degrees anticlockwise from the positive x direction; each text
// is the angle the chart shows there, for every division count: a polar plot counts 0 to 360
// anticlockwise, a radiation pattern 90 at the right down to -180 and on from 180 (0 at the
// top, clockwise), a Smith chart 0 to 180 and on from -180.
void PolarCircleAxisDataSource::BuildAngleTexts(std::vector<AString>& texts, int n) const {
  texts.clear();
  // A count from a damaged file must not become a huge allocation.
  if (n < 1 || n > kMaxAngleLabels) return;
  const int type = GetPlotType();
  if (type != kPTPolarPlot && type != kPTRadiationPatternPlot && type != kPTSmithChartPlot) {
    KX_ASSERT_TEXT(!"a polar chart is of plot type 2, 3 or 4", "0");
    return;
  }
  texts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double at = i * 360.0 / n;
    double degrees = at;
    if (type == kPTRadiationPatternPlot) {
      degrees = 90 - at;
      if (degrees < -180 - 1e-9) degrees += 360;
    } else if (type == kPTSmithChartPlot && at > 180 + 1e-9) {
      degrees = at - 360;
    }
    texts.push_back(AngleText(degrees));
  }
}

void PolarCircleAxisDataSource::BuildAngleLabels(std::vector<PolarLabel>& labels,
                                                 const PolarLabel::Box& circle, const VKIFont& font,
                                                 int n, float scale) const {
  std::vector<AString> texts;
  BuildAngleTexts(texts, n);
  if (texts.empty()) return;
  const double cx = (circle.left + circle.right) / 2.0;
  const double cy = (circle.top + circle.bottom) / 2.0;
  const double r = (circle.right - circle.left) / 2.0 + 5.0;
  const double h = font.GetCharHeight(scale);
  double w = font.GetCharWidthA(scale);
  const int type = GetPlotType();
  if (type == kPTPolarPlot || type == kPTRadiationPatternPlot)
    w *= 3;
  else if (type == kPTSmithChartPlot)
    w *= 4;
  else
    KX_ASSERT_TEXT(!"a polar chart is of plot type 2, 3 or 4", "0");
  const int q1 = static_cast<int>(0.25 * n);
  const int q2 = static_cast<int>(0.5 * n);
  const int q3 = static_cast<int>(0.75 * n);
  for (int i = 0; i < n; ++i) {
    const double a = i * 2.0 * std::numbers::pi / n;
    double x = std::cos(a) * r + cx;
    double y = std::sin(a) * r + cy;
    if (i == 0 || i == q2) y -= h / 2.0;
    if (i == q1 || i == q3) x -= w / 2.0;
    double left = x, right = x + w, bottom = y, top = y + h;
    PolarLabel label;
    if (i <= q1) {
      label.vertAlign = i == 0 ? 1 : 2;
      label.horizAlign = i == q1 ? 1 : 0;
    } else if (i <= q2) {
      left = x - w;
      right = x;
      label.vertAlign = i == q2 ? 1 : 2;
      label.horizAlign = 2;
    } else if (i < 0.75 * n) {
      left = x - w;
      right = x;
      bottom = y - h;
      top = y;
      label.vertAlign = 0;
      label.horizAlign = 2;
    } else {
      bottom = y - h;
      top = y;
      label.vertAlign = 0;
      label.horizAlign = i == q3 ? 1 : 0;
    }
    label.rect = {.left = static_cast<int>(left),
                  .top = static_cast<int>(top),
                  .right = static_cast<int>(right),
                  .bottom = static_cast<int>(bottom)};
    label.text = texts[static_cast<std::size_t>(i)];
    labels.push_back(std::move(label));
  }
}
