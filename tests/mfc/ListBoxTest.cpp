// List and combo boxes: sorted boxes place new texts in order, a list box that selects several
// items keeps its selection through insertions and deletions, and the user's selection reaches
// the dialog as one notification.
#include "MfcFixture.h"

namespace {

// Runs a dialog with three list boxes and a combo box, built from a template that the fixture
// registers. Each test queues a script first and then calls DoModal, which runs the script on the
// live dialog until it presses Cancel. The scripts fill the boxes, act as the user through the
// dialog's own calls, and compare texts, selected indices and the counters that the notification
// handlers raise.
constexpr UINT kListDlg = 45300;
constexpr int kSorted = 1001, kPlain = 1002, kMulti = 1003, kCombo = 1004;

class ListDlg : public CDialog {
 public:
  ListDlg() : CDialog(kListDlg) {}
  CListBox m_sorted, m_plain, m_multi;
  CComboBox m_combo;
  int selChanges = 0;
  int editChanges = 0;

  // Ties each member to the control with that id, so the ids must match those in the template from
  // SetUp. The scripts can use the members because this exchange runs when the dialog starts.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kSorted, m_sorted);
    DDX_Control(dx, kPlain, m_plain);
    DDX_Control(dx, kMulti, m_multi);
    DDX_Control(dx, kCombo, m_combo);
  }
  void OnMultiChange() { ++selChanges; }
  void OnComboEdit() { ++editChanges; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ListDlg, CDialog)
ON_LBN_SELCHANGE(kMulti, OnMultiChange)
ON_CBN_EDITCHANGE(kCombo, OnComboEdit)
END_MESSAGE_MAP()

class ListBoxTest : public MfcTest {
 protected:
  void SetUp() override {
    MfcTest::SetUp();
    ResDialog d;
    d.caption = "Lists";
    d.width = 200;
    d.height = 100;
    // The plain box has neither style, which makes it the counterpart for both: it keeps the order
    // of insertion and allows a single selection.
    d.controls = {{kSorted, "LISTBOX", "", LBS_SORT},
                  {kPlain, "LISTBOX", ""},
                  {kMulti, "LISTBOX", "", LBS_EXTENDEDSEL},
                  {kCombo, "COMBOBOX", "", CBS_DROPDOWN | CBS_SORT},
                  {IDOK, "BUTTON", "OK"},
                  {IDCANCEL, "BUTTON", "Cancel"}};
    m_res.AddDialog(kListDlg, d);
  }
  static std::vector<std::string> Items(const CListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetText(i, text);
      items.push_back(text.GetString());
    }
    return items;
  }
  // Makes room for every item, then cuts the vector to the number copied: 4 items with 2 selected
  // give size 4, then 2. Pass only a box with multiple selection, since for others the count is
  // LB_ERR, which is negative and would turn into a huge size.
  static std::vector<int> Selected(const CListBox& list) {
    std::vector<int> selected(static_cast<std::size_t>(list.GetCount()));
    selected.resize(static_cast<std::size_t>(list.GetSelItems(list.GetCount(), selected.data())));
    return selected;
  }
};

TEST_F(ListBoxTest, SortedBoxesPlaceTextsInOrderWithoutRegardToCase) {
  ListDlg dlg;
  // The script has to be queued before DoModal, which does not return until the dialog is closed.
  ModalDriver::QueueDialog(kListDlg, [](CDialog& d) {
    auto& dialog = dynamic_cast<ListDlg&>(d);
    for (const char* text : {"beta", "Alpha", "gamma", "alpha2"}) {
      dialog.m_sorted.AddString(text);
      dialog.m_plain.AddString(text);
      dialog.m_combo.AddString(text);
    }
    // "Alpha" comes before "alpha2" because, case aside, it is the beginning of the longer text.
    EXPECT_EQ(Items(dialog.m_sorted),
              (std::vector<std::string>{"Alpha", "alpha2", "beta", "gamma"}));
    EXPECT_EQ(Items(dialog.m_plain),
              (std::vector<std::string>{"beta", "Alpha", "gamma", "alpha2"}));
    CString first;
    dialog.m_combo.GetLBText(0, first);
    EXPECT_EQ(first, "Alpha");
    // A single-selection box has no selection of several items.
    EXPECT_EQ(dialog.m_plain.GetSelCount(), LB_ERR);
    // Typing into a combo's edit field tells the dialog of the edit.
    dialog.EnterText(kCombo, "delta");
    EXPECT_EQ(dialog.editChanges, 1);
    d.PressCancel();
  });
  dlg.DoModal();
}

TEST_F(ListBoxTest, SeveralSelectedItemsFollowInsertionsAndDeletions) {
  ListDlg dlg;
  ModalDriver::QueueDialog(kListDlg, [](CDialog& d) {
    auto& dialog = dynamic_cast<ListDlg&>(d);
    CListBox& multi = dialog.m_multi;
    for (const char* text : {"a", "b", "c", "d"}) multi.AddString(text);
    EXPECT_EQ(multi.GetSelCount(), 0);
    dialog.SelectListItems(kMulti, {1, 3});
    // Two items were selected in one action, so the handler runs once, not once per item.
    EXPECT_EQ(dialog.selChanges, 1);
    EXPECT_EQ(Selected(multi), (std::vector<int>{1, 3}));
    multi.InsertString(0, "first");
    // The new item at 0 moves "b" and "d" from 1 and 3 to 2 and 4.
    EXPECT_EQ(Selected(multi), (std::vector<int>{2, 4}));
    // Index 2 is "b", itself selected, so its selection goes with it, and "d" moves from 4 to 3.
    multi.DeleteString(2);
    EXPECT_EQ(Selected(multi), (std::vector<int>{3}));
    EXPECT_EQ(multi.GetSel(3), 1);
    // Index -1 stands for all items, here the four that are left.
    multi.SetSel(-1, TRUE);
    EXPECT_EQ(multi.GetSelCount(), 4);
    dialog.SelectListItems(kMulti, {});
    EXPECT_EQ(multi.GetSelCount(), 0);
    // One item chosen by the user selects that item alone.
    dialog.SelectListItem(kMulti, 2);
    EXPECT_EQ(Selected(multi), (std::vector<int>{2}));
    multi.ResetContent();
    EXPECT_EQ(multi.GetSelCount(), 0);
    // The box is empty now, so even index 0 is out of range.
    EXPECT_EQ(multi.SetSel(0, TRUE), LB_ERR);
    d.PressCancel();
  });
  dlg.DoModal();
}

TEST_F(ListBoxTest, SelectingSeveralItemsOfASingleSelectionBoxFailsLoudly) {
  ListDlg dlg;
  ModalDriver::QueueDialog(kListDlg, [](CDialog& d) {
    auto& dialog = dynamic_cast<ListDlg&>(d);
    dialog.m_plain.AddString("a");
    // Item 0 exists here, so it is the box's style that makes the call fail and not the index.
    EXPECT_THROW(dialog.SelectListItems(kPlain, {0}), ModalFailure);
    EXPECT_THROW(dialog.SelectListItems(kMulti, {0}), ModalFailure);  // no item 0
    // EXPECT_THROW catches both failures inside the script, so it still gets here and DoModal can
    // return.
    d.PressCancel();
  });
  dlg.DoModal();
  ModalDriver::Reset();
}

}  // namespace
