// The stacked plot of examples/stacked.scn, run in-process by the host's scenario runner and
// checked against its "# expect:" lines: its PNG matches the golden image kept beside the
// example, the PDF has one page, and the plot loaded from its saved file paints the same picture
// and saves everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class StackedExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("stacked.scn"); }
};

TEST_F(StackedExampleTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("stacked.png", "stacked.pdf", 900, 600);
  EXPECT_GT(std::filesystem::file_size(Out("stacked.svg")), 0u);
}

TEST_F(StackedExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("stacked.png", "stacked-again.png", "stacked-1.blk",
                                        "stacked-2.blk");
}

}  // namespace
