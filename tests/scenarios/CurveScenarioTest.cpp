// Curves of the sample kind run through the host's scenario runner in-process: every trace
// type drawn into a PNG that matches its golden image within a tolerance, SVG and PDF pictures
// of a million-point trace, and zoom and pan through the view redrawing the curves.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "SampleScenarioTest.h"

namespace {

// Set to regenerate the golden image (look at it before committing it).
constexpr const char* kUpdateGolden = "PLOT_UPDATE_GOLDEN";
// The rasteriser's anti-aliasing may move an edge by a pixel between machines.
constexpr int kChannelTolerance = 48;
constexpr double kMaxDifferingFraction = 0.002;

// A PNG's pixels as 0xAARRGGBB, empty when it cannot be read.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int row) const {
    return pixels[static_cast<std::size_t>(row) * width + x];
  }
};

Image ReadPng(const std::string& path) {
  Image image;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    image.width = cairo_image_surface_get_width(s);
    image.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int row = 0; row < image.height; ++row)
      for (int x = 0; x < image.width; ++x)
        image.pixels.push_back(
            reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(row) * stride)[x]);
  }
  cairo_surface_destroy(s);
  return image;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int sh = 0; sh < 32; sh += 8)
    d = std::max(d,
                 std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
  return d;
}

// The share of pixels that differ beyond the tolerance; 1 when the sizes differ.
double DifferingFraction(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
  long differing = 0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k)
    differing += ChannelDifference(a.pixels[k], b.pixels[k]) > kChannelTolerance;
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

std::size_t NonWhite(const Image& image) {
  std::size_t n = 0;
  for (std::uint32_t p : image.pixels) n += (p & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

class CurveScenarioTest : public SampleScenarioTest {};

TEST_F(CurveScenarioTest, EveryTraceTypeMatchesItsGoldenImage) {
  ASSERT_TRUE(Run("26-curves.scn"));
  const std::string golden = std::string(PLOT_SOURCE_DIR) + "/tests/scenarios/data/curves.png";
  if (std::getenv(kUpdateGolden)) {
    std::ofstream(golden, std::ios::binary) << ReadFile(Out("curves.png"));
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const Image drawn = ReadPng(Out("curves.png"));
  const Image expected = ReadPng(golden);
  ASSERT_FALSE(expected.pixels.empty()) << "no golden image at " << golden;
  EXPECT_LE(DifferingFraction(drawn, expected), kMaxDifferingFraction);

  // The pictures of the million-point trace.
  EXPECT_GT(NonWhite(ReadPng(Out("million.png"))), NonWhite(drawn) / 2);
  EXPECT_NE(ReadFile(Out("million.svg")).find("<svg"), std::string::npos);
  EXPECT_EQ(ReadFile(Out("million.pdf")).rfind("%PDF", 0), 0u);
}

TEST_F(CurveScenarioTest, ZoomAndPanRedrawTheCurvesThroughTheNewCamera) {
  ASSERT_TRUE(Run("27-zoom-pan.scn"));
  const Image before = ReadPng(Out("before.png"));
  const Image zoomed = ReadPng(Out("zoomed.png"));
  const Image panned = ReadPng(Out("panned.png"));
  ASSERT_FALSE(before.pixels.empty());
  EXPECT_GT(DifferingFraction(before, zoomed), 0.01);
  EXPECT_GT(DifferingFraction(zoomed, panned), 0.01);
}

}  // namespace
