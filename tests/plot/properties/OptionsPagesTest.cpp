// The property-list pages of the options sheet "Report2D Options", driven as a user drives the
// sheet: what each page shows in its grid, what OK, Cancel and "Restore Defaults" write into
// the stored defaults, colour and font descriptions, numbers that do not parse.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/dlg/CPropertyPage.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/FontAttribute.h"
#include "properties/CItemTablePage.h"
#include "properties/CPropertyListPage.h"
#include "properties/PlotV2Registry.h"
#include "support/TempDir.h"

namespace {

// The sheet's pages by position, with their grid controls.
enum PageIndex { kHeader = 3, kNote = 4, kLegend = 5, kDigital = 8, kGeneral = 9, kTable = 10 };
// Indexed by page position, so the order must follow the sheet: kLegend is 5 and gives 45439. The
// entry for kDigital, 45566, breaks the run of numbers.
constexpr UINT kGridIDs[] = {45429, 45431, 45433, 45435, 45437, 45439,
                             45441, 45443, 45566, 45445, 45448};

// Reads and writes the stored values directly, so the tests check what was stored without going
// through PlotV2Registry.
RegistryAccess Raw() { return RegistryAccess(L"Report2D\\VelPlot"); }

// The fallback is a number no test expects, so a missing value fails a comparison instead of
// passing by chance.
int StoredInt(const wchar_t* key, const wchar_t* name) {
  return Raw().GetRegistryInt(0, key, name, -999999);
}

}  // namespace

// Fixture that runs the options sheet under a modal driver. The user's actions are queued first,
// then the sheet is run, and the tests compare the grids with the stored values.
class OptionsPagesTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The store is pointed at the fixture's own folder before PlotV2Registry is reset, so that
    // what the registry reads afterwards comes from that folder.
    RegistryStore::SetFolder(m_folder.String());
    PlotV2Registry::ResetForTests();
    diag::AssertSink::Reset();
  }
  // Runs the sheet: `act` on it, then OK (or Cancel).
  void RunSheet(const std::function<void(CPropertySheet&)>& act, bool ok = true) {
    // The lambda captures `act` and `ok` by reference. That holds because RunDefaultsSheet, which
    // runs it, is called before this function returns.
    ModalDriver::QueueSheet([&](CPropertySheet& sheet) {
      // A failed ASSERT inside `act` leaves only that lambda. The button below is still pressed,
      // so the sheet is closed in that case too.
      act(sheet);
      sheet.PressButton(ok ? PSBTN_OK : PSBTN_CANCEL);
    });
    Factory().RunDefaultsSheet();
  }
  // Activates the page before returning it. The reference cast throws for a page that is not a
  // property-list page, so the item tables need their own cast.
  static CPropertyListPage& Page(CPropertySheet& sheet, int index) {
    sheet.SetActivePage(index);
    return dynamic_cast<CPropertyListPage&>(*sheet.GetPage(index));
  }
  // Fetching a grid also opens its page, and OK writes the pages that were opened. A bare call to
  // this function is therefore enough to make OK store a page.
  static CVelmarGrid& Grid(CPropertySheet& sheet, int index) {
    sheet.SetActivePage(index);
    return dynamic_cast<CVelmarGrid&>(
        *sheet.GetPage(index)->GetDlgItem(static_cast<int>(kGridIDs[index])));
  }
  static std::string Text(const CVelmarGrid& grid, long row, long column) {
    return grid.GetCellText(row, column).GetString();
  }

  // Declared in the fixture so that the folder lives through SetUp, the test body and TearDown.
  TempDir m_folder{"options-pages"};
};

TEST_F(OptionsPagesTest, PropertyListPagesShowNameValueAndDescriptionWithGreyHeadings) {
  RunSheet([](CPropertySheet& sheet) {
    // Only the property-list pages share this three-column layout; the curve, axis and grid pages
    // are tables with columns of their own.
    for (int index : {kHeader, kNote, kLegend, kDigital, kGeneral, kTable}) {
      const CVelmarGrid& grid = Grid(sheet, index);
      ASSERT_EQ(grid.GetNumberOfColumns(), 3) << index;
      EXPECT_STREQ(grid.GetColumnTitle(0).GetString(), "Property Name");
      EXPECT_STREQ(grid.GetColumnTitle(1).GetString(), "Property Value");
      EXPECT_STREQ(grid.GetColumnTitle(2).GetString(), "Description");
      EXPECT_FALSE(grid.IsColumnEnabled(0));
      EXPECT_TRUE(grid.IsColumnEnabled(1));
      EXPECT_FALSE(grid.IsColumnEnabled(2));
    }
    const CVelmarGrid& legend = Grid(sheet, kLegend);
    // Later lines use fixed row numbers, so the counts here also guard them: in the Legend grid,
    // row 10 is a heading and row 5 the font button.
    EXPECT_EQ(legend.GetNumRows(), 13);
    EXPECT_EQ(Text(legend, 10, 0), "Header Row");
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
  // The page is opened without an edit. OK still writes the whole Legend category with the values
  // shown, and the Note category, never opened, gets no key.
  RunSheet([](CPropertySheet& sheet) { Grid(sheet, kLegend); });
  EXPECT_TRUE(Raw().KeyExists(0, L"Legend"));
  EXPECT_FALSE(Raw().KeyExists(0, L"Note"));
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), 1);  // the value it had

  // The Note page is opened and edited this time, so only Cancel can explain why its key is still
  // missing.
  RunSheet([](CPropertySheet& sheet) { Grid(sheet, kNote).SimulateEdit(6, 1, "5"); }, false);
  EXPECT_FALSE(Raw().KeyExists(0, L"Note"));

  // "Restore Defaults" writes at once: a later Cancel leaves that category restored.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Legend", L"BorderLineWidth", 7));
  // Both categories get a 7 that differs from the default 1. Restoring Legend must bring back its
  // 1 and leave the 7 in Note.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Note", L"BorderLineWidth", 7));
  RunSheet(
      [](CPropertySheet& sheet) {
        Page(sheet, kLegend).OnRestoreDefaults();
        // The grid must show the restored value at once, while the sheet is still open.
        EXPECT_EQ(Text(Grid(sheet, kLegend), 8, 1), "1");
      },
      false);
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), 1);
  EXPECT_EQ(StoredInt(L"Note", L"BorderLineWidth"), 7);
}

TEST_F(OptionsPagesTest, AColourChangeRewritesOnlyItsDescription) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& table = Grid(sheet, kTable);
    // The lowest byte of a colour value is red, so 0x000000FF is described as R=255 with no green
    // or blue.
    ASSERT_TRUE(table.SimulateEdit(1, 1, "0x000000FF"));
    EXPECT_EQ(Text(table, 1, 2), "R=255,  G=0,  B=0");
    // Rows 17 and 15 hold no colour. Their edits must leave the description column empty.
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
      // Width 3 is only a marker value: if the column still has it after the edit, the page did
      // not refit.
      grid.SetColumnWidth(2, 3);
      ASSERT_TRUE(grid.SimulateEdit(c.row, 1, "0x00123456"));
      EXPECT_EQ(grid.GetColumnWidth(2) != 3, c.refits) << c.index;
    }
  });
  PlotV2Registry::TableDefaults table;
  PlotV2Registry::Instance().ReadTableDefaults(table);
  // Row 1 and row 17 of the Table grid were stored by OK. The later edit of row 4 must not have
  // touched the text colour.
  EXPECT_EQ(table.m_textColor, RGB(255, 0, 0));
  EXPECT_TRUE(table.m_scientificNotation);
}

TEST_F(OptionsPagesTest, AFontChosenForTheNoteDescribesItselfAndTakesTheDialogsColour) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& note = Grid(sheet, kNote);
    // The handler must be queued before the click, because the click opens the dialog and runs it
    // to its end.
    ModalDriver::QueueDialog(CVelmarFontDialog::kTemplateId, [](CDialog& dialog) {
      auto& chooser = dynamic_cast<CVelmarFontDialog&>(dialog);
      // Starts from the font the dialog was opened with and changes only face, height, weight and
      // italic, as a user would.
      LOGFONTA font = chooser.GetLogFont();
      std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
      font.lfHeight = FontAttribute::PtsToPixels(12);
      font.lfWeight = 700;
      font.lfItalic = 1;
      chooser.SetLogFont(font);
      chooser.SetColor(RGB(0, 128, 0));
      chooser.PressOK();
    });
    ASSERT_TRUE(note.SimulateButtonClick(1, 1));
    EXPECT_EQ(Text(note, 1, 2), "Font Name=Arial,  Style=Bold Italic,  Height=12");
    // The font button sits in row 1, but the dialog's colour belongs to row 0. One accepted dialog
    // therefore updates two rows and both their descriptions.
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

TEST_F(OptionsPagesTest, NumbersInTheirRangeAreStoredAsTypedAndOthersRefusedWithTheText) {
  // Values unlike the defaults are planted first, so that a number that was kept can be told from
  // one reset to its default.
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"General", L"SelectionColor", 0x00ABCDEF));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"General", L"TooltipShowCurveName", 0));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Table", L"NumRowsPerPage", 300));
  ASSERT_TRUE(Raw().WriteRegistryInt(0, L"Legend", L"BorderLineWidth", 4));
  GetRecordingMessageManager().Clear();
  RunSheet([](CPropertySheet& sheet) {
    ASSERT_TRUE(Grid(sheet, kTable).SimulateEdit(0, 1, "abc"));
    ASSERT_TRUE(Grid(sheet, kLegend).SimulateEdit(8, 1, "-3"));
    // The two stack heights get different numbers, 11 and 12, so that rows stored under each
    // other's names would be noticed.
    ASSERT_TRUE(Grid(sheet, kDigital).SimulateEdit(4, 1, "11"));
    ASSERT_TRUE(Grid(sheet, kDigital).SimulateEdit(5, 1, "12"));
    // The General page is only opened. OK writes it back, and the planted colour and the 0 must
    // come through unchanged.
    Grid(sheet, kGeneral);
  });
  // A refused number keeps the stored one, says why with the text typed, and fires no check.
  EXPECT_EQ(StoredInt(L"Table", L"NumRowsPerPage"), 300);
  EXPECT_EQ(StoredInt(L"Legend", L"BorderLineWidth"), 4);
  EXPECT_FALSE(diag::AssertSink::Has("bIsNumber"));
  const MessageManager& messages = GetRecordingMessageManager();
  std::vector<std::pair<int, std::string>> posted;
  for (std::size_t i = 0; i < messages.GetNumMessages(); ++i) {
    const VelmarMessage& message = messages.GetPostedMessage(i);
    posted.emplace_back(message.GetMessageID(), message.GetArgs().front().ToUtf8());
  }
  // The texts arrive in page order, not in the order typed: Legend is page 5 and Table page 10, so
  // "-3" comes before "abc", which was entered first. The two refusals carry different message
  // IDs.
  EXPECT_EQ(posted, (std::vector<std::pair<int, std::string>>{{45133, "-3"}, {45199, "abc"}}));
  EXPECT_EQ(StoredInt(L"Digital", L"EnumStackHeight"), 11);
  EXPECT_EQ(StoredInt(L"Digital", L"EventStackHeight"), 12);
  EXPECT_EQ(StoredInt(L"General", L"SelectionColor"), 0x00ABCDEF);
  EXPECT_EQ(StoredInt(L"General", L"TooltipShowCurveName"), 0);
}

// --- The item tables: curves, axes, grids

namespace {

// Positions of the item-table pages. They index the sheet and kGridIDs in the same way as
// PageIndex.
enum ItemPage { kCurve = 0, kAxis = 1, kGrid = 2 };

// Right-clicks the cell with the rows selected and chooses the command (0: dismisses); answers
// the menu's greyed commands.
std::vector<UINT> RightClick(CVelmarGrid& grid, long row, long column, UINT command,
                             const std::vector<long>& selected = {}) {
  // With the default empty list this asks for no selected rows, so one call's selection is not
  // meant to carry over to the next.
  grid.SelectRows(selected);
  std::vector<UINT> grayed;
  // The menu handler fills `grayed` while SimulateRightClick runs below. The local is still alive
  // then, so capturing it by reference is sound.
  ModalDriver::QueueMenu([&](CMenu& menu) -> UINT {
    for (UINT id = 45501; id <= 45505; ++id)
      if (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) grayed.push_back(id);
    return command;
  });
  EXPECT_TRUE(grid.SimulateRightClick(row, column, 5, 5));
  return grayed;
}

}  // namespace

TEST_F(OptionsPagesTest, TheCurvePageCopiesAndPastesRowsAndColumnsAndStoresThem) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& curves = Grid(sheet, kCurve);
    ASSERT_EQ(curves.GetNumRows(), 15);
    ASSERT_EQ(curves.GetNumberOfColumns(), 9);
    EXPECT_STREQ(curves.GetColumnTitle(5).GetString(), "Sym Freq");
    EXPECT_EQ(curves.GetMenuChoices(0, 0).size(), 9u);
    EXPECT_EQ(curves.GetMenuChoices(0, 6).size(), 8u);
    EXPECT_TRUE(curves.GetShowRowNumber());
    // Before any copy only "Copy this row" is offered.
    EXPECT_EQ(RightClick(curves, 0, 0, 0), (std::vector<UINT>{45502, 45503, 45504, 45505}));

    // Three columns of row 0 are changed before the copy, so the paste can be seen to carry the
    // whole row and not just the clicked cell.
    ASSERT_TRUE(curves.SimulateEdit(0, 1, "0x00FF0000"));
    ASSERT_TRUE(curves.SimulateEdit(0, 2, "4"));
    ASSERT_TRUE(curves.SimulateEdit(0, 0, "Dash"));
    RightClick(curves, 0, 0, 45501);
    // Every column of the Curve page can be pasted.
    EXPECT_EQ(RightClick(curves, 3, 0, 45505), (std::vector<UINT>{45502, 45504}));
    for (long row = 0; row < 15; ++row) {
      // The click was in column 0. That the colour in column 1 changes as well shows that the
      // paste works on whole rows.
      EXPECT_EQ(curves.GetCellValue(row, 1), 0x00FF0000) << row;
      EXPECT_EQ(Text(curves, row, 0), "Dash") << row;
    }
  });
  // Read after the sheet has closed with OK, so this checks the stored values of each curve row,
  // not the grid.
  for (int row = 0; row < PlotV2Registry::kNumCurveRows; ++row) {
    PlotV2Registry::CurveDefaults curve;
    PlotV2Registry::Instance().ReadCurveDefaults(curve, row);
    EXPECT_EQ(curve.m_lineColor, 0x00FF0000u) << row;
    EXPECT_EQ(curve.m_lineWidth, 4) << row;
    EXPECT_EQ(curve.m_lineStyle, L"Dash") << row;
  }

  // "Restore Defaults" rewrites all fifteen at once and shows them.
  RunSheet(
      [](CPropertySheet& sheet) {
        // Reached through its own cast, since the curve page is a CItemTablePage and not a
        // property-list page. The sheet is then cancelled, and the restored rows must stay.
        dynamic_cast<CItemTablePage&>(*sheet.GetPage(kCurve)).OnRestoreDefaults();
        EXPECT_NE(Grid(sheet, kCurve).GetCellValue(0, 1), 0x00FF0000);
      },
      false);
  PlotV2Registry::CurveDefaults first;
  PlotV2Registry::Instance().ReadCurveDefaults(first, 0);
  EXPECT_NE(first.m_lineColor, 0x00FF0000u);
}

TEST_F(OptionsPagesTest, ACurvesWidthAndSymbolFrequencyOutsideTheirRangeAreRefusedWithTheText) {
  constexpr long kWidth = 2, kSymFreq = 5;
  struct Case {
    long column;
    const char* typed;
    bool taken;
  };
  // The table probes both sides of the limits: widths 1 and 100 are taken while 0 and 101 are
  // refused. Fractions, text and numbers too large for an integer, such as "1e308", are refused as
  // well.
  const Case cases[] = {
      {kWidth, "100", true},    {kWidth, "1", true},       {kWidth, "101", false},
      {kWidth, "0", false},     {kWidth, "-1", false},     {kWidth, "1000", false},
      {kWidth, "abc", false},   {kWidth, "2.5", false},    {kSymFreq, "1", true},
      {kSymFreq, "0", false},   {kSymFreq, "-1", false},   {kSymFreq, "100001", false},
      {kSymFreq, "abc", false}, {kSymFreq, "1e308", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("column ") + std::to_string(c.column) + " " + c.typed);
    // Read again for each case, because an accepted value stays stored for the next ones. After
    // width "1" has been taken, the refused "101" must leave 1, not the value from the start.
    PlotV2Registry::CurveDefaults before;
    PlotV2Registry::Instance().ReadCurveDefaults(before, 2);
    GetRecordingMessageManager().Clear();
    RunSheet([&](CPropertySheet& sheet) {
      ASSERT_TRUE(Grid(sheet, kCurve).SimulateEdit(2, c.column, c.typed));
    });
    PlotV2Registry::CurveDefaults after;
    PlotV2Registry::Instance().ReadCurveDefaults(after, 2);
    // Chooses the field that belongs to the edited column, so both columns share the checks below.
    const int stored = c.column == kWidth ? after.m_lineWidth : after.m_symFreq;
    const int earlier = c.column == kWidth ? before.m_lineWidth : before.m_symFreq;
    const MessageManager& messages = GetRecordingMessageManager();
    if (c.taken) {
      EXPECT_EQ(stored, std::stoi(c.typed));
      EXPECT_EQ(messages.GetNumMessages(), 0u);
      continue;
    }
    EXPECT_EQ(stored, earlier);
    ASSERT_EQ(messages.GetNumMessages(), 1u);
    // This page reports 45133 for text that is no number too, whereas the Table page reports "abc"
    // with 45199.
    EXPECT_EQ(messages.GetPostedMessage(0).GetMessageID(), 45133);
    EXPECT_EQ(messages.GetPostedMessage(0).GetSeverity(), 1);
    // The user's own text comes back unchanged as the first argument, for example "2.5" and not a
    // truncated 2.
    EXPECT_EQ(messages.GetPostedMessage(0).GetArgs().front().ToUtf8(), c.typed);
  }
  EXPECT_FALSE(diag::AssertSink::Has("bIsNumber"));
}

TEST_F(OptionsPagesTest, AnAxisRowPastedKeepsEachRowsNameAndTakesTheFont) {
  RunSheet([](CPropertySheet& sheet) {
    CVelmarGrid& axes = Grid(sheet, kAxis);
    ASSERT_EQ(axes.GetNumRows(), 6);
    EXPECT_EQ(Text(axes, 5, 0), "Circular");
    // Only height, weight and colour are changed. The face stays the one the axis already had,
    // which the descriptions below expect to be Arial.
    ModalDriver::QueueDialog(CVelmarFontDialog::kTemplateId, [](CDialog& dialog) {
      auto& chooser = dynamic_cast<CVelmarFontDialog&>(dialog);
      LOGFONTA font = chooser.GetLogFont();
      font.lfHeight = FontAttribute::PtsToPixels(14);
      font.lfWeight = 700;
      chooser.SetLogFont(font);
      chooser.SetColor(RGB(0, 0, 255));
      chooser.PressOK();
    });
    ASSERT_TRUE(axes.SimulateButtonClick(0, 3));
    EXPECT_EQ(axes.GetCellValue(0, 2), static_cast<long>(RGB(0, 0, 255)));
    // Copies row 0 after the font dialog has changed it, so the paste carries the new font and
    // colour.
    RightClick(axes, 0, 1, 45501);
    // The name and description columns take no column paste; a row paste on selected rows
    // needs selected rows.
    for (long column : {0L, 4L}) {
      // No selection greys 45504 as well. With row 3 selected it becomes available, while 45502
      // and 45503 stay greyed on these two columns whatever the selection.
      EXPECT_EQ(RightClick(axes, 2, column, 0), (std::vector<UINT>{45502, 45503, 45504}));
      EXPECT_EQ(RightClick(axes, 2, column, 0, {3}), (std::vector<UINT>{45502, 45503}));
    }
    // The selection decides the targets: rows 2 and 4 receive the copied row, and row 3 between
    // them must stay as it was.
    RightClick(axes, 2, 1, 45504, {2, 4});
    for (long row : {2L, 4L}) {
      EXPECT_EQ(axes.GetCellValue(row, 2), static_cast<long>(RGB(0, 0, 255)));
      EXPECT_EQ(Text(axes, row, 4), "Font Name=Arial,  Style=Bold,  Height=14");
    }
    // The axis name in column 0 is left out of the paste. It identifies the row, so copying it
    // would give several rows the same axis.
    EXPECT_EQ(Text(axes, 2, 0), "Y2");
    EXPECT_EQ(Text(axes, 4, 0), "Y4");
    EXPECT_NE(Text(axes, 3, 4), "Font Name=Arial,  Style=Bold,  Height=14");
  });
  PlotV2Registry::AxisDefaults y4;
  // The name selects which axis is read, so it has to be set before the call.
  y4.m_name = L"Y4";
  PlotV2Registry::Instance().ReadAxisDefaults(y4);
  EXPECT_EQ(y4.m_textColor, RGB(0, 0, 255));
  EXPECT_EQ(y4.m_textFont.lfWeight, 700);
}
