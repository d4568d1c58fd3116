// The same picture on every run: every example that writes PNG images writes the same bytes
// when it runs twice in one process, and a scene of two x-markers whose label boxes stack is
// drawn the same twenty times over, with allocations in between that move its drawings about in
// memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(PLOT_SOURCE_DIR) / "examples";

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The PNG files of a folder, by name.
std::vector<std::string> Pngs(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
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
    EXPECT_TRUE(host.Load(PLOT_MODULE_PATH, error)) << error;
    std::ostringstream log;
    ScenarioRunner runner(host, out.string(), log, log);
    EXPECT_TRUE(runner.RunFile(scenario.string())) << log.str();
    return log.str();
  }

  TempDir m_registry;
};

TEST_F(SamePictureTest, EveryExampleWritesTheSamePngFilesWhenRunTwiceInOneProcess) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    const fs::path scenario = entry.path();
    if (scenario.extension() != ".scn" || ReadFile(scenario).find(".png") == std::string::npos)
      continue;
    TempDir first, second;
    RunIn(first.String(), scenario);
    RunIn(second.String(), scenario);
    const std::vector<std::string> pngs = Pngs(first.String());
    EXPECT_FALSE(pngs.empty()) << scenario;
    EXPECT_EQ(Pngs(second.String()), pngs) << scenario;
    for (const std::string& png : pngs) {
      EXPECT_EQ(ReadFile(fs::path(first.String()) / png), ReadFile(fs::path(second.String()) / png))
          << scenario << ": " << png;
      ++compared;
    }
  }
  EXPECT_GT(compared, 10);
}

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
