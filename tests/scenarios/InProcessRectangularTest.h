#pragma once
// A rectangular plot driven in-process through the host's scenario runner, with the real module
// loaded and the test's stored defaults kept in its own folder; a run fails on any internal
// check it reports.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "PlotHost.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "plot/PlotDoc.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

class InProcessRectangularTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(buildpaths::ModulePath(), error)) << error;
  }
  // Runs the scenario text; false when it stopped at an error.
  bool Run(const std::string& name, const std::string& text) {
    ScenarioRunner runner(m_host, m_out.String(), m_log, m_log);
    const bool ranToEnd = runner.RunText(name, text);
    EXPECT_EQ(m_log.str().find("internal checks:"), std::string::npos) << m_log.str();
    return ranToEnd;
  }
  PlotDoc& Doc() { return *dynamic_cast<PlotDoc*>(m_host.Find("Rect")->wrapper.get()); }

  TempDir m_out;
  PlotHost m_host;
  std::ostringstream m_log;
};
