// Digital plots run in-process by the host's scenario runner with the tests' digital plot kind
// installed over plot type 24, each checked against its "# expect:" lines: rows of every trace
// type, whose picture matches its golden image and is written as SVG and PDF too, and records
// collapsed and expanded with the rows' layout setting edited.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "GoldenImage.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "support/samplekind/ScopedDigitalTestKind.h"

namespace {

using namespace golden;

class DigitalRowsScenarioTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
    m_kind = std::make_unique<ScopedDigitalTestKind>();
  }
  void TearDown() override {
    m_kind.reset();
    ProcessStateTest::TearDown();
  }
  static std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }
  std::string Out(const std::string& file) const { return m_out.String() + "/" + file; }
  // Runs the scenario of tests/scenarios/data and checks it against its expectations.
  void RunScenario(const std::string& name) {
    const std::string path = std::string(buildpaths::SourceDir()) + "/tests/scenarios/data/" + name;
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile(path);
    std::ostringstream report;
    EXPECT_TRUE(ScenarioCheck::Check(name, ScenarioCheck::Read(ReadFile(path)), log.str(), ranToEnd,
                                     report))
        << report.str() << log.str();
  }

  std::unique_ptr<ScopedDigitalTestKind> m_kind;
  TempDir m_out;
  PlotHost m_host;
};

TEST_F(DigitalRowsScenarioTest, EveryTraceTypeIsDrawnAndMatchesItsGoldenImage) {
  RunScenario("digital-rows.scn");

  const std::string golden =
      std::string(buildpaths::SourceDir()) + "/tests/scenarios/data/digital-rows.png";
  if (std::getenv(kUpdateGolden)) {
    std::ofstream(golden, std::ios::binary) << ReadFile(Out("digital-rows.png"));
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const Image drawn = ReadPng(Out("digital-rows.png"));
  const Image expected = ReadPng(golden);
  ASSERT_FALSE(expected.pixels.empty()) << "no golden image at " << golden;
  EXPECT_LE(Rms(drawn, expected), kMaxRms);
  EXPECT_NE(ReadFile(Out("digital-rows.svg")).find("<svg"), std::string::npos);
  EXPECT_EQ(ReadFile(Out("digital-rows.pdf")).rfind("%PDF", 0), 0u);
}

TEST_F(DigitalRowsScenarioTest, RecordsCollapseAndExpandAndTheRowLayoutIsEdited) {
  RunScenario("digital-records.scn");
}

}  // namespace
