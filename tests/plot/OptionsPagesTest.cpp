// The property-list pages of the options sheet "Report2D Options", driven as a user drives the
// sheet: what each page shows in its grid, what OK, Cancel and "Restore Defaults" write into
// the stored defaults, colour and font descriptions, numbers that do not parse.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/dlg/CPropertyPage.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/FontAttribute.h"
#include "properties/CPropertyListPage.h"
#include "properties/PlotV2Registry.h"
#include "support/TempDir.h"

namespace {

// The sheet's pages by position, with their grid controls.
enum PageIndex { kHeader = 3, kNote = 4, kLegend = 5, kDigital = 8, kGeneral = 9, kTable = 10 };
// Indexed by page position, so kNote (4) gives 45437. The array and PageIndex both follow the
// order of the sheet's pages and have to change together with it.
constexpr UINT kGridIDs[] = {45429, 45431, 45433, 45435, 45437, 45439,
                             45441, 45443, 45566, 45445, 45448};

RegistryAccess Raw() { return RegistryAccess(L"Report2D\\VelPlot"); }

int StoredInt(const wchar_t* key, const wchar_t* name) {
  // The last argument is what comes back when the value is absent, a number no test expects, so a
  // missing value cannot pass for a stored one.
  return Raw().GetRegistryInt(0, key, name, -999999);
}

}  // namespace

class OptionsPagesTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // Each test stores into its own temporary folder. The checks that a key does not exist rely on
    // this, since keys written by another test would make them fail.
    RegistryStore::SetFolder(m_folder.String());
    PlotV2Registry::ResetForTests();
    diag::AssertSink::Reset();
  }
  // Runs the sheet: `act` on it, then OK (or Cancel).
  void RunSheet(const std::function<void(CPropertySheet&)>& act, bool ok = true) {
    // The action is queued first because RunDefaultsSheet returns only after the sheet has closed.
    // Grids and pages taken from the sheet are for use inside `act`; results are checked in the
    // store afterwards.
    ModalDriver::QueueSheet([&](CPropertySheet& sheet) {
      act(sheet);
      sheet.PressButton(ok ? PSBTN_OK : PSBTN_CANCEL);
    });
    Factory().RunDefaultsSheet();
  }
  static CPropertyListPage& Page(CPropertySheet& sheet, int index) {
    // A page gets its window, and so its grid, when it is first activated. Activating it also
    // makes it an opened page, which OK will write even if nothing was edited.
    sheet.SetActivePage(index);
    return dynamic_cast<CPropertyListPage&>(*sheet.GetPage(index));
  }
  static CVelmarGrid& Grid(CPropertySheet& sheet, int index) {
    Page(sheet, index);
    return dynamic_cast<CVelmarGrid&>(
        *sheet.GetPage(index)->GetDlgItem(static_cast<int>(kGridIDs[index])));
  }
  static std::string Text(const CVelmarGrid& grid, long row, long column) {
    return grid.GetCellText(row, column).GetString();
  }

  TempDir m_folder{"options-pages"};
};

TEST_F(OptionsPagesTest, PropertyListPagesShowNameValueAndDescriptionWithGreyHeadings) {
  RunSheet([](CPropertySheet& sheet) {
    for (int index : {kHeader, kNote, kLegend, kDigital, kGeneral, kTable}) {
      const CVelmarGrid& grid = Grid(sheet, index);
      // A failed ASSERT leaves only this lambda, not the test; RunSheet still presses its button,
      // so the sheet closes either way.
      ASSERT_EQ(grid.GetNumberOfColumns(), 3) << index;
      EXPECT_STREQ(grid.GetColumnTitle(0).GetString(), "Property Name");
      EXPECT_STREQ(grid.GetColumnTitle(1).GetString(), "Property Value");
      EXPECT_STREQ(grid.GetColumnTitle(2).GetString(), "Description");
      EXPECT_FALSE(grid.IsColumnEnabled(0));
      EXPECT_TRUE(grid.IsColumnEnabled(1));
      EXPECT_FALSE(grid.IsColumnEnabled(2));
    }
    const CVelmarGrid& legend = Grid(sheet, kLegend);
    EXPECT_EQ(legend.GetNumRows(), 13);
    EXPECT_EQ(Text(legend, 10, 0), "Header Row");
    // Row 10 is a heading among the properties: it shows a title, cannot be edited and has the
    // grey background.
    EXPECT_FALSE(legend.IsRowEnabled(10));
    EXPECT_EQ(legend.GetCellBkColor(10, 1), RGB(230, 230, 230));
    EXPECT_EQ(legend.GetCellKind(5, 1), CVelmarGrid::kButtonCell);
    EXPECT_EQ(Text(legend, 5, 1), "Edit Text Font");
    EXPECT_EQ(Grid(sheet, kTable).GetNumRows(), 21);
    EXPECT_EQ(Grid(sheet, kDigital).GetNumRows(), 7);
    EXPECT_EQ(Grid(sheet, kGeneral).GetNumRows(), 15);
  });
}

TEST_F(OptionsPagesTest, OkWritesTheOpenedPagesOnlyAndCancelWritesNothing) {
  // Nothing is edited here. Opening the Legend page is enough for OK to write its category, while
  // Note, never opened, gets no key.
  RunSheet([](CPropertySheet& sheet) { Grid(sheet, kLegend); });
  EXPECT_TRUE(Raw().KeyExists(0, L"Legend"));
  EXPECT_FALSE(Raw().KeyExists(0, L"Note"));
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), 1);  // the value it had

  RunSheet([](CPropertySheet& sheet) { Grid(sheet, kNote).SimulateEdit(6, 1, "5"); }, false);
  EXPECT_FALSE(Raw().KeyExists(0, L"Note"));

  // "Restore Defaults" writes at once: a later Cancel leaves that category restored.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Legend", L"BorderLineWidth", 7));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Note", L"BorderLineWidth", 7));
  RunSheet(
      [](CPropertySheet& sheet) {
        Page(sheet, kLegend).OnRestoreDefaults();
        EXPECT_EQ(Text(Grid(sheet, kLegend), 8, 1), "1");
      },
      false);
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), 1);
  EXPECT_EQ(StoredInt(L"Note", L"BorderLineWidth"), 7);
}

TEST_F(OptionsPagesTest, AColourChangeRewritesOnlyItsDescription) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& table = Grid(sheet, kTable);
    // Colours are typed as COLORREF values, with red in the lowest byte, so 0x000000FF is pure red
    // and is read back below as RGB(255, 0, 0).
    ASSERT_TRUE(table.SimulateEdit(1, 1, "0x000000FF"));
    EXPECT_EQ(Text(table, 1, 2), "R=255,  G=0,  B=0");
    // Rows 17 and 15 hold no colour, so an edit there must leave the description column empty.
    ASSERT_TRUE(table.SimulateEdit(17, 1, "true"));
    ASSERT_TRUE(table.SimulateEdit(15, 1, "12"));
    EXPECT_EQ(Text(table, 17, 2), "");
    EXPECT_EQ(Text(table, 15, 2), "");

    // Only the General and Digital pages refit the description column after a colour change.
    struct Case {
      int index;
      long row;
      bool refits;
    };
    for (const Case& c : {Case{kGeneral, 0, true}, Case{kDigital, 0, true}, Case{kLegend, 4, false},
                          Case{kTable, 4, false}}) {
      CVelmarGrid& grid = Grid(sheet, c.index);
      // A width of 3 serves as a marker: if the page refits the column after the edit the width
      // changes, otherwise it is still 3.
      grid.SetColumnWidth(2, 3);
      ASSERT_TRUE(grid.SimulateEdit(c.row, 1, "0x00123456"));
      EXPECT_EQ(grid.GetColumnWidth(2) != 3, c.refits) << c.index;
    }
  });
  PlotV2Registry::TableDefaults table;
  PlotV2Registry::Instance().ReadTableDefaults(table);
  EXPECT_EQ(table.m_textColor, RGB(255, 0, 0));
  EXPECT_TRUE(table.m_scientificNotation);
}

TEST_F(OptionsPagesTest, AFontChosenForTheNoteDescribesItselfAndTakesTheDialogsColour) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& note = Grid(sheet, kNote);
    // The handler must be queued before the click, because the click opens the dialog and returns
    // only once it has closed.
    ModalDriver::QueueDialog(CVelmarFontDialog::kTemplateId, [](CDialog& dialog) {
      auto& chooser = dynamic_cast<CVelmarFontDialog&>(dialog);
      LOGFONTA font = chooser.GetLogFont();
      std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
      // The font structure holds its height in pixels, while the description gives points, so the
      // 12 converted here has to reappear as Height=12.
      font.lfHeight = FontAttribute::PtsToPixels(12);
      font.lfWeight = 700;
      font.lfItalic = 1;
      chooser.SetLogFont(font);
      chooser.SetColor(RGB(0, 128, 0));
      chooser.PressOK();
    });
    ASSERT_TRUE(note.SimulateButtonClick(1, 1));
    EXPECT_EQ(Text(note, 1, 2), "Font Name=Arial,  Style=Bold Italic,  Height=12");
    // One dialog changes two rows: the font belongs to row 1, where the button is, and the chosen
    // colour goes to row 0 together with its description.
    EXPECT_EQ(note.GetCellValue(0, 1), static_cast<long>(RGB(0, 128, 0)));
    EXPECT_EQ(Text(note, 0, 2), "R=0,  G=128,  B=0");

    // A cancelled dialog changes nothing.
    ModalDriver::QueueDialogResult(CVelmarFontDialog::kTemplateId, IDCANCEL);
    ASSERT_TRUE(note.SimulateButtonClick(1, 1));
    EXPECT_EQ(Text(note, 1, 2), "Font Name=Arial,  Style=Bold Italic,  Height=12");
  });
  PlotV2Registry::NoteDefaults note;
  PlotV2Registry::Instance().ReadNoteDefaults(note);
  EXPECT_EQ(note.m_noteColor, RGB(0, 128, 0));
  EXPECT_EQ(note.m_noteFont.lfWeight, 700);
  EXPECT_EQ(note.m_noteFont.lfItalic, 1);
}

TEST_F(OptionsPagesTest, NumbersAreStoredAsTypedOrAsTheRowsFallback) {
  // Stored before the sheet opens, so the General page loads these values. It is opened below
  // without an edit, and OK must write them back unchanged, including the 0, which must not be
  // taken for a missing value.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"General", L"SelectionColor", 0x00ABCDEF));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"General", L"TooltipShowCurveName", 0));
  RunSheet([](CPropertySheet& sheet) {
    // "abc" is not a number, so the row's fallback of 2500 is stored and the bIsNumber assertion
    // is recorded. "-3" does parse and is stored as typed, with no lower limit applied.
    ASSERT_TRUE(Grid(sheet, kTable).SimulateEdit(0, 1, "abc"));
    ASSERT_TRUE(Grid(sheet, kLegend).SimulateEdit(8, 1, "-3"));
    // The two stack heights get different numbers so that a mix-up of the neighbouring rows would
    // show in the stored values.
    ASSERT_TRUE(Grid(sheet, kDigital).SimulateEdit(4, 1, "11"));
    ASSERT_TRUE(Grid(sheet, kDigital).SimulateEdit(5, 1, "12"));
    Grid(sheet, kGeneral);
  });
  EXPECT_EQ(StoredInt(L"Table", L"NumRowsPerPage"), 2500);
  EXPECT_TRUE(diag::AssertSink::Has("bIsNumber"));
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), -3);
  EXPECT_EQ(StoredInt(L"Digital", L"EnumStackHeight"), 11);
  EXPECT_EQ(StoredInt(L"Digital", L"EventStackHeight"), 12);
  EXPECT_EQ(StoredInt(L"General", L"SelectionColor"), 0x00ABCDEF);
  EXPECT_EQ(StoredInt(L"General", L"TooltipShowCurveName"), 0);
}
