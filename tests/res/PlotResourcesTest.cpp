// The module's resource tables, loaded the way the module loads them: inside its own state.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Afx.h"
#include "res/PlotResources.h"
#include "support/ProcessStateTest.h"

namespace {

// Checks that menus, strings, accelerators, dialogs and toolbar bitmaps can be found by numeric id
// and hold the expected content. The fixture installs the resources once the base set-up has run,
// and each test then enters the module's state with AFX_MANAGE_STATE, because MFC looks resources
// up through the current state's resource handle. That switch lasts until the enclosing scope
// ends. Dialogs are answered by handlers queued on ModalDriver, and the tear-down expects none to
// be left over.
class PlotResources : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    InstallPlotResources();
  }
  void TearDown() override {
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    ProcessStateTest::TearDown();
  }
};

TEST_F(PlotResources, MenusLoadOnlyInTheModuleState) {
  // The application's handle is saved and cleared so that a lookup made before the switch cannot
  // be served from it.
  HINSTANCE appRes = AfxGetAppModuleState()->m_hCurrentResourceHandle;
  AfxGetAppModuleState()->m_hCurrentResourceHandle = nullptr;
  {
    // Both ids exist in the module: menu 45169 loads further down and string 45102 in a later
    // test. A failure here therefore comes from the current state, not from a wrong id.
    CMenu outside;
    EXPECT_FALSE(outside.LoadMenu(45169));
    CString text;
    EXPECT_FALSE(text.LoadString(45102));
  }
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  EXPECT_EQ(AfxGetResourceHandle(), GetPlotResourceHandle());
  CMenu edit;
  ASSERT_TRUE(edit.LoadMenu(45169));
  EXPECT_EQ(edit.Describe(), "Edit{-|Select &All\tCtrl+A|-|Properties ...}");
  CMenu context;
  ASSERT_TRUE(context.LoadMenu(45100));
  EXPECT_EQ(context.Describe(),
            "PlotCntxt1{&Marker{Dummy Place Holder}|Add Note ...|-|Accum&ulate|-|&Edit{Dummy Place "
            "Holder}|-}");
  CMenu cursor;
  ASSERT_TRUE(cursor.LoadMenu(45159));
  // MF_BYCOMMAND also searches the popups, so the item is found from the top-level menu.
  EXPECT_TRUE(cursor.GetMenuState(45596, MF_BYCOMMAND) &
              MF_GRAYED);  // "Bring X Marker into view" is inactive
  // The module state is still current here, so the handle is put back through the application's
  // state by name; AfxSetResourceHandle would change the module's instead.
  AfxGetAppModuleState()->m_hCurrentResourceHandle = appRes;
}

TEST_F(PlotResources, EveryMenuOfTheDocumentAndViewIsPresent) {
  struct Expect {
    UINT id;
    const char* described;
  } menus[] = {
      {45158,
       "Marker{Add &Marker|Add &Delta Marker|-|Export Marker Table...|Export Delta Marker "
       "Table...|-}"},
      {45559, "MarkerOp{Go To &Start|Go To &Previous\tLeft|Go To &Next\tRight|Go To &End}"},
      {45571, "MarkerCurveOp{Next &Curve\tDown|Previous &Curve\tUp}"},
      {45572, "MinMaxOp{Next &Peak|Next &Minimum|Previous &Peak|Previous &Minumum}"},
      {45528, "MinMax{Add Maximum|Add Minimum}"},
      {45562, "ClearMarker{&Clear All}"},
      {45560, "EyeMaskViolationMenu{Export Eye Mask &Violation...|-}"},
      {45576, "Export Legend Menu{Export Legend...}"},
      {45541, "Delete{Delete\tDelete|-}"},
      {45160, "EndMarker{&End Marker Mode\tESC}"},
      {45533, "Property{Properties ...}"},
      {45527, "Copy{Copy &Image}"},
      {45535, "Separator{-}"},
      {45573, "DataTable{&Find ...|&Copy Page}"},
      {45534, "PlotMain{&Marker{Dummy Place Holder}|Add Note ...|-|Accum&ulate}"},
      {45159, "Cursor{Add X Marker|Bring X Marker into view~}"},
      {45531, "TraceCharacteristicsMenu{Trace Characteristics{&Add...|&Clear All}}"},
  };
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  for (const auto& m : menus) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(m.id)) << m.id;
    EXPECT_EQ(menu.Describe(), m.described) << m.id;
  }
  CMenu marker;
  marker.LoadMenu(45158);
  // Positions count separators: in the Marker popup 0 is Add Marker, 2 the separator and 4 Export
  // Delta Marker Table.
  EXPECT_EQ(marker.GetSubMenu(0)->GetMenuItemID(0), 45106u);
  EXPECT_EQ(marker.GetSubMenu(0)->GetMenuItemID(4), 45703u);
}

TEST_F(PlotResources, AcceleratorTableAndStrings) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  HACCEL acc = LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(45532));
  ASSERT_NE(acc, nullptr);
  // With a null buffer the call copies nothing and returns the number of entries.
  EXPECT_EQ(CopyAcceleratorTable(acc, nullptr, 0), 5);
  EXPECT_EQ(FindAccelerator(acc, 0, VK_DELETE), 57632);
  EXPECT_EQ(FindAccelerator(acc, FCONTROL, 'A'), 57642);
  // Modifiers must match exactly: Ctrl+Shift+N gives 45102, while Ctrl+N alone gives 0.
  EXPECT_EQ(FindAccelerator(acc, FCONTROL | FSHIFT, 'N'), 45102);
  EXPECT_EQ(FindAccelerator(acc, FCONTROL, 'N'), 0);
  EXPECT_EQ(FindAccelerator(acc, FCONTROL, 'F'), 45599);
  EXPECT_EQ(FindAccelerator(acc, FCONTROL, 'W'), 45573);
  DestroyAcceleratorTable(acc);

  // By MFC convention the text before the newline is the status bar prompt and the text after it
  // the tooltip.
  struct {
    UINT id;
    const char* text;
  } strings[] = {{45159, "Move marker to next data point or transition\nGo to next"},
                 {45163, "Clear all the markers\nClear all markers"},
                 {57632, "Delete the current selection\nDelete"},
                 {45102, "Add new note\nAdd new note"},
                 {45110, "Toggle Accumulate\nToggle Accumulate Mode"},
                 {45170, "Copy selection to clipboard as image\nCopy image"}};
  for (const auto& s : strings) {
    CString text;
    EXPECT_TRUE(text.LoadString(s.id)) << s.id;
    EXPECT_EQ(text, s.text);
  }
}

TEST_F(PlotResources, NoteDialogRunsThroughTheModalDriver) {
  class NoteDlg : public CDialog {
   public:
    NoteDlg() : CDialog(45200) {}
    CString m_noteText;
    // DDX_Text works both ways: it fills the control when the dialog opens and copies the typed
    // text into m_noteText on OK.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 45201, m_noteText); }
  };
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  NoteDlg dlg;
  // The handler has to be queued before DoModal, which does not return until the dialog is closed.
  ModalDriver::QueueDialog(45200, [](CDialog& d) {
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "Add Note");
    d.EnterText(45201, "peak here");
    d.PressOK();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_noteText, "peak here");
}

TEST_F(PlotResources, OptionPagesAndToolbarBitmapsExist) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const ResourceModule& res = GetPlotResources();
  for (UINT id :
       {45420u, 45421u, 45422u, 45423u, 45424u, 45425u, 45426u, 45427u, 45428u, 45447u, 45568u}) {
    const ResDialog* d = res.FindDialog(id);
    ASSERT_NE(d, nullptr) << id;
    EXPECT_EQ(d->width, 391);
    EXPECT_EQ(d->height, 185);
  }
  EXPECT_EQ(res.FindDialog(45427)->caption, "Marker Table");
  EXPECT_EQ(res.FindDialog(45568)->controls[0].id, 45566u);
  // Ids are separate for each resource type: 45566 is a bitmap here and a control of dialog 45568
  // above.
  for (UINT id : {45400u, 45401u, 45402u, 45403u, 45404u, 45405u, 45406u, 45408u, 45564u, 45565u,
                  45566u, 45567u, 45571u}) {
    CBitmap b;
    EXPECT_TRUE(b.LoadBitmap(id)) << id;
  }
  EXPECT_EQ(res.FindBitmap(45407), nullptr);  // the marker toolbar skips it
}

}  // namespace
