// The module's menus for the host's hotkey editor: which types it answers, the order of the
// edit commands and the area marks of the plot commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "mfc/menu/CMenu.h"
#include "plot/PlotHotkeyUtil.h"
#include "win32/WinMenu.h"

namespace {

// "ID text" of each item of the popup, a separator as "-" and a popup as its text.
std::vector<std::string> Items(CMenu& popup) {
  std::vector<std::string> items;
  for (int pos = 0; pos < popup.GetMenuItemCount(); ++pos) {
    char text[128] = {};
    // The buffer size limits the copy, so a text longer than 127 characters would be cut.
    popup.GetMenuString(static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
    const UINT id = popup.GetMenuItemID(pos);
    // GetMenuItemID gives 0 for a separator and -1 for an item that opens a popup. The test for an
    // empty text keeps a real item with the id 0 from passing as a separator.
    if (id == 0 && text[0] == '\0')
      items.push_back("-");
    else if (id == static_cast<UINT>(-1))
      items.push_back(text);
    else
      items.push_back(std::to_string(id) + " " + text);
  }
  return items;
}

using PlotHotkeyUtilTest = PlotModuleTest;

}  // namespace

TEST_F(PlotHotkeyUtilTest, OnlyTheEditAndPlotTypesAnswer) {
  CMenu menu;
  // Type 2 stands for the types that are refused; 1 and 5 are answered in the tests below.
  EXPECT_FALSE(PlotHotkeyUtil::GetMenuForHotKey(static_cast<MenuType>(2), menu));
  EXPECT_EQ(menu.GetSafeHmenu(), nullptr) << "the caller's menu stays empty";
}

TEST_F(PlotHotkeyUtilTest, TheEditMenuEndsWithTheDataTableAndCopyCommands) {
  CMenu menu;
  ASSERT_TRUE(PlotHotkeyUtil::GetMenuForHotKey(static_cast<MenuType>(1), menu));
  ASSERT_NE(menu.GetSubMenu(0), nullptr);
  // Compares the complete list, so an added, missing or moved item fails the test.
  EXPECT_EQ(Items(*menu.GetSubMenu(0)),
            (std::vector<std::string>{"-", "57642 Select &All\tCtrl+A", "-", "45103 Properties ...",
                                      "45599 DataTable &Find ...", "45601 DataTable &Copy Page",
                                      "45170 Copy &Image"}));
}

TEST_F(PlotHotkeyUtilTest, ThePlotMenuMarksEachAreasItems) {
  CMenu menu;
  ASSERT_TRUE(PlotHotkeyUtil::GetMenuForHotKey(static_cast<MenuType>(5), menu));
  CMenu& popup = *menu.GetSubMenu(0);
  const std::vector<std::string> items = Items(popup);
  // Guards the fixed indexes and the step back by four below.
  ASSERT_GE(items.size(), 6u);
  // The area's mark stands between the id and the item's own text.
  EXPECT_EQ(items[1], "45102 Add Note ...");
  EXPECT_EQ(items[3], "45110 Accum&ulate");
  const std::vector<std::string> tail(items.end() - 4, items.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"45107 Marker &End Marker Mode\tESC", "Trace Characteristics",
                                      "-", "45603 DataTable Column &Reset"}))
      << "the end-marker item, the trace characteristics popup and the column item";
  // The popup is the second of the last four items, hence size minus 3: with 10 items the tail
  // takes positions 6 to 9 and the popup is at 7.
  CMenu* traceChars = popup.GetSubMenu(static_cast<int>(items.size()) - 3);
  ASSERT_NE(traceChars, nullptr);
  EXPECT_EQ(Items(*traceChars),
            (std::vector<std::string>{"45512 Trace Characteristics &Add...",
                                      "45513 Trace Characteristics &Clear All"}));
  CMenu* marker = popup.GetSubMenu(0);
  ASSERT_NE(marker, nullptr);
  // Keeps the loop below from passing on an almost empty popup.
  ASSERT_GT(marker->GetMenuItemCount(), 4);
  for (const std::string& item : Items(*marker))
    if (item != "-" && item.find("Marker ") == std::string::npos)
      ADD_FAILURE() << "an item of the marker popup without its mark: " << item;
}
