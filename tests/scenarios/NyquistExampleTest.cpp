// The Nyquist plot of examples/nyquist.scn, run in-process by the host's scenario runner and
// checked against its "# expect:" lines: the plot and its zoom around the critical point match
// the golden images kept beside the example, the PDF has one page, and the plot loaded from its
// saved file paints the same picture and saves everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"
#include "GoldenImage.h"

namespace {

class NyquistExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("nyquist.scn"); }
};

TEST_F(NyquistExampleTest, ThePicturesMatchTheirGoldenImagesAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("nyquist.png", "nyquist.pdf", 800, 600);
  EXPECT_GT(std::filesystem::file_size(Out("nyquist.svg")), 0u);
  const golden::Image drawn = golden::ReadPng(Out("nyquist-zoom.png").string());
  EXPECT_LE(golden::Rms(drawn, golden::ReadPng((Examples() / "nyquist-zoom.png").string())),
            golden::kMaxRms);
}

TEST_F(NyquistExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("nyquist.png", "nyquist-again.png", "nyquist-1.blk",
                                        "nyquist-2.blk");
}

}  // namespace
