// The Bode plot of examples/bode.scn, run in-process by the host's scenario runner and checked
// against its "# expect:" lines: its PNG matches the golden image kept beside the example, the
// PDF has one page, and the plot loaded from its saved file paints the same picture and saves
// everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class BodeExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("bode.scn"); }
};

TEST_F(BodeExampleTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("bode.png", "bode.pdf", 1000, 700);
  EXPECT_GT(std::filesystem::file_size(Out("bode.svg")), 0u);
}

TEST_F(BodeExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("bode.png", "bode-again.png", "bode-1.blk", "bode-2.blk");
}

}  // namespace
