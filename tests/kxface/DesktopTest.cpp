/*
 * Exercises the process-wide desktop object and the services reached through it: toolbars, status
 * bar, messages, message boxes and registry, along with window titles, font scopes, library
 * start-up and the export file dialog. Calls go in through the IDesktop interface, and the tests
 * then read what the concrete CDesktop recorded in its members. Modal dialogs take their answers
 * from a shared queue, so an answer has to be queued before the call that opens the dialog. The
 * desktop and export dialog fixtures check at the end that no answer is left over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kxappbase/app/CVelmarApp.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/MessageManagerStrings.h"
#include "kxcore/records/LongFileName.h"
#include "kxface/app/KxfaceDll.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/desktop/IDesign.h"
#include "kxface/desktop/IProject.h"
#include "kxface/desktop/WindowTitle.h"
#include "kxface/gdi/FontContext.h"
#include "kxface/gdi/TextExtent.h"
#include "kxface/message/DesktopMessage.h"
#include "kxface/registry/RegistryStore.h"
#include "kxface/status/CStatusEdit.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "kxfacekit/dialogs/PlotExportDialog.h"
#include "mfc/dlg/CFileDialog.h"
#include "mfc/gdi/CDC.h"
#include "mfc/gdi/CFont.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CWnd.h"
#include "support/ProcessStateTest.h"
#include "support/TempDir.h"
#include "win32/WinSystem.h"

// The 3D view library's toolbar record (ToolBarIDs), as its 16-byte layout fixes it.
struct ToolbarRecord {
  std::uint32_t command;
  std::uint32_t bitmap;
  std::uint8_t state;
  std::uint8_t zero;
  // Fills bytes 10 and 11 so that the last word starts at offset 12.
  std::uint8_t pad[2];
  std::uint32_t word;
};
// An array of these records is read through a ToolBarIDs pointer, so the size is also the stride:
// 4 + 4 + 1 + 1 + 2 + 4 = 16.
static_assert(sizeof(ToolbarRecord) == 16);

namespace {

class DesktopTest : public ProcessStateTest {
 protected:
  // An answer still queued means that an expected dialog never opened. The check comes before the
  // base class's own TearDown.
  void TearDown() override {
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    ProcessStateTest::TearDown();
  }
  // Gives the concrete type, because the recording members are not part of IDesktop.
  CDesktop& Desktop() { return GetDefaultDesktop(); }
};

TEST_F(DesktopTest, GlobalDesktopCanBeReplacedRemovedAndReset) {
  IDesktop* first = GetGlobalIDesktop();
  ASSERT_EQ(first, &GetDefaultDesktop());
  // This desktop lives on the stack, so it has to be unregistered before the test returns.
  CDesktop mine;
  SetGlobalIDesktop(&mine);
  EXPECT_EQ(GetGlobalIDesktop(), &mine);
  // Null means that there is no desktop at all; it does not bring back the default one, which
  // takes ResetGlobalIDesktop.
  SetGlobalIDesktop(nullptr);
  EXPECT_EQ(GetGlobalIDesktop(), nullptr);
  ResetGlobalIDesktop();
  EXPECT_EQ(GetGlobalIDesktop(), &GetDefaultDesktop());
  EXPECT_EQ(GetDefaultDesktop().m_optionsChangedCount, 0);
}

TEST_F(DesktopTest, ServicesRecordWhatTheyAreTold) {
  IDesktop* d = GetGlobalIDesktop();
  d->OnOptionsChanged();
  d->SetStatusText(L"3 items selected.");
  VelmarCommandContext ctx(nullptr, nullptr, nullptr, L"Report2D");
  d->GetUIService()->UpdateContext(ctx);
  d->GetUIService()->ShowMessages(0, 0, 0, L"");
  d->GetPropertyRefresh()->RefreshProperties(nullptr);
  EXPECT_EQ(Desktop().m_optionsChangedCount, 1);
  EXPECT_EQ(Desktop().m_statusTexts, std::vector<AString>{L"3 items selected."});
  ASSERT_EQ(Desktop().m_contexts.size(), 1u);
  EXPECT_EQ(Desktop().m_contexts[0].GetModuleName(), L"Report2D");
  EXPECT_EQ(Desktop().m_messageDisplays.size(), 1u);
  EXPECT_EQ(Desktop().m_refreshedOwners.size(), 1u);

  // Optional services.
  EXPECT_EQ(d->GetReportSetupTestApp(), nullptr);
  // The test application exists only in regression test mode; before this call the getter returns
  // null.
  Desktop().SetRegressionTestMode(true);
  ASSERT_NE(d->GetReportSetupTestApp(), nullptr);
  EXPECT_TRUE(d->GetReportSetupTestApp()->IsRegressionTestMode());
  // With the flag off the getter returns null, so callers have to be ready for a desktop without
  // this service.
  Desktop().m_hasUIService = false;
  EXPECT_EQ(d->GetUIService(), nullptr);
  // The window is always there; the dialog is open only while shown.
  ASSERT_EQ(d->GetPropertyWindow(), &Desktop().OwnPropertyWindow());
  EXPECT_TRUE(d->GetPropertyWindow()->IsOpen());
  EXPECT_FALSE(d->GetPropertyDialog()->IsOpen());

  // The message manager is the process-wide one unless set.
  EXPECT_EQ(d->GetMessageManager(), GetGlobalIMessageManager());
  // Setting null differs from setting nothing: the desktop then reports no manager instead of
  // falling back to the process-wide one.
  Desktop().SetMessageManager(nullptr);
  EXPECT_EQ(d->GetMessageManager(), nullptr);
}

TEST_F(DesktopTest, ToolbarServiceReadsButtonRecordsUpToTheEndRecord) {
  // The third record, with its zero command, ends the list. There is no count argument, so a list
  // without such a record would be read past its end.
  const ToolbarRecord records[] = {{45106, 45400, 4, 0, {0, 0}, 0},
                                   {45108, 45401, 4, 0, {0, 0}, 0},
                                   {0, 0, 0, 0, {0, 0}, 0},
                                   {99, 99, 9, 0, {0, 0}, 0}};  // never read
  const auto* marker = reinterpret_cast<const ToolBarIDs*>(records);
  int resourceTag = 0;
  // The address of a local serves as a distinct non-null handle; the test just compares it and
  // loads nothing from it.
  HINSTANCE res = reinterpret_cast<HINSTANCE>(&resourceTag);
  IToolbarService* tb = GetGlobalIDesktop()->GetToolbarService();
  EXPECT_TRUE(tb->RegisterToolbar(L"Marker", marker, L"Report", res, 1));
  EXPECT_TRUE(tb->AttachToolbarToContext(L"Report", L"Marker", marker));
  // A null record list is refused, yet the call is still recorded, which makes three calls with an
  // empty button list in the last.
  EXPECT_FALSE(tb->RegisterToolbar(L"Empty", nullptr, L"Report", res, 1));
  const auto& calls = Desktop().m_toolbarCalls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(calls[0].attach);
  EXPECT_EQ(calls[0].toolbar, L"Marker");
  EXPECT_EQ(calls[0].context, L"Report");
  EXPECT_EQ(calls[0].resources, res);
  EXPECT_EQ(calls[0].flags, 1);
  using B = CDesktop::ToolbarButton;
  // A recorded button keeps the command, bitmap and state of its record.
  EXPECT_EQ(calls[0].buttons, (std::vector<B>{{45106, 45400, 4}, {45108, 45401, 4}}));
  EXPECT_TRUE(calls[1].attach);
  EXPECT_EQ(calls[1].buttons, calls[0].buttons);
  EXPECT_TRUE(calls[2].buttons.empty());
}

// A status window's owner that receives the edits' key commands.
class CommandSink : public CWnd {
 public:
  std::vector<UINT> m_commands;

 protected:
  // The low word of WPARAM carries the command identifier; the high word is cut off before
  // storing. Returning TRUE marks the command as handled.
  BOOL OnCommand(WPARAM wp, LPARAM) override {
    m_commands.push_back(static_cast<UINT>(LOWORD(wp)));
    return TRUE;
  }
};

TEST_F(DesktopTest, StatusBarCopiesPanesAndHostsStatusEdits) {
  IStatusBar* bar = GetGlobalIDesktop()->GetStatusBar();
  int owner = 0;
  // The bar takes the edit over once it is handed over.
  auto* owned = new CStatusEdit;
  // Usable for as long as the bar holds the pane; the reference dangles once RemovePanes has
  // deleted the edit.
  CStatusEdit& edit = *owned;
  {
    // The label ends with this block, so a bar that kept the pointer instead of a copy would fail
    // the text check below.
    std::wstring label = L"X";
    StatusPaneInfo panes[2] = {{45122, nullptr, 30, label.c_str(), L""},
                               {45123, owned, 120, L"", L""}};
    EXPECT_TRUE(bar->SetPanes(panes, 2, &owner));
  }  // the texts are the bar's own copies
  EXPECT_EQ(bar->GetOwner(), &owner);
  ASSERT_EQ(Desktop().m_panes.size(), 2u);
  EXPECT_EQ(Desktop().m_panes[0].text, L"X");
  EXPECT_EQ(Desktop().m_panes[1].pEdit, &edit);
  EXPECT_EQ(Desktop().m_panes[1].width, 120);
  // A null array with a non-zero count is refused. The edit is used again below, so the refused
  // call must not drop the existing panes.
  EXPECT_FALSE(bar->SetPanes(nullptr, 1, &owner));

  CWnd* status = bar->GetStatusWindow();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(bar->GetStatusWindow(), status);
  // The edit's window is created after the pane was handed over, as a child of the status window
  // and with the pane's identifier, 45123.
  ASSERT_TRUE(edit.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 60, 20),
                          status, 45123));
  edit.SetCommands(45147, 45148, 45149, 45150);
  // Disabling blocks user input but not the program: the text can still be set and read.
  edit.EnableWindow(FALSE);
  EXPECT_FALSE(edit.IsWindowEnabled());
  edit.SetWindowText("1.5 GHz");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "1.5 GHz");
  // Ends the window but not the C++ object, which still belongs to the bar until RemovePanes.
  edit.DestroyWindow();

  bar->RemovePanes();
  EXPECT_EQ(bar->GetOwner(), nullptr);
  EXPECT_TRUE(Desktop().m_panes.empty());
}

// The bar deletes the edits of panes it replaces or removes, and keeps an edit handed again.
TEST_F(DesktopTest, StatusBarDeletesTheEditsOfReplacedPanes) {
  // Counts living edits through a reference to the test's own counter, which therefore has to
  // outlive them.
  struct CountedEdit : CStatusEdit {
    explicit CountedEdit(int& alive) : m_alive(alive) { ++m_alive; }
    ~CountedEdit() override { --m_alive; }
    int& m_alive;
  };
  IStatusBar* bar = GetGlobalIDesktop()->GetStatusBar();
  int owner = 0;
  int alive = 0;
  auto* first = new CountedEdit(alive);
  auto* second = new CountedEdit(alive);
  StatusPaneInfo panes[2] = {{45123, first, 60, L"", L""}, {45125, second, 60, L"", L""}};
  ASSERT_TRUE(bar->SetPanes(panes, 2, &owner));
  auto* third = new CountedEdit(alive);
  // The second edit moves from pane 45125 to pane 45123, so it must be recognised by its pointer
  // and not by position or identifier. Three edits are alive before the call and two after it.
  StatusPaneInfo next[2] = {{45123, second, 60, L"", L""}, {45125, third, 60, L"", L""}};
  ASSERT_TRUE(bar->SetPanes(next, 2, &owner));
  EXPECT_EQ(alive, 2);  // the first went; the second stays
  bar->RemovePanes();
  EXPECT_EQ(alive, 0);
}

TEST_F(DesktopTest, StatusEditSendsItsKeyCommandsToItsParent) {
  CommandSink parent;
  ASSERT_TRUE(parent.Create(nullptr, "Status", WS_POPUP, CRect(0, 0, 400, 20), nullptr, 0));
  // A stack object is fine here because the edit is never given to the status bar, which would
  // delete it.
  CStatusEdit edit;
  ASSERT_TRUE(
      edit.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &parent, 7));
  // Return sends the first command, Escape the second and Tab the fourth. The key 'A' sends none,
  // so four key presses give three commands.
  edit.SetCommands(45147, 45148, 45149, 45150);
  edit.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  edit.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  edit.SendMessage(WM_KEYDOWN, VK_TAB, 0);
  edit.SendMessage(WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(parent.m_commands, (std::vector<UINT>{45147, 45148, 45150}));
  // The child window goes before its parent, while both C++ objects still exist.
  edit.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(DesktopTest, DesktopMessagesKeepTheirContextWhenPosted) {
  DesktopMessage msg(1, 15, 45112, -1, nullptr, nullptr, nullptr, L"Plot1", 6,
                     MessageManagerStrings::kNullStr, MessageManagerStrings::kNullStr, false);
  // The argument is added before posting, since the check below looks for it in the posted
  // message.
  msg.UIArgumentManager::AddArg(0, L"m1");
  GetGlobalIDesktop()->GetMessageManager()->AddMessage(msg);
  MessageManager& rec = GetRecordingMessageManager();
  ASSERT_EQ(rec.GetNumMessages(), 1u);
  // The posted message has to keep its full type. If just the base part were stored, this cast
  // would give null and the item name would be lost.
  auto* posted = dynamic_cast<const DesktopMessage*>(&rec.GetPostedMessage(0));
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted->GetItemName(), L"Plot1");
  EXPECT_EQ(posted->GetMessageID(), 45112);
  EXPECT_EQ(posted->GetArg(0), L"m1");
}

TEST_F(DesktopTest, MessageBoxIsAnsweredByTheModalDriver) {
  // Queued first, because the MessageBox call below takes its answer from the queue instead of
  // waiting for a user.
  ModalDriver::QueueMessageBoxAnswer(IDYES);
  EXPECT_EQ(GetGlobalIDesktop()->MessageBox(L"Delete saved schemes permanently?",
                                            MB_YESNO | MB_ICONWARNING),
            IDYES);
  ASSERT_EQ(ModalDriver::History().size(), 1u);
  EXPECT_EQ(ModalDriver::History()[0].text, "Delete saved schemes permanently?");
}

TEST_F(DesktopTest, DesktopRegistryKeepsDialogPositionsBelowItsBase) {
  const TempDir folder("kxface-desktop");
  RegistryStore::SetFolder(folder.String());
  RegistryAccess& reg = GetGlobalIDesktop()->GetRegistryAccess();
  EXPECT_TRUE(reg.WriteRegistryString(0, L"PlotUI", L"45544", L"10,20,300,400"));
  // The value has to survive a reload of the store between the write and the read.
  RegistryStore::Reload();
  EXPECT_EQ(reg.GetRegistryString(0, L"PlotUI", L"45544", L""), L"10,20,300,400");
  // A plain RegistryAccess finds the same value one level down, which shows that the desktop's
  // access puts "Desktop\" in front of the section name.
  EXPECT_EQ(RegistryAccess().GetRegistryString(0, L"Desktop\\PlotUI", L"45544", L""),
            L"10,20,300,400");
}

// The order is project, design, title. A missing part takes its " - " separator with it, so no
// title starts with a dash.
TEST(WindowTitle, JoinsWhatIsThere) {
  struct P : IProject {
    AString GetName() const override { return L"Proj"; }
  } project;
  struct D : IDesign {
    AString GetName() const override { return L"Des"; }
  } design;
  EXPECT_EQ(GetFormattedWindowTitle(L"XY Plot 1[Plot1]", &project, &design, nullptr, nullptr),
            L"Proj - Des - XY Plot 1[Plot1]");
  EXPECT_EQ(GetFormattedWindowTitle(L"T", nullptr, &design, nullptr, nullptr), L"Des - T");
  EXPECT_EQ(GetFormattedWindowTitle(L"T", nullptr, nullptr, nullptr, nullptr), L"T");
}

TEST(FontContext, SelectsTheFontForItsScopeAndMeasuresWithIt) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CFont previous;
  LOGFONTA small{};
  // A negative lfHeight asks for a character height, here 10 pixels, without the internal leading.
  small.lfHeight = -10;
  previous.CreateFontIndirect(&small);
  // Selecting a known font first lets the test recognise it again after the scope ends.
  dc.SelectObject(&previous);
  LOGFONTA big{};
  big.lfHeight = -20;
  SIZE size{};
  {
    // The constructor makes the font and selects it into the device; leaving the block selects the
    // previous font again.
    FontContext ctx(big, &dc);
    EXPECT_EQ(dc.GetCurrentFont(), ctx.GetFont());
    // The first two characters, in the 20-pixel font of the scope.
    ASSERT_TRUE(i18n::ACharGetTextExtentPoint32(&dc, L"abcd", 2, &size));
    // Measuring two characters of "abcd" must match measuring "ab", which shows that the count
    // limits the text.
    CSize two = dc.GetTextExtentW(L"ab");
    EXPECT_EQ(size.cx, two.cx);
    EXPECT_EQ(size.cy, 20);
    EXPECT_GT(size.cx, 0);
    SIZE viaHandle{};
    // The overload taking a raw device handle has to agree with the one taking a CDC.
    ASSERT_TRUE(i18n::ACharGetTextExtentPoint32(dc.GetSafeHdc(), L"abcd", 2, &viaHandle));
    EXPECT_EQ(viaHandle.cx, size.cx);
  }
  EXPECT_EQ(dc.GetCurrentFont(), &previous);
  SIZE smallSize{};
  // A count of -1 is accepted in place of a length. The height of 10 shows that the earlier font
  // is measuring again.
  ASSERT_TRUE(i18n::ACharGetTextExtentPoint32(&dc, L"ab", -1, &smallSize));
  EXPECT_EQ(smallSize.cy, 10);
  FontContext none(big, nullptr);  // no device: nothing happens
  // The cast picks the CDC overload, since a bare nullptr would fit the handle overload as well.
  EXPECT_FALSE(i18n::ACharGetTextExtentPoint32(static_cast<CDC*>(nullptr), L"ab", -1, &size));
}

using LibraryStartUp = ProcessStateTest;

// The two libraries count separately: two kxfacekit calls leave the kxface count at 1. The desktop
// passed last replaces the earlier null.
TEST_F(LibraryStartUp, InitCallsAreCounted) {
  InitKxfaceDLL(0);
  InitKxfacekitDLL(nullptr);
  CDesktop desktop;
  InitKxfacekitDLL(&desktop);
  EXPECT_EQ(GetKxfaceInitCount(), 1);
  EXPECT_EQ(GetKxfaceInitFlags(), 0);
  EXPECT_EQ(GetKxfacekitInitCount(), 2);
  EXPECT_EQ(GetKxfacekitDesktop(), &desktop);
}

TEST(VelmarApp, MessageMapChainsToTheApplicationsMap) {
  CVelmarApp app("Test");
  EXPECT_TRUE(app.IsKindOf(RUNTIME_CLASS(CWinApp)));
  const AFX_MSGMAP* map = CVelmarApp::GetStaticMessageMap();
  ASSERT_NE(map, nullptr);
  // The link to the base map is what lets messages without an entry here reach the handlers of
  // CWinApp.
  EXPECT_EQ(map->pfnGetBaseMap(), CWinApp::GetStaticMessageMap());
  EXPECT_EQ(map->lpEntries[0].nMessage, 0u);  // empty
}

class ExportDialogTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    // The file dialog is expected to open in this directory, so it is set before any dialog object
    // exists.
    GetDefaultDesktop().SetWorkingDirectory(L"/tmp");
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    ProcessStateTest::TearDown();
  }
};

TEST_F(ExportDialogTest, ChoosesAFileAndItsExportType) {
  // The default extension is taken from the pattern without its "*." part.
  PlotExportDialog dlg(nullptr, L"*.csv");
  dlg.SetSupportedFileExportTypes({1, 2});
  EXPECT_EQ(dlg.GetDefaultExtension(), L"csv");
  EXPECT_EQ(dlg.GetFilter(),
            L"Comma Separated Values (*.csv)|*.csv|Tab Separated Text (*.tab)|*.tab||");
  std::string initialDir;
  // The callback runs while GetOutputFile has the dialog open, so it can look at the dialog's
  // set-up and choose a path. It captures by reference, so initialDir has to outlive that call.
  ModalDriver::QueueFileDialog([&](CFileDialog& fd) {
    initialDir = fd.m_ofn.lpstrInitialDir ? fd.m_ofn.lpstrInitialDir : "";
    fd.SetChosenPath("/tmp/markers.tab");
    return static_cast<INT_PTR>(IDOK);
  });
  LongFileName file;
  ASSERT_TRUE(dlg.GetOutputFile(file, false));
  EXPECT_EQ(file.FilePath(), L"/tmp/markers.tab");
  // The type follows the chosen file: .tab gives tab separated even though the default extension
  // is csv.
  EXPECT_EQ(dlg.GetSelectedExportType(), PlotExportDialog::kTabSeparated);
  EXPECT_EQ(initialDir, "/tmp");
}

TEST_F(ExportDialogTest, CancelLeavesTheFileAlone) {
  PlotExportDialog dlg(nullptr, L".tab");
  dlg.SetSupportedFileExportTypes({2, 7});  // 7 is no export type
  EXPECT_EQ(dlg.GetSupportedFileExportTypes(), std::vector<int>{2});
  EXPECT_EQ(dlg.GetDefaultExtension(), L"tab");
  // An empty choice acts as a cancelled dialog.
  ModalDriver::QueueFileChoice("");
  // Starts with a path so that any write to it after the cancel would show.
  LongFileName file(L"/keep/me");
  EXPECT_FALSE(dlg.GetOutputFile(file, false));
  EXPECT_EQ(file.FilePath(), L"/keep/me");
}

}  // namespace
