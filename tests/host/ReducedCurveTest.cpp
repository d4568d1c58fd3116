// A long curve drawn as a user sees it, in the PNG of a plot narrower than the screen: reduced to
// a few points per pixel column, each column covers what the same curve drawn from every sample
// covers, also at the plot's first paint, when its view lays out its sub-views after the curve
// was built.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RunPlothost.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each column's first and last row in the curve's colour (the commonest that is neither white
// nor grey), -1 where it has none.
std::vector<std::pair<int, int>> CurveColumns(const fs::path& png) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
  std::vector<std::pair<int, int>> out;
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return out;
  }
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  auto pixel = [&](int row, int col) {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<long>(row) * stride)[col] &
           0xFFFFFF;
  };
  std::map<std::uint32_t, long> counts;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      const std::uint32_t p = pixel(row, col);
      if ((p >> 16) != ((p >> 8) & 0xFF) || ((p >> 8) & 0xFF) != (p & 0xFF)) ++counts[p];
    }
  std::uint32_t curve = 0;
  long most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, curve = colour;
  out.assign(static_cast<std::size_t>(width), {-1, -1});
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      if (pixel(row, col) != curve) continue;
      auto& [top, bottom] = out[static_cast<std::size_t>(col)];
      if (top < 0) top = row;
      bottom = row;
    }
  cairo_surface_destroy(image);
  return out;
}

TEST(ReducedCurve, EachColumnOfANarrowPlotCoversWhatEverySampleCovers) {
  TempDir dir("reduced-curve");
  // A sine of about two columns' period, a dozen samples to a column, and the screen a little
  // wider than the plot; then the screen so wide that nothing is reduced.
  const std::string plot =
      " 1 900 300\nadd-trace A 1 1 real Continuous gen 10000\nrefresh A\nrender A ";
  std::ofstream(dir / "s.scn", std::ios::binary)
      << "screen-width 1000\ncreate A\ninit A" << plot << "reduced.png\ndestroy A\n"
      << "screen-width 100000\ncreate A\ninit A" << plot << "every.png\n";
  const fs::path out = dir / "out";
  const PlothostResult r =
      RunPlothost(dir, {"run", "--out", out.string(), (dir / "s.scn").string()});
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  const auto reduced = CurveColumns(out / "reduced.png"), every = CurveColumns(out / "every.png");
  ASSERT_EQ(reduced.size(), every.size());
  int covered = 0, missing = 0, off = 0, farOff = 0;
  for (std::size_t col = 0; col < every.size(); ++col) {
    const auto [wantTop, wantBottom] = every[col];
    if (wantTop < 0) continue;
    ++covered;
    const auto [top, bottom] = reduced[col];
    if (top < 0) {
      ++missing;
      continue;
    }
    const int by = std::max(std::abs(top - wantTop), std::abs(bottom - wantBottom));
    off += by > 1;
    if (by > 2 && ++farOff <= 5)
      ADD_FAILURE() << "column " << col << ": rows " << top << " to " << bottom << ", every sample "
                    << wantTop << " to " << wantBottom;
  }
  EXPECT_GT(covered, 700) << "the curve crosses the plot";
  EXPECT_EQ(missing, 0) << "columns of the curve left empty";
  // A sample within float precision of a column's edge may fall in the column beside it.
  EXPECT_LE(off, covered / 50) << "columns more than a pixel off";
  EXPECT_EQ(farOff, 0) << "columns more than two pixels off";
}

}  // namespace
