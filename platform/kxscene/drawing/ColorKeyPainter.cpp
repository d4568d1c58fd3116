#include "kxscene/drawing/ColorKeyPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "kxcore/string/NumberText.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"

namespace {

constexpr int kMaxPrecision = 10;
// A level within this fraction of the largest one is taken as zero when choosing digits.
constexpr double kZeroFraction = 1e-9;
// A label reads back to its level within this fraction of the smallest difference of levels.
constexpr double kReadBackFraction = 0.01;
constexpr float kDepth = 99.0f;
// Sizes at scale 1, in pixels.
constexpr double kPad = 4.0;
constexpr double kBarWidth = 16.0;
constexpr double kTick = 3.0;
constexpr double kGap = 5.0;

LOGFONTA Arial(LONG pixels) {
  LOGFONTA lf;
  lf.lfHeight = -pixels;
  lf.lfWeight = 400;
  std::strcpy(lf.lfFaceName, "Arial");
  return lf;
}

void Box(vgl_DrawFun* df, double x0, double y0, double x1, double y1) {
  const float p[4][3] = {{static_cast<float>(x0), static_cast<float>(y0), kDepth},
                         {static_cast<float>(x1), static_cast<float>(y0), kDepth},
                         {static_cast<float>(x1), static_cast<float>(y1), kDepth},
                         {static_cast<float>(x0), static_cast<float>(y1), kDepth}};
  df->Polygon(0, 4, p, 0, nullptr);
}

RECT Rect(double left, double top, double right, double bottom) {
  return RECT{std::lround(left), std::lround(top), std::lround(right), std::lround(bottom)};
}

}  // namespace

AString ColorKeyPainter::FormatLabel(double value, int precision, bool logScale,
                                     const AString& unit) {
  const int p = std::clamp(precision, 0, kMaxPrecision);
  const double a = std::fabs(value);
  const bool exponent = logScale || a >= 1e6 || (a > 0.0 && a < 0.5 * std::pow(10.0, -p));
  AString text(NumberText::FormatDouble(value, exponent ? L'e' : L'f', L"", 0, p));
  text += unit;
  text.TrimRight();
  return text;
}

std::vector<AString> ColorKeyPainter::FormatLabels(const std::vector<double>& values, int precision,
                                                   bool logScale, const AString& unit) {
  std::vector<AString> texts;
  // Neighbours to tell apart: the smallest difference and relative difference between them.
  double minDiff = std::numeric_limits<double>::infinity();
  double minRel = minDiff;
  double maxAbs = 0.0;
  double minNonZero = std::numeric_limits<double>::infinity();
  bool finite = true;
  for (const double v : values) maxAbs = std::max(maxAbs, std::fabs(v));
  for (std::size_t i = 0; i < values.size(); ++i) {
    finite = finite && std::isfinite(values[i]);
    // A level this small beside the largest is zero with the rounding of the range (1.4e-16
    // among levels near 1): it asks for no digits of its own.
    if (std::fabs(values[i]) > kZeroFraction * maxAbs)
      minNonZero = std::min(minNonZero, std::fabs(values[i]));
    if (i == 0) continue;
    const double d = std::fabs(values[i] - values[i - 1]);
    if (d == 0.0) continue;
    minDiff = std::min(minDiff, d);
    minRel = std::min(minRel, d / std::max(std::fabs(values[i]), std::fabs(values[i - 1])));
  }
  if (!finite || !std::isfinite(minDiff) || maxAbs == 0.0) {
    for (double v : values) texts.push_back(FormatLabel(v, precision, logScale, unit));
    return texts;
  }
  // As an axis labels its ticks: the decimal form with the digits of the smallest difference
  // (and those that keep the smallest level from reading as zero) unless the scientific form
  // with those of the smallest relative difference is shorter; then, within four digits more,
  // the least precision at which neighbours read differently and every label reads back to
  // its level within a hundredth of the smallest difference (-0.555359 is "-0.555", not the
  // "-0.6" of its neighbour's step), exactly where it can.
  // The levels are floats: a step of 0.1 may come a few units in the last place short.
  const auto digits = [](double d) { return std::ceil(-std::log10(d) - 1e-6); };
  const double decimalDigits = std::max(digits(minDiff), digits(minNonZero));
  const int decimal = static_cast<int>(std::clamp(decimalDigits, 0.0, double{kMaxPrecision}));
  const int scientific = static_cast<int>(std::clamp(digits(minRel), 0.0, double{kMaxPrecision}));
  const int decimalWidth = std::max(0, static_cast<int>(std::floor(std::log10(maxAbs)))) + 1 +
                           (decimal > 0 ? decimal + 1 : 0);
  const int scientificWidth = scientific + (scientific > 0 ? 1 : 0) + 5;
  const bool exponent = scientificWidth < decimalWidth;
  const auto text = [&](double v, int p) {
    return AString(NumberText::FormatDouble(v, exponent ? L'e' : L'f', L"", 0, p));
  };
  const int rule = exponent ? scientific : decimal;
  const int most = std::min(rule + 4, kMaxPrecision);
  // Exactly: within a millionth (the levels are floats); else within a hundredth of the
  // smallest difference.
  const auto readsBack = [&](int p, bool exactly) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      double read = 0.0;
      const AString shown = text(values[i], p);
      const double tolerance =
          exactly ? 1e-6 * std::max(std::fabs(values[i]), minDiff) : kReadBackFraction * minDiff;
      if (!NumberText::FromText(shown.str(), read) || !(std::fabs(read - values[i]) <= tolerance))
        return false;
      if (i > 0 && values[i] != values[i - 1] && shown == text(values[i - 1], p)) return false;
    }
    return true;
  };
  int chosen = most;
  for (int p = rule; p <= most; ++p) {
    if (readsBack(p, true)) {
      chosen = p;
      break;
    }
  }
  if (chosen == most) {
    for (int p = rule; p <= most; ++p) {
      if (readsBack(p, false)) {
        chosen = p;
        break;
      }
    }
  }
  for (double v : values) {
    AString label = text(v, chosen);
    label += unit;
    label.TrimRight();
    texts.push_back(std::move(label));
  }
  return texts;
}

ColorKeyPainter::Content ColorKeyPainter::Gather(IColorKey& key) {
  Content c;
  c.showTitle = key.ShowTitle();
  if (c.showTitle) key.GetTitle(c.title);
  if (!key.GetFonts(c.titleFont, c.labelFont)) {
    c.titleFont = Arial(12);  // 9 points
    c.labelFont = Arial(11);  // 8 points
  }

  vis_Levels levels;
  vis_ColorMap map;
  key.SetupLevelsAndColorMap(&levels, &map);
  const int colors = map.GetNumColors();
  c.colors.resize(static_cast<std::size_t>(colors));
  if (colors > 0) map.GetRGB(colors, 0, reinterpret_cast<float(*)[3]>(c.colors.data()));

  const int n = levels.GetNumLevels();
  int wanted = 15;
  key.GetNumLabels(wanted);
  if (n <= 0 || wanted <= 0) return c;
  const int step = n <= wanted ? 1 : (n + wanted - 1) / wanted;
  AString unit;
  key.GetUnitText(unit);
  const int precision = key.GetLabelPrecision();
  const bool log = key.IsLogScale();
  std::vector<double> values;
  for (int i = 1; i <= n; i += step) {
    Label l;
    levels.GetValue(i, &l.value);
    const double at = colors > 0 ? (i - (n + 1 - colors) / 2.0) / colors : (i - 0.5) / n;
    l.position = static_cast<float>(std::clamp(at, 0.0, 1.0));
    values.push_back(l.value);
    c.labels.push_back(std::move(l));
  }
  const std::vector<AString> texts = FormatLabels(values, precision, log, unit);
  for (std::size_t i = 0; i < texts.size(); ++i) c.labels[i].text = texts[i];
  return c;
}

void ColorKeyPainter::Draw(IColorKey& key, const RECT& rect, IDraw3DDevice* device) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  const Content c = Gather(key);
  double s = device->GetScaleFactor();
  if (!(s > 0.0) || !std::isfinite(s)) s = 1.0;
  const VKIFont titleFont(c.titleFont, device, true);
  const VKIFont labelFont(c.labelFont, device, true);
  const double left = rect.left, right = rect.right;
  const double top = std::max(rect.top, rect.bottom), bottom = std::min(rect.top, rect.bottom);

  VKIRenderContext rc(df);
  rc.SetLineStyle(0);
  rc.SetLineWidth2(1.0, device, 1.0);
  rc.SetPolygonMode(0);
  rc.SetColor(RGB(255, 255, 255));
  Box(df, left, bottom, right, top);
  rc.SetColor(RGB(0, 0, 0));

  double barTop = top - kPad * s;
  if (c.showTitle && !c.title.empty()) {
    const double h = titleFont.GetCharHeight(1.0f);
    titleFont.Draw(c.title, Rect(left + kPad * s, barTop, right - kPad * s, barTop - h), kDepth,
                   VKIFont::kAlignTop, VKIFont::kAlignHCenter, df, 1.0f);
    barTop -= h + kPad * s;
  }
  const double half = labelFont.GetCharHeight(1.0f) / 2.0;
  barTop -= half;
  const double barBottom = bottom + kPad * s + half;
  const double barLeft = left + kPad * s, barRight = barLeft + kBarWidth * s;
  if (barTop <= barBottom) return;

  // The cells, then the bar's frame over them.
  const double cell = c.colors.empty() ? 0.0 : (barTop - barBottom) / c.colors.size();
  for (std::size_t k = 0; k < c.colors.size(); ++k) {
    rc.SetColor(c.colors[k].data());
    Box(df, barLeft, barBottom + k * cell, barRight, barBottom + (k + 1) * cell);
  }
  rc.SetColor(RGB(0, 0, 0));
  rc.SetPolygonMode(1);
  Box(df, barLeft, barBottom, barRight, barTop);
  rc.SetPolygonMode(0);

  for (const Label& l : c.labels) {
    const double y = barBottom + l.position * (barTop - barBottom);
    const float tick[2][3] = {
        {static_cast<float>(barRight), static_cast<float>(y), kDepth},
        {static_cast<float>(barRight + kTick * s), static_cast<float>(y), kDepth}};
    df->PolyLine(vgl_DrawFun::kLineStrip, 2, tick);
    labelFont.Draw(l.text,
                   Rect(barRight + (kTick + kGap) * s, y + half, right - kPad * s, y - half),
                   kDepth, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, df, 1.0f);
  }
}
