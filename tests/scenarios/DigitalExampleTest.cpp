// The digital waveform plot of examples/digital.scn, run in-process by the host's scenario
// runner and checked against its "# expect:" lines: its PNG matches the golden image kept beside
// the example, the PDF has one page and the SVG is written.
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

}  // namespace
