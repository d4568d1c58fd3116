// The scenario of examples/polarkind, run in-process by the host's scenario runner with the
// polar display-type manager installed over plot types 2, 3 and 4 (and the sample kind's view,
// until the polar view exists), and checked against its "# expect:" lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "engine/PlotKinds.h"
#include "kxface/registry/RegistryStore.h"
#include "polar/PolarDisplayTypeManager.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/SampleCameraView.h"

namespace {

// One maker serves all three overridden types, since the plot type it is called with goes on to
// the manager; the hierarchy manager argument is ignored.
IDisplayTypeManager* MakePolarKindManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  return new PolarDisplayTypeManager(doc, plotType);
}

CView* MakePolarKindView(IPlotDoc& doc) { return new SampleCameraView(doc); }

class PolarKindScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Set before the test body loads the module, so that registry data goes below this test's
    // temporary folder.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    const PlotKindMakers makers{&MakePolarKindManager, &MakePolarKindView};
    for (int type : {2, 3, 4}) SetPlotKindOverride(type, &makers);
  }
  void TearDown() override {
    // The overrides are set through a free function, not held by the fixture, so they must be
    // taken back here for the same three types or they could reach later tests.
    for (int type : {2, 3, 4}) SetPlotKindOverride(type, nullptr);
    ProcessStateTest::TearDown();
  }
  // Reads in binary to keep line ends as they are; a file that cannot be opened gives an empty
  // string, not an error.
  static std::string ReadText(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  // Declared before the host so that it is destroyed after it: the folder outlasts the host that
  // writes there.
  TempDir m_out;
  PlotHost m_host;
};

TEST_F(PolarKindScenarioTest, ChartsListTheirModelAndASavedPlotSavesTheSameText) {
  const std::string path =
      std::string(buildpaths::SourceDir()) + "/examples/polarkind/polar-model.scn";
  std::string error;
  ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  std::ostringstream log;
  // Output and errors share one log, so the expectations are checked against both.
  ScenarioRunner runner(m_host, m_out.String(), log, log);
  const bool ranToEnd = runner.RunFile(path);
  std::ostringstream report;
  EXPECT_TRUE(ScenarioCheck::Check("polar-model.scn", ScenarioCheck::Read(ReadText(path)),
                                   log.str(), ranToEnd, report))
      << report.str() << log.str();
  const std::string saved = m_out.ReadFile("polar-1.blk");
  // Two empty saves would pass the equality below; looking for these blocks first makes that case
  // fail.
  for (const char* block : {"PolarCircleAxisAttribute", "PolarGridAttribute",
                            "PolarRhoAxisAttribute", "PolarPlotRenderAttribute"})
    EXPECT_NE(saved.find(block), std::string::npos) << block << "\n" << saved;
  EXPECT_EQ(saved, m_out.ReadFile("polar-2.blk"));
}

}  // namespace
