// The damaged-file table under the sanitizers: a share of the cases of the optimised host's
// table (tests/host/DamagedFileTableTest.cpp), every 300th item damage or cut of each seed, a
// different share per kind (PLOT_DAMAGED_TWIN_STRIDE=1 runs them all). Each damaged plot loads,
// gets its traces back, paints a small view with no internal check and no sanitizer report and
// saves twice the same bytes, of as many lines as the undamaged plot saves; a value changed
// without message 45181 naming it is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "support/DamagedSavedPlot.h"

namespace {

class DamagedFileScenarioTest : public InProcessRectangularTest,
                                public ::testing::WithParamInterface<support::SavedKind> {
 protected:
  // Loads the text as plot P, gives it its traces, paints it small and saves it twice; the log
  // of the run.
  std::string LoadPaintSave(const std::string& text) {
    std::ofstream(m_out / "in.blk", std::ios::binary | std::ios::trunc) << text;
    m_log.str("");
    const std::string type = std::to_string(GetParam().type);
    Run("load", "messages\nload P " + type + " 200 150 in.blk\n" + GetParam().traces +
                    "render P out.png\nsave P out.blk report\nsave P again.blk report\n"
                    "messages\ndestroy P\n");
    return m_log.str();
  }
};

TEST_P(DamagedFileScenarioTest, EveryItemIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const std::string seed = support::SeedPlot(GetParam().file);
  ASSERT_FALSE(seed.empty()) << GetParam().file;
  const char* given = std::getenv("PLOT_DAMAGED_TWIN_STRIDE");
  const std::size_t stride = given && std::atol(given) > 0 ? std::atol(given) : 300;
  const std::size_t kindIndex = static_cast<std::size_t>(&GetParam() - support::kSavedKinds);
  const std::vector<support::DamageCase> cases =
      support::DamageCases(seed, (kindIndex * 37) % stride, stride);
  const std::string whole = LoadPaintSave(seed);
  ASSERT_NE(whole.find("painted"), std::string::npos) << whole;
  const std::string undamaged = m_out.ReadFile("out.blk");
  const std::size_t lines = support::LineCount(undamaged);
  ASSERT_GT(lines, 10u) << whole;

  for (std::size_t i = 1; i < cases.size(); ++i) {
    const support::DamageCase& c = cases[i];
    const std::string what = std::string(GetParam().file) + ": " + c.what;
    const std::string log = LoadPaintSave(c.text);
    ASSERT_NE(log.find("render P out.png: 200x150 painted"), std::string::npos) << what << log;
    ASSERT_EQ(log.find("internal checks:"), std::string::npos) << what << log;
    const std::string saved = m_out.ReadFile("out.blk");
    EXPECT_EQ(m_out.ReadFile("again.blk"), saved) << what;
    EXPECT_EQ(support::LineCount(saved), lines) << what << "\n" << log;
    if (c.value && c.text != seed && !support::RepairedKeys(log).count(c.name))
      EXPECT_NE(saved, undamaged) << what << ": changed without a message\n" << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileScenarioTest, ::testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
