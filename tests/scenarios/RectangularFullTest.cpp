// The whole rectangular plot of examples/rectangular-full.scn, run in-process by the host's
// scenario runner and checked against its "# expect:" lines: its PNG matches the golden image
// kept beside the example, the PDF has one page, the tables it exports equal the files kept
// with the example, and the plot loaded from its saved file paints the same picture and saves
// everything the first plot saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ExampleScenarioTest.h"

namespace fs = std::filesystem;

namespace {

class RectangularFullTest : public ExampleScenarioTest {
 protected:
  // Runs the example once for all the tests of the fixture's instance.
  void SetUp() override { RunExample("rectangular-full.scn"); }
};

TEST_F(RectangularFullTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  ExpectGoldenPictureAndOnePdfPage("rectangular-full.png", "rectangular-full.pdf", 1200, 800);
  EXPECT_GT(fs::file_size(Out("rectangular-full.svg")), 0u);
}

TEST_F(RectangularFullTest, TheExportedTablesEqualTheFilesKeptWithTheExample) {
  for (const char* file : {"full-markers.csv", "full-markers.txt", "full-deltas.csv",
                           "full-deltas.txt", "full-legend.csv", "full-legend.txt"}) {
    const fs::path expected = Examples() / "rectangular-full" / file;
    if (std::getenv(golden::kUpdateGolden)) {
      fs::create_directories(expected.parent_path());
      fs::copy_file(Out(file), expected, fs::copy_options::overwrite_existing);
      continue;
    }
    EXPECT_EQ(ReadFile(Out(file)), ReadFile(expected)) << file;
  }
}

TEST_F(RectangularFullTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("rectangular-full.png", "rectangular-full-again.png",
                                        "full-1.blk", "full-2.blk", SavedAgain::kKeepsEveryLine);
}

}  // namespace
