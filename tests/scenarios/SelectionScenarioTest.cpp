// The selection scenario of examples/samplekind, run in-process by the host's scenario runner
// with the sample plot kind installed, and checked against its "# expect:" lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

class SelectionScenarioTest : public ProcessStateTest {
 protected:
  // Installed after the process state is reset (which drops plot-kind overrides).
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Defaults that scenarios store stay in this test's folder, as the host keeps them.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
  }
  void TearDown() override {
    m_kind.reset();
    ProcessStateTest::TearDown();
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  TempDir m_out;
  PlotHost m_host;
};

}  // namespace

TEST_F(SelectionScenarioTest, PickingAddingListingAndHighlightingDrawings) {
  const std::string name = "24-selection.scn";
  const std::string path = std::string(buildpaths::SourceDir()) + "/examples/samplekind/" + name;
  std::string error;
  ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  std::ostringstream log;
  ScenarioRunner runner(m_host, m_out.String(), log, log);
  const bool ranToEnd = runner.RunFile(path);
  EXPECT_FALSE(ranToEnd);  // it ends on the unknown drawing
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  std::ostringstream report;
  EXPECT_TRUE(
      ScenarioCheck::Check(name, ScenarioCheck::Read(text.str()), log.str(), ranToEnd, report))
      << report.str() << log.str();
}
