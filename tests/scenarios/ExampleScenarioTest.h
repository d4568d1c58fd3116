#pragma once
// A whole example of examples/ run once per test by the host's scenario runner, in-process, and
// checked against its "# expect:" lines; with the checks its tests share: the picture against
// the golden image kept beside the example, one page in the PDF, and a plot loaded from the
// saved file that paints the same picture and saves every line the first plot saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GoldenImage.h"
#include "PlotHost.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

class ExampleScenarioTest : public ProcessStateTest {
 protected:
  static std::filesystem::path Examples() {
    return std::filesystem::path(PLOT_SOURCE_DIR) / "examples";
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  // Runs examples/<name>; its expectations must hold.
  void RunExample(const std::string& name) {
    ProcessStateTest::SetUp();
    // Defaults that scenarios store stay in this test's folder, as the host keeps them.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(PLOT_MODULE_PATH, error)) << error;
    const std::filesystem::path path = Examples() / name;
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile(path.string());
    m_output = log.str();
    std::ostringstream report;
    ASSERT_TRUE(
        ScenarioCheck::Check(name, ScenarioCheck::Read(ReadFile(path)), m_output, ranToEnd, report))
        << report.str() << m_output;
  }
  std::filesystem::path Out(const std::string& file) const { return m_out / file; }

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

  // The loaded plot paints the same picture, and its own saved file keeps every line of the
  // first one but the document's id counter: a loaded plot hands out fresh ids for what it
  // makes anew.
  void ExpectReloadKeepsPictureAndSavedLines(const std::string& png, const std::string& pngAgain,
                                             const std::string& saved, const std::string& again) {
    EXPECT_LE(
        golden::Rms(golden::ReadPng(Out(png).string()), golden::ReadPng(Out(pngAgain).string())),
        0.0);
    std::istringstream first(ReadFile(Out(saved)));
    std::istringstream second(ReadFile(Out(again)));
    std::multiset<std::string> kept;
    for (std::string line; std::getline(second, line);) kept.insert(line);
    int lines = 0;
    for (std::string line; std::getline(first, line); ++lines) {
      if (line.find("\"NextUniqueID\"") != std::string::npos) continue;
      auto it = kept.find(line);
      EXPECT_NE(it, kept.end()) << "line " << lines + 1 << " lost: " << line;
      if (it != kept.end()) kept.erase(it);
    }
    EXPECT_GT(lines, 100);
  }

  TempDir m_out;
  PlotHost m_host;
  std::string m_output;
};
