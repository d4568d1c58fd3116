// Notes, markers and a delta marker on the sample kind's plot, run through the host's scenario
// runner in-process: what probes and snaps find, markers hidden and shown with their curves,
// and the plot painted into a PNG that matches its golden image within a tolerance.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SampleScenarioTest.h"

namespace {

// Set to regenerate the golden image (look at it before committing it).
constexpr const char* kUpdateGolden = "PLOT_UPDATE_GOLDEN";
// The rasteriser's anti-aliasing may move an edge by a pixel between machines.
constexpr int kChannelTolerance = 48;
constexpr double kMaxDifferingFraction = 0.002;

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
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

// The share of pixels that differ beyond the tolerance; 1 when the sizes differ.
double DifferingFraction(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
  long differing = 0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k) {
    int d = 0;
    for (int sh = 0; sh < 32; sh += 8)
      d = std::max(d, std::abs(static_cast<int>((a.pixels[k] >> sh) & 0xFF) -
                               static_cast<int>((b.pixels[k] >> sh) & 0xFF)));
    differing += d > kChannelTolerance;
  }
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

class NotesMarkersScenarioTest : public SampleScenarioTest {};

TEST_F(NotesMarkersScenarioTest, NotesAndMarkersMatchTheirGoldenImage) {
  ASSERT_TRUE(Run("31-notes-markers.scn"));
  const std::string golden = std::string(PLOT_SOURCE_DIR) + "/tests/scenarios/data/notes.png";
  if (std::getenv(kUpdateGolden)) {
    std::ofstream(golden, std::ios::binary) << ReadFile(Out("notes.png"));
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const Image drawn = ReadPng(Out("notes.png"));
  const Image expected = ReadPng(golden);
  ASSERT_FALSE(expected.pixels.empty()) << "no golden image at " << golden;
  EXPECT_LE(DifferingFraction(drawn, expected), kMaxDifferingFraction);
  // Hiding the curves took their markers along; the picture changed.
  EXPECT_GT(DifferingFraction(drawn, ReadPng(Out("hidden.png"))), 0.0);
}

}  // namespace
