// Menus as trees: loading, searching, extending, cleaning and tracking through the modal driver.
#include "MfcFixture.h"

namespace {

// Builds menu templates in memory, loads them as menu trees, and checks searching, editing, item
// states, ownership of popups and tracking. Small helpers make the template items, the fixture
// registers two menus under their ids, and tests compare whole trees through the text that
// Describe returns. Popups pass between menus as detached handles, and the count of live menus
// shows that none is left over. Tracking takes its answer from a queue, which must be filled
// before the menu is shown.
ResMenuItem Item(UINT id, const char* text, UINT flags = 0) {
  ResMenuItem i;
  i.id = id;
  i.text = text;
  i.flags = flags;
  return i;
}
ResMenuItem Sep() { return Item(0, "", MF_SEPARATOR); }
// The template item has id 0 like a separator, so MF_POPUP is what tells the two apart.
ResMenuItem Popup(const char* text, std::vector<ResMenuItem> items) {
  ResMenuItem i = Item(0, text, MF_POPUP);
  i.items = std::move(items);
  return i;
}

// The separator clean-up the UI framework does, written on the tree operations.
void Cleanup(CMenu& m) {
  // Starting as if a separator came before the first item makes the loop drop leading separators
  // too.
  bool prevSep = true;
  // The index moves on only when an item is kept, because a removal brings the next item to the
  // same position.
  for (int i = 0; i < m.GetMenuItemCount();) {
    // For a popup the state carries its item count in the high byte, so 8 items give 0x800, the
    // same bit as MF_SEPARATOR. Testing MF_POPUP as well keeps such a popup from being taken for a
    // separator.
    const bool sep = (m.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) &
                      (MF_SEPARATOR | MF_POPUP)) == MF_SEPARATOR;
    if (sep && prevSep) {
      m.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
      continue;
    }
    if (CMenu* sub = m.GetSubMenu(i)) Cleanup(*sub);
    prevSep = sep;
    ++i;
  }
  // The loop leaves no two separators together, so removing one at the end is enough. A popup at
  // the end reports id -1 and stays, and an empty menu gives -1 for last and is skipped.
  const int last = m.GetMenuItemCount() - 1;
  if (last >= 0 && m.GetMenuItemID(last) == 0) m.RemoveMenu(static_cast<UINT>(last), MF_BYPOSITION);
}

// Command 45110 has a handler but its update handler disables it, so the tracking test has an item
// that exists and yet cannot be picked.
class Owner : public CWnd {
 public:
  int picked = 0;
  void OnPick() { ++picked; }
  void OnUpdateOff(CCmdUI* ui) { ui->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_COMMAND(45102, OnPick)
ON_COMMAND(45110, OnPick)
ON_UPDATE_COMMAND_UI(45110, OnUpdateOff)
END_MESSAGE_MAP()

class MenuTest : public MfcTest {
 protected:
  void SetUp() override {
    MfcTest::SetUp();
    ResMenu ctx;
    ctx.name = "Ctx";
    ctx.items.push_back(Popup(
        "Ctx",
        {Popup("&Marker", {Item(45570, "Dummy Place Holder")}), Item(45102, "Add Note ..."), Sep(),
         Item(45110, "Accum&ulate"), Sep(), Popup("&Edit", {Item(45526, "Dummy")}), Sep()}));
    m_res.AddMenu(45100, ctx);
    ResMenu copy;
    copy.items.push_back(Popup("Copy", {Item(45170, "Copy &Image")}));
    m_res.AddMenu(45527, copy);
  }
};

TEST_F(MenuTest, LoadedMenuCanBeSearchedExtendedAndCleaned) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(45100));
  EXPECT_FALSE(menu.LoadMenu(45100));  // already holds one
  // The popup stays part of the loaded tree, so edits made through this pointer show up in
  // menu.Describe().
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetMenuItemCount(), 7);
  EXPECT_EQ(popup->GetMenuItemID(0), static_cast<UINT>(-1));  // a popup
  EXPECT_EQ(popup->GetMenuItemID(2), 0u);                     // a separator
  EXPECT_EQ(popup->GetMenuItemID(1), 45102u);

  // Search: the holder of a command deep in the tree.
  int pos = -1;
  CMenu* holder = menu.FindMenuContaining(45570, &pos);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder, popup->GetSubMenu(0));
  EXPECT_EQ(pos, 0);
  CString text;
  menu.GetMenuString(45110, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "Accum&ulate");
  EXPECT_EQ(menu.FindMenuContaining(4242), nullptr);

  // Extend: items before the place holder, another menu's items, a new popup.
  holder->InsertMenu(45570, MF_BYCOMMAND | MF_STRING, 45106, "Add &Marker");
  holder->InsertMenu(45570, MF_BYCOMMAND | MF_SEPARATOR);
  // The place holder marks where to insert, so it can go only after both insertions. The separator
  // is then last in its popup, which gives the clean-up a trailing one to remove.
  holder->RemoveMenu(45570, MF_BYCOMMAND);
  CMenu copy;
  ASSERT_TRUE(copy.LoadMenu(45527));
  popup->AppendMenu(MF_STRING, copy.GetSubMenu(0)->GetMenuItemID(0), "Copy &Image");
  CMenu extra;
  extra.CreatePopupMenu();
  extra.AppendMenu(MF_STRING | MF_CHECKED, 7, "Seven");
  // Detach gives up the handle, so the destructor of extra does not destroy a popup that now
  // belongs to the tree.
  ASSERT_TRUE(popup->InsertMenu(1, MF_BYPOSITION | MF_POPUP,
                                reinterpret_cast<UINT_PTR>(extra.Detach()), "Extra"));

  // Remove the accumulate item: two separators meet, which the clean-up merges.
  popup->DeleteMenu(45110, MF_BYCOMMAND);
  EXPECT_EQ(
      menu.Describe(),
      "Ctx{&Marker{Add &Marker|-}|Extra{Seven*}|Add Note ...|-|-|&Edit{Dummy}|-|Copy &Image}");
  Cleanup(menu);
  // The separator before "Copy &Image" stays, since the appended item keeps it from being the
  // last.
  EXPECT_EQ(menu.Describe(),
            "Ctx{&Marker{Add &Marker}|Extra{Seven*}|Add Note ...|-|&Edit{Dummy}|-|Copy &Image}");
}

TEST_F(MenuTest, StatesAndTheLifetimeOfPopups) {
  // The count covers all menus alive in the process, so the test compares against a starting value
  // and not zero.
  const int before = CMenu::GetLiveMenuCount();
  {
    CMenu m;
    m.CreatePopupMenu();
    m.AppendMenu(MF_STRING, 1, "One");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 2, "Two");
    m.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "Sub");
    EXPECT_EQ(m.EnableMenuItem(2, MF_BYCOMMAND | MF_GRAYED), 0u);  // found inside the popup
    // The call returns the state from before it, here the graying set one line earlier.
    EXPECT_EQ(m.EnableMenuItem(2, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(m.CheckMenuItem(1, MF_BYCOMMAND | MF_CHECKED), 0u);
    EXPECT_EQ(m.GetMenuState(1, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(m.EnableMenuItem(99, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(m.GetMenuState(1, MF_BYPOSITION) >> 8, 1u);  // a popup reports its item count

    // A removed popup is handed back; a deleted one dies.
    CMenu* s = m.GetSubMenu(1);
    // The handle is read while the popup is still in the menu, since afterwards position 1 no
    // longer leads to it.
    HMENU h = s->m_hMenu;
    m.RemoveMenu(1, MF_BYPOSITION);
    CMenu back;
    // From here back owns the popup and destroys it at the end of the block, which brings the
    // count back to its start.
    back.Attach(h);
    EXPECT_EQ(back.GetMenuItemCount(), 1);
    // The two are m and the removed popup; sub gave its handle away and holds none.
    EXPECT_EQ(CMenu::GetLiveMenuCount(), before + 2);
  }
  EXPECT_EQ(CMenu::GetLiveMenuCount(), before);
}

TEST_F(MenuTest, TrackPopupMenuUpdatesItemsAndSendsTheChoice) {
  Owner owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CMenu m;
  m.CreatePopupMenu();
  m.AppendMenu(MF_STRING, 45102, "Pick");
  m.AppendMenu(MF_STRING, 45110, "Off");

  ModalDriver::QueueMenu([](CMenu& shown) {
    EXPECT_TRUE(shown.GetMenuState(45110, MF_BYCOMMAND) & MF_GRAYED);  // updated before showing
    return 45102u;
  });
  // Without TPM_RETURNCMD the choice goes to the owner as a command, so its map raises picked.
  EXPECT_TRUE(m.TrackPopupMenu(TPM_RIGHTBUTTON, 5, 5, &owner));
  EXPECT_EQ(owner.picked, 1);

  ModalDriver::QueueMenuChoice(45102);
  EXPECT_EQ(m.TrackPopupMenu(TPM_RETURNCMD, 5, 5, &owner), 45102);
  EXPECT_EQ(owner.picked, 1);  // returned, not sent

  // Choice 0 stands for a menu closed without picking anything.
  ModalDriver::QueueMenuChoice(0);
  EXPECT_FALSE(m.TrackPopupMenu(0, 5, 5, &owner));

  ModalDriver::QueueMenuChoice(45110);  // a user cannot pick a disabled item
  EXPECT_THROW(m.TrackPopupMenu(0, 5, 5, &owner), ModalFailure);
  EXPECT_THROW(m.TrackPopupMenu(0, 5, 5, &owner), ModalFailure);  // nothing queued
  owner.DestroyWindow();
}

}  // namespace
