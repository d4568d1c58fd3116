// A saved plot of each kind with its items damaged under the sanitizers: every key the file
// holds (a keyed number, flag or colour, or a list's entry by its list), each at one of
// support::kItemDamageValues, the value turning from key to key and from kind to kind so that
// every value meets every type over the kinds. The first item of each key is damaged. The plot
// loads, either keeping the value or repairing it with message 45181 naming the key; it paints
// under the sanitizers with no internal check; and it saves back a file of as many lines as the
// undamaged file gives, so no setting is lost and none comes twice, unless the repair says it
// dropped the item the key heads (a marker standing on no curve). Each load paints a small
// view, so that the table stays fast. The optimised walk of every item at every value is
// tests/host/DamagedFileTableTest.cpp.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "InProcessRectangularTest.h"
#include "support/DamagedSavedPlot.h"

namespace {

class DamagedFileScenarioTest : public InProcessRectangularTest,
                                public ::testing::WithParamInterface<support::SavedKind> {
 protected:
  // Loads the text as plot P, gives it its traces back, paints it small and saves it back; the
  // log of the run.
  std::string LoadPaintSave(const std::string& text) {
    std::ofstream(m_out / "in.blk", std::ios::binary | std::ios::trunc) << text;
    m_log.str("");
    const std::string type = std::to_string(GetParam().type);
    Run("load", "messages\nload P " + type + " 200 150 in.blk\n" + GetParam().traces +
                    "render P out.png\nsave P out.blk report\nmessages\ndestroy P\n");
    return m_log.str();
  }
};

TEST_P(DamagedFileScenarioTest, EveryKeyIsKeptOrRepairedAndThePlotPaintsAndSavesWhole) {
  const std::string seed = support::SeedPlot(GetParam().file);
  ASSERT_FALSE(seed.empty()) << GetParam().file;
  const std::string whole = LoadPaintSave(seed);
  ASSERT_NE(whole.find("painted"), std::string::npos) << whole;
  const std::string wholeSaved = m_out.ReadFile("out.blk");
  const std::size_t lines = support::LineCount(wholeSaved);
  ASSERT_GT(lines, 10u) << whole;

  const std::size_t kindIndex = support::KindIndex(GetParam());
  std::set<std::string> damaged;
  for (const support::SavedItem& item : support::ValueItems(seed)) {
    if (item.name.empty() || !damaged.insert(item.name).second) continue;
    const char* value = support::kItemDamageValues[(damaged.size() + kindIndex * 3) %
                                                   std::size(support::kItemDamageValues)];
    const std::string what = std::string(GetParam().file) + ": " + item.name + " (line " +
                             std::to_string(item.line + 1) + ") at " + value;
    const std::string sent = support::DamagedItem(seed, item, value);
    const std::string log = LoadPaintSave(sent);
    ASSERT_NE(log.find("render P out.png: 200x150 painted"), std::string::npos) << what << log;
    ASSERT_EQ(log.find("internal checks:"), std::string::npos) << what << log;
    const std::string saved = m_out.ReadFile("out.blk");
    if (!support::SizesAList(item.name) && !support::KeptForItsTrace(item.name, value) &&
        !support::SaysDropped(log, item.name)) {
      EXPECT_EQ(support::LineCount(saved), lines) << what << "\n" << log;
    }
    // The item damaged is said, or kept: a value the item did not hold does not save back as
    // the undamaged plot does without a word.
    EXPECT_FALSE(!support::RestatesItem(seed, item, value) && saved == wholeSaved &&
                 !support::RepairedKeys(log).count(item.name) && !support::LaidOutAnew(item.name))
        << what << ": changed without a message\n"
        << log;
  }
}

// Two suites of seven kinds, which the test shards run side by side: the statistical eye's and
// the eye's loads are the slowest under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileScenarioTest,
                         ::testing::ValuesIn(std::begin(support::kSavedKinds),
                                             std::begin(support::kSavedKinds) + 7),
                         [](const auto& info) { return support::KindName(info.param); });
INSTANTIATE_TEST_SUITE_P(MoreKinds, DamagedFileScenarioTest,
                         ::testing::ValuesIn(std::begin(support::kSavedKinds) + 7,
                                             std::end(support::kSavedKinds)),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
