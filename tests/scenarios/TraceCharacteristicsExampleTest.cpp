// The trace characteristics of examples/trace-characteristics.scn, run in-process by the host's
// scenario runner and checked against its "# expect:" lines: the pulse with its values in the
// legend's columns matches the golden image kept beside the example.
#include <gtest/gtest.h>

#include "ExampleScenarioTest.h"

namespace {

class TraceCharacteristicsExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("trace-characteristics.scn"); }
};

TEST_F(TraceCharacteristicsExampleTest, TheValuesInTheLegendMatchTheGoldenImage) {
  ExpectGoldenPictureAndOnePdfPage("trace-characteristics.png", "trace-characteristics.pdf", 800,
                                   600);
}

}  // namespace
