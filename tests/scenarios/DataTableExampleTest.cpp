// The data tables of examples/datatable.scn, run in-process by the host's scenario runner and
// checked against its "# expect:" lines: page 3 of the large table matches the golden image kept
// beside the example, the printout of pages 1 to 2 has two pages, and the plot loaded from its
// saved file paints the same picture and saves everything the first plot saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ExampleScenarioTest.h"
#include "GoldenImage.h"

namespace {

class DataTableExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("datatable.scn"); }
};

TEST_F(DataTableExampleTest, ThePageMatchesItsGoldenImageAndThePrintoutHasTheTwoPagesAsked) {
  const std::filesystem::path golden = Examples() / "datatable.png";
  if (std::getenv(golden::kUpdateGolden)) {
    std::filesystem::copy_file(Out("datatable.png"), golden,
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const golden::Image drawn = golden::ReadPng(Out("datatable.png").string());
  ASSERT_EQ(drawn.width, 1000);
  ASSERT_EQ(drawn.height, 700);
  EXPECT_LE(golden::Rms(drawn, golden::ReadPng(golden.string())), golden::kMaxRms);
  EXPECT_GT(std::filesystem::file_size(Out("datatable.svg")), 0u);
  const std::string pdf = ReadFile(Out("datatable.pdf"));
  const std::regex page(R"(/Type\s*/Page\b)");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 2);
}

TEST_F(DataTableExampleTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  ExpectReloadKeepsPictureAndSavedLines("datatable.png", "datatable-again.png", "datatable-1.blk",
                                        "datatable-2.blk", SavedAgain::kKeepsEveryLine);
}

}  // namespace
