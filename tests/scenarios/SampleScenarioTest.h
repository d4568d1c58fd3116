#pragma once
// A scenario of examples/samplekind run in-process by the host's scenario runner, with the
// sample plot kind installed over plot type 1, and checked against its "# expect:" lines.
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

class SampleScenarioTest : public ProcessStateTest {
 protected:
  static std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  // Runs the scenario and checks it; the output is kept for the test's own checks.
  bool Run(const std::string& name) {
    const std::string path = std::string(buildpaths::SourceDir()) + "/examples/samplekind/" + name;
    std::string error;
    if (!m_host.Load(buildpaths::ModulePath(), error)) {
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

  // A file the scenario wrote into its output folder.
  std::string Out(const std::string& file) const { return m_out.String() + "/" + file; }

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
  std::string m_output;
};
