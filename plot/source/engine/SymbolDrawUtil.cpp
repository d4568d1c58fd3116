/*
 * Builds a table of pixel polygons once, when the single instance is first asked for, and
 * afterwards only reads it to draw. The constructor walks the symbol values and AddGeometry stores
 * a polygon for those with a shape, a hollow symbol taking the points of its solid twin. The
 * public draw calls end in the private DrawSymbol, which looks the polygon up, scales it and
 * passes it to the draw functions.
 */
#include "engine/SymbolDrawUtil.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"

namespace {

// Turns 4.1 into 5 and -4.1 into -5, so both sides of a shape grow alike; whole numbers stay as
// they are.
int RoundAway(double v) {
  return v > 0.0 ? static_cast<int>(std::ceil(v)) : -static_cast<int>(std::ceil(-v));
}

// 359 points of an ellipse of aspect a (1 a circle): a < 1 narrows x, otherwise y.
std::vector<int> EllipsePoints(float aspect) {
  const float rx = aspect < 1.0f ? 4.0f * aspect : 4.0f;
  const float ry = aspect < 1.0f ? 4.0f : 4.0f / aspect;
  const float step = static_cast<float>(2.0 * std::numbers::pi) / 360.0f;
  std::vector<int> points;
  for (int i = 0; i < 359; ++i) {
    const float angle = static_cast<float>(i) * step;
    // The added 0.5 shifts the points before they are rounded: a circle runs from -3.5, taken to
    // -4, up to 4.5, taken to 5.
    points.push_back(RoundAway(std::cos(angle) * rx + 0.5f));
    points.push_back(RoundAway(std::sin(angle) * ry + 0.5f));
    points.push_back(0);
  }
  return points;
}

// Gives flat x, y, z triples around the symbol's position. Hollow values yield no points here,
// because AddGeometry turns them into their solid twin before it asks.
std::vector<int> ShapePoints(ECurveSymbol shape) {
  const int a = RoundAway(3.5f);  // 4
  const int b = RoundAway(4.1f);  // 5
  const int c = RoundAway(5.3f);  // 6
  switch (shape) {
    case SYMBOL_BOX:
      return {-3, -3, 0, 3, -3, 0, 3, 3, 0, -3, 3, 0};
    case SYMBOL_CIRCLE:
      return EllipsePoints(1.0f);
    case SYMBOL_HORIZONTAL_ELLIPSE:
      return EllipsePoints(1.43f);
    case SYMBOL_VERTICAL_ELLIPSE:
      return EllipsePoints(0.7f);
    case SYMBOL_VERTICAL_UP_TRIANGLE:
      return {-a, -b, 0, a, -b, 0, 0, c, 0};
    case SYMBOL_VERTICAL_DOWN_TRIANGLE:
      return {a, b, 0, -a, b, 0, 0, -c, 0};
    case SYMBOL_HORIZONTAL_RIGHT_TRIANGLE:
      return {-a, -b, 0, c, 0, 0, -a, b, 0};
    case SYMBOL_HORIZONTAL_LEFT_TRIANGLE:
      return {-c, 0, 0, a, -b, 0, a, b, 0};
    case SYMBOL_NONE:
    case SYMBOL_SOLID_HOLLOW_SEP:
    case SYMBOL_HOLLOW_BOX:
    case SYMBOL_HOLLOW_CIRCLE:
    case SYMBOL_HOLLOW_HORIZONTAL_ELLIPSE:
    case SYMBOL_HOLLOW_VERTICAL_ELLIPSE:
    case SYMBOL_HOLLOW_VERTICAL_UP_TRIANGLE:
    case SYMBOL_HOLLOW_VERTICAL_DOWN_TRIANGLE:
    case SYMBOL_HOLLOW_HORIZONTAL_RIGHT_TRIANGLE:
    case SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE:
    case SYMBOL_LAST:
      return {};
  }
  return {};  // a value outside the enum
}

// 1 to 8 are the solid shapes and 10 to 17 the hollow ones, so subtracting 9 leads from a hollow
// value to its solid one: 10 to 1, 17 to 8. A new shape needs this test and the offset in
// AddGeometry kept in step.
bool HasShape(int value) { return (value >= 1 && value <= 8) || (value >= 10 && value <= 17); }

}  // namespace

SymbolDrawUtil& SymbolDrawUtil::Instance() {
  static SymbolDrawUtil instance;
  return instance;
}

SymbolDrawUtil::SymbolDrawUtil() {
  for (int value = SYMBOL_NONE; value < SYMBOL_LAST; ++value) {
    if (HasShape(value)) AddGeometry(static_cast<ECurveSymbol>(value));
  }
}

void SymbolDrawUtil::AddGeometry(ECurveSymbol sym) {
  if (!KX_ASSERT(m_symbolGeomMap.find(sym) == m_symbolGeomMap.end())) return;
  const ECurveSymbol shape =
      static_cast<ECurveSymbol>(sym > SYMBOL_SOLID_HOLLOW_SEP ? sym - 9 : sym);
  const std::vector<int> points = ShapePoints(shape);
  auto geometry = std::make_unique<SymbolGeometry>();
  // SetPoints copies the triples, so the local vector may end with this call. The cast relies on
  // three consecutive ints per point.
  geometry->SetPoints(static_cast<int>(points.size() / 3),
                      reinterpret_cast<const int(*)[3]>(points.data()));
  m_symbolGeomMap.emplace(sym, std::move(geometry));
}

bool SymbolDrawUtil::IsHollowSymbol(ECurveSymbol sym) {
  KX_ASSERT(sym != SYMBOL_NONE);
  KX_ASSERT(sym != SYMBOL_SOLID_HOLLOW_SEP);
  KX_ASSERT(sym != SYMBOL_LAST);
  return sym > SYMBOL_SOLID_HOLLOW_SEP;
}

const SymbolGeometry* SymbolDrawUtil::GetGeometry(ECurveSymbol symbol) const {
  auto it = m_symbolGeomMap.find(symbol);
  return it == m_symbolGeomMap.end() ? nullptr : it->second.get();
}

// One colour serves fill and outline, so a solid symbol shows no separate edge.
bool SymbolDrawUtil::DrawSymbol(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                                ECurveSymbol symbol, COLORREF color, float yOffset,
                                double scale) const {
  return DrawSymbol(device, df, x, y, z, symbol, color, color, yOffset, scale);
}

bool SymbolDrawUtil::DrawSymbolInCurrentColor(IDraw3DDevice* device, vgl_DrawFun* df, float x,
                                              float y, float z, ECurveSymbol symbol, float yOffset,
                                              double scale) const {
  float rgb[3] = {0.0f, 0.0f, 0.0f};
  // The colour is read from df before the private DrawSymbol tests it for null, so df must not be
  // null here.
  df->GetFloat(vgl_DrawFun::kFloatColor, rgb);
  const COLORREF color = core_vki::VkiColorToCOLORREF(rgb);
  return DrawSymbol(device, df, x, y, z, symbol, color, color, yOffset, scale);
}

void SymbolDrawUtil::DrawCircleWithCross(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y,
                                         float z, float yOffset, double scale) const {
  const double half = 0.5 * scale;
  DrawSymbolInCurrentColor(device, df, x, y, z, SYMBOL_HOLLOW_CIRCLE, yOffset, half);
  // The arm length in pixels comes to 2 * scale, rounded up: a scale of 2 makes half 1 and the
  // arms 4 long.
  const int c = RoundAway(6.0 * half / 1.5);
  const float position[3] = {x, y + yOffset, z};
  VKIRenderContext rc(df);
  rc.SetPolygonMode(1);
  const int horizontal[2][3] = {{-c, 0, 0}, {c, 0, 0}};
  const int vertical[2][3] = {{0, c, 0}, {0, -c, 0}};
  df->PolyLineDC(vgl_DrawFun::kLineStrip, 2, position, horizontal);
  df->PolyLineDC(vgl_DrawFun::kLineStrip, 2, position, vertical);
}

bool SymbolDrawUtil::DrawSymbol(IDraw3DDevice* device, vgl_DrawFun* df, float x, float y, float z,
                                ECurveSymbol sym, COLORREF fillColor, COLORREF outlineColor,
                                float yOffset, double scale) const {
  auto symIter = m_symbolGeomMap.find(sym);
  if (symIter == m_symbolGeomMap.end()) return false;
  const SymbolGeometry* pGeom = symIter->second.get();
  if (!KX_ASSERT(sym == (*symIter).first) || !KX_ASSERT(pGeom != 0) ||
      !KX_ASSERT(pGeom->IsInitialized())) {
    return false;
  }
  if (!df) return false;
  const float position[3] = {x, y + yOffset, z};
  // Without a device only the caller's scale counts. At a total of 1.5 a corner at -3 goes to -4.5
  // and is drawn at -5.
  const double totalScale = (device ? device->GetScaleFactor() : 1.0) * scale;
  const bool hollow = IsHollowSymbol(sym);

  int numPoints = 0;
  // Owns the scaled copy until both polygons are drawn, since points only borrows from it or from
  // the stored geometry.
  std::unique_ptr<int[][3]> scaled;
  const int(*points)[3] = nullptr;
  if (std::fabs(totalScale - 1.0) <= 1e-14) {
    points = pGeom->GetPoints(numPoints);
  } else {
    scaled = pGeom->GetScaledPoints(totalScale, numPoints);
    points = scaled.get();
  }
  if (!KX_ASSERT(numPoints > 0)) return true;

  VKIRenderContext rc(df);
  if (!hollow) {
    rc.SetPolygonMode(0);
    rc.SetColor(fillColor);
    df->PolygonDC(0, numPoints, position, points);
  }
  // The outline comes second so that the fill does not cover it.
  rc.SetPolygonMode(1);
  rc.SetColor(outlineColor);
  df->PolygonDC(0, numPoints, position, points);
  return true;
}
