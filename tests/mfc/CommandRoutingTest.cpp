// Commands and update-UI requests travel through message maps, from a view to its document.
#include <vector>

#include "MfcFixture.h"

namespace {

// Sends WM_COMMAND messages and update-UI requests to a view and a frame and checks which message
// map answers. The view handles one command itself, and what it doesn't handle goes on to its
// document, whose map continues in that of its base class. The command handlers append to one list
// in the document, which the view reaches through a pointer, so the order of entries shows who
// answered. The last part passes control events straight to a dialog's event sink, with no window
// involved.
constexpr UINT kDocOnly = 100;
constexpr UINT kBoth = 101;
constexpr UINT kChecked = 102;
constexpr UINT kNobody = 103;
constexpr UINT kRangeFirst = 110;
constexpr UINT kRangeLast = 119;

// Holds the second map of the chain. Its command 120 lies just past kRangeLast (119), so the range
// entry of TestDoc cannot take it and the search has to go on to this base.
class BaseDoc : public CDocument {
 public:
  std::vector<std::string> calls;
  // Read on each update request, so a test changes it first and then updates the menu again.
  bool enabled = false;
  void OnBaseOnly() { calls.push_back("base"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BaseDoc, CDocument)
ON_COMMAND(120, OnBaseOnly)
END_MESSAGE_MAP()

class TestDoc : public BaseDoc {
 public:
  void OnDocOnly() { calls.push_back("doc"); }
  void OnBoth() { calls.push_back("doc-both"); }
  void OnUpdateDocOnly(CCmdUI* ui) { ui->Enable(enabled); }
  void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
  // One handler serves ids 110 to 119 and needs the id to tell them apart: 113 is recorded as
  // "range 113".
  void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
  DECLARE_MESSAGE_MAP()
};
// Naming BaseDoc here links the two maps; without that link command 120 would find no handler.
BEGIN_MESSAGE_MAP(TestDoc, BaseDoc)
ON_COMMAND(kDocOnly, OnDocOnly)
ON_UPDATE_COMMAND_UI(kDocOnly, OnUpdateDocOnly)
ON_COMMAND(kBoth, OnBoth)
ON_COMMAND(kChecked, OnDocOnly)
ON_UPDATE_COMMAND_UI(kChecked, OnUpdateChecked)
ON_COMMAND_RANGE(kRangeFirst, kRangeLast, OnRange)
END_MESSAGE_MAP()

class TestView : public CView {
 public:
  // Must be set before kBoth is sent, since OnBoth uses it unchecked; SetUp points it at the
  // document's list.
  std::vector<std::string>* calls = nullptr;
  void OnDraw(CDC*) override {}
  void OnBoth() { calls->push_back("view-both"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND(kBoth, OnBoth)
END_MESSAGE_MAP()

class CommandRouting : public MfcTest {
 protected:
  void SetUp() override {
    MfcTest::SetUp();
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "host", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    view = new TestView;
    view->calls = &doc.calls;
    // The context hands the document to the view during Create, so it has to be filled in before
    // that call.
    CCreateContext ctx;
    ctx.m_pCurrentDoc = &doc;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                             &parent, 999, &ctx));
  }
  void TearDown() override {
    // Uses only the parent, so it also works after a test that has destroyed the view already.
    parent.DestroyWindow();  // the view dies with its window
    MfcTest::TearDown();
  }
  CWnd parent;
  TestDoc doc;
  TestView* view = nullptr;
};

TEST_F(CommandRouting, ViewWithoutHandlerPassesTheCommandToItsDocument) {
  EXPECT_EQ(view->GetDocument(), &doc);
  EXPECT_TRUE(view->SendMessage(WM_COMMAND, kDocOnly, 0));
  EXPECT_TRUE(view->SendMessage(WM_COMMAND, kBoth, 0));     // the view's own handler comes first
  EXPECT_TRUE(view->SendMessage(WM_COMMAND, 120, 0));       // found in the document's base map
  EXPECT_TRUE(view->SendMessage(WM_COMMAND, 113, 0));       // inside a range
  EXPECT_FALSE(view->SendMessage(WM_COMMAND, kNobody, 0));  // no handler anywhere
  // Five sends leave four entries: kNobody adds none, and "doc-both" is absent because the view
  // took kBoth before the document was asked.
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"doc", "view-both", "base", "range 113"}));
}

TEST_F(CommandRouting, UpdateHandlersEnableAndCheckMenuItems) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, kDocOnly, "Doc only");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kChecked, "Checked");
  menu.AppendMenu(MF_STRING, kNobody, "Nobody");
  menu.AppendMenu(MF_STRING, kBoth, "Both");

  doc.enabled = false;
  view->UpdateMenuItems(&menu, TRUE);
  EXPECT_TRUE(menu.GetMenuState(kDocOnly, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(menu.GetMenuState(kChecked, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(menu.GetMenuState(kNobody, MF_BYCOMMAND) & MF_GRAYED);  // no handler: disabled
  EXPECT_FALSE(menu.GetMenuState(kBoth, MF_BYCOMMAND) & MF_GRAYED);   // a command handler exists

  doc.enabled = true;
  view->UpdateMenuItems(&menu, TRUE);
  // The second pass has to lift the graying that the first one set.
  EXPECT_FALSE(menu.GetMenuState(kDocOnly, MF_BYCOMMAND) & MF_GRAYED);

  // An item that is not in a menu records what the handler said.
  CCmdUI ui;
  ui.m_nID = kChecked;
  EXPECT_TRUE(ui.DoUpdate(view, FALSE));
  EXPECT_EQ(ui.m_nCheck, 1);
  EXPECT_FALSE(ui.m_pMenu);
}

TEST_F(CommandRouting, FrameRoutesToTheActiveViewThenItselfThenTheApplication) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_FALSE(frame.SendMessage(WM_COMMAND, kDocOnly, 0));  // no active view yet
  // The view is a child window of another parent, so the command gets there through the active
  // view and not through window parentage.
  frame.SetActiveView(view);
  EXPECT_TRUE(frame.SendMessage(WM_COMMAND, kDocOnly, 0));
  EXPECT_EQ(doc.calls.back(), "doc");
  frame.DestroyWindow();
}

TEST_F(CommandRouting, DocumentForgetsAViewThatDies) {
  view->DestroyWindow();  // deletes the view
  view = nullptr;
  EXPECT_TRUE(doc.GetViews().empty());
  EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
}

}  // namespace

namespace {

// A page that handles its grid control's events.
class GridPage : public CDialog {
 public:
  std::vector<std::string> seen;

 protected:
  void OnGridEdited(long row, long col) {
    seen.push_back("edit " + std::to_string(row) + "," + std::to_string(col));
  }
  // An event whose flag is 0 still counts as handled but records nothing.
  void OnRightClick(BOOL flag, long row, long col, long x, long y) {
    if (flag)
      seen.push_back("menu " + std::to_string(row) + "," + std::to_string(col) + " at " +
                     std::to_string(x) + "," + std::to_string(y));
  }
  DECLARE_EVENTSINK_MAP()
};
// The VTS lists must match the handlers' parameters in number, order and type.
BEGIN_EVENTSINK_MAP(GridPage, CDialog)
ON_EVENT(GridPage, 45429, 1, OnGridEdited, VTS_I4 VTS_I4)
ON_EVENT(GridPage, 45429, 9, OnRightClick, VTS_BOOL VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

TEST(EventSinkMap, ControlEventsReachTheirHandlersWithTheirArguments) {
  GridPage page;
  EXPECT_TRUE(page.OnEvent(45429, 1, {3, 1}));
  EXPECT_TRUE(page.OnEvent(45429, 9, {1, 2, 1, 40, 50}));
  EXPECT_TRUE(page.OnEvent(45429, 9, {0, 2, 1, 40, 50}));
  EXPECT_FALSE(page.OnEvent(45429, 11, {1, 0, 0, 0, 0}));  // not bound
  EXPECT_FALSE(page.OnEvent(45430, 1, {3, 1}));            // another control
  EXPECT_TRUE(page.OnEvent(45429, 1, {3}));                // too few arguments: ignored
  // Of the four events that were accepted, the one with flag 0 and the one with too few arguments
  // leave no entry.
  EXPECT_EQ(page.seen, (std::vector<std::string>{"edit 3,1", "menu 2,1 at 40,50"}));
}

}  // namespace
