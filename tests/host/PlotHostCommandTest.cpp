// The host simulator's command line as a user meets it: what it refuses (a folder for a
// scenario, a second copy of the module, paths and registry folders that links take outside),
// and what it reports (a damaged registry file).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunPlothost.h"
#include "buildpaths/BuildPaths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Result = PlothostResult;

void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

TEST(PlotHostCommand, AFolderIsNoScenario) {
  TempDir dir("plothost-folder");
  fs::create_directories(dir / "scenarios");
  const Result r =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "scenarios").string()});
  EXPECT_EQ(r.exit, 1);
  EXPECT_NE(r.err.find((dir / "scenarios").string() + ": error: is a folder, not a scenario"),
            std::string::npos)
      << r.err;
}

// The module plothost links is loaded once; a copy of it would bring a second set of its
// process-wide objects and is refused before it is loaded.
TEST(PlotHostCommand, OnlyTheLinkedModuleIsLoaded) {
  TempDir dir("plothost-module");
  WriteFile(dir / "s.scn", "create P\n");
  const Result same = RunPlothost(dir, {"run", "--module", buildpaths::ModulePath(), "--out",
                                        (dir / "out").string(), (dir / "s.scn").string()});
  EXPECT_EQ(same.exit, 0) << same.err;
  EXPECT_NE(same.out.find("create P: ok"), std::string::npos);

  fs::copy_file(buildpaths::ModulePath(), dir / "copy.so");
  const Result copy = RunPlothost(dir, {"run", "--module", (dir / "copy.so").string(), "--out",
                                        (dir / "out").string(), (dir / "s.scn").string()});
  EXPECT_EQ(copy.exit, 1);
  EXPECT_NE(copy.err.find("plothost: the module " + (dir / "copy.so").string() +
                          " is not the plot module plothost is linked with"),
            std::string::npos)
      << copy.err;
  EXPECT_EQ(copy.out.find("create P"), std::string::npos);
}

// Links inside the output folder and the scenario's folder are followed only while they stay
// inside.
TEST(PlotHostCommand, LinksDoNotLeadOutOfTheFolders) {
  TempDir dir("plothost-links");
  const fs::path out = dir / "out", outside = dir / "outside";
  fs::create_directories(out);
  fs::create_directories(outside);
  fs::create_symlink(outside, out / "elsewhere");
  const fs::path scenarios = dir / "scenarios";
  WriteFile(outside / "data.csv", "x,y\n1,2\n");
  WriteFile(scenarios / "save.scn", "create P\nsave P elsewhere/p.blk\n");
  WriteFile(scenarios / "csv.scn", "create P\nadd-trace P 1 1 real Continuous csv data.csv x y\n");
  fs::create_symlink(outside / "data.csv", scenarios / "data.csv");

  const Result save =
      RunPlothost(dir, {"run", "--out", out.string(), (scenarios / "save.scn").string()});
  EXPECT_EQ(save.exit, 1);
  EXPECT_NE(save.err.find("save.scn:2: error: file 'elsewhere/p.blk' must be a path inside the "
                          "output folder (it leads to " +
                          fs::canonical(outside).string() + ")"),
            std::string::npos)
      << save.err;
  const Result csv =
      RunPlothost(dir, {"run", "--out", out.string(), (scenarios / "csv.scn").string()});
  EXPECT_EQ(csv.exit, 1);
  EXPECT_NE(csv.err.find("csv.scn:2: error: file 'data.csv' must be a path inside the "
                         "scenario's folder (it leads to " +
                         fs::canonical(outside / "data.csv").string() + ")"),
            std::string::npos)
      << csv.err;

  // The registry lives in the output folder: a link that takes it elsewhere stops the host.
  fs::create_symlink(outside, out / "registry");
  WriteFile(dir / "defaults.scn", "default-int Curve\\Curve0 LineWidth 2\n");
  const Result reg =
      RunPlothost(dir, {"run", "--out", out.string(), (dir / "defaults.scn").string()});
  EXPECT_EQ(reg.exit, 1);
  EXPECT_NE(reg.err.find("plothost: the registry folder: file 'registry' must be a path inside "
                         "the output folder (it leads to " +
                         fs::canonical(outside).string() + ")"),
            std::string::npos)
      << reg.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

// A damaged registry file is set aside at the first write and reported once: as a message of
// the desktop and on the error stream.
TEST(PlotHostCommand, ADamagedRegistryFileIsReportedOnce) {
  TempDir dir("plothost-registry");
  const fs::path out = dir / "out";
  WriteFile(out / "registry" / "registry.txt", "report2d-registry\t1\nnot a record\n");
  WriteFile(dir / "s.scn",
            "default-int Curve\\Curve0 LineWidth 2\ndefault-int Curve\\Curve0 LineWidth 3\n"
            "messages\n");
  const Result r = RunPlothost(dir, {"run", "--out", out.string(), (dir / "s.scn").string()});
  EXPECT_EQ(r.exit, 0) << r.err;
  const std::string file = fs::canonical(out / "registry").string() + "/registry.txt";
  EXPECT_NE(r.err.find("registry: The registry file " + file +
                       " could not be read entirely; it was kept as " + file + ".damaged"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("messages: 1 new\n  message 1001 severity 1 group 1 [" + file + ", " + file +
                       ".damaged]"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(fs::exists(out / "registry" / "registry.txt.damaged"));
}

// An internal check marks a fault, and no scenario may fire one: a plot type no kind has (which
// the module takes as its caller's error) is refused by the host with its reason, and `check`
// passes only a scenario that names that error. (ScenarioCheckTest covers how `check` judges a
// listed check.)
TEST(PlotHostCommand, APlotTypeNoKindHasIsRefusedBeforeTheModuleChecksIt) {
  TempDir dir("plothost-checks");
  const std::string body = "create P\ninit P 9 300 200\n";
  WriteFile(dir / "plain.scn", body);
  const Result run =
      RunPlothost(dir, {"run", "--out", (dir / "out").string(), (dir / "plain.scn").string()});
  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_NE(run.err.find("plain.scn:2: error: plot type 9 is not one the module builds"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out.find("internal checks: 2 new"), std::string::npos) << run.out;

  const Result unexpected =
      RunPlothost(dir, {"check", "--out", (dir / "out").string(), (dir / "plain.scn").string()});
  EXPECT_EQ(unexpected.exit, 1);

  WriteFile(dir / "expected.scn",
            body + "# expect: expected.scn:2: error: plot type 9 is not one the module builds\n");
  const Result expected =
      RunPlothost(dir, {"check", "--out", (dir / "out").string(), (dir / "expected.scn").string()});
  EXPECT_EQ(expected.exit, 0) << expected.out;
}

// As the desktop before its next paint, the host synchronises a plot whose traces changed: a
// plot rendered right after its traces were added shows what a refreshed plot shows, and
// without that synchronisation (auto-sync off) the picture is another one, its curves not drawn.
TEST(PlotHostCommand, APlotIsSynchronisedBeforeItIsRenderedAfterItsTracesChanged) {
  TempDir dir("plothost-sync");
  WriteFile(dir / "s.scn",
            "create A\ninit A 1 640 480\nadd-trace A 1 1 real Continuous gen 50\n"
            "render A added.png\n"
            "create B\ninit B 1 640 480\nadd-trace B 1 1 real Continuous gen 50\nrefresh B\n"
            "render B refreshed.png\n"
            "auto-sync off\n"
            "create C\ninit C 1 640 480\nadd-trace C 1 1 real Continuous gen 50\n"
            "render C unsynchronised.png\n");
  const fs::path out = dir / "out";
  const Result r = RunPlothost(dir, {"run", "--out", out.string(), (dir / "s.scn").string()});
  ASSERT_EQ(r.exit, 0) << r.err << r.out;
  auto bytes = [&](const char* file) {
    std::ifstream in(out / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_FALSE(bytes("added.png").empty());
  EXPECT_EQ(bytes("added.png"), bytes("refreshed.png"));
  EXPECT_NE(bytes("added.png"), bytes("unsynchronised.png"));
}

}  // namespace
