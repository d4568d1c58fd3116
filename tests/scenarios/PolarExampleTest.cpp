// The polar charts of examples/polar.scn, run in-process by the host's scenario runner and
// checked against its "# expect:" lines: the polar plot and the zoomed radiation pattern match
// the golden images kept beside the example, the PDF has one page, and the plot loaded from its
// saved file paints the same picture and saves everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"
#include "GoldenImage.h"

namespace {

class PolarExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("polar.scn"); }
};

TEST_F(PolarExampleTest, ThePicturesMatchTheirGoldenImagesAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("polar.png", "polar.pdf", 800, 600);
  EXPECT_GT(std::filesystem::file_size(Out("polar.svg")), 0u);
  const golden::Image drawn = golden::ReadPng(Out("pattern.png").string());
  EXPECT_LE(golden::Rms(drawn, golden::ReadPng((Examples() / "pattern.png").string())),
            golden::kMaxRms);
}

TEST_F(PolarExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("polar.png", "polar-again.png", "polar-1.blk",
                                        "polar-2.blk");
}

}  // namespace
