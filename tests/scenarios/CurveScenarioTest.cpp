// Curves of the sample kind run through the host's scenario runner in-process: every trace
// type drawn into a PNG that matches its golden image within a tolerance, SVG and PDF pictures
// of a million-point trace, and zoom and pan through the view redrawing the curves.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GoldenImage.h"
#include "SampleScenarioTest.h"
#include "buildpaths/BuildPaths.h"

namespace {

using namespace golden;

std::size_t NonWhite(const Image& image) {
  std::size_t n = 0;
  for (std::uint32_t p : image.pixels) n += (p & 0xFFFFFF) != 0xFFFFFF;
  return n;
}

class CurveScenarioTest : public SampleScenarioTest {};

TEST_F(CurveScenarioTest, EveryTraceTypeMatchesItsGoldenImage) {
  ASSERT_TRUE(Run("26-curves.scn"));
  const std::string golden =
      std::string(buildpaths::SourceDir()) + "/tests/scenarios/data/curves.png";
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

// Red: the first curve's colour.
bool IsRed(std::uint32_t c) {
  return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
}

// The rows the red curve covers, first and last; -1 and -1 without it.
std::pair<int, int> RedRows(const Image& image) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (IsRed(image.At(x, y))) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

// Where the red curve crosses a row: the middle column of each run of red pixels.
std::vector<double> Crossings(const Image& image, int row) {
  std::vector<double> out;
  for (int x = 0; x < image.width; ++x) {
    if (!IsRed(image.At(x, row))) continue;
    const int start = x;
    while (x + 1 < image.width && IsRed(image.At(x + 1, row))) ++x;
    out.push_back((start + x) / 2.0);
  }
  return out;
}

// The offset c that maps the most crossings `from` onto crossings `to` by x -> scale x - c
// (within 3 pixels), with the number of crossings it maps.
std::pair<double, int> BestOffset(const std::vector<double>& from, const std::vector<double>& to,
                                  double scale) {
  std::pair<double, int> best{0.0, 0};
  for (double a : from) {
    for (double b : to) {
      const double c = scale * a - b;
      int mapped = 0;
      for (double x : from)
        for (double y : to) mapped += std::fabs(scale * x - c - y) <= 3.0;
      if (mapped > best.second) best = {c, mapped};
    }
  }
  return best;
}

TEST_F(CurveScenarioTest, ZoomAndPanRedrawTheCurvesThroughTheNewCamera) {
  ASSERT_TRUE(Run("27-zoom-pan.scn"));
  const Image before = ReadPng(Out("before.png"));
  const Image zoomed = ReadPng(Out("zoomed.png"));
  const Image panned = ReadPng(Out("panned.png"));
  ASSERT_FALSE(before.pixels.empty());
  // Where the curve y = sin(x / 4) crosses a row in the middle of its height (the bars of the
  // second trace cover some crossings at the left). The zoom (0.25 .. 0.75 both ways) keeps the
  // middle of the y window where it is.
  const auto [top, bottom] = RedRows(before);
  ASSERT_GE(top, 0);
  const int middle = (top + bottom) / 2;
  const std::vector<double> wide = Crossings(before, middle);
  const std::vector<double> near = Crossings(zoomed, middle);
  const std::vector<double> moved = Crossings(panned, middle);
  ASSERT_GE(wide.size(), 5u);
  ASSERT_GE(near.size(), 4u);
  ASSERT_GE(moved.size(), 4u);
  // Half the X window, twice the scale: each crossing of the zoomed view is one of the whole view
  // at twice its distance from a fixed point.
  const auto [zoomOffset, zoomMapped] = BestOffset(wide, near, 2.0);
  EXPECT_GE(zoomMapped, 4) << "the zoomed crossings are not the whole view's, twice as far apart";
  const auto [unscaledOffset, unscaledMapped] = BestOffset(wide, near, 1.0);
  EXPECT_LT(unscaledMapped, zoomMapped);
  // The pan keeps the scale and moves the curve: the panned crossings are the zoomed ones, all
  // moved by one distance that is not nothing.
  const auto [panOffset, panMapped] = BestOffset(near, moved, 1.0);
  EXPECT_GE(panMapped, 4) << "the panned crossings are not the zoomed ones moved";
  EXPECT_GT(std::fabs(panOffset), 3.0);
  // The curve still reaches the top and the bottom of the view: its peaks went out of it.
  const auto [zoomedTop, zoomedBottom] = RedRows(zoomed);
  EXPECT_LE(zoomedTop, top + 2);
  EXPECT_GE(zoomedBottom, bottom - 2);
}

}  // namespace
