// The trace characteristics' dialog and its parts: the id-addressed grid, the function defaults
// kept in the registry, the "Add Trace Characteristics" dialog run modally and answered as a
// user would, and the menu commands' target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TraceCharPlotFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Value.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "kxface/registry/RegistryAccess.h"
#include "kxface/registry/RegistryStore.h"
#include "kxfacekit/grid/GridPropVisitors.h"
#include "mfc/app/ModuleState.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/modal/ModalDriver.h"
#include "tracechardata/TraceCharacteristicsDefaults.h"
#include "tracechardata/TraceCharacteristicsRangeParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"
#include "tracechars/GridWithColumnIDs.h"
#include "tracechars/TraceCharacteristicsCmdTarget.h"
#include "tracechars/TraceCharacteristicsDlg.h"

namespace {

// Searches the collected assertion reports for an exact match. The text has to be the whole
// asserted expression, with the leading exclamation mark and the inner quotes, not just the
// message.
bool Reported(const char* text) {
  for (const auto& report : diag::AssertSink::Reports())
    if (report.expression == std::string(text)) return true;
  return false;
}

// --- The grid with column ids

class ColumnIdGridTest : public ProcessStateTest {
 protected:
  // A group of -1 means the column belongs to none and is visible from the start; any other value
  // names the group it is hidden and shown with.
  static GridColumnDescription Column(long id, long group = -1, short width = 50) {
    return GridColumnDescription{
        .id = id, .group = group, .title = L"T", .width = width, .enabled = true};
  }
  CVelmarGrid m_grid;
  // Works on m_grid, which is declared first so that it exists before its address is taken and
  // outlives this wrapper. Tests address cells by column id through m_ids and check the outcome by
  // plain index in m_grid.
  GridWithColumnIDs m_ids{nullptr, &m_grid};
};

TEST_F(ColumnIdGridTest, IdsMapToTheOrderOfAdditionAndARepeatedIdAddsNothing) {
  // Ids need not be consecutive: 0, 1, 2, 5 take the indexes 0 to 3, so id 5 sits at index 3 and
  // the unused id 4 answers -1.
  for (long id : {0L, 1L, 2L, 5L}) EXPECT_TRUE(m_ids.AddMixedColumn(Column(id)));
  EXPECT_EQ(m_ids.GetColumnIndex(5), 3);
  EXPECT_EQ(m_ids.GetColumnID(3), 5);
  EXPECT_EQ(m_ids.GetColumnIndex(4), -1);
  EXPECT_FALSE(m_ids.HasColumnID(4));

  // The refusal has to come before the grid is touched, otherwise a fifth column without an id of
  // its own would shift every later index.
  EXPECT_FALSE(m_ids.AddTextColumn(Column(2)));
  EXPECT_TRUE(Reported("!\"Adding column with id that already exists.\""));
  EXPECT_EQ(m_grid.GetNumberOfColumns(), 4);
  EXPECT_EQ(m_ids.GetColumnType(5), IGridWithColumnIDs::kMixedColumnType);
}

TEST_F(ColumnIdGridTest, AGroupStartsHiddenAndShowsAsOne) {
  m_ids.AddTextColumn(Column(0));
  // Column ids and group ids are separate numbers. This is column 1 in group 0, while column 0
  // above is in no group and stays visible.
  m_ids.AddTextColumn(Column(1, 0));
  m_ids.AddCheckboxColumn(Column(2, 0));
  EXPECT_FALSE(m_grid.IsColumnHidden(0));
  EXPECT_TRUE(m_grid.IsColumnHidden(1));
  EXPECT_TRUE(m_grid.IsColumnHidden(2));
  EXPECT_TRUE(m_ids.ShowColumns(0, true));
  EXPECT_FALSE(m_grid.IsColumnHidden(1) || m_grid.IsColumnHidden(2));

  // An unknown group is a caller's mistake: it is reported through an assertion and also answered
  // with false, so the code goes on.
  EXPECT_FALSE(m_ids.ShowColumns(7, true));
  EXPECT_TRUE(Reported("!\"Trying to show group that doesn't exist.\""));
  // The column id comes first, then the group. Group 0 exists, so it is the missing column 9 that
  // gets refused.
  EXPECT_FALSE(m_ids.AddColumnToGroup(9, 0));
  EXPECT_TRUE(Reported("!\"Putting column in group without first creating column.\""));
}

TEST_F(ColumnIdGridTest, FittingKeepsTheMinimumAndFollowsLongTexts) {
  m_ids.AddMixedColumn(Column(1, -1, 20));
  m_grid.SetNumRows(1);
  m_ids.SetTextCell(0, 1, L"ab");
  // The text "ab" needs less than 80, so the minimum passed here wins, and it also replaces the
  // width of 20 the column was added with.
  EXPECT_TRUE(m_ids.FitColumnWidth(1, 80));
  EXPECT_EQ(m_grid.GetColumnWidth(0), 80);
  m_ids.SetTextCell(0, 1, AString(L"x") + AString(std::wstring(40, L'y')));
  m_ids.FitColumnWidth(1, 80);
  // 41 characters need more than the minimum, so the width is the grid's ideal for the cell plus a
  // margin of 10. The fit was asked for by column id 1, which is index 0 in the grid.
  EXPECT_EQ(m_grid.GetColumnWidth(0), m_grid.GetIdealColumnWidth(0, 0) + 10);
}

TEST_F(ColumnIdGridTest, MixedCellsTakeTheirKindAndReadBack) {
  m_ids.AddMixedColumn(Column(1));
  m_ids.AddMixedColumn(Column(2));
  m_grid.SetNumRows(1);
  // A cell no unit was ever set in answers knone, not some default unit of the type asked for.
  EXPECT_EQ(m_ids.GetUnitCell(0, 2, Units::kTimeType), Units::knone);

  struct Case {
    std::function<bool()> set;
    long kind;
  };
  // Each setter is paired with the cell kind the grid must report after it. All of them write to
  // the same cell, so each step also shows that a mixed cell gives up its former kind.
  const std::vector<Case> cases = {
      {[&] { return m_ids.SetTextCell(0, 1, L"t"); }, 0},
      {[&] { return m_ids.SetCheckboxCell(0, 1, 1); }, 1},
      {[&] { return m_ids.SetMenuCell(0, 1, L"a,b,c", 2); }, 2},
      {[&] { return m_ids.SetValueCell(0, 1, 7); }, 3},
      {[&] {
         return m_ids.SetComboCell(0, 1, 1, {L"p", L"q"}, L"q");
       },
       6},
      {[&] { return m_ids.SetEditCellText(0, 1, L"e"); }, 7},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.set());
    EXPECT_EQ(m_grid.GetCellKind(0, 0), c.kind);
  }
  m_ids.SetMenuCell(0, 1, L"a,b,c", 2);
  // Menu values count from zero: in "a,b,c" the value 2 is the third entry, and the cell's text
  // reads "c".
  EXPECT_EQ(m_ids.GetMenuCell(0, 1), 2);
  EXPECT_EQ(m_ids.GetCellText(0, 1), AString(L"c"));

  EXPECT_TRUE(m_ids.SetUnitCell(0, 2, Units::kNanosecond));
  EXPECT_EQ(m_ids.GetUnitCell(0, 2, Units::kTimeType), Units::kNanosecond);
}

TEST_F(ColumnIdGridTest, AnUnknownIdChangesNothingAndAnswersNeutrally) {
  m_ids.AddMixedColumn(Column(1));
  m_grid.SetNumRows(1);
  m_ids.SetTextCell(0, 1, L"kept");
  // Id 3 was never added. The setters answer false and must not fall back to another column, which
  // is why the text, width and editability of column 1 are checked afterwards.
  EXPECT_FALSE(m_ids.SetTextCell(0, 3, L"x"));
  EXPECT_FALSE(m_ids.SetMenuCell(0, 3, L"a", 0));
  EXPECT_FALSE(m_ids.EnableColumn(3, false));
  EXPECT_FALSE(m_ids.FitColumnWidth(3, 80));
  EXPECT_FALSE(m_ids.EnableCell(0, 3, false));
  EXPECT_EQ(m_ids.GetCellText(0, 1), AString(L"kept"));
  EXPECT_TRUE(m_grid.IsCellEditable(0, 0));
  EXPECT_EQ(m_grid.GetColumnWidth(0), 50);

  EXPECT_EQ(m_ids.GetColumnType(3), IGridWithColumnIDs::kNoColumnType);
  // No menu choice is -1, because 0 would be the valid first entry.
  EXPECT_EQ(m_ids.GetMenuCell(0, 3), -1);
  EXPECT_EQ(m_ids.GetCheckboxCell(0, 3), 0);
  EXPECT_EQ(m_ids.GetUnitCell(0, 3, Units::kTimeType), Units::knone);
  EXPECT_EQ(m_ids.GetCellText(0, 3), AString());
}

TEST_F(ColumnIdGridTest, ValueRowsShowTheirUnitAndReadBackWhatWasTyped) {
  // The property visitors find their cells by these two ids, so both columns and the row must
  // exist before a visitor runs.
  m_ids.AddMixedColumn(Column(kGridPropValueColumnID));
  m_ids.AddMixedColumn(Column(kGridPropUnitColumnID));
  m_grid.SetNumRows(1);
  PropList rows(1);
  Value shown(0.0, Units::knone);
  // The value starts without a unit and takes it from the text. The populating visitor then splits
  // "20ns" into "20" in the value column and "ns" in the unit column.
  shown.SetValueText(L"20ns");
  ValueProp& value = rows.AddValueProp(L"End", shown, MakePropFlags(256));
  NewPopulateGridPropVisitor(m_ids, nullptr, 0, 0)->Visit(value);
  EXPECT_STREQ(m_grid.GetCellText(0, 0).GetString(), "20");
  EXPECT_STREQ(m_grid.GetCellText(0, 1).GetString(), "ns");

  // A row read into a property without unit takes the unit shown.
  ValueProp& plain = rows.AddValueProp(L"End", Value(0.0, Units::knone), MakePropFlags(256));
  m_grid.SimulateEdit(0, 0, "12");
  NewReadGridPropVisitor(m_ids, nullptr, 0, 1)->Visit(plain);
  // 12 typed beside the "ns" still shown from the first row is 12 times 1e-9.
  EXPECT_DOUBLE_EQ(plain.GetValue().GetValue(), 12e-9);
  // A text that is no number is kept as typed, for whoever applies the row to refuse.
  m_grid.SimulateEdit(0, 0, "abc");
  NewReadGridPropVisitor(m_ids, nullptr, 0, 1)->Visit(plain);
  EXPECT_EQ(plain.GetValueText(), AString(L"abc"));
  // A failed parse leaves the number from the previous read in place, so here the text says "abc"
  // while the value is still 12e-9. Code that applies a row has to look at the text as well.
  EXPECT_DOUBLE_EQ(plain.GetValue().GetValue(), 12e-9);
}

// --- The plot, with a curve over x 0 to 4, and the registry in memory

class TraceCharDialogTest : public TraceCharPlotTest {
 protected:
  // The base has to set up first, since AddCurve works on the owner and the plot. The registry is
  // switched to memory before any default is touched, so a run neither reads nor changes the
  // user's own settings.
  void SetUp() override {
    TraceCharPlotTest::SetUp();
    RegistryStore::SetMemoryOnly(true);
    AddCurve();
  }
  void AddCurve() {
    m_owner.AddTrace(1, L"t");
    // The x values set the range the dialog offers: choosing "Specified" fills in 0 as start and 4
    // as end.
    const std::vector<double> x = {0, 1, 2, 3, 4}, y = {0, 1, 0, 1, 0};
    Doc(*m_plot).AddTrace(L"", L"y", L"", 5, x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                          TRACE_CONTINUOUS, 0, false, 1, 1, true, nullptr);
  }
  static CDesktop& Desktop() { return dynamic_cast<CDesktop&>(*GetGlobalIDesktop()); }
  // Makes a new object at each call, so whatever a test reads back has come from the registry and
  // not from the object that wrote it.
  TraceCharacteristicsDefaults Defaults(const wchar_t* function) {
    return TraceCharacteristicsDefaults(function, &Chars());
  }
  static RegistryAccess& Raw() { return GetGlobalIDesktop()->GetRegistryAccess(); }
  // Reads the registry past the defaults class, to check the layout itself: one key per function,
  // made of the prefix and the function's name, with one value per row. An answer of "-" means the
  // value is absent.
  static AString Stored(const wchar_t* function, const wchar_t* value) {
    return Raw().GetRegistryString(0, AString(TraceCharacteristicsDefaults::kKeyPrefix) + function,
                                   value, L"-");
  }

  // Runs the dialog modally with the user's actions, then "Done".
  void RunDialog(const std::function<void(TraceCharacteristicsDlg&)>& user) {
    // The answer must be queued before DoModal, which does not return until the dialog ends. The
    // user's actions therefore run inside that call, and whatever they capture has to live until
    // it returns.
    ModalDriver::QueueDialog(TraceCharacteristicsDlg::kDialogID, [&](CDialog& dlg) {
      user(dynamic_cast<TraceCharacteristicsDlg&>(dlg));
      dlg.PressOK();
    });
    // Puts the module's resource state in force for the dialog and restores the former one when
    // the function returns.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    TraceCharacteristicsDlg dialog(m_mgr.get());
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  // Searches from the top for an entry equal to the whole text. Functions are listed by category,
  // so the category has to be chosen before its function.
  static void Choose(TraceCharacteristicsDlg& dlg, int list, const char* text) {
    CComboBox& box = *dynamic_cast<CComboBox*>(dlg.GetDlgItem(list));
    dlg.SelectListItem(list, box.FindStringExact(-1, text));
  }
  static std::vector<std::string> Entries(const CComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetLBText(i, text);
      entries.push_back(text.GetString());
    }
    return entries;
  }
  static std::string Selected(const CComboBox& list) {
    CString text;
    // Without a selection the index is negative and no text may be fetched, so the result is an
    // empty string.
    if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
    return text.GetString();
  }
  // The grid's rows as "name=value".
  static std::vector<std::string> Rows(const TraceCharacteristicsDlg& dlg) {
    std::vector<std::string> rows;
    const CVelmarGrid& grid = dlg.GetGrid();
    for (long row = 0; row < grid.GetNumRows(); ++row)
      rows.push_back(std::string(grid.GetCellText(row, 0).GetString()) + "=" +
                     grid.GetCellText(row, 1).GetString());
    return rows;
  }
  static long RowOf(const TraceCharacteristicsDlg& dlg, const char* name) {
    for (long row = 0; row < dlg.GetGrid().GetNumRows(); ++row)
      if (std::string(dlg.GetGrid().GetCellText(row, 0).GetString()) == name) return row;
    return -1;
  }
  // Looks the row up by name for each edit, because changing "Range" adds and removes rows and
  // moves the others. A missing row ends this helper alone; the calling test goes on.
  static void Type(TraceCharacteristicsDlg& dlg, const char* row, const char* value) {
    ASSERT_GE(RowOf(dlg, row), 0) << row;
    EXPECT_TRUE(dlg.GetGridForEdit().SimulateEdit(RowOf(dlg, row), 1, value)) << row;
  }
};

// --- Defaults

TEST_F(TraceCharDialogTest, DefaultsAreOneKeyPerFunctionWithTheRangeRowsAsSaved) {
  PropList args(1);
  // Fills the list with the catalogue's own values, 10 and 90 for RiseTime. Only the lower one is
  // changed, yet both are expected in the registry.
  m_owner.OwnFunctionCatalogue().GetFunctionArgs(L"RiseTime", args);
  args[0].SetValueText(L"20");
  EXPECT_TRUE(Defaults(L"RiseTime")
                  .WriteDefaults(args, TraceCharacteristicsRangeParameters(1, L"1", L"3")));
  EXPECT_EQ(Stored(L"RiseTime", L"Lower Percent"), AString(L"20"));
  EXPECT_EQ(Stored(L"RiseTime", L"Upper Percent"), AString(L"90"));
  // The range type is stored by name, so type 1 is found as "Specified".
  EXPECT_EQ(Stored(L"RiseTime", L"Range"), AString(L"Specified"));
  EXPECT_EQ(Stored(L"RiseTime", L"Start of Range"), AString(L"1"));
  EXPECT_EQ(Stored(L"RiseTime", L"End of Range"), AString(L"3"));

  PropList read(1);
  m_owner.OwnFunctionCatalogue().GetFunctionArgs(L"RiseTime", read);
  EXPECT_TRUE(Defaults(L"RiseTime").ReadArgumentDefaults(read));
  EXPECT_EQ(read[0].GetValueText(), AString(L"20"));
  TraceCharacteristicsRangeParameters range;
  EXPECT_TRUE(Defaults(L"RiseTime").ReadRangeDefaults(range));
  EXPECT_EQ(range.GetType(), 1);
  EXPECT_EQ(range.GetEnd(), AString(L"3"));

  // Another function shares none of it.
  PropList fall(1);
  m_owner.OwnFunctionCatalogue().GetFunctionArgs(L"FallTime", fall);
  TraceCharacteristicsRangeParameters untouched(0, L"5", L"6");
  // With nothing stored, both reads answer false and leave what they were given: the argument
  // keeps the catalogue's 10 and the range its start of 5.
  EXPECT_FALSE(Defaults(L"FallTime").ReadArgumentDefaults(fall));
  EXPECT_FALSE(Defaults(L"FallTime").ReadRangeDefaults(untouched));
  EXPECT_EQ(fall[1].GetValueText(), AString(L"10"));
  EXPECT_EQ(untouched.GetStart(), AString(L"5"));
}

TEST_F(TraceCharDialogTest, AFullRangeSavedLaterLeavesTheOldEndsAndATempDefaultIsAbsent) {
  const PropList none(1);
  Defaults(L"Maximum").WriteDefaults(none, TraceCharacteristicsRangeParameters(1, L"1", L"3"));
  // Type 0 is the full range, whose ends do not matter, so "0" and "1" are not written and the "1"
  // and "3" from the line before remain.
  Defaults(L"Maximum").WriteDefaults(none, TraceCharacteristicsRangeParameters(0, L"0", L"1"));
  EXPECT_EQ(Stored(L"Maximum", L"Start of Range"), AString(L"1"));
  TraceCharacteristicsRangeParameters range(1, L"7", L"8");
  EXPECT_TRUE(Defaults(L"Maximum").ReadRangeDefaults(range));
  EXPECT_EQ(range.GetType(), 0);
  // Stored ends are read even when the stored type is full, so the 7 and 8 passed in give way to 1
  // and 3.
  EXPECT_EQ(range.GetStart(), AString(L"1"));
  EXPECT_EQ(range.GetEnd(), AString(L"3"));

  Raw().WriteRegistryString(0, AString(TraceCharacteristicsDefaults::kKeyPrefix) + L"RiseTime",
                            L"Lower Percent", L"TEMPDEFAULT");
  PropList args(1);
  m_owner.OwnFunctionCatalogue().GetFunctionArgs(L"RiseTime", args);
  // The text "TEMPDEFAULT" counts as no stored value. It must not reach the argument, which keeps
  // the catalogue's 10.
  EXPECT_FALSE(Defaults(L"RiseTime").ReadArgumentDefaults(args));
  EXPECT_EQ(args[0].GetValueText(), AString(L"10"));
}

// --- The dialog

TEST_F(TraceCharDialogTest, TheDialogSetsUpItsColumnsAndListsAPlotsCategories) {
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_STREQ(caption.GetString(), "Add Trace Characteristics");
    EXPECT_NE(dlg.GetStyle() & WS_THICKFRAME, 0u);
    const CVelmarGrid& grid = dlg.GetGrid();
    const GridWithColumnIDs& ids = dlg.GetGridColumns();
    struct Expected {
      long id;
      long type;
      bool enabled;
    };
    // Each entry is a column id, its type and whether it can be edited. The ids skip from 2 to 5,
    // so the grid's index is looked up for each one.
    for (const Expected& e : {Expected{0, 0, false}, Expected{1, 8, true}, Expected{2, 8, true},
                              Expected{5, 0, false}}) {
      const long index = ids.GetColumnIndex(e.id);
      EXPECT_EQ(ids.GetColumnType(e.id), e.type) << e.id;
      EXPECT_EQ(grid.IsColumnEnabled(index), e.enabled) << e.id;
      EXPECT_FALSE(grid.IsColumnHidden(index)) << e.id;
      EXPECT_GE(grid.GetColumnWidth(index), 80) << e.id;
    }
    // Column 0 ends up wider than the common minimum of 80.
    EXPECT_EQ(grid.GetColumnWidth(ids.GetColumnIndex(0)), 100);
    EXPECT_EQ(Entries(dlg.GetCategoryList()), (std::vector<std::string>{"Math", "Signal"}));
    EXPECT_EQ(Selected(dlg.GetCategoryList()), "Math");
    EXPECT_EQ(Selected(dlg.GetFunctionList()), "Minimum");
    CString purpose;
    dlg.GetPurposeEdit().GetWindowText(purpose);
    EXPECT_STREQ(purpose.GetString(), "The smallest y value in the range.");
    // "Minimum" takes no arguments and a full range has no ends to show, which leaves a single
    // row.
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"Range=Full"}));
  });
}

TEST_F(TraceCharDialogTest, OnAnEyeDiagramTheEyeMeasurementsComeLastChosenWithoutRows) {
  // The plot is exchanged before the dialog opens, because the categories and the first selection
  // depend on the kind of plot.
  Drop();
  Make(5);
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    EXPECT_EQ(Entries(dlg.GetCategoryList()),
              (std::vector<std::string>{"Math", "Signal", "Eye Measurements"}));
    EXPECT_EQ(Selected(dlg.GetCategoryList()), "Eye Measurements");
    EXPECT_EQ(Selected(dlg.GetFunctionList()), "EyeLevelZero");
    EXPECT_TRUE(Rows(dlg).empty());
    // An empty grid does not prevent adding: the eye measurement has neither arguments nor a range
    // to read.
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
  });
  EXPECT_EQ(Names(), (TcTexts{L"EyeLevelZero"}));
}

TEST_F(TraceCharDialogTest, TheRangeRowsFollowTheRangeType) {
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    Type(dlg, "Range", "Specified");
    // The two end rows appear only for "Specified" and start with the curve's x limits.
    EXPECT_EQ(Rows(dlg),
              (std::vector<std::string>{"Range=Specified", "Start of Range=0", "End of Range=4"}));
    Type(dlg, "Start of Range", "1");
    // Choosing the type already set must not fill the ends in again, or the typed start of 1 would
    // return to 0.
    Type(dlg, "Range", "Specified");
    EXPECT_EQ(Rows(dlg),
              (std::vector<std::string>{"Range=Specified", "Start of Range=1", "End of Range=4"}));
    Type(dlg, "Range", "Full");
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"Range=Full"}));
  });
}

TEST_F(TraceCharDialogTest, AnotherFunctionKeepsTypedArgumentsUnlessItHasDefaults) {
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    Choose(dlg, TraceCharacteristicsDlg::kCategoryID, "Signal");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "RiseTime");
    Type(dlg, "Lower Percent", "25");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "FallTime");
    // Typed values are carried over by argument name, not by position: "Lower Percent" is the
    // first row for RiseTime and the second for FallTime, and 25 moves with it.
    EXPECT_EQ(Rows(dlg),
              (std::vector<std::string>{"Upper Percent=90", "Lower Percent=25", "Range=Full"}));
  });
  PropList args(1);
  m_owner.OwnFunctionCatalogue().GetFunctionArgs(L"FallTime", args);
  // For FallTime index 1 is "Lower Percent", so its stored default becomes 5.
  args[1].SetValueText(L"5");
  Defaults(L"FallTime").WriteDefaults(args, TraceCharacteristicsRangeParameters());
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    Choose(dlg, TraceCharacteristicsDlg::kCategoryID, "Signal");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "RiseTime");
    Type(dlg, "Lower Percent", "25");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "FallTime");
    EXPECT_EQ(RowOf(dlg, "Lower Percent"), 1);
    // A stored default wins over the carried value: 5 is shown although 25 was typed under
    // RiseTime.
    EXPECT_STREQ(dlg.GetGrid().GetCellText(1, 1).GetString(), "5");
  });
}

TEST_F(TraceCharDialogTest, AddRefusesABadRangeAndAddsEachTimeOtherwise) {
  RunDialog([this](TraceCharacteristicsDlg& dlg) {
    Type(dlg, "Range", "Specified");
    Type(dlg, "Start of Range", "3");
    Type(dlg, "End of Range", "1");
    // A start of 3 beyond an end of 1 is refused with 45127. Nothing is added and the dialog stays
    // open, so the user can correct the row.
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
    EXPECT_EQ(MessageIDs(), (std::vector<int>{45127}));
    EXPECT_EQ(Desktop().m_messageDisplays.size(), 1u);
    EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);

    Type(dlg, "End of Range", "abc");
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
    // The list of messages grows over the test, so the first refusal is still in it. The text that
    // is no number gets its own message, which carries the text as typed.
    EXPECT_EQ(MessageIDs(), (std::vector<int>{45127, 45126}));
    EXPECT_EQ(MessageArg(), AString(L"abc"));

    Type(dlg, "End of Range", "4");
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
    // The range is now 3 to 4 and valid. The second click adds the same function again, and as
    // "Minimum" is taken by then, the name becomes "Minimum_1".
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
    EXPECT_TRUE(dlg.IsRunningModal() && !dlg.IsEnded());
  });
  EXPECT_EQ(Names(), (TcTexts{L"Minimum", L"Minimum_1"}));
  // Each successful add is an undo step of its own; the two refused clicks left none.
  EXPECT_EQ(m_owner.GetCommandProcessor().GetUndoCount(), 2u);
}

TEST_F(TraceCharDialogTest, SavedDefaultsShowWhenTheDialogOpensAgain) {
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    Choose(dlg, TraceCharacteristicsDlg::kCategoryID, "Signal");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "RiseTime");
    Type(dlg, "Upper Percent", "80");
    Type(dlg, "Range", "Specified");
    Type(dlg, "Start of Range", "2");
    dlg.ClickButton(TraceCharacteristicsDlg::kSaveAsDefaultID);
  });
  // Saving as default writes to the registry only and adds no characteristic to the plot.
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    Choose(dlg, TraceCharacteristicsDlg::kCategoryID, "Signal");
    Choose(dlg, TraceCharacteristicsDlg::kFunctionID, "RiseTime");
    // Only 80, "Specified" and 2 were chosen by the user. The lower 10 is the catalogue's value,
    // and the end of 4 was filled in when "Specified" was chosen.
    EXPECT_EQ(Rows(dlg),
              (std::vector<std::string>{"Lower Percent=10", "Upper Percent=80", "Range=Specified",
                                        "Start of Range=2", "End of Range=4"}));
  });
}

TEST_F(TraceCharDialogTest, TheGridFillsTheSpaceBetweenThePurposeAndTheButtons) {
  RunDialog([](TraceCharacteristicsDlg& dlg) {
    dlg.MoveWindow(0, 0, 1000, 700);
    CRect client, grid, purpose, add;
    dlg.GetClientRect(&client);
    for (auto [id, rect] : {std::pair{TraceCharacteristicsDlg::kGridID, &grid},
                            std::pair{TraceCharacteristicsDlg::kPurposeID, &purpose},
                            std::pair{TraceCharacteristicsDlg::kAddID, &add}}) {
      dlg.GetDlgItem(id)->GetWindowRect(rect);
      // GetWindowRect answers in screen coordinates, while the layout is checked relative to the
      // dialog's client area.
      dlg.ScreenToClient(rect);
    }
    EXPECT_EQ(grid.left, 10);
    // A margin of 10 on either side takes 20 off the client width; above and below, the gap is 15.
    EXPECT_EQ(grid.Width(), client.Width() - 20);
    EXPECT_EQ(grid.top, purpose.bottom + 15);
    EXPECT_EQ(grid.bottom, add.top - 15);
    // Shows that the buttons moved down with the enlarged dialog. The gaps alone would also hold
    // if the grid and the buttons had kept their old places.
    EXPECT_GT(add.top, 600);
  });
}

// --- The menus' command target

TEST_F(TraceCharDialogTest, TheTargetFollowsThePlotsTargetAndRunsTheMenuCommands) {
  std::vector<CCmdTarget*> targets;
  m_mgr->GetCmdTarget(targets);
  // Stops the test here if the count is wrong, because the next line takes the second entry. The
  // plot's own target comes first.
  ASSERT_EQ(targets.size(), 2u);
  CCmdTarget& target = *targets[1];
  EXPECT_NE(dynamic_cast<TraceCharacteristicsCmdTarget*>(&target), nullptr);

  // "&Clear All" without characteristics: an empty command that undoes.
  EXPECT_TRUE(target.OnCmdMsg(45513, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(m_owner.GetCommandProcessor().GetUndoCount(), 1u);
  EXPECT_EQ(LastCommand()->GetUndoString(), AString(L"Clear All Trace Characteristics"));
  // "Add All Eye Measurements" adds nothing to a rectangular plot.
  target.OnCmdMsg(45527, CN_COMMAND, nullptr, nullptr);
  EXPECT_EQ(Chars().GetNumTraceCharacteristics(), 0u);

  // "&Add..." runs the dialog modally in the module's resource state.
  AfxResetModuleStateForTests();
  ModalDriver::QueueDialog(TraceCharacteristicsDlg::kDialogID, [](CDialog& dlg) {
    // Checked while the dialog is running. The matching check after the command shows that the
    // application's state is back in force once the dialog has closed.
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    dlg.ClickButton(TraceCharacteristicsDlg::kAddID);
    dlg.PressOK();
  });
  EXPECT_TRUE(target.OnCmdMsg(45512, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(ModalDriver::History().back().id, TraceCharacteristicsDlg::kDialogID);
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
  // The one click on Add is all that took effect: neither of the two commands before it left a
  // characteristic behind.
  EXPECT_EQ(Names(), (TcTexts{L"Minimum"}));
}

}  // namespace
