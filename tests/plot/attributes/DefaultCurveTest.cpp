/*
 * Checks that the default colour and symbol for a curve depend only on its index, so that curves
 * added one after another get a repeating sequence of styles. Colours repeat after thirteen
 * entries and can be taken in two directions, symbols after eight. A negative index is reported by
 * an assertion and then treated as zero.
 */
#include <gtest/gtest.h>

#include "attributes/DefaultCurveStyle.h"
#include "kxcore/diag/AssertSink.h"
#include "support/ProcessStateTest.h"

namespace {

using DefaultCurveTest = ProcessStateTest;

TEST_F(DefaultCurveTest, ColoursRotateThroughThirteenEntriesBothWays) {
  struct Case {
    int index;
    COLORREF forward;
    COLORREF backward;
  };
  // Index 13 wraps to 0 and 27 to 1. The directions swap the colours of 1 and 12, yet each has its
  // own colour at 0.
  const Case cases[] = {
      {0, 0x0000FF, 0xB91900},  {1, 0x644080, 0x800080},  {6, 0xB4A00F, 0x808000},
      {12, 0x800080, 0x644080}, {13, 0x0000FF, 0xB91900}, {27, 0x644080, 0x800080},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDefaultCurveColor(c.index, true), c.forward) << c.index;
    EXPECT_EQ(GetDefaultCurveColor(c.index, false), c.backward) << c.index;
  }
}

TEST_F(DefaultCurveTest, SymbolsAlternateHollowAndSolidAndRepeatEveryEight) {
  const ECurveSymbol expected[8] = {SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE,
                                    SYMBOL_CIRCLE,
                                    SYMBOL_HOLLOW_VERTICAL_DOWN_TRIANGLE,
                                    SYMBOL_VERTICAL_ELLIPSE,
                                    SYMBOL_HOLLOW_VERTICAL_ELLIPSE,
                                    SYMBOL_VERTICAL_DOWN_TRIANGLE,
                                    SYMBOL_HOLLOW_CIRCLE,
                                    SYMBOL_HORIZONTAL_LEFT_TRIANGLE};
  // Three full rounds; index 9, for example, must give expected[1], the circle.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(GetDefaultCurveSymbol(i), expected[i % 8]) << i;
}

TEST_F(DefaultCurveTest, NegativeIndexIsReportedAndTakenAsZero) {
  EXPECT_EQ(GetDefaultCurveColor(-1, false), 0xB91900u);
  EXPECT_EQ(GetDefaultCurveSymbol(-3), SYMBOL_HOLLOW_HORIZONTAL_LEFT_TRIANGLE);
  EXPECT_GE(diag::AssertSink::Count("index >= 0"), 1u);
}

}  // namespace
