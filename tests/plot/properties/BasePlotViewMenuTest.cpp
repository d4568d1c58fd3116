// The plot view's commands: the context and main menus, Add Note at the right-click point,
// accumulate, page setup and new window, Copy Image to the clipboard, hiding and showing
// drawings, and the visibility dialog's window title.
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "properties/GeneralPlotDefaults.h"
#include "properties/PlotV2Registry.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "win32/WinClipboard.h"
#include "win32/WinMessages.h"

namespace {

// The note calls of the document, recorded.
class NoteDoc : public PlotDoc {
 public:
  using PlotDoc::PlotDoc;
  // The base method is not called, so no note is created; the tests read the points that the view
  // passed on.
  void AddNote(CPoint point) override { m_notes.push_back(point); }
  std::vector<CPoint> m_notes;
};

// A popup's items, one level deep: "Text" or "-" (checked items end in '*').
std::string Items(const CMenu& menu) { return menu.Describe(); }

}  // namespace

class BasePlotViewMenuTest : public PlotModuleTest {
 protected:
  // The plot kind is created before the document that uses it. A test that wants another type must
  // run TearDown first, because assigning m_kind here would destroy the old kind while the old
  // document still exists.
  void Make(int plotType) {
    m_kind = std::make_unique<ScopedSamplePlotKind>(plotType);
    m_doc = std::make_unique<NoteDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    // The click tests count on this size: a click at x 100 of 400 becomes 2500 on the 0 to 10000
    // scale of the notes.
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    m_view = dynamic_cast<SamplePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void SetUp() override {
    PlotModuleTest::SetUp();
    Make(1);
  }
  void TearDown() override {
    // The document goes before the kind it was made from, the reverse of the order in Make.
    m_doc.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // The popup shown for a right click at a client point; the menu is dismissed or answered.
  std::string RightClick(CPoint client, UINT answer = 0) {
    std::string shown;
    // The answer must be queued before the message is sent, because SendMessage returns only after
    // the popup has been handled. That also keeps the captured locals alive while the callback
    // runs. An answer of 0 dismisses the menu; another value picks that command.
    ModalDriver::QueueMenu([&](CMenu& menu) {
      shown = Items(menu);
      return answer;
    });
    CPoint screen = client;
    // WM_CONTEXTMENU carries screen coordinates, so the client point has to be converted first.
    m_view->ClientToScreen(&screen);
    m_view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
    return shown;
  }
  std::string ContextMenu() {
    CMenu menu;
    menu.CreatePopupMenu();
    std::vector<CCmdTarget*> targets;
    // Fills an empty popup directly, so no menu is shown and none has to be queued in ModalDriver.
    EXPECT_TRUE(m_view->InsertContextMenu(&menu, targets, 0, CPoint(10, 10)));
    return Items(menu);
  }
  std::string MarkerSubmenu() {
    const std::string menu = ContextMenu();
    const std::size_t open = menu.find("&Marker{");
    // 8 is the length of "&Marker{". In "&Marker{&Clear All}" the closing brace is at 18, so 18 -
    // 0 - 8 = 10 characters are taken: "&Clear All". Ending at the first closing brace works
    // because this submenu has no submenu of its own.
    return menu.substr(open + 8, menu.find('}', open) - open - 8);
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<NoteDoc> m_doc;
  // Taken from the document's view list, so it must not be used after m_doc is reset; Make sets it
  // again.
  SamplePlotView* m_view = nullptr;
};

TEST_F(BasePlotViewMenuTest, TheContextMenuHasItsPartsInOrder) {
  const std::string menu = RightClick(CPoint(10, 10));
  EXPECT_EQ(menu,
            "&Marker{Add &Marker|Add &Delta Marker|-|Export Marker Table...|"
            "Export Delta Marker Table...|-|&Clear All}|"
            "Trace Characteristics{&Add...|&Clear All}|Add Note ...|-|"
            "&Select*|&Zoom|&Pan|-|&Fit All|Accum&ulate|-|"
            "&Edit{Delete\tDelete~|-|Properties ...~}|-|Sample UI Item|-|Copy &Image|"
            "Export Legend...");
}

TEST_F(BasePlotViewMenuTest, MarkerSubmenuFollowsTheMarkerFunctions) {
  struct Case {
    unsigned funcs;
    const char* submenu;
  };
  for (const Case& c :
       {Case{0, "&Clear All"},
        Case{2 | 4,
             "Add X Marker|Bring X Marker into view~|-|Go To &Start|Go To &Previous\tLeft|"
             "Go To &Next\tRight|Go To &End|-|Next &Curve\tDown|Previous &Curve\tUp|-|&Clear All"},
        Case{8,
             "Add Maximum|Add Minimum|-|Next &Peak|Next &Minimum|Previous &Peak|"
             "Previous &Minumum|-|&Clear All"}}) {
    // The new value replaces the old set: the last case, 8, shows none of the X marker items that
    // 2 | 4 brought in before it.
    m_view->SetMarkerFuncs(c.funcs);
    EXPECT_EQ(MarkerSubmenu(), c.submenu) << c.funcs;
  }
}

TEST_F(BasePlotViewMenuTest, WithoutOptionalPartsNoSeparatorsDouble) {
  // Neither the optional parts nor the UI controller's item: nothing stands between the
  // separators that frame them, and one separator must remain of each pair.
  m_view->SetSupports(false, false, false);
  m_view->UI().SetAddsMenuItem(false);
  const std::string menu = ContextMenu();
  EXPECT_EQ(menu.find("Accum&ulate"), std::string::npos);
  EXPECT_EQ(menu.find("Trace Characteristics"), std::string::npos);
  EXPECT_EQ(menu.find("Export Legend"), std::string::npos);
  EXPECT_EQ(menu.find("Sample UI Item"), std::string::npos);
  // Two separators in a row show up as "-|-" in the description. The checks after it cover the
  // ends, where a leading or trailing separator would have no neighbour to pair with.
  EXPECT_EQ(menu.find("-|-"), std::string::npos) << menu;
  EXPECT_FALSE(menu.starts_with("-")) << menu;
  EXPECT_TRUE(menu.ends_with("|Copy &Image")) << menu;
  EXPECT_NE(menu.find("|-|Copy &Image"), std::string::npos) << menu;
}

TEST_F(BasePlotViewMenuTest, MainMenuIsBuiltFromItsResource) {
  // With no marker functions the submenu shrinks to "&Clear All", which keeps the expected text
  // down to the main menu's own layout.
  m_view->SetMarkerFuncs(0);
  CMenu menu;
  ASSERT_TRUE(m_view->BuildMainMenu(menu));
  EXPECT_EQ(Items(menu),
            "PlotMain{&Marker{&Clear All}|Trace Characteristics{&Add...|&Clear All}|"
            "Add Note ...|-|Accum&ulate|Sample UI Item|Export Legend...}");
}

TEST_F(BasePlotViewMenuTest, AddNoteUsesTheRightClickPointOnceAndKeepsAwayFromTheEdges) {
  RightClick(CPoint(399, 299), 45102);
  ASSERT_EQ(m_doc->m_notes.size(), 1u);
  // Scaled to 10000, the click would be at about (9975, 9967), so both coordinates are held back
  // to 9500.
  EXPECT_EQ(m_doc->m_notes[0], CPoint(9500, 9500));
  // Adding the note uses up the stored point, which returns to (0, 0).
  EXPECT_EQ(m_view->GetLastRightClickPoint(), CPoint(0, 0));

  // This menu is dismissed, and the point outlives it: 100 of 400 and 75 of 300 both scale to
  // 2500. The first command below uses it, and the second finds it already cleared. That (0, 0) is
  // passed on as it is, without being moved in from the edge.
  RightClick(CPoint(100, 75));
  EXPECT_EQ(m_view->GetLastRightClickPoint(), CPoint(2500, 2500));
  m_view->SendMessage(WM_COMMAND, 45102, 0);
  m_view->SendMessage(WM_COMMAND, 45102, 0);
  EXPECT_EQ(m_doc->m_notes[1], CPoint(2500, 2500));
  EXPECT_EQ(m_doc->m_notes[2], CPoint(0, 0)) << "a note without a right click lands at (0, 0)";
}

TEST_F(BasePlotViewMenuTest, AccumulateTogglesAndPageSetupIsDisabled) {
  const bool before = m_doc->GetAccumulateMode();
  m_view->SendMessage(WM_COMMAND, 45110, 0);
  EXPECT_NE(m_doc->GetAccumulateMode(), before);
  // Two rounds with a toggle between them check the menu's tick in both states, whichever one the
  // document starts in.
  for (int round = 0; round < 2; ++round) {
    CCmdUI accumulate;
    accumulate.m_nID = 45110;
    EXPECT_TRUE(accumulate.DoUpdate(m_view, FALSE));
    EXPECT_EQ(accumulate.m_nCheck, m_doc->GetAccumulateMode() ? 1 : 0);
    m_view->SendMessage(WM_COMMAND, 45110, 0);
  }
  CCmdUI pageSetup;
  pageSetup.m_nID = 57605;
  // FALSE tells DoUpdate not to disable a command that has no handler, so the disabled state
  // checked next must come from the view's own update handler.
  EXPECT_TRUE(pageSetup.DoUpdate(m_view, FALSE));
  EXPECT_FALSE(pageSetup.m_bEnabled);
}

TEST_F(BasePlotViewMenuTest, NewWindowWithoutAFrameIsReported) {
  m_view->SendMessage(WM_COMMAND, 57648, 0);
  EXPECT_TRUE(diag::AssertSink::Has("a new window needs the view's parent frame"));
}

// --- Copy Image

class CopyImageTest : public BasePlotViewMenuTest {
 protected:
  void SetBackground(const wchar_t* choice) {
    GeneralPlotDefaults general;
    // The stored defaults are read first so that writing them back changes this one field and
    // leaves the others as they were.
    PlotV2Registry::Instance().ReadGeneralDefaults(general);
    general.m_clipBoardCaptureOptionBGColor = choice;
    ASSERT_TRUE(PlotV2Registry::Instance().WriteGeneralDefaults(general));
  }
  std::string Copy() {
    m_view->SendMessage(WM_COMMAND, 45170, 0);
    std::vector<unsigned char> bytes;
    // The bytes are searched as text. If nothing was copied, the string comes back empty and the
    // caller's search for "<svg" fails.
    GetClipboardBytes(CF_ENHMETAFILE, bytes);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(CopyImageTest, ThePictureHasTheBackgroundOnlyWhenAsShownIsStored) {
  SetBackground(L"White");
  const std::string white = Copy();
  ASSERT_NE(white.find("<svg"), std::string::npos);
  // The mixed capitals are deliberate input: the choice must be recognised in this spelling too.
  SetBackground(L"as SHOWN");
  const std::string shown = Copy();
  ASSERT_NE(shown.find("<svg"), std::string::npos);
  EXPECT_GT(shown.size(), white.size()) << "the background is drawn into the picture";
  EXPECT_FALSE(diag::AssertSink::Has("the plot picture could not be drawn"));
}

TEST_F(CopyImageTest, AClipboardThatCannotBeOpenedKeepsItsContentAndSaysSo) {
  // The text is put there before the failures are switched on, since this step needs a working
  // clipboard.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardText("keep me");
  CloseClipboard();
  SetClipboardFailures(true, false);
  m_view->SendMessage(WM_COMMAND, 45170, 0);
  std::string text;
  EXPECT_TRUE(GetClipboardText(text));
  // The old text can survive only if the clipboard is not emptied before it has been opened
  // successfully.
  EXPECT_EQ(text, "keep me");
  EXPECT_TRUE(diag::AssertSink::Has("the clipboard could not be opened"));

  // Now opening works and placing the data fails, which has a report of its own.
  SetClipboardFailures(false, true);
  m_view->SendMessage(WM_COMMAND, 45170, 0);
  EXPECT_TRUE(diag::AssertSink::Has("the picture could not be put on the clipboard"));
}

TEST_F(CopyImageTest, AnEyeDiagramCopiesThroughTheLibrary) {
  // SetUp has already made a plot of type 1, so it is taken down first. The base SetUp is then
  // called directly, because this fixture's own would make type 1 again. The closing TearDown thus
  // still has a SetUp to match.
  TearDown();
  PlotModuleTest::SetUp();
  Make(5);
  m_view->SendMessage(WM_COMMAND, 45170, 0);
  // The library also puts its PNG beside the picture.
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormat("PNG")));
}

TEST_F(CopyImageTest, AStatisticalEyeDiagramCopiesThePlotPicture) {
  TearDown();
  PlotModuleTest::SetUp();
  Make(26);
  EXPECT_NE(Copy().find("<svg"), std::string::npos);
  // The PNG is what tells the two paths apart: the library adds one for type 5, while the plot's
  // own picture comes without it.
  EXPECT_FALSE(IsClipboardFormatAvailable(RegisterClipboardFormat("PNG")));
}

// --- Visibility

TEST_F(BasePlotViewMenuTest, WindowTitleNamesTheOwnerOrTheDesign) {
  m_owner.m_windowTitleText = L"Report 1";
  const AString withOwner = m_view->GetWindowTitle(L"Drawings ");
  // The trailing space of the prefix is kept, and the owner's title follows in brackets.
  EXPECT_NE(withOwner.Find(L"Drawings [Report 1]"), -1) << withOwner.ToUtf8();

  // Without an owner there is no window title to show, so the design name has to follow the prefix
  // after a colon.
  auto orphan = std::make_unique<NoteDoc>(nullptr, &m_viewDefaults, &m_customizer);
  orphan->GetDisplayDataManager().SetDesignName(L"Design7", false);
  // Declared after its document, so it is destroyed before it.
  SamplePlotView view(*orphan);
  EXPECT_EQ(view.GetWindowTitle(L"Drawings"),
            L"Drawings:" + orphan->GetDisplayDataManager().GetDesignName());
  EXPECT_NE(view.GetWindowTitle(L"Drawings").Find(L"["), 0);
}
