/*
 * Checks the helpers that find a command in a menu tree, copy items from one menu into another,
 * tidy separators and prefix item texts. The fixture fills a resource module with three menu
 * templates, makes it the current resource handle and loads template 100, whose only top-level
 * popup serves as the context menu. Tests then call the helpers on that menu and compare
 * positions, return values and a text dump of the result. The resource handle is shared module
 * state, so it must be saved before it is replaced and put back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "kxface/menu/MenuFunctions.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "win32/WinResource.h"

namespace {

ResMenuItem Item(const char* text, UINT id, UINT flags = 0) { return {text, id, flags, {}}; }
ResMenuItem Sep() { return {"", 0, MF_SEPARATOR, {}}; }
ResMenuItem Popup(const char* text, std::vector<ResMenuItem> items) {
  return {text, 0, MF_POPUP, std::move(items)};
}

// A readable form of a menu through the CMenu interface: "Text(id)", "-" for a separator,
// "Text{...}" for a popup, "*" after checked and "~" after grayed items.
std::string Dump(const CMenu& menu) {
  std::string out;
  // Walks by position rather than by id, since separators and popups have no command id to ask
  // for, and calls itself for nested popups.
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    if (i) out += "|";
    UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
    CString text;
    menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
    // The submenu is asked for before the separator flag. In Win32 GetMenuState returns a popup's
    // item count in the high byte, so a popup of eight items would carry the bit of MF_SEPARATOR
    // (0x800) and be taken for a separator.
    if (CMenu* sub = menu.GetSubMenu(i)) {
      out += std::string(text.GetString()) + "{" + Dump(*sub) + "}";
    } else if (state & MF_SEPARATOR) {
      out += "-";
    } else {
      out += std::string(text.GetString()) + "(" + std::to_string(menu.GetMenuItemID(i)) + ")";
    }
    if (state & MF_CHECKED) out += "*";
    if (state & MF_GRAYED) out += "~";
  }
  return out;
}

class MenuFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Positions the tests rely on: in the context popup Copy is 0, View 2 and Accumulate 5; inside
    // View, Fit All is 1 and Zoom 4. The leading, trailing and doubled separators are there for
    // the cleanup test.
    m_res.AddMenu(100,
                  {"Context",
                   {Popup("Context", {Item("&Copy", 57634), Sep(),
                                      Popup("&View", {Sep(), Item("Fit All", 41076), Sep(), Sep(),
                                                      Item("Zoom", 41077, MF_CHECKED), Sep()}),
                                      Sep(), Sep(), Item("Accum&ulate", 45110), Sep()})}});
    m_res.AddMenu(45568, {"FitWindow", {Popup("Fit Window", {Item("Fit X &Window", 45596)})}});
    m_res.AddMenu(
        45574, {"BestFit",
                {Popup("Best Visual Representation", {Item("Best Vertical Fit", 45597, MF_GRAYED),
                                                      Popup("More", {Item("Deep", 45598)})})}});
    m_previous = AfxGetResourceHandle();
    AfxSetResourceHandle(m_res.Handle());
    ASSERT_TRUE(m_menu.LoadMenu(100));
    // The template has a single top-level item, so submenu 0 is the context popup. It belongs to
    // m_menu and is not destroyed separately.
    m_context = m_menu.GetSubMenu(0);
    ASSERT_NE(m_context, nullptr);
  }
  void TearDown() override {
    m_menu.DestroyMenu();
    AfxSetResourceHandle(m_previous);
  }

  ResourceModule m_res{"kxface-menu-test"};
  HINSTANCE m_previous = nullptr;
  CMenu m_menu;
  CMenu* m_context = nullptr;
};

TEST_F(MenuFunctionsTest, FindsTheMenuAndPositionHoldingACommand) {
  // The search starts at the top menu and has to descend two popups, to View, which holds 41076
  // directly.
  CMenu* view = FindMenuContainingID(&m_menu, 41076);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FindMenuPosWithID(view, 41076), 1);
  EXPECT_EQ(FindMenuPosWithID(view, 41077), 4);
  // Handles are compared rather than CMenu pointers, because the question is whether both stand
  // for the same menu.
  EXPECT_EQ(FindMenuContainingID(&m_menu, 45110)->GetSafeHmenu(), m_context->GetSafeHmenu());
  EXPECT_EQ(FindMenuPosWithID(m_context, 45110), 5);
  // Positions are the menu's own items only; separators (id 0) and popups never match.
  EXPECT_EQ(FindMenuPosWithID(m_context, 41076), -1);
  EXPECT_EQ(FindMenuPosWithID(m_context, 0), -1);
  EXPECT_EQ(FindMenuContainingID(&m_menu, 12345), nullptr);
  EXPECT_EQ(FindMenuPosWithID(m_context, 12345), -1);
  EXPECT_EQ(FindMenuContainingID(nullptr, 41076), nullptr);
  EXPECT_EQ(FindMenuPosWithID(nullptr, 41076), -1);
}

TEST_F(MenuFunctionsTest, InsertsLoadedMenusAtARunningPosition) {
  CMenu* view = FindMenuContainingID(&m_menu, 41076);
  ASSERT_NE(view, nullptr);
  CMenu fit, best;
  ASSERT_TRUE(fit.LoadMenu(45568));
  ASSERT_TRUE(best.LoadMenu(45574));
  // Fit All is at 1. The first popup of 45568 has one item, so pos becomes 2; stepping over Fit
  // All gives 3, and the two items from 45574 bring it to 5.
  int pos = FindMenuPosWithID(view, 41076);
  EXPECT_TRUE(InsertMenuItemsIntoBaseMenu(view, &fit, pos, true));
  EXPECT_EQ(pos, 2);  // advanced past the one item inserted, now at 41076
  ++pos;              // after 41076
  EXPECT_TRUE(InsertMenuItemsIntoBaseMenu(view, &best, pos, true));
  EXPECT_EQ(pos, 5);
  fit.DestroyMenu();
  best.DestroyMenu();  // the copies stay: popups are copied, not moved
  EXPECT_EQ(Dump(*view),
            "-|Fit X &Window(45596)|Fit All(41076)|Best Vertical Fit(45597)~|More{Deep(45598)}|"
            "-|-|Zoom(41077)*|-");

  // Appending at the item count; a position past the end is taken as the end.
  CMenu again;
  ASSERT_TRUE(again.LoadMenu(45568));
  // The context popup has seven items here, so 1000 is cut to 7 and the one inserted item leaves
  // pos at 8, the new count.
  pos = 1000;
  EXPECT_TRUE(InsertMenuItemsIntoBaseMenu(m_context, &again, pos, true));
  EXPECT_EQ(pos, m_context->GetMenuItemCount());
  EXPECT_EQ(m_context->GetMenuItemID(pos - 1), 45596u);
  // Without bFromFirstPopup the source's own items (here: its popup) are copied.
  pos = 0;
  EXPECT_TRUE(InsertMenuItemsIntoBaseMenu(m_context, &again, pos, false));
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(Dump(*m_context->GetSubMenu(0)), "Fit X &Window(45596)");

  // A source without items has nothing to copy. Like a null menu on either side it gives false and
  // must leave pos as it was.
  CMenu empty;
  ASSERT_TRUE(empty.CreatePopupMenu());
  pos = 0;
  EXPECT_FALSE(InsertMenuItemsIntoBaseMenu(m_context, &empty, pos, true));
  EXPECT_FALSE(InsertMenuItemsIntoBaseMenu(nullptr, &again, pos, true));
  EXPECT_FALSE(InsertMenuItemsIntoBaseMenu(m_context, nullptr, pos, true));
  EXPECT_EQ(pos, 0);
}

TEST_F(MenuFunctionsTest, CleansLeadingTrailingAndDoubleSeparatorsEverywhere) {
  // As a view without accumulate mode does: remove the item, then tidy up.
  int pos = FindMenuPosWithID(m_context, 45110);
  // Without this check a -1 would be cast to a huge unsigned position in the next call.
  ASSERT_GE(pos, 0);
  ASSERT_TRUE(m_context->RemoveMenu(static_cast<UINT>(pos), MF_BYPOSITION));
  // Removing Accumulate leaves three separators at the end of the context popup. They all go, and
  // since the call starts at the top menu, View two levels down is tidied as well.
  CleanupSeparators(&m_menu);
  EXPECT_EQ(Dump(*m_context), "&Copy(57634)|-|&View{Fit All(41076)|-|Zoom(41077)*}");

  CMenu only;
  ASSERT_TRUE(only.CreatePopupMenu());
  // Both separators are leading and trailing at once, so the menu ends up empty instead of keeping
  // one.
  only.AppendMenu(MF_SEPARATOR);
  only.AppendMenu(MF_SEPARATOR);
  CleanupSeparators(&only);
  EXPECT_EQ(only.GetMenuItemCount(), 0);
  CleanupSeparators(nullptr);
}

TEST_F(MenuFunctionsTest, PrefixesItemTextsByCommandAndByPosition) {
  EXPECT_TRUE(kxface::ModifyMenuText(&m_menu, 41077, L"Marker "));     // found in a popup
  EXPECT_TRUE(kxface::ModifyMenuTextByPos(m_context, 2, L"Marker "));  // a popup keeps its items
  EXPECT_TRUE(kxface::ModifyMenuTextByPos(m_context, 0, L"\u00B5 "));
  EXPECT_FALSE(kxface::ModifyMenuTextByPos(m_context, 1, L"x"));  // a separator
  EXPECT_FALSE(kxface::ModifyMenuTextByPos(m_context, 99, L"x"));
  EXPECT_FALSE(kxface::ModifyMenuText(&m_menu, 12345, L"x"));
  // The prefix goes before the whole text, so the & mnemonic stays, and Zoom keeps its check mark.
  // The separators are untouched, and the micro sign reads as two UTF-8 bytes.
  EXPECT_EQ(Dump(*m_context),
            "\xC2\xB5 &Copy(57634)|-|Marker &View{-|Fit All(41076)|-|-|Marker Zoom(41077)*|-}|-|-|"
            "Accum&ulate(45110)|-");
}

}  // namespace
