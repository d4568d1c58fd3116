// The Smith contour plot of examples/smith-contour.scn, run in-process by the host's scenario
// runner and checked against its "# expect:" lines: its PNG matches the golden image kept beside
// the example, the PDF has one page and the SVG holds the picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class SmithContourExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("smith-contour.scn"); }
};

TEST_F(SmithContourExampleTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("smith-contour.png", "smith-contour.pdf", 800, 800);
  EXPECT_GT(std::filesystem::file_size(Out("smith-contour.svg")), 0u);
}

}  // namespace
