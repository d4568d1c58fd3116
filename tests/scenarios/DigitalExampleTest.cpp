// The digital waveform plot of examples/digital.scn, run in-process by the host's scenario
// runner and checked against its "# expect:" lines: its PNG matches the golden image kept beside
// the example, the PDF has one page and the SVG is written, and the plot comes back from its
// saved file as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class DigitalExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("digital.scn"); }
};

TEST_F(DigitalExampleTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("digital.png", "digital.pdf", 900, 600);
  EXPECT_GT(std::filesystem::file_size(Out("digital.svg")), 0u);
}

// Saved after its trace-type and representation edits with a record collapsed, loaded into a
// plot that the host gives the same items again and saved again: the loaded plot paints the same
// picture, keeps every saved line and, once the record is expanded, paints the first picture.
TEST_F(DigitalExampleTest, AReloadedPlotPaintsTheSameAndKeepsEverySavedLine) {
  ExpectReloadKeepsPictureAndSavedLines("digital-collapsed.png", "digital-again.png",
                                        "digital-1.blk", "digital-2.blk");
  EXPECT_LE(golden::Rms(golden::ReadPng(Out("digital.png").string()),
                        golden::ReadPng(Out("digital-expanded-again.png").string())),
            0.0);
}

}  // namespace
