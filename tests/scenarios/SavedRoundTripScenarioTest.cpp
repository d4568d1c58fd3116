// Plots that come back whole from their saved file after edits the examples make: each case
// ends with the host's round trip (saved, loaded into a new plot, painted and saved again; then
// after an undo and a redo, and after every property page was listed), which stops the case
// at the first line or picture that differs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "InProcessRectangularTest.h"
#include "support/DamagedSavedPlot.h"

namespace {

struct RoundTripCase {
  const char* name;
  const char* text;
};

class SavedRoundTripScenarioTest : public InProcessRectangularTest,
                                   public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SavedRoundTripScenarioTest, ThePlotComesBackWhole) {
  EXPECT_TRUE(Run(GetParam().name, GetParam().text)) << m_log.str();
  EXPECT_EQ(m_log.str().find("became"), std::string::npos) << m_log.str();
}

const RoundTripCase kRoundTripCases[] = {
    // The markers cleared and brought back by an undo: the x-marker drawn again is a new
    // drawing, and the tag places of the one gone are neither kept nor saved.
    {"xmarker_cleared_and_undone", R"(create Rect
init Rect 1 640 480
add-trace Rect 1 1 real Continuous gen 50
add-xmarker Rect 1.5
add-xmarker Rect Cursor 3
xmarker-state Rect MX1 current
xmarker-state Rect Cursor reference
refresh Rect
clear-markers Rect
undo Rect
refresh Rect
round-trip Rect
)"},
    // A histogram shown and then a mask: the mask is painted over the histogram, as it is
    // after a load, whichever came last.
    {"eye_histogram_then_mask", R"(create Eye
init Eye 5 800 600
add-eye Eye 1 1 gen prbs 64 32 0.03 0.02
select Eye 34
props Eye
prop Eye Histogram "Show Histogram" true
prop Eye Histogram "Y Value" 0.5
prop-apply Eye Histogram
mask-dialog points 0.3e-9,0.5 0.5e-9,0.75 0.7e-9,0.5
mask-dialog limits on 1.1 -0.1 ok
prop-button Eye Mask Mask
prop-apply Eye Mask
round-trip Eye
)"},
};

INSTANTIATE_TEST_SUITE_P(Edits, SavedRoundTripScenarioTest, ::testing::ValuesIn(kRoundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A project opened before its results are there is saved as it is: the curves' settings stay in
// the file, through any number of saves, until the host gives the traces back; the plot then
// shows and saves what it would have shown and saved had it been given them at once.
TEST_F(InProcessRectangularTest, APlotSavedBeforeItsTracesComeBackKeepsTheirSettings) {
  const std::string traces =
      "add-trace P 1 1 real Continuous gen 40\nadd-trace P 2 1 real Continuous gen 40 2\n";
  auto renamed = [](std::string text, const std::string& name) {
    for (std::size_t at = text.find(" P "); at != std::string::npos; at = text.find(" P ", at))
      text.replace(at + 1, 1, name);
    return text;
  };
  ASSERT_TRUE(Run("made", "create P\ninit P 1 400 300\n" + traces +
                              "trace-style P 1 1 3 4\ntrace-color P 2 1 0x00112233\n"
                              "add-marker P m1 \"Trace 1 : Cartesian\" 10\n"
                              "tc-add P Maximum 1 full\nadd-xmarker P 1.5\nrender P p.png\n"
                              "save P made.blk report\ndestroy P\n"))
      << m_log.str();
  ASSERT_TRUE(Run("early",
                  "load A 1 400 300 made.blk\nsave A early1.blk report\ndestroy A\n"
                  "load B 1 400 300 early1.blk\nsave B early2.blk report\n"
                  "destroy B\n"))
      << m_log.str();
  EXPECT_EQ(m_out.ReadFile("early1.blk"), m_out.ReadFile("early2.blk"));
  m_log.str("");
  ASSERT_TRUE(Run("late", "load L 1 400 300 early2.blk\n" + renamed(traces, "L") +
                              "curves L\nrender L l.png\nsave L late.blk report\n"))
      << m_log.str();
  const std::string late = m_log.str();
  m_log.str("");
  ASSERT_TRUE(Run("once", "load O 1 400 300 made.blk\n" + renamed(traces, "O") +
                              "curves O\nrender O o.png\nsave O once.blk report\n"))
      << m_log.str();
  const std::string once = m_log.str();
  // The curves listed, without the plot's name.
  auto listing = [](const std::string& log) {
    const std::size_t from = log.find("curves ") + 8;
    return log.substr(from, log.find("render ", from) - from);
  };
  EXPECT_NE(once.find("line 0x00112233"), std::string::npos) << once;
  EXPECT_NE(once.find("width 4"), std::string::npos) << once;
  EXPECT_EQ(listing(late), listing(once));
  EXPECT_EQ(m_out.ReadFile("late.blk"), m_out.ReadFile("once.blk"));
}

// A saved plot of each kind loaded and saved unchanged gives the same bytes, whether it was
// painted in between or not: no id is handed out anew at a load, and what a view keeps
// (cameras, layouts) is saved as it was read until the view takes it.
class SavedUnchangedScenarioTest : public InProcessRectangularTest,
                                   public ::testing::WithParamInterface<support::SavedKind> {};

TEST_P(SavedUnchangedScenarioTest, LoadedAndSavedUnchangedGivesTheSameBytesPaintedOrNot) {
  const support::SavedKind kind = GetParam();
  std::ofstream(m_out / "seed.blk", std::ios::binary) << support::SeedPlot(kind.file);
  const std::string load = "load P " + std::to_string(kind.type) + " 300 200 ";
  ASSERT_TRUE(Run(kind.file, load + "seed.blk\nsave P first.blk report\ndestroy P\n" + load +
                                 "first.blk\nsave P unpainted.blk report\ndestroy P\n" + load +
                                 "unpainted.blk\nrender P p.png\nsave P painted.blk report\n"))
      << m_log.str();
  const std::string first = m_out.ReadFile("first.blk");
  ASSERT_GT(support::LineCount(first), 10u);
  EXPECT_EQ(m_out.ReadFile("unpainted.blk"), first);
  EXPECT_EQ(m_out.ReadFile("painted.blk"), first);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedUnchangedScenarioTest,
                         ::testing::ValuesIn(support::kSavedKinds),
                         [](const auto& info) { return support::KindName(info.param); });

}  // namespace
