/*
 * Draws the rows of a digital plot in three forms: an enum row as a step line styled by value, an
 * event row as a flat line with symbols, and a literal row as boxes holding text. In the enum and
 * literal forms a sample holds from its own x to the next one, so the last sample of a segment
 * only closes the one before. Enum samples are turned into codes, table entries and then runs of
 * one style; literal samples into pixel boxes and fitted text. With refresh set and a probe given,
 * the row's geometry is also entered for probing.
 */
#include "digital/DigitalWaveformRenderer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "datamodel/LegendDataSource.h"
#include "digitaldata/DigitalChecks.h"
#include "engine/CurveRenderer.h"
#include "engine/PlotSubViewContext.h"
#include "engine/SymbolDrawUtil.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/DigitalDisplayTypeAttribute.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/FontAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"

namespace {

// An event has no level, so line, symbols and probe points share this height.
constexpr double kEventHeight = 0.5;
const AString kEllipsis(L"..");

// The polyline of one style, drawn in pieces of at most a batch.
struct StyleRun {
  std::vector<double> x, y;
  COLORREF color = 0;
  int lineStyle = 0;
};

void DrawRun(vgl_DrawFun* df, const StyleRun& run, double depth) {
  // A single point gives no line. This happens when the last sample of a segment changes the
  // style: the new run then holds just its starting point.
  if (run.x.size() < 2) return;
  VKIRenderContext rc(df);
  rc.SetColor(run.color);
  rc.SetLineStyle(run.lineStyle);
  CurveRenderer().RenderPolyline(df, run.x, run.y, depth);
}

// The enum scheme as a table indexed by code, smallest code 0.
std::vector<DigitalWaveformRenderer::EnumLevel> EnumLevels(const EnumDisplayScheme& scheme,
                                                           int& largest) {
  // The set is sorted, so its first and last elements are the smallest and largest code.
  std::set<int> values;
  scheme.GetEnumValueParams(values);
  largest = 0;
  if (values.empty()) {
    KX_FAIL("EnumValueSet is empty!!");
    return {};
  }
  const int enumDefMin = *values.begin();
  const int enumDefMax = *values.rbegin();
  for (auto iter = values.begin(); iter != values.end(); ++iter) KX_ASSERT(*iter >= 0);
  DIGITAL_CHECK(std::fabs(static_cast<double>(enumDefMin)) <= DBL_MIN, "core::IsZero(enumDefMin)");
  // Codes 0, 1 and 3 make largest 3 and a table of four entries, of which entry 2 keeps the
  // default look. The lower bound of 0 guarantees at least one entry even if the scheme holds only
  // negative codes, which are skipped below.
  largest = std::max(enumDefMax, 0);
  std::vector<DigitalWaveformRenderer::EnumLevel> table(static_cast<std::size_t>(largest) + 1);
  for (int value : values) {
    if (value < 0) continue;
    auto& level = table[static_cast<std::size_t>(value)];
    level.color = scheme.GetColor(value);
    level.lineStyle = scheme.GetLineStyle(value);
    level.height = scheme.GetRelativeLineHeight(value);
  }
  return table;
}

// The level of a sample: a code outside the table (a scheme saved with fewer values than the
// data now uses) takes the default look rather than reading past the table.
const DigitalWaveformRenderer::EnumLevel& LevelOf(
    const std::vector<DigitalWaveformRenderer::EnumLevel>& table, double y, double scale) {
  // Static because a reference to it is returned and kept while the segment is drawn.
  static const DigitalWaveformRenderer::EnumLevel kNoEntry;
  // A sample is the code as a fraction of the largest one, and rounding restores it. With a scale
  // of 3, a y of 0.6666 gives 1.9998, plus 0.5 is 2.4998, so code 2; plain truncation would give
  // 1.
  const double code = std::floor(y * scale + 0.5);
  const auto numDispParams = static_cast<double>(table.size());
  const double yEnumVal = code;
  // A NaN fails the comparison and also gets the default entry. A code that is too large is
  // reported, a negative one is not.
  if (!KX_ASSERT(yEnumVal < numDispParams) || code < 0) return kNoEntry;
  return table[static_cast<std::size_t>(code)];
}

// Height is not compared, since a step within one style stays in the same polyline.
bool SameStyle(const StyleRun& run, const DigitalWaveformRenderer::EnumLevel& level) {
  return run.color == level.color && run.lineStyle == level.lineStyle;
}

// Builds the step line sample by sample: across to the new x at the old height, then up or down to
// the new height. With one style, x values 0, 1, 2 and heights 0.2, 0.8, 0.8 give the points (0,
// 0.2), (1, 0.2), (1, 0.8) and (2, 0.8). A change of style closes the run and starts another.
void RenderEnumSegment(const std::vector<DigitalWaveformRenderer::EnumLevel>& table, double scale,
                       const CurveSegmentRenderData& segment, vgl_DrawFun* df, CurveProbe* probe,
                       long drawingID, double depth, bool refresh) {
  const std::vector<double>& xVals = segment.m_xVec;
  const std::vector<double>& yVals = segment.m_yVec;
  if (!KX_ASSERT(xVals.size() == yVals.size())) return;
  const std::size_t numPoints = xVals.size();
  KX_ASSERT(numPoints == yVals.size());
  if (numPoints < 2) return;
  // These point into the table or at the static default entry, so the table must stay unchanged
  // while the segment is drawn.
  std::vector<const DigitalWaveformRenderer::EnumLevel*> levels(numPoints);
  for (std::size_t t = 0; t < numPoints; ++t) levels[t] = &LevelOf(table, yVals[t], scale);

  StyleRun run;
  std::vector<double> allX, allY;  // the whole step line, for probing
  auto add = [&](double x, double y) {
    run.x.push_back(x);
    run.y.push_back(y);
    if (refresh) allX.push_back(x), allY.push_back(y);
  };
  run.color = levels[0]->color;
  run.lineStyle = levels[0]->lineStyle;
  add(xVals[0], levels[0]->height);
  for (std::size_t t = 1; t < numPoints; ++t) {
    const double previous = levels[t - 1]->height;
    add(xVals[t], previous);
    if (!SameStyle(run, *levels[t])) {
      DrawRun(df, run, depth);
      // The new run starts where the old one ended, at the old height, which leaves no gap and
      // draws the vertical edge in the new style. The point is set directly and not through add,
      // as the probing line already holds it.
      run.x.assign(1, xVals[t]);
      run.y.assign(1, previous);
      run.color = levels[t]->color;
      run.lineStyle = levels[t]->lineStyle;
    }
    // The last sample only ends the level before it.
    if (t + 1 < numPoints) add(xVals[t], levels[t]->height);
  }
  DrawRun(df, run, depth);

  if (!refresh || probe == nullptr) return;
  probe->AddCurveSegments(drawingID, allX, allY, depth, true);
  // One height per sample, matching xVals. The last sample is entered at its own height, although
  // the drawn line ends at the height of the one before.
  std::vector<double> theVertexProbeYVals;
  for (std::size_t t = 0; t + 1 < numPoints; ++t) theVertexProbeYVals.push_back(levels[t]->height);
  KX_ASSERT(theVertexProbeYVals.size() + 1 == yVals.size());
  const double lastYEnumVal = std::floor(yVals.back() * scale + 0.5);
  const auto numDispParams = static_cast<double>(table.size());
  KX_ASSERT(lastYEnumVal < numDispParams);
  theVertexProbeYVals.push_back(levels.back()->height);
  if (KX_ASSERT(theVertexProbeYVals.size() == xVals.size()))
    probe->AddCurveVertices(drawingID, xVals, theVertexProbeYVals, depth);
}

}  // namespace

void DigitalWaveformRenderer::RenderEnum(const EnumDisplayScheme& scheme, const Segments& segments,
                                         vgl_DrawFun* df, CurveProbe* probe, long drawingID,
                                         double depth, bool refresh) const {
  // The largest code is also the scale that turns samples back into codes, so table and scale must
  // come from the same scheme.
  int largest = 0;
  const std::vector<EnumLevel> table = EnumLevels(scheme, largest);
  if (table.empty()) return;
  for (const CurveSegmentRenderData& segment : segments)
    RenderEnumSegment(table, static_cast<double>(largest), segment, df, probe, drawingID, depth,
                      refresh);
}

void DigitalWaveformRenderer::RenderEvent(vgl_DrawFun* df, CurveProbe* probe, long drawingID,
                                          const Segments& segments, double depth,
                                          bool refresh) const {
  for (const CurveSegmentRenderData& segment : segments) {
    const std::vector<double>& xVals = segment.m_xVec;
    const std::vector<double>& yVals = segment.m_yVec;
    if (!KX_ASSERT(xVals.size() == yVals.size()) || xVals.size() < 2) continue;
    // The line joins the first and last x only; the samples between them do not show in it, but
    // each is entered as a vertex for the probe.
    const std::vector<double> lineX{xVals.front(), xVals.back()};
    const std::vector<double> lineY(2, kEventHeight);
    CurveRenderer().RenderPolyline(df, lineX, lineY, depth);
    if (!refresh || probe == nullptr) continue;
    probe->AddCurveSegments(drawingID, lineX, lineY, depth, true);
    probe->AddCurveVertices(drawingID, xVals, std::vector<double>(xVals.size(), kEventHeight),
                            depth);
  }
}

void DigitalWaveformRenderer::RenderEventSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                                                 const IPlotDoc* doc, IDraw3DDevice* device,
                                                 const Segments& segments, double depth) const {
  // A symbol kind that cannot be drawn, including the two bounds of the enumeration, is reported
  // and nothing is drawn.
  if (!KX_ASSERT(cra.GetCurveSymbol() != SYMBOL_NONE)) return;
  const ECurveSymbol sym = cra.GetCurveSymbol();
  if (!KX_ASSERT(sym != SYMBOL_LAST) || !KX_ASSERT(sym != SYMBOL_SOLID_HOLLOW_SEP)) return;
  LineRenderAttribute line;
  line.SetColor(cra.GetSymbolColor());
  line.SetWidth(1);
  line.SetStyle(static_cast<ELineStyle>(0));
  VKIRenderContext rc(df);
  // Must come before the loop, because the symbols are drawn in the current colour.
  VKIDrawUtil::ApplyLineAttribute(rc, device, doc, line);
  const std::vector<CurveSegmentRenderData>& segVec = segments;
  KX_ASSERT(segVec.size() == 1);
  const int freq = cra.GetCurveSymbolFrequency();
  KX_ASSERT(freq == 1);
  const float yOffset = static_cast<float>(VKIDrawUtil::GetDrawFunDepthOffset(device) / 10000);
  const double scale = doc != nullptr ? doc->GetGlobalPlotScaleFactor() : 1.0;
  // One more than the depth of the row's line, so symbols and line do not share a depth.
  const auto z = static_cast<float>(depth + 1);
  const SymbolDrawUtil& painter = SymbolDrawUtil::Instance();
  for (const CurveSegmentRenderData& segment : segVec) {
    const std::vector<double>& xVals = segment.m_xVec;
    // The first and last samples only bound the segment and get no symbol: x values 0, 2, 5, 9
    // give symbols at 2 and 5, and two samples give none.
    if (xVals.size() < 3) continue;
    for (std::size_t k = 1; k + 1 < xVals.size(); ++k)
      painter.DrawSymbolInCurrentColor(device, df, static_cast<float>(xVals[k]),
                                       static_cast<float>(kEventHeight), z, sym, yOffset,
                                       0.5 * scale);
  }
}

// Gives the eight corners of a box with slanted ends, in order around it. Left 10, right 40, y0
// 100 and y1 118 give an inset of 1 and a k of 6: the lower edge runs from (11, 100) to (39, 100),
// the right side from (40, 106) to (40, 112), and the others mirror these. RenderLiteral relies on
// the count of eight.
std::vector<std::pair<int, int>> DigitalWaveformRenderer::BusOutline(int left, int right, int y0,
                                                                     int y1) {
  // Below a width of 3 there is no inset; at width 1 the two insets would cross.
  const int e = right - left >= 3 ? 1 : 0;
  const int k = (y1 - y0) / 3;
  return {{left + e, y0},  {right - e, y0}, {right, y0 + k}, {right, y1 - k},
          {right - e, y1}, {left + e, y1},  {left, y1 - k},  {left, y0 + k}};
}

// Tries the full text, then the dots alone, then the longest beginning that fits with dots. Take a
// margin of 3, characters of 6 and dots of 8 pixels: a box of 40 has room for 34, so seven
// characters (42) are too long, five with dots need 38, and four with dots need 32 and are used.
DigitalWaveformRenderer::FittedText DigitalWaveformRenderer::FitBusText(
    const AString& text, int left, int right, const TextMeasure& measure) {
  if (text.empty()) return {};
  const int m = BusTextMargin(left, right);
  const int w = right - left;
  const double room = w - 2 * m;
  if (measure.length(text) < room) return {text, left + m};
  const double d = measure.length(kEllipsis);
  // Too narrow for one character beside the dots. With dots of 8, a character of 6 and a margin of
  // 3, a box of 8 to 16 pixels gets the dots alone, at half the margin, and one of 7 or less gets
  // no text.
  if (d <= w && w < d + measure.charWidth + m) return {kEllipsis, left + m / 2};
  if (w <= d) return {};
  // The text is not empty here, so the start value cannot wrap below zero. A text of one character
  // skips the loop and ends as dots.
  for (std::size_t k = text.length() - 1; k >= 1; --k) {
    const AString cut = text.Left(k) + kEllipsis;
    if (measure.length(cut) <= room) return {cut, left + m};
  }
  return {kEllipsis, left + m / 2};
}

void DigitalWaveformRenderer::RenderLiteral(
    const CartesianCurveGroup& group, const DigitalDisplayTypeAttribute&, const FontAttribute& font,
    long drawingID, CurveProbe* probe, vgl_DrawFun* df, IDraw3DDevice* device,
    const IPlotRefreshContext& context, const Segments& segments, const LiteralTexts& texts,
    double depth, bool refresh) const {
  const CartesianScreenDataTransform transform(group, device, context);
  if (!transform.IsInitialized()) return;
  float x0 = 0, x1 = 1, wy0 = 0, wy1 = 1;
  // Fetches the visible x range, which later decides which boxes are skipped and how wide the
  // probing band is.
  group.GetViewWindow(x0, x1, wy0, wy1, context);
  long deviceWidth = 0, deviceHeight = 0;
  if (device == nullptr || !device->GetDeviceSize(deviceWidth, deviceHeight)) return;

  // Window pixels with y up, as the transform's mode 1 counts them.
  int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
  const auto bottom = static_cast<int>(transform.ViewNormalizedToDevice(0.0, true, err, 1));
  const auto top = static_cast<int>(transform.ViewNormalizedToDevice(1.0, true, err, 1));
  PlotSubViewContext pixels(device, nullptr);
  const auto gridLeft = static_cast<int>(transform.ViewNormalizedToDevice(0.0, false, err, 1));
  const auto gridRight = static_cast<int>(transform.ViewNormalizedToDevice(1.0, false, err, 1));

  const IPlotDoc* doc = group.GetPlotDoc();
  const auto scale = static_cast<float>(doc != nullptr ? doc->GetGlobalPlotScaleFactor() : 1.0);
  const VKIFont vkiFont(font.GetLogFont(), device, true);
  const auto h = static_cast<int>(vkiFont.GetCharHeight(scale));
  // The box is centred in the row, but its height comes from the font and not from the row: with
  // bottom 100, top 160 and h 14, c is 130 and the box runs from 121 to 139.
  const int c = (bottom + top) / 2;
  const int y0 = c - h / 2 - 2;
  const int y1 = c + h / 2 + 2;

  // Takes a window pixel back to the normalized y that the probe is given, as the box height is
  // known only in pixels.
  auto toNormalizedY = [&](int pixel) {
    int e = CartesianDataTransform::NO_TRANSFORM_ERROR;
    const double f = transform.DeviceToViewNormalized(pixel, true, e, 1);
    return transform.ViewNormalizedToNormalized(f, true, e);
  };
  const double middle = toNormalizedY(c);
  if (refresh && probe != nullptr) {
    const double b0 = toNormalizedY(y0), b1 = toNormalizedY(y1);
    // Two triangles form one band as high as the boxes over the whole visible range, whether or
    // not a box lies at a given x.
    probe->AddTriangles(drawingID, {x0, x1, x1, x1, x0, x0}, {b0, b0, b1, b1, b1, b0}, depth);
  }

  VKIRenderContext rc(df);
  rc.SetColor(font.GetColor());
  const std::vector<CurveSegmentRenderData>& segVec = segments;
  const LiteralTexts& segStrVec = texts;
  if (!KX_ASSERT(segVec.size() == segStrVec.size())) return;
  // Text is measured at the same scale it is drawn with; otherwise a text found to fit could run
  // out of its box.
  const TextMeasure measure{[&](const AString& s) { return vkiFont.GetLength(s, scale); },
                            vkiFont.GetCharWidthA(scale)};
  // Converts in two steps, from normalized to the view and from there to the device. The pixel is
  // written only if both succeed, and a failure skips just that box.
  auto toPixelX = [&](double normalized, int& pixel) {
    int e = CartesianDataTransform::NO_TRANSFORM_ERROR;
    const double f = transform.NormalizedToViewNormalized(normalized, false, e);
    if (!KX_ASSERT(e == CartesianDataTransform::NO_TRANSFORM_ERROR)) return false;
    const double p = transform.ViewNormalizedToDevice(f, false, e, 1);
    if (!KX_ASSERT(e == CartesianDataTransform::NO_TRANSFORM_ERROR)) return false;
    pixel = static_cast<int>(std::lround(p));
    return true;
  };
  for (std::size_t s = 0; s < segVec.size(); ++s) {
    const std::vector<double>& xVec = segVec[s].m_xVec;
    const std::vector<AString>& litStrVec = segStrVec[s];
    // Texts must match the samples one to one. A mismatch here drops only this segment, while a
    // mismatch in the number of segments above drops all boxes.
    if (!KX_ASSERT(litStrVec.size() == xVec.size())) continue;
    // Text i belongs to the box from sample i to the next, so the last text is not drawn.
    for (std::size_t i = 0; i + 1 < xVec.size(); ++i) {
      const double a = xVec[i], b = xVec[i + 1];
      // Skips only boxes with both ends on the same side of the window. One that spans the whole
      // window has its ends on opposite sides and is kept.
      if ((a < x0 && b < x0) || (a > x1 && b > x1)) continue;
      int left = 0, right = 0;
      if (!toPixelX(a, left) || !toPixelX(b, right)) continue;
      // A box that runs past the grid's side ends there.
      left = std::clamp(left, gridLeft, gridRight);
      right = std::clamp(right, gridLeft, gridRight);
      // Drops boxes that rounding or clamping has left without width: ends at 10.2 and 10.4 both
      // become pixel 10.
      if (right <= left) continue;
      const auto corners = BusOutline(left, right, y0, y1);
      float points[8][3];
      for (std::size_t k = 0; k < corners.size(); ++k) {
        points[k][0] = static_cast<float>(corners[k].first);
        points[k][1] = static_cast<float>(corners[k].second);
        points[k][2] = static_cast<float>(depth);
      }
      VKIDrawUtil::DrawPolygon(df, 8, points, 1);
      const FittedText fitted = FitBusText(litStrVec[i], left, right, measure);
      // Adding 2 undoes the padding contained in y0, so the text starts h / 2 below the centre.
      if (!fitted.text.empty())
        vkiFont.Draw(fitted.text, fitted.x, y0 + 2, static_cast<float>(depth), VKIFont::kDirRight,
                     df, scale);
    }
    if (refresh && probe != nullptr)
      probe->AddCurveVertices(drawingID, xVec, std::vector<double>(xVec.size(), middle), depth);
  }
}

// Writes to the font only on success, so on failure the caller keeps what it passed in.
bool DigitalWaveformRenderer::GetLegendFont(FontAttribute& out, const ICurveMediator* mediator,
                                            const IPlotDoc* doc) {
  const auto* base = dynamic_cast<const BaseCurveMediator*>(mediator);
  const LegendDataSource* pLegendDS = base ? base->GetLegendDataSource() : nullptr;
  if (!KX_ASSERT(pLegendDS) || doc == nullptr) return false;
  const LegendRenderAttribute* pLegRA = nullptr;
  doc->GetDocAttribServer().GetAttrib(&pLegRA, pLegendDS->GetID());
  if (!KX_ASSERT(pLegRA)) return false;
  out = pLegRA->GetTableAttribute().GetFontAttribute();
  return true;
}

void DigitalWaveformRenderer::RenderLiteralRow(
    const CurveDrawing& drawing, const ICurveMediator* mediator, const Segments& segments,
    const LiteralTexts& texts, vgl_DrawFun* df, IDraw3DDevice* device, IPlotRefreshContext* context,
    bool highlight, bool transparent, float transparency, bool refresh) const {
  const auto* group = dynamic_cast<const CartesianCurveGroup*>(drawing.GetCurveGroup());
  const IPlotDoc* doc = drawing.GetPlotDoc();
  if (group == nullptr || doc == nullptr || context == nullptr) return;
  const DigitalDisplayTypeAttribute* pDDTA = nullptr;
  doc->GetDocAttribServer().GetAttrib(&pDDTA, -1);
  if (!KX_ASSERT(pDDTA)) return;
  FontAttribute font;
  // The result is not needed: without a legend font, the default one is used.
  GetLegendFont(font, mediator, doc);
  // Has to follow the copy of the legend font, which would overwrite the colour.
  font.SetColor(pDDTA->GetLiteralFGColor());
  // A highlighted row is passed a transparency of 0, whatever value the caller gave.
  VKIDrawUtil::SetHighlightFont(font, context, highlight ? 0.0f : transparency, highlight,
                                transparent);
  RenderLiteral(*group, *pDDTA, font, drawing.GetDrawingID(), drawing.GetGroupProbe(), df, device,
                *context, segments, texts, drawing.GetDepth(), refresh);
}
