// The enum display scheme dialogs and the scheme button: the grid of a trace's scheme, edits
// confirmed or cancelled, copying, saving and listing saved schemes, deleting them after the user
// confirms, and the button's answers, copies and script arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "fakes/FakePlotOwner.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/PropList.h"
#include "kxface/registry/RegistryStore.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/CEnumDisplaySchemeButtonClient.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/EnumDisplaySchemeRegistry.h"
#include "plot/IPlotFactory.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotNameTables.h"
#include "properties/EnumDisplaySchemeDialog.h"
#include "properties/EnumDisplaySchemeGrid.h"
#include "properties/EnumDisplaySchemeListDialog.h"
#include "properties/EnumDisplaySchemeNameDialog.h"
#include "support/TempDir.h"
#include "win32/WinSystem.h"

namespace enum_scheme_dialogs_test {

namespace G = EnumDisplaySchemeGrid;
using SchemeHandler = std::function<void(EnumDisplaySchemeDialog&, CVelmarGrid&)>;

// Value names are "v" plus the code, so code 30 is named "v30" and a test can work out a cell's
// text from the number alone. Codes are added in the order given, so a caller can pass them
// unsorted to find out whether something else sorts them.
postp::EnumTypeInfo MakeType(const wchar_t* name, std::initializer_list<int> codes) {
  postp::EnumTypeInfo type{AString(name)};
  for (int code : codes) type.AddEnumValue(code, AString(L"v") + std::to_wstring(code));
  return type;
}

// Both dialogs are searched for their grid under this one control ID. The reference cast throws
// std::bad_cast when the control is of another type, so a wrong control fails the test at once.
CVelmarGrid& GridOf(CDialog& dialog) {
  return dynamic_cast<CVelmarGrid&>(*dialog.GetDlgItem(EnumDisplaySchemeDialog::kGridID));
}

std::string Cell(const CVelmarGrid& grid, long row, long column) {
  return grid.GetCellText(row, column).GetString();
}

// Fixture with a plot owner holding two traces: trace 1 with the values 0 and 1, trace 2 with nine
// values. The display data manager holds their schemes; the button clients and SchemeOf both work
// on it. Dialogs, menus and message boxes run modally, so a test queues a handler in ModalDriver
// first and then triggers the call that opens them.
class EnumSchemeDialogsTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // gtest constructs a new fixture, and with it a new m_folder, for each test. Pointing the
    // store there keeps the schemes a test saves in that test's own folder.
    RegistryStore::SetFolder(m_folder.String());
    Factory().SetRegistryRoot(L"Software\\SchemeDialogTest");
    m_owner.m_reportKind = 12;
    // The manager is built with the owner's address and is then registered with the owner, so each
    // refers to the other. TearDown has to undo that link before the manager goes.
    m_dataMgr = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_dataMgr.get());
    m_owner.AddTrace(1, L"Bit").enumType = MakeType(L"Bit", {0, 1});
    // The codes are deliberately out of order: 90 is added first but must end up in the last grid
    // row.
    m_owner.AddTrace(2, L"Nine").enumType = MakeType(L"Nine", {90, 10, 30, 20, 40, 50, 60, 70, 80});
  }
  void TearDown() override {
    // A handler that is still queued means an expected dialog, menu or message box never opened.
    // The count is taken before Reset, while it is still what the test left behind.
    EXPECT_EQ(ModalDriver::PendingCount(), 0u);
    ModalDriver::Reset();
    // The owner's raw pointer is cleared before the manager is destroyed, so nothing the base
    // class does in its own TearDown can reach a dead manager through it.
    m_owner.SetDisplayDataManager(nullptr);
    m_dataMgr.reset();
    PlotModuleTest::TearDown();
  }
  // Gives a reference to the scheme the manager returns, not a copy, and needs a trace that has
  // one. A test that compares before and after must copy the result first.
  const EnumDisplayScheme& SchemeOf(long trace) {
    return *m_dataMgr->GetEnumDisplaySchemeManager()->GetEnumDisplaySchemeForTrace(trace);
  }
  // The button row is added on the first call and reused afterwards, so repeated calls within a
  // test return the same property.
  ButtonProp& Button() {
    if (m_buttons.size() == 0)
      m_buttons.AddButtonProp(L"Enum Display Scheme", nullptr, AString(), MakePropFlags(256));
    return dynamic_cast<ButtonProp&>(m_buttons[0]);
  }
  // Presses the button of the trace with the scheme dialog run by the handler; the answer.
  IButtonPropClient* Press(CEnumDisplaySchemeButtonClient& client, const SchemeHandler& handler) {
    // The handler is queued before the click because OnClickButton runs the dialog modally and
    // returns only after it has ended. Each handler must therefore press OK or Cancel itself.
    ModalDriver::QueueDialog(EnumDisplaySchemeDialog::kDialogID, [handler](CDialog& dialog) {
      handler(dynamic_cast<EnumDisplaySchemeDialog&>(dialog), GridOf(dialog));
    });
    return client.OnClickButton(Button());
  }
  // Each call makes a new client that has no scheme yet; one appears in it only after an accepted
  // edit or an assignment.
  CEnumDisplaySchemeButtonClient Client(long trace) {
    return CEnumDisplaySchemeButtonClient(&m_owner, trace, m_dataMgr.get());
  }
  // Gives every value of the type the same colour and leaves line style, height and bus
  // contribution unset, so those read back as the scheme's defaults. The value names are saved
  // along with the scheme.
  static SavedEnumDisplayScheme Saved(const AString& name, const postp::EnumTypeInfo& type,
                                      COLORREF color) {
    EnumDisplayScheme scheme;
    std::set<int> values;
    type.GetEnumValueParams(values);
    for (int value : values) scheme.SetColor(value, color);
    return SavedEnumDisplayScheme(name, scheme, type.GetStringRepresentations());
  }
  // Reads the registry again on each call, so the result shows what is really stored and not what
  // an open dialog has cached.
  std::vector<AString> SavedNames() {
    std::list<SavedEnumDisplayScheme> saved;
    ReadSavedSchemes(GetEnumDisplayRegistryAccess(), saved);
    std::vector<AString> names;
    for (const SavedEnumDisplayScheme& scheme : saved) names.push_back(scheme.GetName());
    return names;
  }

  TempDir m_folder{"scheme-dialogs"};
  std::unique_ptr<PlotDisplayDataManager> m_dataMgr;
  PropList m_buttons;
};

// --- The grid

TEST_F(EnumSchemeDialogsTest, TheGridShowsEveryValueAscendingWithItsSettings) {
  // The names are joined into one comma-separated string. Eight commas separate nine names, which
  // matches the nine menu choices the line style column must offer further down.
  const std::string joined = G::JoinLineStyleNames().ToUtf8();
  EXPECT_EQ(joined.substr(0, 6), "Solid,");
  EXPECT_EQ(joined.substr(joined.size() - 9), ",LongDash");
  EXPECT_EQ(std::count(joined.begin(), joined.end(), ','), 8);
  EXPECT_EQ(joined.find(' '), std::string::npos);
  // A height that "%g" would round.
  EnumDisplayScheme scheme = SchemeOf(2);
  scheme.SetRelativeLineHeight(30, 1.0 / 3.0);
  // The scheme is allocated here and handed over as a raw pointer that the test never deletes. It
  // is set before the button is pressed, so the dialog opens on the changed height.
  m_dataMgr->GetEnumDisplaySchemeManagerForEdit()->SetScheme(2, new EnumDisplayScheme(scheme));
  CEnumDisplaySchemeButtonClient client = Client(2);
  Press(client, [&](EnumDisplaySchemeDialog& dialog, CVelmarGrid& grid) {
    CString typeName;
    dialog.GetDlgItemText(EnumDisplaySchemeDialog::kTypeNameID, typeName);
    EXPECT_EQ(typeName, "Nine");
    ASSERT_EQ(grid.GetNumRows(), 9);
    EXPECT_EQ(grid.GetColumnTitle(0), "  Enum Value");
    EXPECT_FALSE(grid.GetShowRowNumber());
    EXPECT_TRUE(grid.GetShowLeftMargin());
    int noContribution = 0;
    for (long row = 0; row < 9; ++row) {
      // The codes run from 10 to 90 in steps of ten, so with ascending rows, row 0 must show 10
      // and row 8 must show 90, whatever order the type was built in.
      const int value = 10 * static_cast<int>(row + 1);
      EXPECT_EQ(Cell(grid, row, G::kValueColumn),
                "v" + std::to_string(value) + " (" + std::to_string(value) + ")");
      EXPECT_EQ(static_cast<COLORREF>(grid.GetCellValue(row, G::kColorColumn)),
                scheme.GetColor(value));
      EXPECT_EQ(Cell(grid, row, G::kLineStyleColumn),
                PlotNameTables::LineStyleNames()[scheme.GetLineStyle(value)].ToUtf8());
      EXPECT_EQ(Cell(grid, row, G::kHeightColumn),
                AString::Format(L"%.15g", scheme.GetRelativeLineHeight(value)).ToUtf8());
      // A contribution of -1 stands for no bus and is shown as "n.a.". The rows that have it are
      // counted so that the check after the loop can prove this branch was really reached.
      const int contribution = scheme.GetBusContribution(value);
      noContribution += contribution == -1;
      EXPECT_EQ(Cell(grid, row, G::kBusContributionColumn),
                contribution == -1 ? "n.a." : std::to_string(contribution));
    }
    // Row 2 is value 30, whose height was set to one third. Fifteen significant digits are
    // expected, where "%g" would leave 0.333333.
    EXPECT_EQ(Cell(grid, 2, G::kHeightColumn), "0.333333333333333");
    EXPECT_GT(noContribution, 0) << "the default of a nine-valued type has values of no bus";
    EXPECT_EQ(grid.GetMenuChoices(0, G::kLineStyleColumn).size(), 9u);
    EXPECT_GT(grid.GetColumnWidth(0), grid.GetColumnWidth(1) / 2);
    // Values and contributions stay; heights are real numbers from 0 to 1.
    EXPECT_FALSE(grid.SimulateEdit(0, G::kValueColumn, "x"));
    EXPECT_FALSE(grid.SimulateEdit(0, G::kBusContributionColumn, "3"));
    // The first two lie outside the range, the others are not usable numbers. "nan" deserves its
    // own case because NaN compares false with both limits, so a test for "below 0 or above 1"
    // alone would let it through. The "1" accepted next shows that the upper limit is included.
    for (const char* refused : {"1.5", "-0.1", "abc", "nan", ""})
      EXPECT_FALSE(grid.SimulateEdit(0, G::kHeightColumn, refused)) << refused;
    EXPECT_TRUE(grid.SimulateEdit(0, G::kHeightColumn, "1"));
    EXPECT_FALSE(grid.SimulateEdit(0, G::kLineStyleColumn, "Wavy"));
    // Ends the modal loop; without it Press would not return.
    dialog.PressCancel();
  });
}

// Opens the dialog directly on a type and a scheme, without the button, so that GetScheme can be
// examined after OK. The type lists 7, 3, 5, but the rows are ascending: row 0 is 3, row 1 is 5
// and row 2 is 7.
TEST_F(EnumSchemeDialogsTest, GridRowsAreReadBackIntoTheValuesTheyShow) {
  const postp::EnumTypeInfo type = MakeType(L"Three", {7, 3, 5});
  EnumDisplayScheme scheme;
  // Each value gets its own code as contribution, so one read back from the wrong row would be
  // noticed.
  for (int value : {3, 5, 7}) scheme.SetBusContribution(value, value);
  ModalDriver::QueueDialog(EnumDisplaySchemeDialog::kDialogID, [](CDialog& dialog) {
    CVelmarGrid& grid = GridOf(dialog);
    // Text that the grid's own editing would refuse, as a damaged grid could hold it.
    grid.SetCellText(0, G::kLineStyleColumn, "Wavy");
    grid.SetCellText(0, G::kHeightColumn, "high");
    grid.SetCellText(1, G::kLineStyleColumn, "dot");
    grid.SetCellText(1, G::kBusContributionColumn, "9");
    grid.SetCellValue(2, G::kColorColumn, 0x00123456);
    dialog.PressOK();
  });
  // Makes this module's MFC state current until the end of the scope, so that the dialog's
  // resources are looked up in the right module. It has to come before the dialog is constructed
  // and run.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  EnumDisplaySchemeDialog dialog(type, scheme);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const EnumDisplayScheme& read = dialog.GetScheme();
  // Text that cannot be read does not fail the OK: the unknown style "Wavy" becomes index 0 and
  // the height "high" becomes 0.0.
  EXPECT_EQ(read.GetLineStyle(3), 0);
  EXPECT_EQ(read.GetRelativeLineHeight(3), 0.0);
  // The cell held "dot" in lower case, so style names are matched without regard to case.
  // Comparing by name keeps the test independent of the style's position in the table.
  EXPECT_EQ(PlotNameTables::LineStyleNames()[read.GetLineStyle(5)], AString(L"Dot"));
  // The cell said "9", yet 5 is expected: contributions are kept from the scheme passed in and are
  // not read from the grid.
  EXPECT_EQ(read.GetBusContribution(5), 5);
  EXPECT_EQ(read.GetColor(7), 0x00123456u);
  // Value 3 was given no colour in the scheme or the grid, so this is the default passing through
  // unchanged. As a COLORREF, 255 is pure red.
  EXPECT_EQ(read.GetColor(3), 255u);
}

// --- The button

TEST_F(EnumSchemeDialogsTest, OkWithOneChangedHeightAnswersTheClientWithThatChangeOnly) {
  // A copy, not a reference, because it is compared with the trace's scheme again after the dialog
  // has closed.
  const EnumDisplayScheme before = SchemeOf(2);
  CEnumDisplaySchemeButtonClient client = Client(2);
  EXPECT_EQ(client.GetButtonText(Button()), AString(L"Edit..."));
  EXPECT_TRUE(client.SupportsUndoRedo());
  IButtonPropClient* answer = Press(client, [](EnumDisplaySchemeDialog& dialog, CVelmarGrid& grid) {
    EXPECT_TRUE(grid.SimulateEdit(2, G::kHeightColumn, "0.2"));
    dialog.PressOK();
  });
  // The client returns itself when there is something to apply, and then carries the new scheme. A
  // null answer means there is nothing to do.
  ASSERT_EQ(answer, &client);
  ASSERT_NE(client.GetEnumDisplayScheme(), nullptr);
  // Row 2 shows value 30, so only that height may differ. Comparing whole schemes also proves that
  // the other eight values and the other settings of 30 came back unaltered.
  EnumDisplayScheme expected = before;
  expected.SetRelativeLineHeight(30, 0.2);
  EXPECT_TRUE(*client.GetEnumDisplayScheme() == expected);
  EXPECT_TRUE(SchemeOf(2) == before) << "the trace's scheme changes only under the command";
}

TEST_F(EnumSchemeDialogsTest, TheButtonAnswersNoneWhenNothingIsToApply) {
  struct Case {
    const char* what;
    long trace;
    bool dialog;
    bool ok;
    bool edit;
  };
  // This hook stands in for the owner's type lookup. Returning false for trace 3 leaves that trace
  // without an enum type, although it is given a scheme just below.
  m_owner.m_enumTypeInfo = [](postp::EnumTypeInfo& type, long trace, long) {
    if (trace == 3) return false;
    type = MakeType(L"Bit", {0, 1});
    return true;
  };
  m_dataMgr->GetEnumDisplaySchemeManagerForEdit()->SetScheme(3, new EnumDisplayScheme);
  for (const Case& c : {Case{"cancel after an edit", 1, true, false, true},
                        Case{"ok without a change", 1, true, true, false},
                        Case{"a scheme without an enum type", 3, false, false, false}}) {
    CEnumDisplaySchemeButtonClient client = Client(c.trace);
    // A dialog handler is queued only where a dialog is expected. For trace 3 the click must
    // return without opening one; a handler queued for it would stay pending and fail the check in
    // TearDown.
    if (c.dialog) {
      EXPECT_EQ(Press(client,
                      [&](EnumDisplaySchemeDialog& dialog, CVelmarGrid& grid) {
                        if (c.edit) grid.SimulateEdit(0, G::kHeightColumn, "0.75");
                        c.ok ? dialog.PressOK() : dialog.PressCancel();
                      }),
                nullptr)
          << c.what;
    } else {
      EXPECT_EQ(client.OnClickButton(Button()), nullptr) << c.what;
    }
    EXPECT_EQ(client.GetEnumDisplayScheme(), nullptr) << c.what;
  }
  // Checked at this point because the three cases above must pass silently, while the missing
  // scheme tried next is expected to raise an assertion.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);

  // No scheme for the trace: a fault of the caller, which the check reports.
  m_owner.m_enumTypeInfo = nullptr;
  CEnumDisplaySchemeButtonClient noScheme = Client(9);
  EXPECT_EQ(noScheme.OnClickButton(Button()), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  // A report that keeps no schemes has no scheme manager.
  CEnumDisplaySchemeButtonClient noManager(&m_owner, 1, nullptr);
  EXPECT_EQ(noManager.OnClickButton(Button()), nullptr);
}

TEST_F(EnumSchemeDialogsTest, CopiesAndScriptArgumentsCarryTheScheme) {
  CEnumDisplaySchemeButtonClient client = Client(1);
  std::unique_ptr<IButtonPropClient> empty(client.CloneData());
  // A client without a scheme can be cloned, and its clone has none either.
  EXPECT_EQ(dynamic_cast<CEnumDisplaySchemeButtonClient&>(*empty).GetEnumDisplayScheme(), nullptr);

  EnumDisplayScheme scheme;
  // Different settings are changed on different values, so one that is lost or attached to the
  // wrong value breaks the comparison. 0.125 is a power of two and exact in binary, so equality
  // does not depend on rounding.
  scheme.SetLineStyle(0, 3);
  scheme.SetRelativeLineHeight(1, 0.125);
  scheme.SetBusContribution(1, 4);
  ScriptArgInfo args;
  scheme.GetScriptArgInfo(args);
  EXPECT_TRUE(client.AssignFromScriptArguments(Button(), args));
  ASSERT_NE(client.GetEnumDisplayScheme(), nullptr);
  EXPECT_TRUE(*client.GetEnumDisplayScheme() == scheme);
  ScriptArgInfo again;
  // Completes the round trip: scheme to arguments, arguments to client, client to new arguments,
  // and those back into an empty scheme that must equal the first.
  client.GetScriptArguments(Button(), again);
  EnumDisplayScheme readBack;
  readBack.ReadFromScriptArgInfo(again);
  EXPECT_TRUE(readBack == scheme);

  std::unique_ptr<IButtonPropClient> clone(client.CloneData());
  // Starts with no owner and trace 7, so finding the first client's owner and trace 1 afterwards
  // proves that AssignData copies these as well as the scheme.
  CEnumDisplaySchemeButtonClient assigned(nullptr, 7, nullptr);
  assigned.AssignData(*clone);
  for (const CEnumDisplaySchemeButtonClient* copy :
       {dynamic_cast<const CEnumDisplaySchemeButtonClient*>(clone.get()),
        static_cast<const CEnumDisplaySchemeButtonClient*>(&assigned)}) {
    EXPECT_EQ(copy->GetPlotOwner(), &m_owner);
    EXPECT_EQ(copy->GetTraceID(), 1);
    ASSERT_NE(copy->GetEnumDisplayScheme(), nullptr);
    // The pointers must differ while the contents are equal: each client has its own scheme, so
    // changing or destroying one does not affect another.
    EXPECT_NE(copy->GetEnumDisplayScheme(), client.GetEnumDisplayScheme());
    EXPECT_TRUE(*copy->GetEnumDisplayScheme() == scheme);
  }
}

// --- Copy From..., Save as... and the name dialog

TEST_F(EnumSchemeDialogsTest, CopyFromOffersTheFittingSchemesOrNone) {
  CEnumDisplaySchemeButtonClient client = Client(1);
  std::string offered;
  IButtonPropClient* answer = Press(client, [&](EnumDisplaySchemeDialog& dialog, CVelmarGrid&) {
    // Queued from inside the dialog's handler, just before the click, because the menu runs
    // modally within ClickButton.
    ModalDriver::QueueMenu([&](CMenu& menu) -> UINT {
      CString text;
      menu.GetMenuString(0, text, MF_BYPOSITION);
      offered = text.GetString();
      EXPECT_EQ(menu.GetMenuItemCount(), 1);
      // The only entry is a grayed notice with ID 0, the same number the menu returns when nothing
      // is chosen, so it can never be taken for a scheme.
      EXPECT_EQ(menu.GetMenuItemID(0), 0u);
      EXPECT_NE(menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED, 0u);
      return 0;
    });
    dialog.ClickButton(EnumDisplaySchemeDialog::kCopyFromID);
    dialog.PressOK();
  });
  EXPECT_EQ(offered, "No matching scheme");
  // OK was pressed, but the scheme is unchanged, so there is nothing to apply.
  EXPECT_EQ(answer, nullptr);

  // Blue and Green are saved for types named X and Y but have the values 0 and 1 of the trace's
  // type, so they fit. Other has 1 and 2 and must not be offered: the values decide, not the
  // type's name.
  WriteSavedScheme(GetEnumDisplayRegistryAccess(),
                   Saved(L"Blue", MakeType(L"X", {0, 1}), 0xFF0000));
  WriteSavedScheme(GetEnumDisplayRegistryAccess(),
                   Saved(L"Green", MakeType(L"Y", {0, 1}), 0x00FF00));
  WriteSavedScheme(GetEnumDisplayRegistryAccess(),
                   Saved(L"Other", MakeType(L"Z", {1, 2}), 0x0000FF));
  std::vector<std::string> names;
  answer = Press(client, [&](EnumDisplaySchemeDialog& dialog, CVelmarGrid& grid) {
    grid.SimulateEdit(0, G::kHeightColumn, "0.9");  // dropped by the copy
    ModalDriver::QueueMenu([&](CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        names.push_back(text.GetString() + std::string(":") +
                        std::to_string(menu.GetMenuItemID(i)));
      }
      // Picks Green. Menu IDs are the entry's position plus one, because 0 is reserved for no
      // choice.
      return 2;
    });
    dialog.ClickButton(EnumDisplaySchemeDialog::kCopyFromID);
    // The edited 0.9 is gone: copying replaces the whole scheme, and Green was saved without a
    // height, so the default 0.5 shows.
    EXPECT_EQ(Cell(grid, 0, G::kHeightColumn), "0.5");
    EXPECT_EQ(grid.GetCellValue(1, G::kColorColumn), 0x00FF00);
    // Choosing nothing changes nothing.
    ModalDriver::QueueMenuChoice(0);
    dialog.ClickButton(EnumDisplaySchemeDialog::kCopyFromID);
    EXPECT_EQ(grid.GetCellValue(1, G::kColorColumn), 0x00FF00);
    dialog.PressOK();
  });
  EXPECT_EQ(names, (std::vector<std::string>{"Blue:1", "Green:2"}));
  ASSERT_EQ(answer, &client);
  EXPECT_TRUE(*client.GetEnumDisplayScheme() ==
              Saved(L"Green", MakeType(L"Y", {0, 1}), 0x00FF00).GetScheme());
}

// Saving takes effect at once and does not depend on how the scheme dialog ends. The two schemes
// saved first belong to a type with the single value 5, so neither fits the trace's type until one
// is replaced.
TEST_F(EnumSchemeDialogsTest, SaveAsProposesAnUnusedNameAndReplacesASchemeOfTheGivenName) {
  WriteSavedScheme(GetEnumDisplayRegistryAccess(),
                   Saved(L"EnumDispScheme1", MakeType(L"X", {5}), 1));
  WriteSavedScheme(GetEnumDisplayRegistryAccess(), Saved(L"Mine", MakeType(L"X", {5}), 1));
  CEnumDisplaySchemeButtonClient client = Client(1);
  std::string proposed;
  Press(client, [&](EnumDisplaySchemeDialog& dialog, CVelmarGrid& grid) {
    grid.SimulateEdit(1, G::kHeightColumn, "0.25");
    // The name dialog opens on top of the scheme dialog, within the click on Save as, so its
    // handler is queued here before that click.
    ModalDriver::QueueDialog(EnumDisplaySchemeNameDialog::kDialogID, [&](CDialog& names) {
      CString text;
      names.GetDlgItemText(EnumDisplaySchemeNameDialog::kNameID, text);
      proposed = text.GetString();
      // Lower case on purpose: "mine" must replace the saved "Mine", not be added beside it.
      names.EnterText(EnumDisplaySchemeNameDialog::kNameID, "mine");
      names.PressOK();
    });
    dialog.ClickButton(EnumDisplaySchemeDialog::kSaveAsID);
    // Cancelling drops the edit for the trace, but the scheme saved a moment ago stays in the
    // registry with the edited height of 0.25.
    dialog.PressCancel();
  });
  // EnumDispScheme1 is already taken, so the next free number is proposed.
  EXPECT_EQ(proposed, "EnumDispScheme2");
  // The registry keeps the name it was first given; the scheme is the new one.
  std::list<SavedEnumDisplayScheme> fitting;
  // The search uses the values 0 and 1. It finds an entry only because the new scheme has replaced
  // the one saved under "Mine" for value 5.
  FindSavedSchemesForEnumType(fitting, MakeType(L"Bit", {0, 1}));
  ASSERT_EQ(fitting.size(), 1u);
  EXPECT_TRUE(fitting.front().GetName().EqualsNoCase(L"Mine"));
  EXPECT_EQ(fitting.front().GetScheme().GetRelativeLineHeight(1), 0.25);
  EXPECT_EQ(fitting.front().GetStringRepresentation(1), AString(L"v1"));
  // Still two names, so the save replaced an entry and added none.
  EXPECT_EQ(SavedNames().size(), 2u);
}

TEST_F(EnumSchemeDialogsTest, TheNameDialogRefusesNamesThatReachOtherKeys) {
  WriteSavedScheme(GetEnumDisplayRegistryAccess(), Saved(L"Keep", MakeType(L"X", {0, 1}), 1));
  ModalDriver::QueueDialog(EnumDisplaySchemeNameDialog::kDialogID, [](CDialog& names) {
    CWnd* ok = names.GetDlgItem(IDOK);
    EXPECT_TRUE(ok->IsWindowEnabled()) << "the proposed name";
    // A backslash separates registry keys, so "a\b" would address a key below "a" and not a scheme
    // of that name.
    for (const char* refused : {"", "a\\b", "..", "a/b"}) {
      names.EnterText(EnumDisplaySchemeNameDialog::kNameID, refused);
      EXPECT_FALSE(ok->IsWindowEnabled()) << refused;
      // Return sends IDOK even while the button is disabled, so disabling it is not enough: the OK
      // handler must check the name itself and keep the dialog open.
      names.SendMessage(WM_COMMAND, IDOK);  // the Return key
      EXPECT_FALSE(names.IsEnded()) << refused;
    }
    // Picking a name from the list is another route than typing. It must enable OK again after the
    // refused "a/b" left it disabled.
    names.SelectListItem(EnumDisplaySchemeNameDialog::kNameID, 0);
    EXPECT_TRUE(ok->IsWindowEnabled());
    names.PressCancel();
  });
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  EnumDisplaySchemeNameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(SavedNames(), std::vector<AString>{L"Keep"});
}

// --- The list dialog

TEST_F(EnumSchemeDialogsTest, TheListShowsTheLastSelectedSchemeAndDeletesAfterYes) {
  const postp::EnumTypeInfo bits = MakeType(L"X", {0, 1});
  // Saved unsorted and in mixed case. The list is expected as A, b, c, Three, sorted without
  // regard to case; a sort by character code would put "Three" before "b", and the indices used
  // below would no longer fit.
  for (const wchar_t* name : {L"c", L"A", L"b"})
    WriteSavedScheme(GetEnumDisplayRegistryAccess(), Saved(name, bits, 0x0000FF));
  WriteSavedScheme(GetEnumDisplayRegistryAccess(), Saved(L"Three", MakeType(L"T", {1, 2, 3}), 0));
  // Opens the list dialog, hands its parts to the given work and then cancels. An ASSERT that
  // fails inside the work returns from the work only, so the cancel is still reached and DoModal
  // ends. Capturing the work by reference is sound because the run blocks until the handler has
  // finished.
  auto run = [](const std::function<void(CDialog&, CListBox&, CVelmarGrid&)>& work) {
    ModalDriver::QueueDialog(EnumDisplaySchemeListDialog::kDialogID, [&work](CDialog& dialog) {
      auto& list = dynamic_cast<EnumDisplaySchemeListDialog&>(dialog);
      work(dialog, const_cast<CListBox&>(list.GetNameList()), GridOf(dialog));
      dialog.PressCancel();
    });
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    EnumDisplaySchemeListDialog dialog;
    dialog.DoModal();
  };
  run([](CDialog& dialog, CListBox& names, CVelmarGrid& grid) {
    ASSERT_EQ(names.GetCount(), 4);
    CString first;
    names.GetText(0, first);
    EXPECT_EQ(first, "A");
    // The first scheme is selected as the dialog opens, so the grid is visible at once with the
    // two rows of "A".
    EXPECT_EQ(names.GetSel(0), 1);
    EXPECT_TRUE(grid.IsWindowVisible());
    EXPECT_EQ(grid.GetNumRows(), 2);
    EXPECT_TRUE(grid.IsReadOnly());
    EXPECT_FALSE(grid.SimulateEdit(0, G::kHeightColumn, "0.1"));
    dialog.SelectListItems(EnumDisplaySchemeListDialog::kNameListID, {0, 3});
    EXPECT_EQ(grid.GetNumRows(), 3) << "the scheme of \"Three\", the last selected";
    // With nothing selected there is no scheme to show or delete, so the grid is hidden and Delete
    // is disabled.
    dialog.SelectListItems(EnumDisplaySchemeListDialog::kNameListID, {});
    EXPECT_FALSE(grid.IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(EnumDisplaySchemeListDialog::kDeleteID)->IsWindowEnabled());
    // Selects "b" and "c". The selection must outlast the No below, since the second click on
    // Delete removes the same two without selecting them again.
    dialog.SelectListItems(EnumDisplaySchemeListDialog::kNameListID, {1, 2});
    ModalDriver::QueueMessageBox([](const MessageBoxRequest& request) {
      EXPECT_EQ(request.text, "Delete saved schemes permanently?");
      EXPECT_EQ(request.type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
      return IDNO;
    });
    dialog.ClickButton(EnumDisplaySchemeListDialog::kDeleteID);
    EXPECT_EQ(names.GetCount(), 4);
    ModalDriver::QueueMessageBoxAnswer(IDYES);
    dialog.ClickButton(EnumDisplaySchemeListDialog::kDeleteID);
    EXPECT_EQ(names.GetCount(), 2);
  });
  EXPECT_EQ(SavedNames(), (std::vector<AString>{L"A", L"Three"}));
  // Saved again meanwhile under its name in other letters, the scheme is still found.
  run([](CDialog& dialog, CListBox&, CVelmarGrid& grid) {
    EXPECT_EQ(grid.GetNumRows(), 2);
    // Changes the registry behind the open dialog, whose list still says "A". Selecting the entry
    // again must read the store afresh and match "a" without regard to case, so the rows go from
    // two to the three of the new scheme.
    DeleteSavedScheme(GetEnumDisplayRegistryAccess(), L"A");
    WriteSavedScheme(GetEnumDisplayRegistryAccess(), Saved(L"a", MakeType(L"T", {4, 5, 6}), 0));
    dialog.SelectListItems(EnumDisplaySchemeListDialog::kNameListID, {0});
    EXPECT_EQ(grid.GetNumRows(), 3);
  });
}

TEST_F(EnumSchemeDialogsTest, BothDialogsReturnToWhereTheUserLeftThem) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CRect left(40, 50, 740, 450);
  for (const UINT id :
       {EnumDisplaySchemeDialog::kDialogID, EnumDisplaySchemeListDialog::kDialogID}) {
    CRect seen;
    for (int run = 0; run < 2; ++run) {
      ModalDriver::QueueDialog(id, [&](CDialog& dialog) {
        // Measured before the move, so the first run records where the dialog opens by itself and
        // the second run where it was restored to.
        dialog.GetWindowRect(&seen);
        if (run == 0) dialog.MoveWindow(&left);
        dialog.PressCancel();
      });
      // Each run constructs a new dialog object, so the position has to be kept somewhere that
      // outlives it. Closing with Cancel must store it too.
      if (id == EnumDisplaySchemeDialog::kDialogID) {
        EnumDisplaySchemeDialog dialog(MakeType(L"Bit", {0, 1}), SchemeOf(1));
        dialog.DoModal();
      } else {
        EnumDisplaySchemeListDialog dialog;
        dialog.DoModal();
      }
      if (run == 0) {
        // If the dialog opened at this rectangle by itself, the comparison after the loop would
        // prove nothing.
        EXPECT_NE(seen, left) << id;
      }
    }
    EXPECT_EQ(seen, left) << id;
  }
}

TEST_F(EnumSchemeDialogsTest, TheGridGrowsWithTheDialogAndTheButtonsKeepToItsEdge) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  ModalDriver::QueueDialog(EnumDisplaySchemeDialog::kDialogID, [](CDialog& dialog) {
    // WS_THICKFRAME gives the window a border that the user can drag to resize it.
    EXPECT_NE(dialog.GetStyle() & WS_THICKFRAME, 0u);
    CRect client, grid, ok;
    dialog.GetClientRect(&client);
    // Converts a control's rectangle to the dialog's client coordinates, so the values change only
    // when the control moves within the dialog, not when the window itself moves.
    auto place = [&dialog](int id) {
      CRect r;
      dialog.GetDlgItem(id)->GetWindowRect(&r);
      dialog.ScreenToClient(&r);
      return r;
    };
    grid = place(EnumDisplaySchemeDialog::kGridID);
    ok = place(IDOK);
    CRect window;
    dialog.GetWindowRect(&window);
    // The top left corner stays and the window grows by 100 and 60. The grid must take up all of
    // that growth, and OK must shift right by the full 100 to keep its distance from the edge.
    dialog.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 60);
    EXPECT_EQ(place(EnumDisplaySchemeDialog::kGridID).Width(), grid.Width() + 100);
    EXPECT_EQ(place(EnumDisplaySchemeDialog::kGridID).Height(), grid.Height() + 60);
    EXPECT_EQ(place(IDOK).left, ok.left + 100);
    EXPECT_EQ(place(EnumDisplaySchemeDialog::kSaveAsID).top,
              place(EnumDisplaySchemeDialog::kSaveAsID).top);
    MINMAXINFO info{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The window was measured before it grew, so its opening height is also the least height it
    // can be dragged to.
    EXPECT_EQ(info.ptMinTrackSize.y, window.Height());
    dialog.PressCancel();
  });
  EnumDisplaySchemeDialog dialog(MakeType(L"Bit", {0, 1}), SchemeOf(1));
  dialog.DoModal();
}

}  // namespace enum_scheme_dialogs_test
