// Numbers the options sheet stores as typed, 0 and negative included: a rectangular plot made
// after them, with a legend, a note, markers and a delta marker, lays out and renders without
// an internal check and without a fault under the sanitizers.
#include <gtest/gtest.h>

#include <string>

#include "InProcessRectangularTest.h"

namespace {

// The number cells (page, row, column) of the Note, Legend, Marker, Marker Table and General
// pages, and the width and symbol frequency of the first two curve styles.
const char* const kNumberCells[][3] = {{"Note", "6", "1"},
                                       {"Legend", "8", "1"},
                                       {"Marker", "9", "1"},
                                       {"\"Marker Table\"", "4", "1"},
                                       {"\"Marker Table\"", "6", "1"},
                                       {"General", "3", "1"},
                                       {"General", "12", "1"},
                                       {"General", "13", "1"},
                                       {"Curve", "0", "2"},
                                       {"Curve", "0", "5"},
                                       {"Curve", "1", "2"},
                                       {"Curve", "1", "5"}};

const char* const kDefaultsPlot = R"(create Rect
init Rect 1 640 480
add-trace Rect 1 1 real Continuous gen 40
add-trace Rect 2 1 real Continuous gen 40 0.5
refresh Rect
add-marker Rect m1 "Trace 1 : Cartesian" 10
add-delta-marker Rect a "Trace 1 : Cartesian" 5 b "Trace 2 : Cartesian" 20
add-note Rect "A note" 5000 1500
add-xmarker Rect 12
refresh Rect
render Rect numbers.png
layout Rect
)";

}  // namespace

class OptionsNumbersTest : public InProcessRectangularTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(OptionsNumbersTest, APlotMadeAfterStoredNumbersRendersCleanly) {
  std::string edits;
  for (const auto& cell : kNumberCells)
    edits += std::string("options-edit ") + cell[0] + " " + cell[1] + " " + cell[2] + " " +
             GetParam() + "\n";
  ASSERT_TRUE(Run("options", edits + "options ok\n")) << m_log.str();
  EXPECT_EQ(m_log.str().find("refused"), std::string::npos) << m_log.str();
  ASSERT_TRUE(Run("plot", kDefaultsPlot)) << m_log.str();
  EXPECT_NE(m_log.str().find("640x480 painted"), std::string::npos) << m_log.str();
}

INSTANTIATE_TEST_SUITE_P(Values, OptionsNumbersTest, ::testing::Values("0", "-3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param[0] == '-' ? "Negative" : "Zero");
                         });
