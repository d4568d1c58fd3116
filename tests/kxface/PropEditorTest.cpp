// The host's property lists and editor: rows shown and typed as text, the editor's tabs and
// servers, edits queued by row name and handed to each server that lists the row, the
// server interface's reports of slots a server must implement, and the font button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kxcore/diag/AssertSink.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CPropEditor.h"
#include "kxface/prop/CTabTypeMgr.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/IPropServer.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/NumberProp.h"
#include "kxface/prop/PropList.h"
#include "kxface/prop/ValueProp.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "kxfacekit/prop/NewStandardPropTab.h"
#include "mfc/modal/ModalDriver.h"
#include "support/ProcessStateTest.h"

namespace {

using PropEditorTest = ProcessStateTest;

// Flags for rows that take typed text. Rows made below with 8, or with 264 (256 + 8), refuse it.
constexpr PropFlags kEditable = MakePropFlags(256);

// One attempt at typing into a row: whether the text is taken and what the row shows afterwards.
// For a refused text that is the old value, so a half-applied edit would show up.
struct TypedCase {
  const char* what;
  std::unique_ptr<Property> row;
  const wchar_t* typed;
  bool taken;
  const wchar_t* shownAfter;
};

TEST_F(PropEditorTest, RowsShowTheirValueAndTakeTypedText) {
  const std::vector<AString> styles = {L"Solid", L"Dot", L"Dash"};
  std::vector<TypedCase> cases;
  // Cases are added one by one because TypedCase holds a unique_ptr and cannot be copied out of an
  // initializer list.
  auto add = [&](const char* what, std::unique_ptr<Property> row, const wchar_t* typed, bool taken,
                 const wchar_t* shownAfter) {
    cases.push_back({what, std::move(row), typed, taken, shownAfter});
  };
  // Colours are read as hex or as decimal and shown as eight hex digits, so 255 comes back as
  // 0x000000FF.
  add("colour hex", std::make_unique<ColorProp>(L"C", 0x0000FF, kEditable), L"0x00008000", true,
      L"0x00008000");
  add("colour decimal", std::make_unique<ColorProp>(L"C", 0, kEditable), L"255", true,
      L"0x000000FF");
  // 0x01000000 is one more than 0x00FFFFFF, the largest value three colour bytes can hold.
  add("colour above blue", std::make_unique<ColorProp>(L"C", 0, kEditable), L"0x01000000", false,
      L"0x00000000");
  add("colour text", std::make_unique<ColorProp>(L"C", 0, kEditable), L"red", false, L"0x00000000");
  add("check on", std::make_unique<CheckboxProp>(L"B", false, kEditable), L"ON", true, L"true");
  add("check other", std::make_unique<CheckboxProp>(L"B", true, kEditable), L"maybe", false,
      L"true");
  // A choice can be typed by name in another case or by its position counted from zero. With three
  // styles 1 is Dot, while 3 is one past the last and is refused.
  add("menu by name", std::make_unique<MenuProp>(L"M", styles, L"Solid", kEditable), L"dash", true,
      L"Dash");
  add("menu by position", std::make_unique<MenuProp>(L"M", styles, L"Solid", kEditable), L"1", true,
      L"Dot");
  add("menu outside", std::make_unique<MenuProp>(L"M", styles, L"Solid", kEditable), L"3", false,
      L"Solid");
  add("menu unknown", std::make_unique<MenuProp>(L"M", styles, L"Dot", kEditable), L"Wavy", false,
      L"Dot");
  // An integer row drops the fraction instead of rounding: 3.9 becomes 3, not 4.
  add("integer", std::make_unique<NumberProp>(L"N", 4, true, Units::knone, kEditable), L"3.9", true,
      L"3");
  add("number text", std::make_unique<NumberProp>(L"N", 4, true, Units::knone, kEditable), L"four",
      false, L"4");
  // Standard number parsing accepts "inf", so a row has to refuse it by checking that the result
  // is finite.
  add("number infinite", std::make_unique<NumberProp>(L"N", 4, false, Units::knone, kEditable),
      L"inf", false, L"4");
  // Below the smallest normal double a number keeps fewer digits than typed: refused, in any
  // unit.
  add("number below the normal doubles",
      std::make_unique<NumberProp>(L"N", 4, false, Units::knone, kEditable), L"1e-320", false,
      L"4");
  // The typed number is in millimetres: 1e-306 mm is 1e-309 m. The number as typed is still a
  // normal double, but the metre value is below the smallest one (about 2.2e-308), so the check
  // must look at the converted value.
  add("number below the normal doubles in its unit",
      std::make_unique<NumberProp>(L"N", 0.004, false, Units::kMillimeter, kEditable), L"1e-306",
      false, L"4mm");
  add("value below the normal doubles",
      std::make_unique<ValueProp>(L"V", Value(0.004, Units::kMillimeter), kEditable, nullptr),
      L"1e-320", false, L"4mm");
  // Negative zero is taken but shown without its sign.
  add("number zero", std::make_unique<NumberProp>(L"N", 4, false, Units::knone, kEditable), L"-0",
      true, L"0");
  for (TypedCase& c : cases) {
    EXPECT_EQ(c.row->SetValueText(c.typed), c.taken) << c.what;
    EXPECT_EQ(c.row->GetValueText(), c.shownAfter) << c.what;
  }
}

TEST_F(PropEditorTest, AMenuAlwaysSelectsOneOfItsChoices) {
  // A text that matches no choice falls back to the first one, so the index is valid whenever
  // there are choices. Only an empty list gives -1.
  MenuProp menu(L"M", {L"A", L"B"}, L"c", kEditable);
  EXPECT_EQ(menu.GetSelectedIndex(), 0);
  EXPECT_EQ(MenuProp(L"M", {L"A", L"B"}, L"b", kEditable).GetSelectedIndex(), 1);
  EXPECT_EQ(MenuProp(L"M", {}, L"b", kEditable).GetSelectedIndex(), -1);
}

// Choices that differ in case alone (millihertz and megahertz): the one spelled as the text is
// shown and typed, whichever comes first; a text of another case still finds the first.
TEST_F(PropEditorTest, AMenuTakesTheChoiceSpelledExactlyBeforeOneOfAnotherCase) {
  const std::vector<AString> units{L"mHz", L"Hz", L"MHz"};
  EXPECT_EQ(MenuProp(L"Units", units, L"MHz", kEditable).GetSelectedText(), AString(L"MHz"));
  EXPECT_EQ(MenuProp(L"Units", units, L"mHz", kEditable).GetSelectedText(), AString(L"mHz"));
  // No choice is spelled MHZ, so the search ignoring case decides, and mHz comes first in the
  // list.
  EXPECT_EQ(MenuProp(L"Units", units, L"MHZ", kEditable).GetSelectedText(), AString(L"mHz"));
  MenuProp typed(L"Units", units, L"Hz", kEditable);
  EXPECT_TRUE(typed.SetValueText(L"MHz"));
  EXPECT_EQ(typed.GetSelectedIndex(), 2);
}

TEST_F(PropEditorTest, ANumberWithAUnitHoldsSIAndItsShownTextKeepsIt) {
  // A third of a millimetre does not survive a trip through its shown digits.
  const double si = 1.0 / 3.0 / 1000.0;
  NumberProp row(L"N", si, false, Units::kMillimeter, kEditable);
  const AString shown = row.GetValueText();
  // Typing back the shown text must count as no change. Parsing the rounded digits would give a
  // slightly different double, which is why the comparison below is exact.
  ASSERT_TRUE(row.SetValueText(shown));
  EXPECT_EQ(row.GetNumber(), si);
  // A bare number is taken in the row's own unit, so 2 means 2 mm and is held as 0.002. A typed
  // unit wins over it, so 3m is held as 3.0. Seconds do not measure a length, so 3s is refused and
  // the 3.0 stays.
  ASSERT_TRUE(row.SetValueText(L"2"));
  EXPECT_DOUBLE_EQ(row.GetNumber(), 0.002);
  ASSERT_TRUE(row.SetValueText(L"3m"));
  EXPECT_DOUBLE_EQ(row.GetNumber(), 3.0);
  EXPECT_FALSE(row.SetValueText(L"3s"));
  EXPECT_DOUBLE_EQ(row.GetNumber(), 3.0);
  // A row without unit takes plain numbers only.
  NumberProp plain(L"N", 1, true, Units::knone, kEditable);
  EXPECT_FALSE(plain.SetValueText(L"3mm"));
  EXPECT_EQ(plain.GetNumber(), 1.0);
  // A value row keeps the same promise: its own shown text leaves the held number bit for bit the
  // same.
  ValueProp value(L"V", Value(si, Units::kMillimeter), kEditable, nullptr);
  ASSERT_TRUE(value.SetValueText(value.GetValueText()));
  EXPECT_EQ(value.GetValue().GetValue(), si);
}

TEST_F(PropEditorTest, AListFindsRowsByTheirExactName) {
  PropList list;
  EXPECT_EQ(list.GetUndoableState(), 1);
  list.AddCheckboxProp(L"Show Symbol", true, kEditable);
  list.AddProp(11, L"Heading", L"", MakePropFlags(8));
  EXPECT_TRUE(list.DoesPropExist(L"Show Symbol"));
  EXPECT_FALSE(list.DoesPropExist(L"show symbol"));
  // The heading was added second, so it is at index 1. It is read-only through its flags, and a
  // clone refuses typed text too.
  EXPECT_TRUE(list[1].IsReadOnly());
  EXPECT_FALSE(list[1].Clone()->SetValueText(L"x"));
}

// A server that lists the rows it is made with and keeps what it was handed.
class RowServer : public IPropServer {
 public:
  RowServer(std::vector<const wchar_t*> rows, PropFlags flags = kEditable)
      : m_rows(std::move(rows)), m_flags(flags) {}
  bool AddToTabs(IPropEditor& editor) override { return editor.AddServerToTab(this, 1); }
  // Adds new unchecked rows on each call, so a value of "true" seen later can only come from an
  // edit.
  void GetProps(PropList& list, IDesignEditorInstance*, int) override {
    for (const wchar_t* name : m_rows) list.AddCheckboxProp(name, false, m_flags);
  }
  // Copies names and values out at once. The row pointers are kept only so that a test can compare
  // addresses, not to be read later. The answer is true when at least one change was handed over.
  bool ApplyPropChanges(PropChanges& changes, IVelmarCommand*, int tabType) override {
    for (const PropChange& change : changes) {
      m_applied.push_back(change.m_pProp->PropertyName());
      m_values.push_back(change.m_pProp->GetValueText());
      m_rowsSeen.push_back(change.m_pProp);
    }
    m_tab = tabType;
    return !changes.empty();
  }
  bool DoesPropExist(const AString&) override { return false; }

  std::vector<const wchar_t*> m_rows;
  PropFlags m_flags;
  std::vector<AString> m_applied;
  std::vector<AString> m_values;
  std::vector<const Property*> m_rowsSeen;
  int m_tab = 0;
};

TEST_F(PropEditorTest, AnEditGoesToEachServerThatListsTheRowWithItsOwnRow) {
  CPropEditor editor;
  RowServer both({L"Shown", L"Filled"});
  RowServer one({L"Shown"});
  RowServer neither({L"Other"});
  editor.BeginFilling(nullptr);
  ASSERT_TRUE(
      editor.AddTab(new NewStandardPropTab(1, &editor, {}, {}, {}, L"One", false, nullptr)));
  // An editor holds one tab per type, so a second tab of type 1 is refused whatever its title.
  EXPECT_FALSE(
      editor.AddTab(new NewStandardPropTab(1, &editor, {}, {}, {}, L"Again", false, nullptr)));
  for (RowServer* server : {&both, &one, &neither}) EXPECT_TRUE(server->AddToTabs(editor));
  // No tab of type 2 was added, so there is nothing to attach the server to.
  EXPECT_FALSE(editor.AddServerToTab(&both, 2));

  // QueueEdit returns an empty text when the edit is queued. The three refusals that follow are a
  // row no server lists, a text the check box cannot read, and a tab type that does not exist.
  EXPECT_TRUE(editor.QueueEdit(1, L"Shown", L"true").empty());
  EXPECT_TRUE(editor.QueueEdit(1, L"Filled", L"true").empty());
  EXPECT_FALSE(editor.QueueEdit(1, L"Missing", L"true").empty());
  EXPECT_FALSE(editor.QueueEdit(1, L"Shown", L"perhaps").empty());
  EXPECT_FALSE(editor.QueueEdit(2, L"Shown", L"true").empty());
  // Only servers listing an edited row are called, in the order they were added. The server that
  // lists just Other gives no answer at all.
  const auto answers = editor.Apply(1, nullptr);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].server, &both);
  EXPECT_EQ(answers[1].server, &one);
  // One server gets both edits in a single call, in the order they were queued.
  EXPECT_EQ(both.m_applied, (std::vector<AString>{L"Shown", L"Filled"}));
  EXPECT_EQ(both.m_values, (std::vector<AString>{L"true", L"true"}));
  EXPECT_EQ(one.m_applied, std::vector<AString>{L"Shown"});
  // Each server gets a row object of its own even for the same name, so changing one cannot affect
  // the other.
  EXPECT_NE(both.m_rowsSeen[0], one.m_rowsSeen[0]);
  EXPECT_TRUE(neither.m_applied.empty());
  // Applying empties the queue; otherwise the next Apply would hand over the same edits again.
  EXPECT_FALSE(editor.HasQueuedEdits(1));
}

TEST_F(PropEditorTest, ReadOnlyRowsTakeNoTypedText) {
  CPropEditor editor;
  RowServer server({L"Shown"}, MakePropFlags(264));
  editor.AddTab(new NewStandardPropTab(1, &editor, {}, {}, {}, L"", false, nullptr));
  server.AddToTabs(editor);
  // The refusal comes when the edit is queued, so Apply finds nothing to hand over and returns no
  // answers.
  EXPECT_FALSE(editor.QueueEdit(1, L"Shown", L"true").empty());
  EXPECT_TRUE(editor.Apply(1, nullptr).empty());
}

// A heading and the row under it may share a label: an edit by that label reaches the row.
TEST_F(PropEditorTest, AnEditByLabelPassesOverAHeadingOfThatLabel) {
  class HeadedServer : public RowServer {
   public:
    HeadedServer() : RowServer({L"Scaling"}) {}
    void GetProps(PropList& list, IDesignEditorInstance* context, int tabType) override {
      // The heading goes in first, so a lookup that stopped at the first row named Scaling would
      // find it instead of the check box.
      list.AddProp(11, L"Scaling", L"", MakePropFlags(8));
      RowServer::GetProps(list, context, tabType);
    }
  };
  CPropEditor editor;
  HeadedServer server;
  editor.AddTab(new NewStandardPropTab(1, &editor, {}, {}, {}, L"", false, nullptr));
  server.AddToTabs(editor);
  EXPECT_TRUE(editor.QueueEdit(1, L"Scaling", L"true").empty());
  ASSERT_EQ(editor.Apply(1, nullptr).size(), 1u);
  // Only the check box takes the value (a heading shows none).
  EXPECT_EQ(server.m_values, std::vector<AString>{L"true"});
}

TEST_F(PropEditorTest, ReleasingEmptiesTheEditorOfItsOwnersServers) {
  CPropEditor dialog(true);
  RowServer server({L"Shown"});
  // The owner is only an identity to compare. The pointer leads to an int, so nothing may be
  // called through it.
  const int owner = 0;
  const auto* pOwner = reinterpret_cast<const IPropOwner*>(&owner);
  dialog.SetOwnerContext(pOwner, nullptr, nullptr, L"m", true);
  dialog.AddTab(new NewStandardPropTab(1, &dialog, {}, {}, {}, L"", false, nullptr));
  server.AddToTabs(dialog);
  EXPECT_FALSE(dialog.IsOpen());
  dialog.Show(29, -1);
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(dialog.HoldsServer(&server));
  dialog.Release(nullptr);  // not its owner
  EXPECT_TRUE(dialog.HoldsServer(&server));
  // Releasing by the real owner drops the servers, closes the editor and removes its tabs, so no
  // pointer to the owner's servers stays behind.
  dialog.Release(pOwner);
  EXPECT_FALSE(dialog.HoldsServer(&server));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.GetTabs().empty());
}

TEST_F(PropEditorTest, TheServerSlotsAServerMustImplementReportWhenCalled) {
  RowServer server({});
  std::vector<int> tabs;
  // This server does not override these slots. The base versions report the lack to the assert
  // sink and return normally, with a null property where one is asked for.
  server.GetTabTypes(tabs);
  EXPECT_TRUE(diag::AssertSink::Has("Need to implement GetTabTypes"));
  EXPECT_EQ(server.GetNonVirtualProperty(L"x"), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("Need to implement GetNonVirtualProperty"));
  // The remaining defaults are usable as they are: the help text is the row's own name, and
  // editing is allowed.
  EXPECT_EQ(server.GetPropHelpText(L"Row"), L"Row");
  EXPECT_TRUE(server.CanEditProps());
}

TEST_F(PropEditorTest, TabTypesRegisterOnceAndNameTheirTabs) {
  CTabTypeMgr& registry = CTabTypeMgr::GetInstance();
  // The registry is one instance for the whole process. Registering type 7 again fails and leaves
  // the first name in place.
  EXPECT_TRUE(registry.AddCustomTabType(7, L"Seven"));
  EXPECT_FALSE(registry.AddCustomTabType(7, L"Again"));
  EXPECT_EQ(registry.GetTabTypeName(7), L"Seven");
  // A tab made with an empty title shows the name registered for its type.
  EXPECT_EQ(NewStandardPropTab(7, nullptr, {}, {}, {}, L"", false, nullptr).GetTabName(), L"Seven");
}

TEST_F(PropEditorTest, AFontButtonRunsTheChooserAndKeepsItsAnswer) {
  LOGFONTA font{};
  // A negative lfHeight is the character height in pixels. At 96 pixels per inch 16 pixels are 16
  // * 72 / 96 = 12 points, the size the row shows.
  font.lfHeight = -16;
  std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
  ButtonProp row(L"Font", std::make_unique<CFontButtonClient>(font, 1, 2, 3), L"", kEditable);
  EXPECT_EQ(row.GetValueText(), L"Arial, 12");
  // The answer has to be queued before Press, because the chooser runs modally inside it. The
  // handler checks that the chooser starts with the client's colour, changes it and presses OK.
  ModalDriver::QueueDialog(CVelmarFontDialog::kTemplateId, [](CDialog& dialog) {
    auto& chooser = dynamic_cast<CVelmarFontDialog&>(dialog);
    EXPECT_EQ(chooser.GetColor(), RGB(1, 2, 3));
    chooser.SetColor(RGB(9, 8, 7));
    dialog.PressOK();
  });
  EXPECT_TRUE(row.Press());
  // The pointer is read again after the second Press, so pressing must update the same client
  // object and not replace it.
  const auto* client = dynamic_cast<const CFontButtonClient*>(row.GetClient());
  EXPECT_EQ(client->GetRed(), 9);
  EXPECT_EQ(client->GetBlue(), 7);
  // Cancel makes Press return false and leaves the colour from the first run.
  ModalDriver::QueueDialogResult(CVelmarFontDialog::kTemplateId, IDCANCEL);
  EXPECT_FALSE(row.Press());
  EXPECT_EQ(client->GetRed(), 9);
  // A copy carries the value.
  auto copy = row.Clone();
  EXPECT_EQ(dynamic_cast<const CFontButtonClient*>(static_cast<ButtonProp&>(*copy).GetClient())
                ->GetGreen(),
            8);
}

}  // namespace
