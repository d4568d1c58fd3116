// Notes, markers and a delta marker on the sample kind's plot, run through the host's scenario
// runner in-process: what probes and snaps find, markers hidden and shown with their curves,
// and the plot painted into a PNG that matches its golden image within a tolerance.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "SampleScenarioTest.h"
#include "buildpaths/BuildPaths.h"

namespace {

using namespace golden;

class NotesMarkersScenarioTest : public SampleScenarioTest {};

TEST_F(NotesMarkersScenarioTest, NotesAndMarkersMatchTheirGoldenImage) {
  ASSERT_TRUE(Run("31-notes-markers.scn"));
  const std::string golden =
      std::string(buildpaths::SourceDir()) + "/tests/scenarios/data/notes.png";
  if (std::getenv(kUpdateGolden)) {
    std::ofstream(golden, std::ios::binary) << ReadFile(Out("notes.png"));
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const Image drawn = ReadPng(Out("notes.png"));
  const Image expected = ReadPng(golden);
  ASSERT_FALSE(expected.pixels.empty()) << "no golden image at " << golden;
  EXPECT_LE(DifferingFraction(drawn, expected), kMaxDifferingFraction);
  // Hiding the curves took their markers along; the picture changed.
  EXPECT_GT(DifferingFraction(drawn, ReadPng(Out("hidden.png"))), 0.0);
}

}  // namespace
