#pragma once
// Comparing a PNG a scenario painted with its golden image, within the rasteriser's tolerance.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace golden {

// Set to regenerate the golden images (look at them before committing them).
inline constexpr const char* kUpdateGolden = "PLOT_UPDATE_GOLDEN";
// The rasteriser's anti-aliasing may move an edge by a pixel between machines.
inline constexpr int kChannelTolerance = 48;
inline constexpr double kMaxDifferingFraction = 0.002;

// A PNG's pixels as 0xAARRGGBB, empty when it cannot be read.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int row) const {
    return pixels[static_cast<std::size_t>(row) * width + x];
  }
};

inline Image ReadPng(const std::string& path) {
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

// The largest difference of one channel between two pixels.
inline int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int sh = 0; sh < 32; sh += 8)
    d = std::max(d,
                 std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
  return d;
}

// The share of pixels that differ beyond the tolerance; 1 when the sizes differ.
inline double DifferingFraction(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
  long differing = 0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k)
    differing += ChannelDifference(a.pixels[k], b.pixels[k]) > kChannelTolerance;
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

// The root mean square of the channel differences (0..255) that a whole plot's picture may have
// against its golden one: antialiasing and font versions move a few edges.
inline constexpr double kMaxRms = 2.0;

// The root mean square of the colour channel differences; 255 when the sizes differ.
inline double Rms(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 255.0;
  double sum = 0.0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k)
    for (int shift : {16, 8, 0}) {
      const double d = static_cast<double>((a.pixels[k] >> shift) & 0xFF) -
                       static_cast<double>((b.pixels[k] >> shift) & 0xFF);
      sum += d * d;
    }
  return std::sqrt(sum / (3.0 * static_cast<double>(a.pixels.size())));
}

}  // namespace golden
