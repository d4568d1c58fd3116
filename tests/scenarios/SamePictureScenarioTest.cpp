// The same picture on every run: a scene of two x-markers whose label boxes stack is drawn the
// same twenty times over in one process, with allocations in between that move its drawings
// about in memory. (Every example run twice in one process: the host tests' SamePictures, with
// the optimised host.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class SamePictureTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_registry.String());
  }
  // Runs the scenario file in a host of its own, writing into `out`; answers what it printed.
  static std::string RunIn(const fs::path& out, const fs::path& scenario) {
    PlotHost host;
    std::string error;
    EXPECT_TRUE(host.Load(buildpaths::ModulePath(), error)) << error;
    std::ostringstream log;
    ScenarioRunner runner(host, out.string(), log, log);
    EXPECT_TRUE(runner.RunFile(scenario.string())) << log.str();
    return log.str();
  }

  TempDir m_registry;
};

// Two x-markers close together: their label boxes stack in two rows, in the order of their ids.
TEST_F(SamePictureTest, StackedXMarkerLabelsComeOutTheSameTwentyTimes) {
  TempDir out;
  const fs::path scene = fs::path(out.String()) / "xmarkers.scn";
  std::ofstream(scene) << "create X\ninit X 1 640 480\n"
                          "add-trace X 1 1 real Continuous gen 11\nrefresh X\n"
                          "xmarker X add A 5\nxmarker X add B 5.2\n"
                          "render X xmarkers.png\ndestroy X\n";
  std::string firstPicture;
  std::vector<std::unique_ptr<char[]>> filler;
  for (int run = 0; run < 20; ++run) {
    RunIn(out.String(), scene);
    const std::string picture = ReadFile(fs::path(out.String()) / "xmarkers.png");
    ASSERT_FALSE(picture.empty());
    if (run == 0)
      firstPicture = picture;
    else
      EXPECT_EQ(picture, firstPicture) << "run " << run;
    // Fresh allocations of changing sizes, kept, so that the next run's drawings land
    // elsewhere.
    for (int k = 0; k < 50; ++k)
      filler.push_back(std::make_unique<char[]>(16 + (run * 37 + k) % 200));
  }
}

}  // namespace
