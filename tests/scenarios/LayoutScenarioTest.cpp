// The layout scenario of examples/samplekind, run in-process by the host's scenario runner with
// the sample plot kind installed (its view laid out by the sample layout manager), and checked
// against its "# expect:" lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GoldenImage.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "engine/PlotKinds.h"
#include "kxface/registry/RegistryStore.h"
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
  const std::string path =
      std::string(buildpaths::SourceDir()) + "/examples/samplekind/29-layout.scn";
  std::string error;
  ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  std::ostringstream log;
  ScenarioRunner runner(m_host, m_out.String(), log, log);
  const bool ranToEnd = runner.RunFile(path);
  std::ostringstream text, report;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  EXPECT_TRUE(ScenarioCheck::Check("29-layout.scn", ScenarioCheck::Read(text.str()), log.str(),
                                   ranToEnd, report))
      << report.str() << log.str();
  // The curve (red, the first curve style) is drawn, across the working rectangle and below the
  // header row: working (75, 537, 9925, 9925) of a 640 x 480 window, (75, 318, 9925, 9925) of a
  // 640 x 960 one, logical units of 0..10000 each way.
  struct Picture {
    const char* file;
    int height;
    int workingTop;  // logical
  };
  for (const Picture& p :
       {Picture{"layout-before.png", 480, 537}, Picture{"layout-after.png", 960, 318}}) {
    const golden::Image image = golden::ReadPng(m_out.String() + "/" + p.file);
    ASSERT_EQ(image.height, p.height) << p.file;
    int minX = image.width, maxX = -1, minY = image.height, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint32_t c = image.At(x, y);
        const bool red = ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
        if (!red) continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
    ASSERT_GE(maxX, 0) << p.file << ": no curve drawn";
    EXPECT_GE(minY, p.workingTop * p.height / 10000) << p.file << ": the curve reaches the header";
    EXPECT_LE(maxY, 9925 * p.height / 10000 + 1) << p.file;
    EXPECT_GE(minX, 75 * 640 / 10000 - 1) << p.file;
    EXPECT_LE(maxX, 9925 * 640 / 10000 + 1) << p.file;
    // Ten points over the whole X range span most of the width.
    EXPECT_GT(maxX - minX, 640 * 3 / 4) << p.file;
  }
}

}  // namespace
