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

#include "GoldenImage.h"
#include "SampleScenarioTest.h"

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
