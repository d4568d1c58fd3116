/*
 * Draws one fixed test picture through a vgl_DrawFun, so that its primitives, modes, texts and
 * glyphs can be looked at or compared. The entry function builds the fonts, clears the window and
 * then, panel by panel, paints a white box before the shapes that belong on it. Coordinates are
 * window pixels with y pointing up, except inside the small curve view. Colour, line style, widths
 * and modes stay set on the shared draw object between calls, so a helper that changes a mode,
 * view or line setting puts it back before the next one runs.
 */
#include "DrawCheckScene.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/drawing/ColorKeyPainter.h"
#include "kxscene/drawing/IColorKey.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxscene/render/RubberBand.h"
#include "kxvistools/draw/vgl_Bitmap.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/glyph/vis_Glyph.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Levels.h"

namespace {

using P = float[3];

void Color(vgl_DrawFun& df, float r, float g, float b) {
  const float c[3] = {r, g, b};
  df.Color(c);
}

// Fills or outlines the box depending on the current kModePolygon: 0 fills, 1 draws the edge. The
// corners run around the box, since a crossed order would give a bow-tie.
void Rect(vgl_DrawFun& df, float x0, float y0, float x1, float y1) {
  const float p[4][3] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  df.Polygon(0, 4, p, 0, nullptr);
}

void Line(vgl_DrawFun& df, float x0, float y0, float x1, float y1) {
  const float p[2][3] = {{x0, y0, 0}, {x1, y1, 0}};
  df.PolyLine(vgl_DrawFun::kLineStrip, 2, p);
}

// A negative height asks for the character height rather than the cell height, as LOGFONT defines
// it. 400 is normal weight, and the headings pass 700 for bold.
LOGFONTA Font(LONG height, LONG weight = 400) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::strcpy(lf.lfFaceName, "Arial");
  return lf;
}

// A panel: a white box with a thin frame and a caption in its top-left corner.
void Panel(vgl_DrawFun& df, const VKIFont& font, float x0, float y0, float x1, float y1,
           const wchar_t* caption) {
  Color(df, 1, 1, 1);
  Rect(df, x0, y0, x1, y1);
  df.SetMode(vgl_DrawFun::kModePolygon, 1);
  Color(df, 0.55f, 0.55f, 0.6f);
  Rect(df, x0, y0, x1, y1);
  // Back to filled polygons, or the shapes drawn on this panel would come out as outlines.
  df.SetMode(vgl_DrawFun::kModePolygon, 0);
  Color(df, 0.1f, 0.1f, 0.2f);
  // With y pointing up, top is the larger number: a panel from y 330 to 555 gets its caption
  // between 551 and 531.
  const RECT r{static_cast<long>(x0) + 6, static_cast<long>(y1) - 4, static_cast<long>(x1) - 6,
               static_cast<long>(y1) - 24};
  font.Draw(caption, r, 0.0f, VKIFont::kAlignTop, VKIFont::kAlignLeft, &df, 1.0f);
}

void Lines(vgl_DrawFun& df, const VKIFont& small) {
  static const wchar_t* const kNames[9] = {L"Solid",        L"Dot",        L"ShortDash",
                                           L"DotShortDash", L"Dash",       L"DotDash",
                                           L"DotDot",       L"DotDotDash", L"LongDash"};
  for (int s = 0; s < 9; ++s) {
    // The nine rows go down from y = 505 to 505 - 19 * 8 = 353. The row number is also the line
    // style, so kNames must stay in the order of the style numbers.
    const float y = 505.0f - 19.0f * s;
    Color(df, 0.1f, 0.2f, 0.6f);
    df.LineStyle(s);
    // Widths cycle through 1, 2, 3, so Solid, DotShortDash and DotDot are 1 wide and the row after
    // each of them is 2 wide.
    df.LineWidth(s % 3 == 2 ? 3.0f : static_cast<float>(1 + s % 3));
    Line(df, 30, y, 105, y);
    Color(df, 0.2f, 0.2f, 0.2f);
    const RECT r{112, static_cast<long>(y) + 8, 205, static_cast<long>(y) - 8};
    small.Draw(kNames[s], r, 0.0f, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, &df, 1.0f);
  }
  // The triangle and the segments must be solid; without this they would keep style 8 from the
  // last row.
  df.LineStyle(0);
  df.LineWidth(2.0f);
  Color(df, 0.8f, 0.1f, 0.1f);
  const float tri[3][3] = {{217, 350, 0}, {259, 350, 0}, {238, 390, 0}};
  df.PolyLine(vgl_DrawFun::kLineLoop, 3, tri);  // closed
  Color(df, 0.1f, 0.55f, 0.2f);
  // Points are taken two at a time: the first pair is a level line, the second a sloping one, and
  // nothing joins point 1 to point 2.
  const float pairs[4][3] = {{212, 410, 0}, {264, 410, 0}, {212, 420, 0}, {264, 440, 0}};
  df.PolyLine(vgl_DrawFun::kLineSegments, 4, pairs);
  df.LineWidth(1.0f);
}

void Polygons(vgl_DrawFun& df) {
  Color(df, 0.95f, 0.55f, 0.1f);
  const float tri[3][3] = {{300, 460, 0}, {380, 460, 0}, {340, 530, 0}};
  df.Polygon(0, 3, tri, 0, nullptr);
  float pent[5][3];
  for (int k = 0; k < 5; ++k) {
    // Starting at a quarter turn puts the first corner straight up, at (450, 528); the others
    // follow in steps of 72 degrees.
    const double a = M_PI / 2 + k * 2 * M_PI / 5;
    pent[k][0] = static_cast<float>(450 + 38 * std::cos(a));
    pent[k][1] = static_cast<float>(490 + 38 * std::sin(a));
    pent[k][2] = 0;
  }
  df.SetMode(vgl_DrawFun::kModePolygon, 1);
  df.LineWidth(2.0f);
  Color(df, 0.3f, 0.1f, 0.5f);
  df.Polygon(0, 5, pent, 0, nullptr);
  df.SetMode(vgl_DrawFun::kModePolygon, 0);
  df.LineWidth(1.0f);
  // Two transparent squares overlapping.
  df.Trans(0.5f);
  Color(df, 0.9f, 0.1f, 0.1f);
  Rect(df, 300, 345, 360, 405);
  Color(df, 0.1f, 0.2f, 0.9f);
  // Overlaps the red square in x 330 to 360 and y 375 to 405, where both colours blend. Blue is
  // drawn second, so swapping the two changes that area.
  Rect(df, 330, 375, 390, 435);
  df.Trans(0.0f);
  // A stippled rectangle.
  vgl_Bitmap* bm = vgl_BitmapBegin();
  vgl_BitmapLoad(bm, vgl_Bitmap::kPatternHatch);
  df.BitmapDefine(999, bm);
  df.BitmapSelect(999);
  Color(df, 0.1f, 0.4f, 0.1f);
  Rect(df, 410, 345, 500, 425);
  // Ends the stippling before the bitmap object is released; otherwise the boxes of later panels
  // would be hatched too.
  df.BitmapSelect(0);
  vgl_BitmapEnd(bm);
}

void Gradients(vgl_DrawFun& df) {
  const float quad[4][3] = {{550, 400, 0}, {650, 400, 0}, {650, 500, 0}, {550, 500, 0}};
  // No single linear ramp fits these corners, so the middle shows how a quad is interpolated:
  // split along corners 0 and 2 it is (0.5, 0, 0.5), along 1 and 3 it is (0.5, 0.9, 0).
  const float qc[4][3] = {{1, 0, 0}, {0, 0.8f, 0}, {0, 0, 1}, {1, 1, 0}};
  df.PolygonColor(0, 4, quad, qc, 0, nullptr);
  const float bar[4][3] = {{550, 345, 0}, {770, 345, 0}, {770, 380, 0}, {550, 380, 0}};
  // Colours pair with corners by index. Corners 0 and 3 share the left colour and 1 and 2 the
  // right one, so the bar changes only from left to right.
  const float bc[4][3] = {
      {0.9f, 0.2f, 0.1f}, {0.1f, 0.2f, 0.9f}, {0.1f, 0.2f, 0.9f}, {0.9f, 0.2f, 0.1f}};
  df.PolygonColor(0, 4, bar, bc, 0, nullptr);
  const float tri[3][3] = {{665, 400, 0}, {770, 400, 0}, {717, 500, 0}};
  const float tc[3][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
  df.PolygonColor(0, 3, tri, tc, 0, nullptr);
}

// Symbols: device-offset polygons around points, filled then outlined, or outlined only.
void Symbols(vgl_DrawFun& df) {
  // Each list holds x, y pixel offsets from the symbol's point, one pair per corner.
  std::vector<std::vector<int>> shapes = {
      {-3, -3, 3, -3, 3, 3, -3, 3},  // box
      {-4, -5, 4, -5, 0, 6},         // triangle up
      {4, 5, -4, 5, 0, -6},          // triangle down
      {-6, 0, 4, -5, 4, 5},          // triangle left
      {-4, -5, 6, 0, -4, 5},         // triangle right
  };
  std::vector<int> circle;
  for (int k = 0; k < 24; ++k) {
    const double a = k * 2 * M_PI / 24;
    // Offsets are whole pixels, so corner 1 at (3.86, 1.04) becomes (4, 1). Scale 2 doubles the
    // rounded value to (8, 2) and does not give a finer circle.
    circle.push_back(static_cast<int>(std::lround(4 * std::cos(a))));
    circle.push_back(static_cast<int>(std::lround(4 * std::sin(a))));
  }
  shapes.push_back(circle);
  for (int scale = 1; scale <= 2; ++scale) {
    for (int hollow = 0; hollow <= 1; ++hollow) {
      // Four rows from the top: small filled at 250, small hollow at 200, large filled at 150,
      // large hollow at 100.
      const float y = 250.0f - 50.0f * (2 * (scale - 1) + hollow);
      for (std::size_t s = 0; s < shapes.size(); ++s) {
        const int n = static_cast<int>(shapes[s].size() / 2);
        std::vector<int> dc(3 * static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
          dc[3 * k] = shapes[s][2 * k] * scale;
          dc[3 * k + 1] = shapes[s][2 * k + 1] * scale;
          dc[3 * k + 2] = 0;
        }
        const float at[3] = {45.0f + 38.0f * static_cast<float>(s), y, 0};
        // PolygonDC takes rows of three ints, and dc holds them flat without gaps. The pointer is
        // valid only while dc lives and is not resized.
        const auto* off = reinterpret_cast<const int(*)[3]>(dc.data());
        if (!hollow) {
          Color(df, 0.2f, 0.6f, 0.9f);
          df.PolygonDC(0, n, at, off);
        }
        df.SetMode(vgl_DrawFun::kModePolygon, 1);
        Color(df, 0.05f, 0.15f, 0.4f);
        df.PolygonDC(0, n, at, off);
        df.SetMode(vgl_DrawFun::kModePolygon, 0);
      }
    }
  }
  // A segment marker's cross: two device-offset lines through one point.
  Color(df, 0.7f, 0.1f, 0.1f);
  const float at[3] = {250, 250, 0};
  const int h[2][3] = {{-8, 0, 0}, {8, 0, 0}};
  const int v[2][3] = {{0, 8, 0}, {0, -8, 0}};
  df.PolyLineDC(0, 2, at, h);
  df.PolyLineDC(0, 2, at, v);
}

// A curve in a sub-view whose world is 0..1 in both directions, with points and arrows.
void Curve(vgl_DrawFun& df) {
  // The view must be read before it is replaced, as the compass and the later panels need window
  // pixels again.
  float savedProj[16];
  int savedVp[4];
  df.GetFloat(vgl_DrawFun::kFloatProjection, savedProj);
  df.GetInteger(vgl_DrawFun::kIntViewport, savedVp);
  // Maps x and y from 0..1 to -1..1 by doubling and subtracting 1, so 0.5 lands on 0. With the
  // viewport below, one world unit is 140 pixels and (0.5, 0.5) is window pixel (370, 140).
  const float proj[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  const int vp[4] = {300, 70, 140, 140};
  df.SetFloat(vgl_DrawFun::kFloatProjection, proj);
  df.SetInteger(vgl_DrawFun::kIntViewport, vp);

  const int n = 41;
  float pts[n][3];
  for (int k = 0; k < n; ++k) {
    const float t = static_cast<float>(k) / (n - 1);
    pts[k][0] = t;
    pts[k][1] = 0.5f + 0.4f * static_cast<float>(std::sin(2 * M_PI * t));
    pts[k][2] = 0;
  }
  Color(df, 0.1f, 0.3f, 0.7f);
  df.LineWidth(2.0f);
  df.PolyLine(vgl_DrawFun::kLineStrip, n, pts);
  df.LineWidth(1.0f);
  Color(df, 0.8f, 0.2f, 0.1f);
  df.PointSize(4);
  // Takes curve points 0, 4, ... 40, both ends included. A smaller n would make 4 * k run past
  // pts.
  float every[11][3];
  for (int k = 0; k < 11; ++k)
    for (int c = 0; c < 3; ++c) every[k][c] = pts[4 * k][c];
  df.PolyPoint(11, every);
  df.PointSize(1);

  // Arrows at some edge midpoints, pointing to the edge's end; s is 8 pixels here.
  const float s = 8.0f / 140.0f;
  vis_Glyph* g = vis_GlyphBegin();
  vis_GlyphSetObject(g, vgl_DrawFun::kObjectDrawFun, &df);
  Color(df, 0, 0, 0);
  // Draws at k = 2, 8, ... 38; the bound keeps k + 1 inside pts.
  for (int k = 2; k < n - 1; k += 6) {
    const float dx = pts[k + 1][0] - pts[k][0], dy = pts[k + 1][1] - pts[k][1];
    const float len = std::sqrt(dx * dx + dy * dy);
    // The rows are the direction along the edge, its left-hand normal and the axis out of the
    // page. The length cannot be zero, because x grows by 1/40 on every edge.
    const float triad[3][3] = {{dx / len, dy / len, 0}, {-dy / len, dx / len, 0}, {0, 0, 1}};
    vis_GlyphSetOrientTriad(g, triad);
    const float mid[3] = {(pts[k][0] + pts[k + 1][0]) / 2, (pts[k][1] + pts[k + 1][1]) / 2, 1};
    // Sizes are in world units here: 2.5 * 8 / 140 is about 0.143, or 20 pixels on screen.
    vis_GlyphArrow2D(g, mid, 2.5f * s, 0.2f * s, 0.4f * s, 0.0f, 1, 0, 1, 0, 1);
  }
  vis_GlyphEnd(g);
  df.SetFloat(vgl_DrawFun::kFloatProjection, savedProj);
  df.SetInteger(vgl_DrawFun::kIntViewport, savedVp);

  // A compass of arrows in window pixels, s = 12 pixels.
  vis_Glyph* c = vis_GlyphBegin();
  vis_GlyphSetObject(c, vgl_DrawFun::kObjectDrawFun, &df);
  Color(df, 0.2f, 0.2f, 0.2f);
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k * M_PI / 4);
    // Turns the same arrow in steps of 45 degrees; k = 2 points up.
    const float triad[3][3] = {
        {std::cos(a), std::sin(a), 0}, {-std::sin(a), std::cos(a), 0}, {0, 0, 1}};
    vis_GlyphSetOrientTriad(c, triad);
    const float at[3] = {480, 250, 1};
    vis_GlyphArrow2D(c, at, 2.5f * 12, 0.2f * 12, 0.4f * 12, 0.0f, 1, 0, 1, 0, 1);
  }
  vis_GlyphEnd(c);
}

// XOR: bands over coloured stripes; one drawn twice leaves nothing, the others show inverted.
// The zoom band is the library's rubber band, drawn, erased and drawn again elsewhere.
void Xor(vgl_DrawFun& df) {
  const float stripes[4][3] = {
      {0.9f, 0.3f, 0.3f}, {0.3f, 0.8f, 0.3f}, {0.3f, 0.4f, 0.9f}, {0.95f, 0.85f, 0.2f}};
  for (int k = 0; k < 4; ++k) {
    df.Color(stripes[k]);
    Rect(df, 550.0f + 25.0f * k, 70, 575.0f + 25.0f * k, 270);
  }
  int saved[3];
  const int modes[3] = {vgl_DrawFun::kModeXOR, vgl_DrawFun::kModeZBuffer,
                        vgl_DrawFun::kModeFrontBuffer};
  // Remembers the three modes so that the loop at the end can restore whatever the caller had.
  for (int k = 0; k < 3; ++k) df.GetMode(modes[k], &saved[k]);
  df.SetMode(vgl_DrawFun::kModeXOR, 1);
  // With depth testing on, a second band at the same depth could be rejected and the first would
  // stay visible.
  df.SetMode(vgl_DrawFun::kModeZBuffer, 0);
  df.SetMode(vgl_DrawFun::kModeFrontBuffer, 1);
  // White has all bits set, so XOR inverts what lies below: a channel of 200 becomes 55, and a
  // second pass brings back 200. The erasing call must therefore repeat the same points, colour
  // and width.
  Color(df, 1, 1, 1);
  const float band[2][3] = {{560, 90, 0}, {640, 250, 0}};
  df.PolyLine(vgl_DrawFun::kLineStrip, 2, band);
  df.Flush();
  df.PolyLine(vgl_DrawFun::kLineStrip, 2, band);  // erased again
  const float box[4][3] = {{556, 100, 0}, {644, 100, 0}, {644, 130, 0}, {556, 130, 0}};
  df.PolyLine(vgl_DrawFun::kLineLoop, 4, box);
  Rect(df, 565, 142, 635, 172);
  df.Flush();
  // Restored before the rubber band is drawn, so that it has to set up exclusive-or drawing by
  // itself.
  for (int k = 0; k < 3; ++k) df.SetMode(modes[k], saved[k]);
  RubberBand::Draw(&df, 557.5f, 182.5f, 642.5f, 262.5f, 0);
  RubberBand::Draw(&df, 557.5f, 182.5f, 642.5f, 262.5f, 0);  // erased again
  RubberBand::Draw(&df, 562.5f, 188.5f, 637.5f, 255.5f, 0);
}

// A colour key of six levels over 0..3 volts in the rainbow's seven colours, with its title.
class CheckKey : public IColorKey {
 public:
  AString GetTitle(AString& out) const override { return out = L"Field"; }
  void SetupLevelsAndColorMap(vis_Levels* levels, vis_ColorMap* map) override {
    // Six levels from 0.5 to 3.0 lie (3.0 - 0.5) / 5 = 0.5 apart and separate seven bands, hence
    // the 7 given to Ramp. Change both counts together.
    levels->Def(vis_Levels::kLinear, 6);
    levels->SetMinMax(0.5f, 3.0f);
    levels->Generate(0);
    map->SetType(1);
    map->Ramp(7, 0, vis_ColorMap::kRainbow);
  }
  // This key stands alone: it has no drawings to list, and clicks or level changes leave nothing
  // to update.
  void GetDrawings(std::vector<const IDrawing3D*>&) const override {}
  void OnDoubleClick() override {}
  bool IsShownByDefault() const override { return true; }
  bool AreLevelsAutomatic() const override { return true; }
  void OnLevelsChanged() override {}
  bool ShowTitle() const override { return true; }
  // One decimal is enough for levels that are 0.5 apart.
  int GetLabelPrecision() const override { return 1; }
  bool GetUnitText(AString& out) const override {
    out = L" [V] ";
    return true;
  }
};

void Key(vgl_DrawFun& df) {
  CheckKey key;
  // Wraps the same draw object, so the key lands in this picture.
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, kDrawCheckWidth, kDrawCheckHeight);
  // The top at 280 stays below the panel's caption, which ends at y 286.
  ColorKeyPainter::Draw(key, RECT{674, 280, 776, 66}, &device);
}

void Texts(vgl_DrawFun& df, const VKIFont& font) {
  static const wchar_t* const kTexts[3] = {L"left, top", L"centred", L"right, bottom"};
  for (int k = 0; k < 3; ++k) {
    const RECT box{20 + 190 * k, 48, 190 + 190 * k, 12};
    df.SetMode(vgl_DrawFun::kModePolygon, 1);
    Color(df, 0.6f, 0.6f, 0.6f);
    Rect(df, static_cast<float>(box.left), static_cast<float>(box.bottom),
         static_cast<float>(box.right), static_cast<float>(box.top));
    df.SetMode(vgl_DrawFun::kModePolygon, 0);
    Color(df, 0.1f, 0.1f, 0.1f);
    // k serves as both alignments, which works while VKIFont numbers top and left 0, centre 1,
    // bottom and right 2.
    font.Draw(kTexts[k], box, 0.0f, k, k, &df, 1.0f);
  }
  Color(df, 0.5f, 0.1f, 0.4f);
  font.Draw(L"at a point", 610, 20, 0.0f, VKIFont::kDirRight, &df, 1.0f);
  font.Draw(L"upward", 796, 330, 0.0f, VKIFont::kDirUp, &df, 0.8f);
}

}  // namespace

// The caller must have set a projection and viewport that map coordinates to window pixels, since
// nothing here does so for the whole window.
void DrawCheckScene(vgl_DrawFun& df) {
  const VKIFontMetrics& real = VKIFontMetrics::Real();
  const VKIFont title(Font(-18, 700), nullptr, true, &real);
  const VKIFont caption(Font(-14, 700), nullptr, true, &real);
  const VKIFont small(Font(-12), nullptr, true, &real);
  const VKIFont text(Font(-15), nullptr, true, &real);

  const float bg[3] = {0.94f, 0.95f, 0.97f};
  df.Clear(bg);
  Color(df, 0.1f, 0.1f, 0.25f);
  const RECT top{0, 596, kDrawCheckWidth, 566};
  title.Draw(L"drawcheck: lines, polygons, gradients, XOR, symbols, arrows, keys, text", top, 0.0f,
             VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, &df, 1.0f);

  Panel(df, caption, 20, 330, 270, 555, L"Lines");
  Lines(df, small);
  Panel(df, caption, 290, 330, 520, 555, L"Polygons");
  Polygons(df);
  Panel(df, caption, 540, 330, 780, 555, L"Gradients");
  Gradients(df);
  Panel(df, caption, 20, 60, 270, 310, L"Symbols");
  Symbols(df);
  Panel(df, caption, 290, 60, 520, 310, L"Curve and arrows");
  Curve(df);
  // The box comes from kXorPanel while Xor draws at fixed coordinates, so moving the panel means
  // changing both.
  Panel(df, caption, kXorPanel[0], kXorPanel[1], kXorPanel[2], kXorPanel[3], L"XOR");
  Xor(df);
  Panel(df, caption, 670, 60, 780, 310, L"Colour key");
  Key(df);
  Texts(df, text);
  df.Flush();
}
