// The Smith charts of examples/smith.scn, run in-process by the host's scenario runner and
// checked against its "# expect:" lines: the chart with both grids, its curve, marker and
// figures, and the same chart zoomed out and in, match the golden images kept beside the
// example, and the PDF has one page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExampleScenarioTest.h"
#include "GoldenImage.h"

namespace {

class SmithExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("smith.scn"); }
};

TEST_F(SmithExampleTest, ThePicturesMatchTheirGoldenImagesAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("smith.png", "smith.pdf", 800, 800);
  EXPECT_GT(std::filesystem::file_size(Out("smith.svg")), 0u);
  for (const std::string png : {"smith-out.png", "smith-in.png"}) {
    SCOPED_TRACE(png);
    const golden::Image drawn = golden::ReadPng(Out(png).string());
    EXPECT_LE(golden::Rms(drawn, golden::ReadPng((Examples() / png).string())), golden::kMaxRms);
  }
}

}  // namespace
