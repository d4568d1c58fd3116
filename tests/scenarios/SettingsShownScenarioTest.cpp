// Every setting changes the picture at once: a data table's column filter shows on its pages and
// in its picture with the next paint, a transposed data table names its traces in its first
// column, the plot's "Back Color" is the screen's background.
#include <gtest/gtest.h>

#include <string>

#include "GoldenImage.h"
#include "InProcessRectangularTest.h"

namespace {

class SettingsShownTest : public InProcessRectangularTest {
 protected:
  bool Run(const std::string& text) {
    m_log.str("");
    return InProcessRectangularTest::Run("settings", text);
  }
};

TEST_F(SettingsShownTest, ADataTablesColumnFilterShowsOnItsPagesAtOnce) {
  ASSERT_TRUE(
      Run("create H\ninit H 25 600 400\nadd-trace H 1 1 real Continuous gen 50\n"
          "table-settings H rows-per-page 5\npage H last\nrender H before.png\n"
          "table-column H 1 1 min 0.9\npages H\n"))
      << m_log.str();
  // Eight rows of 50 keep a value of 0.9 or more: two pages, the first shown.
  EXPECT_NE(m_log.str().find("pages H: 2 page(s), page 1 shown"), std::string::npos) << m_log.str();
}

TEST_F(SettingsShownTest, ATransposedDataTableNamesItsTracesInItsFirstColumn) {
  ASSERT_TRUE(
      Run("create H\ninit H 25 600 300\nadd-trace H 1 1 real Continuous gen 50\n"
          "add-trace H 2 1 real Continuous gen 50 2\ntable-settings H transpose on\n"
          "render H transposed.png\n"))
      << m_log.str();
  // The first column's cell of each trace's row holds dark text on its grey ground.
  const golden::Image image = golden::ReadPng((m_out / "transposed.png").string());
  ASSERT_EQ(image.width, 600);
  auto darkPixels = [&](int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 16; x < 56; ++x)
        if ((image.At(x, y) & 0xFFu) < 0x60u) ++dark;
    return dark;
  };
  EXPECT_GT(darkPixels(70, 100), 0) << "the name of trace 1";
  EXPECT_GT(darkPixels(108, 138), 0) << "the name of trace 2";
}

TEST_F(SettingsShownTest, TheGeneralBackColorIsTheScreensBackground) {
  ASSERT_TRUE(
      Run("create P\ninit P 1 300 200\nadd-trace P 1 1 real Continuous gen 20\n"
          "select P 23\nprop P General \"Back Color\" 0x0000FF00\nprop-apply P General\n"
          "render P green.png\n"))
      << m_log.str();
  const golden::Image image = golden::ReadPng((m_out / "green.png").string());
  ASSERT_EQ(image.width, 300);
  // The corner outside every drawing: the plot's background, green (0x00BBGGRR 0x0000FF00).
  EXPECT_EQ(image.At(1, image.height - 2) & 0x00FFFFFFu, 0x0000FF00u);
}

}  // namespace
