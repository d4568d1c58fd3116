// Every setting changes the picture at once: a data table's column filter shows on its pages and
// in its picture with the next paint, a transposed data table draws the cells its model lists
// (its traces' names in its first column) at every size and page length, the plot's "Back Color"
// is the screen's background.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GoldenImage.h"
#include "InProcessRectangularTest.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasePlotView.h"

namespace {

class SettingsShownTest : public InProcessRectangularTest {
 protected:
  bool Run(const std::string& text) {
    m_log.str("");
    return InProcessRectangularTest::Run("settings", text);
  }
  // The texts the view of plot NAME draws, painted again on a recorder of the view's size.
  std::multiset<std::string> DrawnTexts(const std::string& name, long width, long height) {
    std::list<BasePlotView*> views;
    dynamic_cast<PlotDoc*>(m_host.Find(name)->wrapper.get())->GetAllViewsForEdit(views);
    vgl_RecordDrawFun recorder;
    CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, width, height);
    views.front()->DrawBackground(&device);
    views.front()->RefreshTo(&device);
    std::multiset<std::string> texts;
    for (const vgl_DrawCall* call : recorder.CallsOf(vgl_Op::Text)) texts.insert(call->text);
    return texts;
  }
  // What the last `datatable NAME cells` of the log lists and the view does not draw, one a
  // line: the names of the first column, and every cell and header of each column the view
  // shows (a column is shown when its first row is drawn; a window too narrow for the page
  // shows the first columns, the others are scrolled to). Empty when all is drawn.
  std::string ListedButNotDrawn(const std::string& name, long width, long height) {
    const std::string log = m_log.str();
    const std::size_t from = log.rfind("datatable " + name + " cells:");
    if (from == std::string::npos) return "no cell listing";
    const std::multiset<std::string> drawn = DrawnTexts(name, width, height);
    std::map<int, std::vector<std::string>> columns;  // each column's texts, its header first
    std::map<int, std::string> firstRow;
    const std::regex listed(R"re((?:header |\s)(\d+)(?:: |=)"([^"]*)")re");
    const std::string listing = log.substr(from);
    for (std::sregex_iterator it(listing.begin(), listing.end(), listed), end; it != end; ++it) {
      const int column = std::stoi((*it)[1].str());
      const std::string text = (*it)[2].str();
      if (!firstRow.contains(column) && !it->str().starts_with("header")) firstRow[column] = text;
      if (!text.empty()) columns[column].push_back(text);
    }
    std::string missing;
    int shown = 0;
    for (const auto& [column, texts] : columns) {
      if (column > 0 && !drawn.contains(firstRow[column])) continue;
      shown += column > 0 ? 1 : 0;
      for (const std::string& text : texts)
        if (!drawn.contains(text)) missing += "  " + std::to_string(column) + " \"" + text + "\"\n";
    }
    if (shown == 0) missing += "  no column of values\n";
    return missing;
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
  // And the picture shows that page: the cells the table now lists are the ones drawn.
  ASSERT_TRUE(Run("render H after.png\ndatatable H cells\n")) << m_log.str();
  EXPECT_EQ(ListedButNotDrawn("H", 600, 400), "") << m_log.str();
}

// The model's cells are drawn, whatever the window's size and the page's length: wide enough
// for every column or not, fewer columns than fill a page or more.
TEST_F(SettingsShownTest, ATransposedDataTableDrawsTheCellsItsModelListsAtEverySize) {
  struct Case {
    int width, height, samples, perPage;  // perPage 0: the default page length
  };
  const Case cases[] = {{600, 300, 5, 0},  {400, 250, 5, 0},  {900, 400, 5, 0},
                        {600, 300, 50, 3}, {600, 300, 50, 8}, {600, 300, 50, 12},
                        {350, 300, 50, 5}, {900, 300, 50, 0}};
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + " " + std::to_string(c.height);
    const std::string n = std::to_string(c.samples);
    std::string text = "create H\ninit H 25 " + size + "\nadd-trace H 1 1 real Continuous gen " +
                       n + "\nadd-trace H 2 1 real Continuous gen " + n +
                       " 2\ntable-settings H transpose on\n";
    if (c.perPage > 0) text += "table-settings H rows-per-page " + std::to_string(c.perPage) + "\n";
    text += "render H transposed.png\ndatatable H cells\n";
    ASSERT_TRUE(Run(text)) << m_log.str();
    EXPECT_EQ(ListedButNotDrawn("H", c.width, c.height), "")
        << size << ", " << n << " samples, " << c.perPage << " a page\n"
        << m_log.str();
    // No name ends in a separator with nothing after it.
    EXPECT_EQ(m_log.str().find(" : \""), std::string::npos) << m_log.str();
    ASSERT_TRUE(Run("destroy H\n")) << m_log.str();
  }
}

// Through the property tab, on a filtered table of several pages: the page the tab's edit makes
// is the page drawn.
TEST_F(SettingsShownTest, TheDataTableTabsTranspositionOfAFilteredPagedTableIsDrawn) {
  ASSERT_TRUE(
      Run("create H\ninit H 25 600 300\nadd-trace H 1 1 real Continuous gen 50\n"
          "add-trace H 2 1 real Continuous gen 50 2\nselect H 5\ntable-column H 1 1 min 0.5\n"
          "prop H \"Data Table\" Transpose true\nprop H \"Data Table\" \"Num Data Per Page\" 4\n"
          "prop-apply H \"Data Table\"\nrender H tab.png\ndatatable H cells\n"))
      << m_log.str();
  EXPECT_NE(m_log.str().find("page 1 of 4"), std::string::npos) << m_log.str();
  EXPECT_EQ(ListedButNotDrawn("H", 600, 300), "") << m_log.str();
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
