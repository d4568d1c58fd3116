#include "polar/PolarCircleAxisDataSource.h"

#include <cmath>
#include <numbers>

#include "datamodel/PlotItemNames.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxscene/font/VKIFont.h"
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

void PolarCircleAxisDataSource::BuildAngleTexts(std::vector<AString>& texts, int n) const {
  texts.clear();
  // A count from a damaged file must not become a huge allocation.
  if (n < 1 || n > kMaxAngleLabels) return;
  std::vector<int> degrees(static_cast<std::size_t>(n), 0);
  switch (GetPlotType()) {
    case 2:
      for (int i = 0; i < n; ++i) degrees[i] = i * 30;
      break;
    case 3:
      for (int i = 0; i <= n - 3; ++i) degrees[i] = 90 - i * 30;
      if (n >= 2) degrees[n - 2] = 150;
      degrees[n - 1] = 120;
      break;
    case 4:
      for (int i = 0; i < n; ++i) degrees[i] = i <= n / 2 ? i * 10 : -170 + (i - n / 2 - 1) * 10;
      break;
    default:
      KX_ASSERT_TEXT(!"a polar chart is of plot type 2, 3 or 4", "0");
      return;
  }
  texts.reserve(degrees.size());
  for (int d : degrees) texts.push_back(AString::Format(L"%d", d));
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
  if (type == 2 || type == 3)
    w *= 3;
  else if (type == 4)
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
