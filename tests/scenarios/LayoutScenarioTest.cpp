// The layout scenario of examples/samplekind, run in-process by the host's scenario runner with
// the sample plot kind installed (its view laid out by the sample layout manager), and checked
// against its "# expect:" lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/PlotKinds.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/SampleCameraView.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleLayoutManager.h"

namespace {

constexpr int kPlotType = 1;

// The sample view with the sample kind's layout manager.
class LaidOutView : public SampleCameraView {
 public:
  explicit LaidOutView(IPlotDoc& doc) : SampleCameraView(doc), m_manager(&doc, this) {}
  IPlotDrawingLayoutManager& DoGetLayoutManager() override { return m_manager; }
  using SampleCameraView::DoGetLayoutManager;

 private:
  SampleLayoutManager m_manager;
};

IDisplayTypeManager* MakeManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  return new SampleDisplayTypeManager(doc, plotType);
}

CView* MakeView(IPlotDoc& doc) { return new LaidOutView(doc); }

class LayoutScenarioTest : public ProcessStateTest {
 protected:
  // Installed after the process state is reset (which drops plot-kind overrides).
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Defaults that scenarios store stay in this test's folder, as the host keeps them.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    const PlotKindMakers makers{&MakeManager, &MakeView};
    SetPlotKindOverride(kPlotType, &makers);
  }
  void TearDown() override {
    SetPlotKindOverride(kPlotType, nullptr);
    ProcessStateTest::TearDown();
  }

  TempDir m_out;
  PlotHost m_host;
};

TEST_F(LayoutScenarioTest, HeaderAndPlotAreaFollowTheWindow) {
  const std::string path = std::string(PLOT_SOURCE_DIR) + "/examples/samplekind/29-layout.scn";
  std::string error;
  ASSERT_TRUE(m_host.Load(PLOT_MODULE_PATH, error)) << error;
  std::ostringstream log;
  ScenarioRunner runner(m_host, m_out.String(), log, log);
  const bool ranToEnd = runner.RunFile(path);
  std::ostringstream text, report;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_TRUE(ScenarioCheck::Check("29-layout.scn", ScenarioCheck::Read(text.str()), log.str(),
                                   ranToEnd, report))
      << report.str() << log.str();
  // The pictures stay in the build folder for a look.
  for (const char* png : {"layout-before.png", "layout-after.png"}) {
    std::error_code ignored;
    std::filesystem::copy_file(std::filesystem::path(m_out.String()) / png, png,
                               std::filesystem::copy_options::overwrite_existing, ignored);
    EXPECT_TRUE(std::filesystem::exists(png)) << png;
  }
}

}  // namespace
