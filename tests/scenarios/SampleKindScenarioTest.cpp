// The scenarios of examples/samplekind, run in-process by the host's scenario runner with the
// sample plot kind installed, and checked against their "# expect:" lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "SampleScenarioTest.h"

namespace {

// Each test plays one scenario through the base's Run, which also checks the printed output, then
// looks into the files the scenario left in m_out.
class SampleKindScenarioTest : public SampleScenarioTest {};

}  // namespace

TEST_F(SampleKindScenarioTest, DrawingsFollowTheTracesAndTheSavedPlotHasItsPlotType) {
  // Asserted, so a failed run ends the test before its files are read.
  ASSERT_TRUE(Run("20-drawings.scn"));
  const std::string saved = m_out.ReadFile("sample-plot.blk");
  const std::size_t dispType = saved.find("DispType");
  ASSERT_NE(dispType, std::string::npos) << saved;
  // Searching from DispType on means a PlotType that stands only earlier in the file does not
  // count.
  EXPECT_NE(saved.find("PlotType", dispType), std::string::npos) << saved;
}

TEST_F(SampleKindScenarioTest, ACameraSetThroughTheViewComesBackAfterAReload) {
  ASSERT_TRUE(Run("23-cameras.scn"));
  const std::string saved = m_out.ReadFile("cameras.blk");
  const std::size_t curveMed = saved.find("CurveMed");
  ASSERT_NE(curveMed, std::string::npos) << saved;
  EXPECT_NE(saved.find("XYCam", curveMed), std::string::npos) << saved;
}

TEST_F(SampleKindScenarioTest, TheViewsMenusCopyAndVisibilityWorkOnTheSampleKind) {
  ASSERT_TRUE(Run("28-view.scn"));
  EXPECT_NE(m_out.ReadFile("copy.svg").find("<svg"), std::string::npos);
  // Only presence is checked here; the pixels are not compared.
  EXPECT_FALSE(m_out.ReadFile("view.png").empty());
}
