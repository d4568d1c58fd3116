// Plots that come back whole from their saved file after edits the examples make: each case
// ends with the host's round trip (saved, loaded into a new plot, painted and saved again; then
// after an undo and a redo, and after every property page was listed), which stops the case
// at the first line or picture that differs.
#include <gtest/gtest.h>

#include <string>

#include "InProcessRectangularTest.h"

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

}  // namespace
