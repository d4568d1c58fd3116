// The eye diagrams of examples/eye-diagrams.scn, run in-process by the host's scenario runner
// and checked against its "# expect:" lines: the transient eye with its full waveform, the
// statistical eyes' composite cloud and the filtered statistical eye match the golden images
// kept beside the example, each PDF has one page, each SVG stays small, and the transient plot
// loaded from its saved file paints the same picture and saves everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleScenarioTest.h"

namespace {

class EyeDiagramsExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("eye-diagrams.scn"); }
};

TEST_F(EyeDiagramsExampleTest, ThePicturesMatchTheirGoldenImagesAndThePdfsHaveOnePage) {
  for (const char* png : {"eye-diagrams.png", "eye-diagrams-composite.png", "eye-diagrams-pmf.png"})
    ExpectGoldenPicture(png, 900, 700);
  ExpectOnePdfPage("eye-diagrams.pdf");
  ExpectOnePdfPage("eye-diagrams-pmf.pdf");
  // A cloud's picture follows its pixels, not its cells (half a million of them, each once a
  // square of its own: 40 MB).
  for (const char* svg : {"eye-diagrams.svg", "eye-diagrams-pmf.svg"}) {
    EXPECT_GT(std::filesystem::file_size(Out(svg)), 0u) << svg;
    EXPECT_LT(std::filesystem::file_size(Out(svg)), 2'000'000u) << svg;
  }
}

TEST_F(EyeDiagramsExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("eye-diagrams.png", "eye-diagrams-again.png",
                                        "eye-diagrams-1.blk", "eye-diagrams-2.blk");
}

}  // namespace
