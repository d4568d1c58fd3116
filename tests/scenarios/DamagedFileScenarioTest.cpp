// A saved plot of each kind with its checked numbers damaged: each key that the readers take
// in a range (the settings' ranges, the ids of sources and rows, an x-marker's position, the
// plot type) set to -1, 0, 2^31-1, 2^31, NaN and 1e308, one key at a time. The plot loads,
// either keeping the value (it saves it back) or repairing it with message 45181 naming the
// key; it paints under the sanitizers with no internal check; and it saves back a file of as
// many lines as the undamaged file gives, so no setting is lost and none comes twice. Each
// load paints a small view, so that the table stays fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "support/DamagedSavedPlot.h"

namespace {

// The keys the table damages, wherever a kind saves them.
const char* const kCheckedKeys[] = {
    "LineWidth",
    "SymbolFrequency",
    "TableBorderLineWidth",
    "TableGridLineWidth",
    "StackHeightInPix",
    "AnalogStackHeightInPix",
    "DigitalStackHeightInPix_Digital",
    "DecimalFieldWidth",
    "DecimalFieldPrecision",
    "FieldWidth",
    "Precision",
    "CircDecimalFieldWidth",
    "CircDecimalFieldPrecision",
    "CircleAxisMinorDivCount",
    "CircleAxisMajorDivCount",
    "NumColors",
    "NumDataPerPage",
    "XValue",
    "PlotType",
    "stacked.row",
    "MinScale",
    "MaxScale",
    "SymbolFrequency",
};

// The keys of the table that the file holds.
std::vector<std::string> CheckedKeys(const std::string& text) {
  const std::vector<std::string> held = support::NumberKeys(text);
  std::vector<std::string> keys;
  for (const char* key : kCheckedKeys)
    if (std::find(held.begin(), held.end(), key) != held.end() &&
        std::find(keys.begin(), keys.end(), key) == keys.end())
      keys.push_back(key);
  return keys;
}

class DamagedFileScenarioTest : public InProcessRectangularTest,
                                public ::testing::WithParamInterface<support::SavedKind> {
 protected:
  // Loads the text as plot P, paints it small and saves it back; the log of the run.
  std::string LoadPaintSave(const std::string& text) {
    std::ofstream(m_out / "in.blk", std::ios::binary | std::ios::trunc) << text;
    m_log.str("");
    const std::string type = std::to_string(GetParam().type);
    Run("load", "messages\nload P " + type +
                    " 200 150 in.blk\nrender P out.png\nsave P out.blk report\nmessages\n"
                    "destroy P\n");
    return m_log.str();
  }
};

TEST_P(DamagedFileScenarioTest, EveryNumberIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const std::string seed = support::SeedPlot(GetParam().file);
  ASSERT_FALSE(seed.empty()) << GetParam().file;
  const std::string whole = LoadPaintSave(seed);
  ASSERT_NE(whole.find("painted"), std::string::npos) << whole;
  const std::size_t lines = support::LineCount(m_out.ReadFile("out.blk"));
  ASSERT_GT(lines, 10u) << whole;

  const std::vector<std::string> keys = CheckedKeys(seed);
  for (const std::string& key : keys) {
    for (const char* value : support::kDamageValues) {
      const std::string what = std::string(GetParam().file) + ": " + key + " at " + value;
      const std::string sent = support::Damaged(seed, {key}, value);
      const std::string log = LoadPaintSave(sent);
      ASSERT_NE(log.find("render P out.png: 200x150 painted"), std::string::npos) << what << log;
      ASSERT_EQ(log.find("internal checks:"), std::string::npos) << what << log;
      const std::string saved = m_out.ReadFile("out.blk");
      EXPECT_EQ(support::LineCount(saved), lines) << what << "\n" << log;
      // The key damaged is said, or kept as the file gave it.
      if (!support::RepairedKeys(log).count(key)) {
        EXPECT_EQ(support::ValuesOf(saved, key), support::ValuesOf(sent, key))
            << what << ": changed without a message\n"
            << log;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileScenarioTest, ::testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
