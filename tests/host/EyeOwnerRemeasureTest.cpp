// A change of a trace's eye settings after its eye was drawn gives the plot that had the
// settings before the trace came: the same measurements, trace characteristics, picture and
// saved file as a plot given the trace again once the settings were changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Change {
  const char* name;
  int plotType;
  const char* setting;  // eye-owner's words after the curve
};

// A transient eye of a 1 Gb/s waveform or a statistical eye, measured, drawn and measured
// again; then the setting; then (for the oracle) the trace sent again.
std::string Scenario(const Change& change, bool sendAgain) {
  const bool transient = change.plotType == 5;
  const std::string trace =
      transient ? "add-eye P 1 1 csv wave.csv time v(rx)\n" : "add-eye-pmf P 1 1 gen 60 80 0.04\n";
  std::string text = "create P\ninit P " + std::to_string(change.plotType) + " 600 500\n";
  if (transient) text += "eye-set P full-wave on\n";
  text += trace + "tc-add-eye P\nrender P before.png\neye-data P\n";
  text += std::string("eye-owner P 1 1 ") + change.setting + "\n";
  if (sendAgain) text += transient ? trace : "update-eye-pmf P 1 1 gen 60 80 0.04\n";
  text += "echo after\nrender P after.png\neye-data P\ntcs P values\nsave P after.blk report\n";
  return text;
}

// What the scenario printed from the change on, without the lines that feed the trace.
std::string After(const std::string& out) {
  const std::size_t at = out.find("after\n");
  return at == std::string::npos ? out : out.substr(at);
}

class EyeOwnerRemeasure : public testing::TestWithParam<Change> {};

TEST_P(EyeOwnerRemeasure, GivesThePlotThatHadTheSettingsFirst) {
  const Change& change = GetParam();
  TempDir changed("eye-owner-changed"), oracle("eye-owner-oracle");
  const fs::path wave = fs::path(buildpaths::SourceDir()) / "examples/data/prbs-channel.csv";
  for (const TempDir* dir : {&changed, &oracle}) fs::copy_file(wave, *dir / "wave.csv");
  const PlothostResult a = RunScenarioText(changed, Scenario(change, false));
  const PlothostResult b = RunScenarioText(oracle, Scenario(change, true));
  ASSERT_EQ(0, a.exit) << a.err;
  ASSERT_EQ(0, b.exit) << b.err;
  // The setting changed the eye at all: what was measured before is not what is measured now.
  const std::string before =
      a.out.substr(a.out.find("eye-data P"), a.out.find("eye-owner P") - a.out.find("eye-data P"));
  EXPECT_EQ(std::string::npos, After(a.out).find(before.substr(before.find("results"))))
      << change.name;
  EXPECT_EQ(After(b.out), After(a.out)) << change.name;
  EXPECT_EQ(oracle.ReadFile("out/after.png"), changed.ReadFile("out/after.png")) << change.name;
  EXPECT_EQ(oracle.ReadFile("out/after.blk"), changed.ReadFile("out/after.blk")) << change.name;
}

INSTANTIATE_TEST_SUITE_P(Settings, EyeOwnerRemeasure,
                         testing::Values(Change{"UnitInterval", 5, "period 2e-9 0"},
                                         Change{"Offset", 5, "period 1e-9 3e-10"},
                                         Change{"Delay", 5, "delay 2e-10"},
                                         Change{"AutomaticDelay", 5, "delay auto"},
                                         Change{"CrossingLevel", 5, "crossing 0.3"},
                                         Change{"EyeCenter", 5, "center 3e-10"},
                                         Change{"StatisticalCrossingLevel", 26, "crossing 0.3"},
                                         Change{"StatisticalEyeCenter", 26, "center 0.3"}),
                         [](const testing::TestParamInfo<Change>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
