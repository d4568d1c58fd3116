// The scenarios of examples/samplekind, run in-process by the host's scenario runner with the
// sample plot kind installed, and checked against their "# expect:" lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class SampleKindScenarioTest : public ProcessStateTest {
 protected:
  // Runs the scenario and checks it; the output is kept for the test's own checks.
  bool Run(const std::string& name) {
    const std::string path = std::string(PLOT_SOURCE_DIR) + "/examples/samplekind/" + name;
    std::string error;
    if (!m_host.Load(PLOT_MODULE_PATH, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile(path);
    m_output = log.str();
    std::ostringstream report;
    const bool kept =
        ScenarioCheck::Check(name, ScenarioCheck::Read(ReadFile(path)), m_output, ranToEnd, report);
    EXPECT_TRUE(kept) << report.str() << m_output;
    return kept;
  }

  // Installed after the process state is reset (which drops plot-kind overrides).
  void SetUp() override {
    ProcessStateTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
  }
  void TearDown() override {
    m_kind.reset();
    ProcessStateTest::TearDown();
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  TempDir m_out;
  PlotHost m_host;
  std::string m_output;
};

}  // namespace

TEST_F(SampleKindScenarioTest, DrawingsFollowTheTracesAndTheSavedPlotHasItsPlotType) {
  ASSERT_TRUE(Run("20-drawings.scn"));
  const std::string saved = m_out.ReadFile("sample-plot.blk");
  const std::size_t dispType = saved.find("DispType");
  ASSERT_NE(dispType, std::string::npos) << saved;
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
  EXPECT_FALSE(m_out.ReadFile("view.png").empty());
}
