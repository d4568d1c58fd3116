// The property edits of polar and contour plots in examples/edit-polar-contour.scn, run
// in-process by the host's scenario runner and checked against its "# expect:" lines: the
// radiation pattern and the contour plot as edited match their golden images kept beside the
// example.
#include <gtest/gtest.h>

#include "ExampleScenarioTest.h"

namespace {

class EditPolarContourExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("edit-polar-contour.scn"); }
};

TEST_F(EditPolarContourExampleTest, TheEditedPicturesMatchTheirGoldenImages) {
  ExpectGoldenPictureAndOnePdfPage("edit-polar-pattern.png", "edit-polar-pattern.pdf", 600, 600);
  ExpectGoldenPictureAndOnePdfPage("edit-polar-contour.png", "edit-polar-contour.pdf", 800, 600);
}

}  // namespace
