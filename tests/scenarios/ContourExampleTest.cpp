// The Cartesian contour plot of examples/contour.scn, run in-process by the host's scenario
// runner and checked against its "# expect:" lines: its PNG matches the golden image kept beside
// the example, the PDF has one page and the SVG holds the picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class ContourExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("contour.scn"); }
};

TEST_F(ContourExampleTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("contour.png", "contour.pdf", 800, 600);
  EXPECT_GT(std::filesystem::file_size(Out("contour.svg")), 0u);
}

}  // namespace
