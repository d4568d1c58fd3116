// The whole rectangular plot of examples/rectangular-full.scn, run in-process by the host's
// scenario runner and checked against its "# expect:" lines: its PNG matches the golden image
// kept beside the example, the PDF has one page, the tables it exports equal the files kept
// with the example, and the plot loaded from its saved file paints the same picture and saves
// everything the first plot saved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GoldenImage.h"
#include "ScenarioCheck.h"
#include "ScenarioRunner.h"
#include "kxface/registry/RegistryStore.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(PLOT_SOURCE_DIR) / "examples";

// The root mean square of the channel differences (0..255) that the picture may have against
// the golden one: antialiasing and font versions move a few edges.
constexpr double kMaxRms = 2.0;

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

double Rms(const golden::Image& a, const golden::Image& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 255.0;
  double sum = 0.0;
  for (std::size_t k = 0; k < a.pixels.size(); ++k)
    for (int shift : {16, 8, 0}) {
      const double d = static_cast<double>((a.pixels[k] >> shift) & 0xFF) -
                       static_cast<double>((b.pixels[k] >> shift) & 0xFF);
      sum += d * d;
    }
  return std::sqrt(sum / (3.0 * static_cast<double>(a.pixels.size())));
}

class RectangularFullTest : public ProcessStateTest {
 protected:
  // Runs the example once for all the tests of the fixture's instance.
  void SetUp() override {
    ProcessStateTest::SetUp();
    // Defaults that scenarios store stay in this test's folder, as the host keeps them.
    RegistryStore::SetFolder(m_out.String() + "/registry");
    std::string error;
    ASSERT_TRUE(m_host.Load(PLOT_MODULE_PATH, error)) << error;
    const fs::path path = kExamples / "rectangular-full.scn";
    std::ostringstream log;
    ScenarioRunner runner(m_host, m_out.String(), log, log);
    const bool ranToEnd = runner.RunFile(path.string());
    m_output = log.str();
    std::ostringstream report;
    ASSERT_TRUE(ScenarioCheck::Check("rectangular-full.scn", ScenarioCheck::Read(ReadFile(path)),
                                     m_output, ranToEnd, report))
        << report.str() << m_output;
  }
  fs::path Out(const std::string& file) const { return m_out / file; }

  TempDir m_out;
  PlotHost m_host;
  std::string m_output;
};

TEST_F(RectangularFullTest, ThePictureMatchesItsGoldenImageAndThePdfHasOnePage) {
  const fs::path golden = kExamples / "rectangular-full.png";
  if (std::getenv(golden::kUpdateGolden)) {
    fs::copy_file(Out("rectangular-full.png"), golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "golden image written to " << golden;
  }
  const golden::Image drawn = golden::ReadPng(Out("rectangular-full.png").string());
  ASSERT_EQ(drawn.width, 1200);
  ASSERT_EQ(drawn.height, 800);
  EXPECT_LE(Rms(drawn, golden::ReadPng(golden.string())), kMaxRms);
  const std::string pdf = ReadFile(Out("rectangular-full.pdf"));
  const std::regex page(R"(/Type\s*/Page\b)");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 1);
  EXPECT_GT(fs::file_size(Out("rectangular-full.svg")), 0u);
}

TEST_F(RectangularFullTest, TheExportedTablesEqualTheFilesKeptWithTheExample) {
  for (const char* file : {"full-markers.csv", "full-markers.txt", "full-deltas.csv",
                           "full-deltas.txt", "full-legend.csv", "full-legend.txt"}) {
    const fs::path expected = kExamples / "rectangular-full" / file;
    if (std::getenv(golden::kUpdateGolden)) {
      fs::create_directories(expected.parent_path());
      fs::copy_file(Out(file), expected, fs::copy_options::overwrite_existing);
      continue;
    }
    EXPECT_EQ(ReadFile(Out(file)), ReadFile(expected)) << file;
  }
}

// The plot loaded from the saved file (and given the same traces) paints the same picture, and
// its own saved file keeps every line of the first one but the document's id counter: a loaded
// plot hands out fresh ids for what it makes anew.
TEST_F(RectangularFullTest, TheLoadedPlotPaintsTheSamePictureAndSavesWhatTheFirstSaved) {
  EXPECT_LE(Rms(golden::ReadPng(Out("rectangular-full.png").string()),
                golden::ReadPng(Out("rectangular-full-again.png").string())),
            0.0);
  std::istringstream first(ReadFile(Out("full-1.blk")));
  std::istringstream second(ReadFile(Out("full-2.blk")));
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

}  // namespace
