#pragma once
// A whole example of examples/ run once per test by the host's scenario runner, in-process, and
// checked against its "# expect:" lines; with the checks its tests share: the picture against
// the golden image kept beside the example, one page in the PDF, and a plot loaded from the
// saved file that paints the same picture and saves every line the first plot saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "PlotHost.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "buildpaths/BuildPaths.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

class ExampleScenarioTest : public ProcessStateTest {
 protected:
  static std::filesystem::path Examples() {
    return std::filesystem::path(buildpaths::SourceDir()) / "examples";
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  // Runs examples/<name>; its expectations must hold. An example runs once per test process:
  // its tests only read what it wrote, and a whole example under the sanitizers costs seconds.
  void RunExample(const std::string& name) {
    ProcessStateTest::SetUp();
    ExampleRun& run = Runs()[name];
    if (!run.out) {
      run.out = std::make_unique<TempDir>("example");
      // Defaults that scenarios store stay in this run's folder, as the host keeps them.
      RegistryStore::SetFolder(run.out->String() + "/registry");
      PlotHost host;
      std::string error;
      run.loaded = host.Load(buildpaths::ModulePath(), error);
      if (!run.loaded) {
        run.report = error;
      } else {
        const std::filesystem::path path = Examples() / name;
        std::ostringstream log;
        ScenarioRunner runner(host, run.out->String(), log, log);
        const bool ranToEnd = runner.RunFile(path.string());
        run.output = log.str();
        std::ostringstream report;
        run.met = ScenarioCheck::Check(name, ScenarioCheck::Read(ReadFile(path)), run.output,
                                       ranToEnd, report);
        run.report = report.str();
      }
    }
    m_out = run.out->Path();
    m_output = run.output;
    ASSERT_TRUE(run.loaded) << run.report;
    ASSERT_TRUE(run.met) << run.report << m_output;
  }
  std::filesystem::path Out(const std::string& file) const { return m_out / file; }

  struct ExampleRun {
    std::unique_ptr<TempDir> out;
    bool loaded = false;
    bool met = false;
    std::string output;
    std::string report;
  };
  static std::map<std::string, ExampleRun>& Runs() {
    static std::map<std::string, ExampleRun> runs;
    return runs;
  }

  // The PNG against examples/<png>, rewritten instead when the golden images are regenerated.
  void ExpectGoldenPicture(const std::string& png, int width, int height) {
    const std::filesystem::path golden = Examples() / png;
    if (std::getenv(golden::kUpdateGolden)) {
      std::filesystem::copy_file(Out(png), golden,
                                 std::filesystem::copy_options::overwrite_existing);
      return;
    }
    const golden::Image drawn = golden::ReadPng(Out(png).string());
    ASSERT_EQ(drawn.width, width);
    ASSERT_EQ(drawn.height, height);
    EXPECT_LE(golden::Rms(drawn, golden::ReadPng(golden.string())), golden::kMaxRms);
  }

  void ExpectOnePdfPage(const std::string& pdfFile) {
    const std::string pdf = ReadFile(Out(pdfFile));
    const std::regex page(R"(/Type\s*/Page\b)");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()),
        1);
  }

  // The PNG against its golden image and one page in the PDF.
  void ExpectGoldenPictureAndOnePdfPage(const std::string& png, const std::string& pdfFile,
                                        int width, int height) {
    ExpectGoldenPicture(png, width, height);
    if (std::getenv(golden::kUpdateGolden)) GTEST_SKIP() << "golden image written for " << png;
    ExpectOnePdfPage(pdfFile);
  }

  // How the file a loaded plot saves compares with the file it was loaded from.
  enum class SavedAgain {
    // Line for line the same but for the document's id counter and the ids of what a loaded
    // plot makes anew (x-markers and their layouts).
    kSameButFreshIds,
    // Every line kept, ids aside; entries of the drawings with fresh ids may come in addition.
    kKeepsEveryLine,
  };

  // The loaded plot paints the same picture, and its own saved file compares with the first as
  // `how` says.
  void ExpectReloadKeepsPictureAndSavedLines(const std::string& png, const std::string& pngAgain,
                                             const std::string& saved, const std::string& again,
                                             SavedAgain how = SavedAgain::kSameButFreshIds) {
    EXPECT_LE(
        golden::Rms(golden::ReadPng(Out(png).string()), golden::ReadPng(Out(pngAgain).string())),
        0.0);
    const auto isId = [](const std::string& line) {
      return line.find("\"NextUniqueID\"") != std::string::npos ||
             line.find("\"DataSourceID\"") != std::string::npos;
    };
    std::vector<std::string> first, second;
    std::istringstream firstText(ReadFile(Out(saved)));
    for (std::string line; std::getline(firstText, line);) first.push_back(line);
    std::istringstream secondText(ReadFile(Out(again)));
    for (std::string line; std::getline(secondText, line);) second.push_back(line);
    EXPECT_GT(first.size(), 100u);
    if (how == SavedAgain::kSameButFreshIds) {
      ASSERT_EQ(first.size(), second.size()) << "the file saved again has other entries";
      for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i]) continue;
        EXPECT_TRUE(isId(first[i]) && isId(second[i]))
            << "line " << i + 1 << ": " << first[i] << " became " << second[i];
      }
      return;
    }
    std::multiset<std::string> kept(second.begin(), second.end());
    for (std::size_t i = 0; i < first.size(); ++i) {
      if (isId(first[i])) continue;
      auto it = kept.find(first[i]);
      EXPECT_NE(it, kept.end()) << "line " << i + 1 << " lost: " << first[i];
      if (it != kept.end()) kept.erase(it);
    }
  }

  std::filesystem::path m_out;
  std::string m_output;
};
