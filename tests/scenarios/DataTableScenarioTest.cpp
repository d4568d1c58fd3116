// The data table's scenario, run in-process by the host's scenario runner with the data table's
// manager installed over plot type 25, and checked against its "# expect:" lines.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/ScopedDataTablePlotKind.h"

namespace {

class DataTableScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
    m_kind = std::make_unique<ScopedDataTablePlotKind>();
  }
  void TearDown() override {
    m_kind.reset();
    ProcessStateTest::TearDown();
  }

  std::unique_ptr<ScopedDataTablePlotKind> m_kind;
  TempDir m_out;
  PlotHost m_host;

  // Runs the scenario file of tests/scenarios/data and checks its "# expect:" lines.
  void RunScenario(const std::string& name) {
    const std::string path = std::string(PLOT_SOURCE_DIR) + "/tests/scenarios/data/" + name;
    std::string error;
    ASSERT_TRUE(m_host.Load(PLOT_MODULE_PATH, error)) << error;
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile(path);
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    std::ostringstream report;
    EXPECT_TRUE(
        ScenarioCheck::Check(name, ScenarioCheck::Read(text.str()), log.str(), ranToEnd, report))
        << report.str() << log.str();
  }
};

TEST_F(DataTableScenarioTest, ColumnsLimitsAndPareToMarksFollowTheirCommands) {
  RunScenario("datatable.scn");
}

TEST_F(DataTableScenarioTest, TheTableDrawingHoldsThePageWithItsExtraItemsInBothLayouts) {
  RunScenario("datatable-cells.scn");
}

}  // namespace
