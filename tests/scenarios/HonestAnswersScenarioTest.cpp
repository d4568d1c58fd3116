// Everyday steps that once fired internal checks or lost what the user saw: hiding a stacked
// plot's curve, listing the drawings of a plot with a trace characteristic, and a legend whose
// column was narrowed before traces came.
#include <gtest/gtest.h>

#include <string>

#include "InProcessRectangularTest.h"

namespace {

class HonestAnswersScenarioTest : public InProcessRectangularTest {};

TEST_F(HonestAnswersScenarioTest, HidingAStackedCurveAndListingACharacteristicFireNoCheck) {
  ASSERT_TRUE(Run("stacked",
                  "create S\ninit S 21 600 500\n"
                  "add-trace S 1 1 real Continuous gen 50 1\n"
                  "add-trace S 2 1 real Continuous gen 50 2\n"
                  "add-trace S 3 1 real Continuous gen 50 3\nrefresh S\nrender S a.png\n"
                  "hide S 48\nrender S b.png\nshow S 48\nrender S c.png\n"
                  "tc-add S Maximum full\ndrawings S\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find(": Maximum (no category)"), std::string::npos) << m_log.str();
}

// Narrowed before the first layout, or after it: a trace added later lays the legend out anew,
// and it keeps a place on the plot.
TEST_F(HonestAnswersScenarioTest, ALegendNarrowedBeforeATraceCameKeepsItsPlace) {
  for (const std::string& paint : {std::string(), std::string("render R first.png\n")}) {
    SCOPED_TRACE(paint);
    m_log.str("");
    std::string text = "create R\ninit R 1 640 480\nadd-trace R 1 1 real Continuous gen 50 1\n" +
                       std::string("refresh R\n") + paint +
                       "table R legend resize 0 -100000\n"
                       "add-trace R 2 1 real Continuous gen 50 2\nrender R l.png\nlegend R\n";
    // One plot a round.
    const std::string name = paint.empty() ? "A" : "B";
    for (std::size_t at = text.find(" R"); at != std::string::npos; at = text.find(" R", at + 1))
      text[at + 1] = name[0];
    ASSERT_TRUE(Run("legend", text)) << m_log.str();
    EXPECT_NE(m_log.str().find("rect (8375, 750, 9563, 2625), 2 rows"), std::string::npos)
        << m_log.str();
  }
}

}  // namespace
