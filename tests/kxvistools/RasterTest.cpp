// The cairo rasteriser: projection to pixels, device offsets, XOR, fills and the three outputs.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kxvistools/draw/vgl_Bitmap.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kRed = 0xFFFF0000u;

std::uint32_t Rgb(std::uint32_t p) { return p & 0x00FFFFFFu; }
bool Reddish(std::uint32_t p) { return ((p >> 16) & 0xFF) == 0xFF && ((p >> 8) & 0xFF) < 0x80; }

// Image row of a window row (window y grows upward).
int Row(const vgl_CairoDrawFun& img, int windowY) { return img.Height() - 1 - windowY; }

std::vector<unsigned char> Snapshot(const vgl_CairoDrawFun& img) {
  const unsigned char* d = img.Data();
  return std::vector<unsigned char>(d, d + static_cast<long>(img.Stride()) * img.Height());
}

void Rect(vgl_DrawFun& df, float x0, float y0, float x1, float y1) {
  const float p[4][3] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  df.Polygon(0, 4, p, 0, nullptr);
}

TEST(Raster, WorldPointsLandOnWindowPixelsCountedFromTheBottom) {
  vgl_CairoDrawFun img(800, 600);
  const float proj[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};  // 0..1
  const int vp[4] = {200, 150, 400, 300};
  img.SetFloat(vgl_DrawFun::kFloatProjection, proj);
  img.SetInteger(vgl_DrawFun::kIntViewport, vp);
  const float red[3] = {1, 0, 0};
  img.Color(red);
  const float p[1][3] = {{0.25f, 0.5f, 0}};
  img.PolyPoint(1, p);  // window (300, 300)
  EXPECT_EQ(img.Pixel(300, Row(img, 300)), kRed);
  EXPECT_EQ(img.Pixel(300, Row(img, 301)), kWhite);
  EXPECT_EQ(img.Pixel(301, Row(img, 300)), kWhite);

  // The world square 0..1 fills exactly the viewport, and nothing outside it.
  Rect(img, -1, -1, 2, 2);
  EXPECT_EQ(img.Pixel(200, Row(img, 150)), kRed);
  EXPECT_EQ(img.Pixel(599, Row(img, 449)), kRed);
  EXPECT_EQ(img.Pixel(199, Row(img, 150)), kWhite);
  EXPECT_EQ(img.Pixel(600, Row(img, 449)), kWhite);
  EXPECT_EQ(img.Pixel(300, Row(img, 450)), kWhite);
  EXPECT_EQ(img.Pixel(300, Row(img, 149)), kWhite);
}

TEST(Raster, DeviceOffsetBoxAtScaleTwoCoversSixPixelsAroundItsPoint) {
  vgl_CairoDrawFun img(100, 100);
  img.SetPixelScale(2.0);
  int devicePointSize = 1;
  img.GetInteger(vgl_DrawFun::kIntDevicePointSize, &devicePointSize);
  EXPECT_EQ(devicePointSize, 2);

  // The symbol painter scales the ±3 box by the device's factor; the offsets are pixels.
  const int s = devicePointSize;
  const int box[4][3] = {
      {-3 * s, -3 * s, 0}, {3 * s, -3 * s, 0}, {3 * s, 3 * s, 0}, {-3 * s, 3 * s, 0}};
  const float at[3] = {50, 40, 0};
  const float red[3] = {1, 0, 0};
  img.Color(red);
  img.PolygonDC(0, 4, at, box);
  for (int x = 40; x <= 60; ++x)
    EXPECT_EQ(img.Pixel(x, Row(img, 40)) == kRed, x >= 44 && x <= 55) << "column " << x;
  for (int y = 30; y <= 50; ++y)
    EXPECT_EQ(img.Pixel(50, Row(img, y)) == kRed, y >= 34 && y <= 45) << "row " << y;

  // Outlined, the box's edges run through the pixels at ±6.
  vgl_CairoDrawFun out(100, 100);
  out.Color(red);
  out.SetMode(vgl_DrawFun::kModePolygon, 1);
  out.PolygonDC(0, 4, at, box);
  EXPECT_EQ(out.Pixel(44, Row(out, 40)), kRed);
  EXPECT_EQ(out.Pixel(56, Row(out, 40)), kRed);
  EXPECT_EQ(out.Pixel(50, Row(out, 40)), kWhite);
}

TEST(Raster, ABandDrawnTwiceInXorLeavesTheImageUnchanged) {
  vgl_CairoDrawFun img(200, 150);
  const float c1[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  const float quad[4][3] = {{0, 0, 0}, {200, 0, 0}, {200, 150, 0}, {0, 150, 0}};
  img.PolygonColor(0, 4, quad, c1, 0, nullptr);  // a background that is not uniform
  const float black[3] = {0, 0, 0};
  img.Color(black);
  const float diag[2][3] = {{10, 10, 0}, {190, 140, 0}};
  img.PolyLine(0, 2, diag);
  const std::vector<unsigned char> before = Snapshot(img);

  int saved[3];
  const int modes[3] = {3, 1, 4};
  for (int k = 0; k < 3; ++k) img.GetMode(modes[k], &saved[k]);
  img.SetMode(3, 1);
  img.SetMode(1, 0);
  img.SetMode(4, 1);
  const float band_colour[3] = {0.8f, 0.3f, 0.6f};
  img.Color(band_colour);
  img.LineWidth(1.0f);
  const float band[4][3] = {{20, 130, 0}, {170, 20, 0}, {180, 120, 0}, {30, 30, 0}};
  img.PolyLine(0, 4, band);
  EXPECT_NE(Snapshot(img), before);
  img.Flush();
  img.PolyLine(0, 4, band);
  for (int k = 0; k < 3; ++k) img.SetMode(modes[k], saved[k]);
  EXPECT_EQ(Snapshot(img), before);

  // The XOR is bitwise: on white the band shows white ^ colour.
  vgl_CairoDrawFun w(20, 20);
  w.SetMode(3, 1);
  w.Color(band_colour);
  const float h[2][3] = {{0, 10, 0}, {20, 10, 0}};
  w.PolyLine(0, 2, h);
  EXPECT_EQ(Rgb(w.Pixel(5, Row(w, 10))), 0xFFFFFFu ^ 0xCC4D99u);  // 0.3 rounds to 77
}

TEST(Raster, FarAwayPointsAreClippedNotWrapped) {
  // A zoomed view projects points millions of pixels away; what crosses the image must still
  // be drawn where it crosses, and nothing else.
  vgl_CairoDrawFun img(100, 100);
  const float red[3] = {1, 0, 0};
  img.Color(red);
  const float across[3][3] = {{-4e9f, 50, 0}, {4e9f, 50, 0}, {4e9f, 4e9f, 0}};
  img.PolyLine(vgl_DrawFun::kLineStrip, 3, across);
  for (int x : {0, 37, 99}) EXPECT_EQ(img.Pixel(x, Row(img, 50)), kRed) << x;
  EXPECT_EQ(img.Pixel(50, Row(img, 60)), kWhite);
  EXPECT_EQ(img.Pixel(50, Row(img, 40)), kWhite);
  // A polygon with far corners covers exactly its part of the image.
  vgl_CairoDrawFun fill(100, 100);
  fill.Color(red);
  const float big[4][3] = {{-3e9f, -3e9f, 0}, {3e9f, -3e9f, 0}, {3e9f, 30, 0}, {-3e9f, 30, 0}};
  fill.Polygon(0, 4, big, 0, nullptr);
  EXPECT_EQ(fill.Pixel(0, Row(fill, 0)), kRed);
  EXPECT_EQ(fill.Pixel(99, Row(fill, 29)), kRed);
  EXPECT_EQ(fill.Pixel(50, Row(fill, 30)), kWhite);
  // Not-a-number points draw nothing.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bad[2][3] = {{nan, 0, 0}, {50, 50, 0}};
  vgl_CairoDrawFun none(100, 100);
  none.PolyLine(0, 2, bad);
  EXPECT_EQ(none.Pixel(50, Row(none, 50)), kWhite);
}

// Lines run through pixel centres, so a curve at its grid's top or right end lies on the row or
// column just past the viewport's filled area, as one at its bottom or left end lies on the first.
// Both ends are drawn whole, by a strip stroked from a few points and by a dense one (filled
// column by column), and nothing beyond them.
TEST(Raster, CurvesAtEveryEdgeOfTheirViewportAreDrawnWhole) {
  const int vp[4] = {20, 10, 150, 60};
  const float proj[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};  // 0..1
  const float red[3] = {1, 0, 0};
  for (const int points : {11, 1001}) {
    auto strip = [&](float x0, float y0, float x1, float y1) {
      std::vector<float> p;
      for (int k = 0; k < points; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(points - 1);
        p.insert(p.end(), {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0});
      }
      return p;
    };
    vgl_CairoDrawFun img(200, 100);
    img.SetFloat(vgl_DrawFun::kFloatProjection, proj);
    img.SetInteger(vgl_DrawFun::kIntViewport, vp);
    img.Color(red);
    for (const auto& p :
         {strip(0, 0, 1, 0), strip(0, 1, 1, 1), strip(0, 0, 0, 1), strip(1, 0, 1, 1)})
      img.PolyLine(vgl_DrawFun::kLineStrip, points, reinterpret_cast<const float(*)[3]>(p.data()));
    for (int x = vp[0]; x <= vp[0] + vp[2]; ++x)
      for (int y : {vp[1], vp[1] + vp[3]})
        ASSERT_TRUE(Reddish(img.Pixel(x, Row(img, y)))) << points << " " << x << " " << y;
    for (int y = vp[1]; y <= vp[1] + vp[3]; ++y)
      for (int x : {vp[0], vp[0] + vp[2]})
        ASSERT_TRUE(Reddish(img.Pixel(x, Row(img, y)))) << points << " " << x << " " << y;
    EXPECT_EQ(img.Pixel(vp[0] + vp[2] / 2, Row(img, vp[1] + vp[3] + 1)), kWhite) << points;
    EXPECT_EQ(img.Pixel(vp[0] + vp[2] / 2, Row(img, vp[1] - 1)), kWhite) << points;
    EXPECT_EQ(img.Pixel(vp[0] - 1, Row(img, vp[1] + vp[3] / 2)), kWhite) << points;
    EXPECT_EQ(img.Pixel(vp[0] + vp[2] + 1, Row(img, vp[1] + vp[3] / 2)), kWhite) << points;
  }
}

TEST(Raster, LineKindsStripLoopAndPairs) {
  const float red[3] = {1, 0, 0};
  const float tri[3][3] = {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}};
  auto draw = [&](int kind) {
    auto img = std::make_unique<vgl_CairoDrawFun>(100, 100);
    img->Color(red);
    img->PolyLine(kind, 3, tri);
    return img;
  };
  auto strip = draw(vgl_DrawFun::kLineStrip);
  auto loop = draw(vgl_DrawFun::kLineLoop);
  auto pairs = draw(vgl_DrawFun::kLineSegments);
  // (50, 10) lies on the first edge, (90, 50) on the second, (50, 50) on the closing one.
  EXPECT_EQ(strip->Pixel(50, Row(*strip, 10)), kRed);
  EXPECT_EQ(strip->Pixel(90, Row(*strip, 50)), kRed);
  EXPECT_EQ(strip->Pixel(50, Row(*strip, 50)), kWhite);
  EXPECT_TRUE(Reddish(loop->Pixel(50, Row(*loop, 50))));  // an antialiased diagonal
  EXPECT_EQ(pairs->Pixel(50, Row(*pairs, 10)), kRed);
  EXPECT_EQ(pairs->Pixel(90, Row(*pairs, 50)), kWhite);  // the third point has no partner
}

// A long opaque solid strip is stroked in short pieces: the cuts leave no gap, and the picture
// matches the same strip stroked as one path (drawn faintly transparent, which keeps it whole).
TEST(Raster, LongOpaqueStripInPiecesLooksAsOnePath) {
  const float red[3] = {1, 0, 0};
  std::vector<float> flat;
  for (int k = 0; k < 100; ++k) flat.insert(flat.end(), {static_cast<float>(3 * k), 10, 0});
  vgl_CairoDrawFun line(300, 20);
  line.Color(red);
  line.PolyLine(vgl_DrawFun::kLineStrip, 100, reinterpret_cast<const float(*)[3]>(flat.data()));
  for (int x = 1; x < 297; ++x) ASSERT_EQ(line.Pixel(x, Row(line, 10)), kRed) << x;

  std::vector<float> jagged;
  unsigned seed = 7;
  float y = 150;
  // A random walk of fewer points than two per pixel column (denser strips are drawn as the
  // pixels their columns cover).
  for (int k = 0; k < 400; ++k) {
    seed = seed * 1103515245u + 12345u;
    y = std::clamp(y + static_cast<float>(static_cast<int>((seed >> 16) % 41) - 20), 20.0f, 280.0f);
    jagged.insert(jagged.end(), {static_cast<float>(k) * 0.7f, y, 0});
  }
  auto draw = [&](float trans) {
    auto img = std::make_unique<vgl_CairoDrawFun>(300, 300);
    img->Color(red);
    img->SetMode(vgl_DrawFun::kModeLinePtTextTrans, 1);
    img->Trans(trans);
    img->PolyLine(vgl_DrawFun::kLineStrip, 400, reinterpret_cast<const float(*)[3]>(jagged.data()));
    return img;
  };
  const auto pieces = draw(0.0f);
  const auto whole = draw(0.001f);
  int differing = 0, drawn = 0;
  for (int row = 0; row < 300; ++row)
    for (int x = 0; x < 300; ++x) {
      const std::uint32_t a = pieces->Pixel(x, row), b = whole->Pixel(x, row);
      if (a != kWhite) ++drawn;
      int d = 0;
      for (int sh = 0; sh < 24; sh += 8)
        d = std::max(
            d, std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
      if (d > 48) ++differing;
    }
  EXPECT_GT(drawn, 2000);
  EXPECT_LT(differing, 300 * 300 / 500);  // the golden images' tolerance
}

// A long narrow arc (more points than two per column it spans) turns back across its columns:
// it is stroked, not filled between its passes as a dense band would be.
TEST(Raster, ANarrowArcIsStrokedNotFilledAsABand) {
  const float red[3] = {1, 0, 0};
  std::vector<float> arc;
  for (int k = 0; k <= 100; ++k) {
    const double a = 3.0 + 0.3 * k / 100.0;  // about pi: the leftmost point is in the middle
    arc.insert(arc.end(), {static_cast<float>(400 + 300 * std::cos(a)),
                           static_cast<float>(150 + 300 * std::sin(a)), 0});
  }
  vgl_CairoDrawFun img(300, 300);
  img.Color(red);
  img.PolyLine(vgl_DrawFun::kLineStrip, 101, reinterpret_cast<const float(*)[3]>(arc.data()));
  // The arc runs from (103, 192) through its leftmost point (100, 150) to (104, 103): right of
  // that point lies its inside.
  EXPECT_EQ(img.Pixel(103, Row(img, 150)), kWhite);
  EXPECT_TRUE(Reddish(img.Pixel(100, Row(img, 150))));
}

TEST(Raster, GradientsStipplesAndTransparency) {
  vgl_CairoDrawFun img(200, 100);
  // Corner colours: red, green at the bottom; blue, yellow at the top.
  const float quad[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const float cols[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  img.PolygonColor(0, 4, quad, cols, 0, nullptr);
  const std::uint32_t nearRed = img.Pixel(1, Row(img, 1));
  const std::uint32_t nearBlue = img.Pixel(98, Row(img, 98));
  EXPECT_GT((nearRed >> 16) & 0xFF, 240u);
  EXPECT_LT((nearRed >> 8) & 0xFF, 15u);
  EXPECT_GT(nearBlue & 0xFF, 240u);
  EXPECT_LT((nearBlue >> 16) & 0xFF, 15u);
  const std::uint32_t mid = img.Pixel(50, Row(img, 50));
  EXPECT_NEAR(static_cast<int>((mid >> 16) & 0xFF), 128, 12);  // the mean of the corners
  EXPECT_NEAR(static_cast<int>((mid >> 8) & 0xFF), 128, 12);

  // Two colours over a rectangle: a linear gradient from one side to the other.
  const float bar[4][3] = {{100, 0, 0}, {200, 0, 0}, {200, 10, 0}, {100, 10, 0}};
  const float bc[4][3] = {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
  img.PolygonColor(0, 4, bar, bc, 0, nullptr);
  EXPECT_GT((img.Pixel(100, Row(img, 5)) >> 16) & 0xFF, 250u);
  EXPECT_GT(img.Pixel(199, Row(img, 5)) & 0xFF, 250u);
  EXPECT_NEAR(static_cast<int>(img.Pixel(150, Row(img, 5)) & 0xFF), 128, 3);

  // A stipple paints its pattern's bits only.
  vgl_Bitmap* bm = vgl_BitmapBegin();
  ASSERT_TRUE(vgl_BitmapLoad(bm, vgl_Bitmap::kPatternHatch));
  img.BitmapDefine(999, bm);
  vgl_BitmapEnd(bm);  // the draw function keeps its own copy of the pattern
  img.BitmapSelect(999);
  const float black[3] = {0, 0, 0};
  img.Color(black);
  Rect(img, 100, 0, 150, 100);
  int on = 0, off = 0;
  for (int x = 100; x < 150; ++x) (img.Pixel(x, 50) == 0xFF000000u ? on : off)++;
  EXPECT_GT(on, 5);
  EXPECT_GT(off, 5);
  // Bitmap 0 is the solid fill again.
  img.BitmapSelect(0);
  Rect(img, 100, 0, 150, 100);
  for (int x = 100; x < 150; ++x) EXPECT_EQ(img.Pixel(x, 50), 0xFF000000u) << x;

  // Transparency: polygons blend; lines only in the line-point-text mode.
  const float red[3] = {1, 0, 0};
  img.Color(red);
  img.Trans(0.5f);
  Rect(img, 150, 0, 200, 50);
  const std::uint32_t pink = img.Pixel(175, Row(img, 25));
  EXPECT_EQ((pink >> 16) & 0xFF, 255u);
  EXPECT_NEAR(static_cast<int>(pink & 0xFF), 128, 2);
  const float l[2][3] = {{150, 75, 0}, {200, 75, 0}};
  img.PolyLine(0, 2, l);
  EXPECT_EQ(img.Pixel(175, Row(img, 75)), kRed);
  img.SetMode(vgl_DrawFun::kModeLinePtTextTrans, 1);
  const float l2[2][3] = {{150, 85, 0}, {200, 85, 0}};
  img.PolyLine(0, 2, l2);
  EXPECT_NEAR(static_cast<int>(img.Pixel(175, Row(img, 85)) & 0xFF), 128, 2);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int CountPages(const std::string& pdf) {
  int n = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
  return n;
}

TEST(Raster, WritesPngSvgAndAPdfPagePerPrintedPage) {
  const TempDir dir("kxvistools-raster");
  const float red[3] = {1, 0, 0};
  {
    vgl_CairoDrawFun img(64, 48);
    img.Color(red);
    Rect(img, 8, 8, 56, 40);
    ASSERT_TRUE(img.WritePNG((dir / "a.png").string())) << img.Error();
    EXPECT_EQ(ReadAll(dir / "a.png").substr(1, 3), "PNG");
  }
  {
    vgl_CairoDrawFun svg(vgl_CairoDrawFun::Kind::SVG, (dir / "a.svg").string(), 64, 48);
    ASSERT_TRUE(svg.IsOk()) << svg.Error();
    svg.Color(red);
    Rect(svg, 8, 8, 56, 40);
    const float bar[4][3] = {{0, 0, 0}, {64, 0, 0}, {64, 8, 0}, {0, 8, 0}};
    const float bc[4][3] = {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    svg.PolygonColor(0, 4, bar, bc, 0, nullptr);
    svg.SetMode(vgl_DrawFun::kModeXOR, 1);  // feedback on the shown buffer: not in pictures
    svg.SetMode(vgl_DrawFun::kModeFrontBuffer, 1);
    Rect(svg, 0, 0, 64, 48);
    EXPECT_FALSE(svg.WritePNG((dir / "no.png").string()));
    EXPECT_TRUE(svg.Finish());
  }
  const std::string svgText = ReadAll(dir / "a.svg");
  EXPECT_NE(svgText.find("<svg"), std::string::npos);
  EXPECT_NE(svgText.find("rgb(100%,0%,0%)"), std::string::npos);
  // Pictures stay vectors: the two-colour gradient is a gradient, not an image.
  EXPECT_NE(svgText.find("linearGradient"), std::string::npos);
  EXPECT_EQ(svgText.find("<image"), std::string::npos);
  {
    vgl_CairoDrawFun pdf(vgl_CairoDrawFun::Kind::PDF, (dir / "a.pdf").string(), 64, 48);
    for (int page = 0; page < 3; ++page) {
      pdf.Color(red);
      Rect(pdf, 8, 8, 56, 40);
      if (page < 2) pdf.ShowPage();
    }
  }  // the destructor completes the file
  const std::string pdf = ReadAll(dir / "a.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(CountPages(pdf), 3);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The pixels of `img` that its PNG file (written to `path`) holds otherwise, -1 when the file
// is not an image of its size. The bytes encoded in memory are the file's.
int PngMismatches(vgl_CairoDrawFun& img, const std::string& path) {
  EXPECT_TRUE(img.WritePNG(path)) << img.Error();
  std::string encoded;
  EXPECT_TRUE(img.EncodePNG(encoded)) << img.Error();
  std::ostringstream file;
  file << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_TRUE(encoded == file.str()) << path << ": " << encoded.size() << " bytes encoded, "
                                     << file.str().size() << " in the file";
  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  const unsigned char* d = cairo_image_surface_get_data(read);
  const int stride = cairo_image_surface_get_stride(read);
  int differ = 0;
  if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS || d == nullptr ||
      cairo_image_surface_get_width(read) != img.Width() ||
      cairo_image_surface_get_height(read) != img.Height())
    differ = -1;
  for (int row = 0; row < img.Height() && differ >= 0; ++row)
    for (int x = 0; x < img.Width(); ++x)
      if (reinterpret_cast<const std::uint32_t*>(d + static_cast<long>(row) * stride)[x] !=
          img.Pixel(x, row))
        ++differ;
  cairo_surface_destroy(read);
  return differ;
}

// The PNG holds the image's pixels exactly, row by row: an opaque image, one with translucent
// pixels (whose premultiplied values survive the round trip through straight alpha), and noise,
// which compresses to more than the room the writer starts with.
TEST(Raster, PngHoldsTheImagesPixels) {
  const TempDir dir("kxvistools-png");
  vgl_CairoDrawFun img(130, 70);
  const float blue[3] = {0.2f, 0.3f, 0.9f};
  img.Color(blue);
  Rect(img, 10, 5, 60, 50);
  const float red[3] = {1, 0, 0};
  img.Color(red);
  const float diag[2][3] = {{0, 0, 0}, {129, 69, 0}};
  img.PolyLine(vgl_DrawFun::kLineStrip, 2, diag);
  EXPECT_EQ(PngMismatches(img, (dir / "opaque.png").string()), 0);
  // Half-covered and clear pixels in rows of their own and under opaque ones.
  auto* words = reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(img.Data()));
  for (int row = 20; row < 24; ++row)
    for (int x = 40; x < 46; ++x)
      words[row * img.Stride() / 4 + x] = row % 2 ? 0x80402010u : x % 2 ? 0x00000000u : 0xFF0000FFu;
  EXPECT_EQ(PngMismatches(img, (dir / "translucent.png").string()), 0);

  vgl_CairoDrawFun noise(400, 300);
  auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(noise.Data()));
  std::uint32_t state = 12345;
  for (int row = 0; row < noise.Height(); ++row)
    for (int x = 0; x < noise.Width(); ++x) {
      state = state * 1664525u + 1013904223u;
      pixels[row * noise.Stride() / 4 + x] = 0xFF000000u | (state >> 8);
    }
  const fs::path noisy = dir / "noise.png";
  EXPECT_EQ(PngMismatches(noise, noisy.string()), 0);
  EXPECT_GT(fs::file_size(noisy), 400u * 300u * 3u / 2u);

  // Rows of noise longer than the checksum may add up before it must reduce its sums, opaque
  // and with clear pixels among them (four channels a pixel).
  for (const bool clear : {false, true}) {
    vgl_CairoDrawFun wide(2500, 4);
    auto* words = reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(wide.Data()));
    for (int row = 0; row < wide.Height(); ++row)
      for (int x = 0; x < wide.Width(); ++x) {
        state = state * 1664525u + 1013904223u;
        words[row * wide.Stride() / 4 + x] =
            clear && state % 7 == 0 ? 0u : 0xFF000000u | (state >> 8);
      }
    EXPECT_EQ(PngMismatches(wide, (dir / (clear ? "wide-clear.png" : "wide.png")).string()), 0);
  }
}

// Pictures painted one after another on kept memory use the same pixels, and each, once its
// background cleared it, is the picture a new image shows: nothing of the last one stays.
TEST(Raster, ImagesOnKeptMemoryShareItAndStartFromTheirClear) {
  vgl_ImageMemory memory;
  const float white[3] = {1, 1, 1};
  const float red[3] = {1, 0, 0};
  const unsigned char* first = nullptr;
  {
    vgl_CairoDrawFun img(memory, 60, 40);
    ASSERT_TRUE(img.IsOk()) << img.Error();
    img.Clear(white);
    img.Color(red);
    Rect(img, 0, 0, 59, 39);
    first = img.Data();
  }
  // Were the first image's pixels freed, this block would most likely take their place.
  const auto other = std::make_unique<unsigned char[]>(60 * 40 * 4);
  auto paint = [&](vgl_CairoDrawFun& img) {
    img.Clear(white);
    img.Color(red);
    Rect(img, 10, 10, 20, 20);
  };
  vgl_CairoDrawFun kept(memory, 60, 40);
  ASSERT_TRUE(kept.IsOk()) << kept.Error();
  EXPECT_EQ(kept.Data(), first);
  paint(kept);
  vgl_CairoDrawFun fresh(60, 40);
  paint(fresh);
  EXPECT_EQ(Snapshot(kept), Snapshot(fresh));
  EXPECT_EQ(kept.Pixel(2, 2), kWhite);
}

// A picture on kept memory is encoded beside its pixels: the same bytes as a file of its own,
// for a plot (a few flat colours), for noise that outgrows the room kept beside the pixels, and
// for noise with clear pixels (written again with an alpha channel), one after another in the
// same memory; an image of its own keeps its bytes itself.
TEST(Raster, PngKeptBesideThePixelsIsTheSameFile) {
  vgl_ImageMemory memory;
  std::uint32_t state = 99;
  const float white[3] = {1, 1, 1};
  for (const int noise : {0, 1, 2}) {
    vgl_CairoDrawFun img(memory, 1200, 700);
    ASSERT_TRUE(img.IsOk()) << img.Error();
    const float blue[3] = {0.2f, 0.3f, 0.9f};
    img.Clear(white);
    img.Color(blue);
    Rect(img, 100, 50, 600, 400);
    auto* words = reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(img.Data()));
    for (int row = 0; noise > 0 && row < img.Height(); ++row)
      for (int x = 0; x < img.Width(); ++x) {
        state = state * 1664525u + 1013904223u;
        words[row * img.Stride() / 4 + x] =
            noise == 2 && state % 5 == 0 ? 0u : 0xFF000000u | (state >> 8);
      }
    std::string own;
    ASSERT_TRUE(img.EncodePNG(own)) << img.Error();
    std::string_view kept;
    ASSERT_TRUE(img.EncodePNG(kept)) << img.Error();
    EXPECT_TRUE(kept == own) << noise << ": " << kept.size() << " bytes kept, " << own.size();
    if (noise > 0) {
      EXPECT_GT(kept.size(), std::size_t{2} << 20);
    }
  }
  vgl_CairoDrawFun alone(50, 30);
  vgl_CairoDrawFun small(memory, 50, 30);  // too small for room beside its pixels
  for (vgl_CairoDrawFun* img : {&alone, &small}) {
    img->Clear(white);
    std::string own;
    std::string_view kept;
    ASSERT_TRUE(img->EncodePNG(own) && img->EncodePNG(kept)) << img->Error();
    EXPECT_TRUE(kept == own);
  }
}

// XOR drawn into a picture (not feedback) has no vector form: the region it changed goes in as
// an image of that region only, and everything else stays vector.
TEST(Raster, XorInAPictureBecomesAnImageOfItsRegionOnly) {
  const TempDir dir("kxvistools-raster");
  const float red[3] = {1, 0, 0};
  const float white[3] = {1, 1, 1};
  for (const bool frontBuffer : {false, true}) {
    const std::string path = (dir / (frontBuffer ? "front.svg" : "xor.svg")).string();
    {
      vgl_CairoDrawFun svg(vgl_CairoDrawFun::Kind::SVG, path, 100, 80);
      svg.Color(red);
      Rect(svg, 0, 0, 100, 80);
      svg.SetMode(vgl_DrawFun::kModeXOR, 1);
      svg.SetMode(vgl_DrawFun::kModeFrontBuffer, frontBuffer ? 1 : 0);
      svg.Color(white);
      Rect(svg, 20, 20, 50, 40);
      svg.SetMode(vgl_DrawFun::kModeXOR, 0);
      svg.SetMode(vgl_DrawFun::kModeFrontBuffer, 0);
      Rect(svg, 70, 10, 90, 30);
      ASSERT_TRUE(svg.Finish()) << svg.Error();
    }
    const std::string text = ReadAll(path);
    EXPECT_EQ(Count(text, "<image"), frontBuffer ? 0 : 1) << path;
    if (!frontBuffer) {
      EXPECT_NE(text.find("width=\"30\" height=\"20\" xlink:href=\"data:image/png"),
                std::string::npos);
    }
    // The red page and the white square after the XOR stay vectors.
    EXPECT_NE(text.find("fill:rgb(100%,0%,0%)"), std::string::npos) << path;
    EXPECT_NE(text.find("fill:rgb(100%,100%,100%)"), std::string::npos) << path;
  }
}

// Points in a picture: a few are squares; a cloud of them (a density grid drawn a point a cell)
// goes in as one image of the region it covers, so that the file follows the picture's pixels,
// not the cloud's points; points outside the page leave nothing. What follows stays a vector.
TEST(Raster, ACloudOfPointsInAPictureBecomesAnImageOfItsRegion) {
  const TempDir dir("kxvistools-raster");
  struct Case {
    const char* name;
    int columns, rows;  // a point at each of columns x rows places, a call each
    float x0, y0;       // window place of the first, one pixel apart
    int images, squares;
  };
  for (const Case& c : {Case{"few", 3, 1, 10, 10, 0, 3}, Case{"cloud", 160, 50, 20, 20, 1, 0},
                        Case{"outside", 100, 100, -500, -500, 0, 0}}) {
    const std::string path = (dir / (std::string(c.name) + ".svg")).string();
    {
      vgl_CairoDrawFun svg(vgl_CairoDrawFun::Kind::SVG, path, 200, 100);
      svg.PointSize(3);
      for (int i = 0; i < c.columns; ++i)
        for (int j = 0; j < c.rows; ++j) {
          const float rgb[3] = {static_cast<float>(i % 7) / 7.0f, 0.5f, 1.0f};
          svg.Color(rgb);
          const float p[1][3] = {{c.x0 + static_cast<float>(i), c.y0 + static_cast<float>(j), 0}};
          svg.PolyPoint(1, p);
        }
      const float red[3] = {1, 0, 0};
      svg.Color(red);
      Rect(svg, 100, 40, 120, 60);
      ASSERT_TRUE(svg.Finish()) << svg.Error();
    }
    const std::string text = ReadAll(path);
    EXPECT_EQ(Count(text, "<image"), c.images) << c.name;
    // A path a square, one that fills the image's region, and the red rectangle.
    EXPECT_EQ(Count(text, "<path"), c.squares + c.images + 1) << c.name;
    // The cloud's region: its squares reach a pixel and a half beyond the outer points' places.
    if (c.images == 1) {
      EXPECT_NE(text.find("width=\"163\" height=\"53\""), std::string::npos) << c.name;
      EXPECT_LT(text.size(), 40000u) << c.name;
      EXPECT_LT(text.find("<image"), text.find("fill:rgb(100%,0%,0%)")) << "drawn in order";
    }
  }
}

// An image made pixel by pixel: its bottom-left pixel on the window pixel given (y up), over
// what is drawn, each pixel alone (no smoothing), clipped as points are; on a picture, an image.
TEST(Raster, AnImageLandsPixelForPixelOverTheDrawingClippedAsPoints) {
  vgl_CairoDrawFun img(40, 30);
  const int vp[4] = {5, 4, 20, 15};  // points reach columns 5 to 25 and window rows 4 to 19
  img.SetInteger(vgl_DrawFun::kIntViewport, vp);
  const float green[3] = {0, 1, 0};
  img.Color(green);
  img.PointSize(1);
  // World place (x, y) is window place (5 + x / 2, 4 + y / 2) in this viewport.
  const float under[1][3] = {{12, 10, 0}};
  img.PolyPoint(1, under);  // on window pixel (11, 9), queued: drawn before the image
  // Top row: red, nothing, half-transparent blue; bottom row: blue, nothing, white.
  const std::uint32_t pixels[6] = {kRed, 0, 0x80000080u, 0xFF0000FFu, 0, kWhite};
  img.Image(10, 8, 3, 2, pixels);
  EXPECT_EQ(img.Pixel(10, Row(img, 9)), kRed);
  EXPECT_EQ(img.Pixel(11, Row(img, 9)), 0xFF00FF00u) << "what is under a clear pixel stays";
  const std::uint32_t half = img.Pixel(12, Row(img, 9));
  EXPECT_EQ(half >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>(half >> 16 & 0xFF), 127, 1);
  EXPECT_EQ(half & 0xFF, 0xFFu);
  EXPECT_EQ(img.Pixel(10, Row(img, 8)), 0xFF0000FFu);
  EXPECT_EQ(img.Pixel(9, Row(img, 8)), kWhite);
  EXPECT_EQ(img.Pixel(10, Row(img, 10)), kWhite);
  EXPECT_EQ(img.Pixel(13, Row(img, 8)), kWhite);

  // A red image over the whole surface colours exactly the pixels points reach.
  const std::vector<std::uint32_t> red(40 * 30, kRed);
  img.Image(0, 0, 40, 30, red.data());
  for (const auto& [x, y, inside] : {std::tuple{5, 4, true},
                                     {25, 19, true},
                                     {4, 10, false},
                                     {26, 10, false},
                                     {15, 3, false},
                                     {15, 20, false}}) {
    EXPECT_EQ(img.Pixel(x, Row(img, y)) == kRed, inside) << x << ", " << y;
  }
}

TEST(Raster, AnImageInAPictureIsOneImage) {
  const TempDir dir("kxvistools-raster");
  const std::vector<std::uint32_t> pixels(7 * 5, 0xFF336699u);
  for (const auto kind : {vgl_CairoDrawFun::Kind::SVG, vgl_CairoDrawFun::Kind::PDF}) {
    const bool svg = kind == vgl_CairoDrawFun::Kind::SVG;
    const fs::path path = dir / (svg ? "image.svg" : "image.pdf");
    {
      vgl_CairoDrawFun page(kind, path.string(), 100, 80);
      page.Image(10, 20, 7, 5, pixels.data());
      ASSERT_TRUE(page.Finish()) << page.Error();
    }
    const std::string text = ReadAll(path);
    if (svg) {
      EXPECT_EQ(Count(text, "<image"), 1);
      EXPECT_NE(text.find("width=\"7\" height=\"5\""), std::string::npos);
    } else {
      EXPECT_EQ(Count(text, "/Subtype /Image"), 1);
    }
  }
}

// An image's pixels made of PixelByte show a colour as a fill of it shows it, to the bit.
TEST(Raster, PixelBytesAreThoseOfASolidFill) {
  vgl_CairoDrawFun img(4, 4);
  int unlike = 0;
  for (int k = 0; k <= 2000; ++k) {
    const float v = static_cast<float>(k) / 2000.0f;
    const float rgb[3] = {v, 1.0f - v, v * v};
    img.Color(rgb);
    Rect(img, -1, -1, 5, 5);
    const std::uint32_t p = img.Pixel(1, 1);
    for (int c = 0; c < 3; ++c)
      unlike += (p >> (16 - 8 * c) & 0xFF) != vgl_DrawFun::PixelByte(rgb[c]) ? 1 : 0;
  }
  EXPECT_EQ(unlike, 0);
  EXPECT_EQ(vgl_DrawFun::PixelByte(-0.5f), 0);
  EXPECT_EQ(vgl_DrawFun::PixelByte(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(vgl_DrawFun::PixelByte(7.0f), 255);
}

// A stipple in a PDF is a repeating pattern over the whole fill, not one cell at the origin.
// A cloud of one-point calls on an image (overlapping squares at fractional places, of several
// colours, sizes and transparencies, a rectangle and a new viewport among them) has exactly the
// pixels it has when each call is drawn before the next is made (the pixels read after each):
// the squares of each call filled on their own, in order, each inside its viewport.
TEST(Raster, PointsOnAnImageHaveThePixelsOfEachCallDrawnAlone) {
  auto draw = [](bool readAfterEachCall) {
    auto img = std::make_unique<vgl_CairoDrawFun>(120, 90);
    const int whole[4] = {0, 0, 120, 90}, part[4] = {20, 10, 60, 50};
    for (int k = 0; k < 900; ++k) {
      if (k == 300) {
        const float blue[3] = {0, 0, 1};
        img->Color(blue);
        Rect(*img, 10.5f, 10.5f, 70.25f, 40.75f);
      }
      if (k == 500) img->SetInteger(vgl_DrawFun::kIntViewport, part);
      if (k == 700) img->SetInteger(vgl_DrawFun::kIntViewport, whole);
      // Colour and transparency stay for runs of calls, as a cloud's neighbouring cells share
      // a colour.
      img->SetMode(vgl_DrawFun::kModeLinePtTextTrans, k / 100 % 2);
      img->Trans(0.4f);
      img->PointSize(k % 2 == 0 ? 2 : 3);
      const float rgb[3] = {static_cast<float>(k / 10 % 5) / 4.0f,
                            static_cast<float>(k / 10 % 7) / 6.0f, 0.5f};
      img->Color(rgb);
      const float p[1][3] = {{5.0f + static_cast<float>(k % 37) * 2.9f + 0.37f,
                              5.0f + static_cast<float>(k / 37) * 3.3f + 0.61f, 0}};
      img->PolyPoint(1, p);
      if (readAfterEachCall) (void)img->Pixel(0, 0);
    }
    return img;
  };
  const auto queued = draw(false);
  const auto alone = draw(true);
  const std::vector<unsigned char> a = Snapshot(*queued), b = Snapshot(*alone);
  EXPECT_TRUE(a == b);
  // The squares overlap with partly covered edges: filled as one path they would differ.
  int coloured = 0;
  for (int row = 0; row < 90; ++row)
    for (int x = 0; x < 120; ++x) coloured += queued->Pixel(x, row) != kWhite ? 1 : 0;
  EXPECT_GT(coloured, 4000);
}

TEST(Raster, StippleInAPdfIsATilingPattern) {
  const TempDir dir("kxvistools-raster");
  const std::string path = (dir / "stipple.pdf").string();
  {
    vgl_CairoDrawFun pdf(vgl_CairoDrawFun::Kind::PDF, path, 100, 80);
    vgl_Bitmap* bm = vgl_BitmapBegin();
    ASSERT_TRUE(vgl_BitmapLoad(bm, vgl_Bitmap::kPatternHatch));
    pdf.BitmapDefine(7, bm);
    vgl_BitmapEnd(bm);
    pdf.BitmapSelect(7);
    const float green[3] = {0, 0.5f, 0};
    pdf.Color(green);
    Rect(pdf, 10, 10, 90, 70);
    ASSERT_TRUE(pdf.Finish()) << pdf.Error();
  }
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("/PatternType 1"), std::string::npos);
  EXPECT_NE(text.find("/XStep 8"), std::string::npos);
}

TEST(Raster, BadSizesAndPathsAreReportedNotCrashed) {
  vgl_CairoDrawFun zero(0, 10);
  EXPECT_FALSE(zero.IsOk());
  EXPECT_FALSE(zero.Error().empty());
  vgl_CairoDrawFun img(10, 10);
  EXPECT_FALSE(img.WritePNG("/nonexistent-dir/x.png"));
  EXPECT_NE(img.Error().find("/nonexistent-dir/x.png"), std::string::npos);
  vgl_CairoDrawFun pdf(vgl_CairoDrawFun::Kind::PDF, "/nonexistent-dir/x.pdf", 10, 10);
  EXPECT_FALSE(pdf.IsOk());
  const float p[2][3] = {{0, 0, 0}, {5, 5, 0}};
  pdf.PolyLine(0, 2, p);  // draws nothing, and does not crash
  EXPECT_EQ(pdf.Pixel(1, 1), 0u);
}

}  // namespace
