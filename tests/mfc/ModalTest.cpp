// Dialogs, property sheets, file dialogs and message boxes answered by queued handlers.
#include <fstream>

#include "MfcFixture.h"
#include "support/TempDir.h"

namespace {

// Runs dialogs, a property sheet, file dialogs and message boxes with no user present, and checks
// what comes back. A test first queues handlers or ready answers in ModalDriver, then calls
// DoModal, which runs the matching handler while the window is open. Handlers type, click and
// press buttons through the dialog, so data passes through DoDataExchange as it does in real use.
// Answered modals are recorded in History, and failures raise ModalFailure and go to FailureLog.
// The queue is shared by the whole process, and what is left in it when a test ends fails the
// fixture's teardown check.
constexpr UINT kDlg = 45200;
// kRadio is the first of three consecutive radio button ids, so 1007 and 1008 are taken as well
// and must not be given to another control.
constexpr int kName = 1001, kCount = 1002, kScale = 1003, kFlag = 1004, kKind = 1005, kRadio = 1006;

// Covers one control of each exchanged kind. The members hold the values before DoModal and
// receive the edited ones after OK.
class SettingsDlg : public CDialog {
 public:
  SettingsDlg() : CDialog(kDlg) {}
  // These defaults must pass the checks in DoDataExchange, and the first test expects to read them
  // back from the controls.
  CString m_name = "first";
  int m_count = 3;
  double m_scale = 0.25;
  int m_flag = 1;
  int m_kind = 1;
  // A zero-based position in the radio group, not a control id: 0 is kRadio and 2 is kRadio + 2.
  int m_radio = 0;
  CComboBox m_kindBox;
  int changes = 0;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    return TRUE;
  }
  // Runs in both directions, with m_bSaveAndValidate telling which. Each DDV line checks the
  // member that the DDX line above it has just filled, so the two must stay together and in this
  // order.
  void DoDataExchange(CDataExchange* dx) override {
    // Ties m_kindBox to its control first, because the calls on it below need a window.
    DDX_Control(dx, kKind, m_kindBox);
    // Fills the list on the way to the controls and just once, so a later refresh does not add the
    // three entries again. It has to come before DDX_CBIndex, which can select index 1 only if
    // that entry exists.
    if (!dx->m_bSaveAndValidate && m_kindBox.GetCount() == 0) {
      m_kindBox.AddString("Cloud");
      m_kindBox.AddString("Line");
      m_kindBox.AddString("Line And Cloud");
    }
    DDX_Text(dx, kName, m_name);
    DDV_MaxChars(dx, m_name, 10);
    DDX_Text(dx, kCount, m_count);
    DDV_MinMaxInt(dx, m_count, 1, 100);
    DDX_Text(dx, kScale, m_scale);
    DDX_Check(dx, kFlag, m_flag);
    DDX_CBIndex(dx, kKind, m_kind);
    DDX_Radio(dx, kRadio, m_radio);
  }
  // Reached through the message map. The first test expects 1 after a single EnterText, so filling
  // the edit at start-up must not count as a change.
  void OnNameChange() { ++changes; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SettingsDlg, CDialog)
ON_EN_CHANGE(kName, OnNameChange)
END_MESSAGE_MAP()

class ModalTest : public MfcTest {
 protected:
  void SetUp() override {
    MfcTest::SetUp();
    ResDialog d;
    d.caption = "Settings";
    d.width = 200;
    d.height = 100;
    // Every id used by DoDataExchange needs an entry here, and the three radio buttons follow one
    // another so that they form one group.
    d.controls = {{kName, "EDIT", ""},           {kCount, "EDIT", ""},       {kScale, "EDIT", ""},
                  {kFlag, "CHECKBOX", "Flag"},   {kKind, "COMBOBOX", ""},    {kRadio, "RADIO", "A"},
                  {kRadio + 1, "RADIO", "B"},    {kRadio + 2, "RADIO", "C"}, {IDOK, "BUTTON", "OK"},
                  {IDCANCEL, "BUTTON", "Cancel"}};
    m_res.AddDialog(kDlg, d);
  }
};

TEST_F(ModalTest, QueuedHandlerExchangesDataBothWays) {
  SettingsDlg dlg;
  // The handler runs inside DoModal, after OnInitDialog has copied the members to the controls.
  ModalDriver::QueueDialog(kDlg, [](CDialog& d) {
    // The controls show the members after initialisation.
    CString s;
    d.GetDlgItemText(kName, s);
    EXPECT_EQ(s, "first");
    d.GetDlgItemText(kCount, s);
    EXPECT_EQ(s, "3");
    d.GetDlgItemText(kScale, s);
    EXPECT_EQ(s, "0.25");
    EXPECT_EQ(d.IsDlgButtonChecked(kFlag), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(kRadio), 1u);
    d.GetDlgItemText(kKind, s);
    // Work it as a user: type, tick, choose, press OK.
    d.EnterText(kName, "second");
    // Blanks around the number are accepted: " 42 " is stored as 42.
    d.EnterText(kCount, " 42 ");
    d.EnterText(kScale, "1e-3");
    // A click toggles the box, so the initial 1 comes back as 0.
    d.ClickButton(kFlag);
    d.SelectListItem(kKind, 2);
    d.ClickButton(kRadio + 2);
    d.PressOK();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_name, "second");
  EXPECT_EQ(dlg.m_count, 42);
  EXPECT_DOUBLE_EQ(dlg.m_scale, 0.001);
  EXPECT_EQ(dlg.m_flag, 0);
  EXPECT_EQ(dlg.m_kind, 2);
  EXPECT_EQ(dlg.m_radio, 2);
  EXPECT_EQ(dlg.changes, 1);       // EN_CHANGE reached the map
  EXPECT_EQ(dlg.m_hWnd, nullptr);  // the window is gone after DoModal
  // An assertion that stops the test, since the next lines index the first entry.
  ASSERT_EQ(ModalDriver::History().size(), 1u);
  EXPECT_EQ(ModalDriver::History()[0].caption, "Settings");
  EXPECT_EQ(ModalDriver::History()[0].result, IDOK);
}

// Cancel ends the dialog without copying the controls back, so the typed text never reaches
// m_name.
TEST_F(ModalTest, CancelLeavesTheMembersAlone) {
  SettingsDlg dlg;
  ModalDriver::QueueDialog(kDlg, [](CDialog& d) {
    d.EnterText(kName, "discarded");
    d.PressCancel();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_name, "first");
}

TEST_F(ModalTest, BadInputIsRefusedWithAMessageAndTheDialogStaysOpen) {
  SettingsDlg dlg;
  ModalDriver::QueueDialog(kDlg, [](CDialog& d) {
    d.EnterText(kCount, "12abc");
    d.PressOK();
    // A refused OK leaves the dialog running, which lets the same handler correct the field and
    // press OK again.
    EXPECT_FALSE(d.IsEnded());
    d.EnterText(kCount, "500");
    d.PressOK();
    EXPECT_FALSE(d.IsEnded());
    // The count has to be valid before the scale can be tested, because DoDataExchange handles it
    // first and stops at the first bad field.
    d.EnterText(kCount, "7");
    // C number parsing would accept "nan" as a double, but the exchange refuses it.
    d.EnterText(kScale, "nan");
    d.PressOK();
    EXPECT_FALSE(d.IsEnded());
    d.EnterText(kScale, "2");
    d.PressOK();
  });
  // The answers are queued before DoModal because the message boxes open inside PressOK, while the
  // handler is still running. Three refusals need three answers.
  ModalDriver::QueueMessageBoxAnswer(IDOK);
  ModalDriver::QueueMessageBoxAnswer(IDOK);
  ModalDriver::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_count, 7);
  const auto& h = ModalDriver::History();
  // Three message boxes plus the dialog itself, which is recorded last because it ends after them.
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[0].text, "Please enter an integer.");
  EXPECT_EQ(h[1].text, "Please enter an integer between 1 and 100.");
  EXPECT_EQ(h[2].text, "Please enter a number.");
}

// Four ways to fail: nothing queued, a handler that returns with the dialog still open, a handler
// for another dialog id, and an answer for another kind of modal. Each adds one entry to
// FailureLog.
TEST_F(ModalTest, UnansweredOrMismatchedModalsFailLoudly) {
  SettingsDlg a;
  EXPECT_THROW(a.DoModal(), ModalFailure);  // nothing queued
  EXPECT_EQ(a.m_hWnd, nullptr);

  ModalDriver::QueueDialog(kDlg, [](CDialog&) {});  // leaves the dialog open
  SettingsDlg b;
  EXPECT_THROW(b.DoModal(), ModalFailure);

  ModalDriver::QueueDialogResult(4242, IDOK);  // for another dialog
  SettingsDlg c;
  EXPECT_THROW(c.DoModal(), ModalFailure);

  ModalDriver::QueueMessageBoxAnswer(IDYES);  // of another kind
  SettingsDlg d;
  EXPECT_THROW(d.DoModal(), ModalFailure);
  EXPECT_EQ(ModalDriver::FailureLog().size(), 4u);
  // A handler that did not match stays queued, to be reported.
  EXPECT_EQ(ModalDriver::DescribePending(),
            (std::vector<std::string>{"Dialog 4242", "MessageBox"}));
  // Drops the two unmatched entries, which would otherwise fail the pending check in TearDown.
  ModalDriver::Reset();

  std::string told;
  ModalDriver::SetFailureHook([&told](const std::string& what) { told = what; });
  EXPECT_THROW(AfxMessageBox("Cannot add empty note."), ModalFailure);
  EXPECT_NE(told.find("Cannot add empty note."), std::string::npos);
  // The hook holds a reference to the local string told, so it must be removed before that string
  // goes out of scope.
  ModalDriver::SetFailureHook(nullptr);

  // A dialog without a template is not shown at all.
  CDialog missing(12345);
  // This case returns -1 instead of throwing, and no handler is needed for it.
  EXPECT_EQ(missing.DoModal(), -1);
}

// Writes its initialisation and its OK to a log shared by the pages of a sheet. The log is not
// owned and must outlive the page.
class Page : public CPropertyPage {
 public:
  Page(UINT id, std::vector<std::string>* log) : CPropertyPage(id), m_log(log) {}
  CString m_text;
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1, m_text); }
  BOOL OnInitDialog() override {
    m_log->push_back("init " + std::to_string(GetTemplateId()));
    return CPropertyPage::OnInitDialog();
  }
  // The typed text is already in m_text at this point, as the expected entry "ok 501 one" shows.
  void OnOK() override {
    m_log->push_back("ok " + std::to_string(GetTemplateId()) + " " + m_text.str());
  }
  std::vector<std::string>* m_log;
};

// A page is initialised when it first becomes active. Page 502 is never activated, so it gets
// neither an init nor an OK entry.
TEST_F(ModalTest, PropertySheetAppliesOnlyThePagesThatWereShown) {
  for (UINT id : {501u, 502u, 503u}) {
    ResDialog d;
    d.caption = "Page";
    d.controls = {{1, "EDIT", ""}};
    m_res.AddDialog(id, d);
  }
  std::vector<std::string> log;
  Page p1(501, &log), p2(502, &log), p3(503, &log);
  CPropertySheet sheet("Report2D Options", nullptr, 0);
  sheet.AddPage(&p1);
  sheet.AddPage(&p2);
  sheet.AddPage(&p3);
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.m_psh.dwFlags &= ~PSH_HASHELP;
  // The help flag of a page is separate from that of the sheet, so clearing PSH_HASHELP above does
  // not affect it.
  EXPECT_TRUE(p1.m_psp.dwFlags & PSP_HASHELP);

  ModalDriver::QueueSheet([](CPropertySheet& s) {
    EXPECT_EQ(s.GetActiveIndex(), 0);
    s.GetActivePage()->SetDlgItemText(1, "one");
    EXPECT_TRUE(s.SetActivePage(2));
    s.GetActivePage()->SetDlgItemText(1, "three");
    // PSH_NOAPPLYNOW took the button away. The exception is caught here, so the sheet carries on,
    // but the failure is still logged and counted below.
    EXPECT_THROW(s.PressButton(PSBTN_APPLYNOW), ModalFailure);  // no Apply button
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(log, (std::vector<std::string>{"init 501", "init 503", "ok 501 one", "ok 503 three"}));
  EXPECT_EQ(ModalDriver::FailureLog().size(), 1u);

  log.clear();
  // Runs the same sheet again with a ready result in place of a handler. The first page is
  // initialised anew, and Cancel calls no OnOK.
  ModalDriver::QueueSheetResult(IDCANCEL);
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(log, (std::vector<std::string>{"init 501"}));
}

TEST_F(ModalTest, FileDialogsAddTheExtensionAndAskBeforeReplacing) {
  const TempDir dir("mfc-filedialog");
  const std::string existing = (dir / "table.csv").string();
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog looks for it.
  std::ofstream(existing) << "x";

  CFileDialog save(FALSE, ".csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                   "CSV (*.csv)|*.csv||");
  // The name has no extension, so the default one is added with a single dot, giving new.csv. That
  // file does not exist, so no question is asked.
  ModalDriver::QueueFileChoice((dir / "new").string());
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), CString((dir / "new.csv").string()));
  EXPECT_EQ(save.GetFileExt(), "csv");
  EXPECT_EQ(save.GetFileTitle(), "new");

  // Replacing asks; "No" goes back to the dialog, which is answered again.
  ModalDriver::QueueFileChoice(existing);
  ModalDriver::QueueMessageBox([](const MessageBoxRequest& r) {
    EXPECT_NE(r.text.find("table.csv already exists."), std::string::npos);
    return IDNO;
  });
  ModalDriver::QueueFileChoice("");
  EXPECT_EQ(save.DoModal(), IDCANCEL);

  CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
  // A missing file ends in ModalFailure rather than in another round of the dialog.
  ModalDriver::QueueFileChoice((dir / "missing.csv").string());
  EXPECT_THROW(open.DoModal(), ModalFailure);
}

TEST_F(ModalTest, ModuleStateScopeSwitchesResourcesAndRestores) {
  ResourceModule mine("module");
  mine.AddString(45102, "Add new note\nAdd new note");
  AFX_MODULE_STATE* module = AfxGetStaticModuleState();
  HINSTANCE saved = module->m_hCurrentResourceHandle;
  // The module state outlives this test while mine does not, so the old handle is saved here and
  // put back at the end.
  module->m_hCurrentResourceHandle = mine.Handle();

  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  EXPECT_EQ(AfxGetResourceHandle(), m_res.Handle());
  {
    // Declares a scoped object that makes the module's state current and restores the previous one
    // when the block ends. The scopes nest, and the depth counts them.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetResourceHandle(), mine.Handle());
    EXPECT_EQ(AfxGetModuleStateDepth(), 1);
    {
      AFX_MANAGE_STATE(AfxGetAppModuleState());
      EXPECT_EQ(AfxGetResourceHandle(), m_res.Handle());
      EXPECT_EQ(AfxGetModuleStateDepth(), 2);
    }
    EXPECT_EQ(AfxGetResourceHandle(), mine.Handle());
    CString s;
    EXPECT_TRUE(s.LoadString(45102));
    EXPECT_EQ(s, "Add new note\nAdd new note");
  }
  EXPECT_EQ(AfxGetModuleStateDepth(), 0);
  EXPECT_EQ(AfxGetResourceHandle(), m_res.Handle());
  // The log gets an entry when a scope is entered, not when the earlier state returns: two scopes,
  // two entries.
  EXPECT_EQ(AfxGetModuleStateSwitchLog(), (std::vector<std::string>{"module", "application"}));

  // The host's other libraries are searched after the current module, in either state.
  ResourceModule library("3d view library");
  ResMenu viewMenu;
  viewMenu.items.push_back(ResMenuItem{"View", 0, MF_POPUP, {ResMenuItem{"Zoom", 4100, 0, {}}}});
  library.AddMenu(4039, viewMenu);
  // Menu 4039 exists only in library, so LoadMenu can find it only through this list.
  AfxGetExtraResourceModules().push_back(library.Handle());
  {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CMenu m;
    EXPECT_TRUE(m.LoadMenu(4039));
    CString s;
    EXPECT_FALSE(s.LoadString(45999));
  }
  // The list is shared and holds the handle of a local module, so it must be emptied before
  // library is destroyed.
  AfxGetExtraResourceModules().clear();

  // An application made inside the module's scope belongs to the module.
  {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // The application object registers with the state that is current when it is built. Being
    // declared after the scope object, it is destroyed first, while that state is still current.
    CWinApp app("Report2D");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_TRUE(app.RunInitInstance());
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp global("Report2D");  // built in the application's state, as a global object is
    // Moves the object from the application's state to the module's, so AfxGetApp finds it only
    // inside the module's scope.
    global.BindModuleState(AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetApp(), nullptr);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetApp(), &global);
  }
  module->m_hCurrentResourceHandle = saved;
}

}  // namespace
