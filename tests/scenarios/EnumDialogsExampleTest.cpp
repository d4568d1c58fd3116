// The enum display scheme dialogs of examples/enum-dialogs.scn on a digital waveform plot, run
// in-process by the host's scenario runner and checked against its "# expect:" lines: the rows
// drawn after the edits match the golden image kept beside the example, and each scheme edit
// and its undo show in the rows' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "ExampleScenarioTest.h"
#include "GoldenImage.h"

namespace {

class EnumDialogsExampleTest : public ExampleScenarioTest {
 protected:
  void SetUp() override { RunExample("enum-dialogs.scn"); }

  // The pixels of the rows (right of the docked legend, whose scroll bar is blue) of a picture
  // the scenario painted whose channel at `shift` (0 blue, 8 green) outweighs both others: the
  // lines are antialiased, so their colours come lightened.
  long PixelsLeaningTo(const std::string& png, int shift) const {
    constexpr int kRowsLeft = 115;
    const golden::Image image = golden::ReadPng(Out(png).string());
    long count = 0;
    for (int row = 0; row < image.height; ++row)
      for (int x = kRowsLeft; x < image.width; ++x) {
        const std::uint32_t pixel = image.At(x, row);
        auto channel = [pixel](int at) { return static_cast<int>((pixel >> at) & 0xFF); };
        int others = 0;
        for (int at : {0, 8, 16})
          if (at != shift) others = std::max(others, channel(at));
        count += channel(shift) - others >= 64;
      }
    return count;
  }
};

constexpr int kBlue = 0;   // the high value of both edited schemes
constexpr int kGreen = 8;  // the low value of the first trace's scheme

TEST_F(EnumDialogsExampleTest, EditedSchemesRecolourTheirRowsAndUndoRestoresOne) {
  ExpectGoldenPictureAndOnePdfPage("enum-dialogs.png", "enum-dialogs.pdf", 900, 600);
  const long blueBefore = PixelsLeaningTo("enum-dialogs-before.png", kBlue);
  const long greenBefore = PixelsLeaningTo("enum-dialogs-before.png", kGreen);
  const long blueAfter = PixelsLeaningTo("enum-dialogs.png", kBlue);
  const long greenAfter = PixelsLeaningTo("enum-dialogs.png", kGreen);
  const long blueUndone = PixelsLeaningTo("enum-dialogs-undone.png", kBlue);
  EXPECT_EQ(blueBefore, 0) << "the default schemes draw black";
  EXPECT_GT(greenAfter, greenBefore + 100) << "the first row's low value turned green";
  // Both rows' high values are blue; undoing the second trace's edit leaves the first one's.
  EXPECT_GT(blueUndone, 100);
  EXPECT_GT(blueAfter, blueUndone + 100);
  EXPECT_EQ(PixelsLeaningTo("enum-dialogs-undone.png", kGreen), greenAfter);
}

}  // namespace
