// Enum display schemes: the scheme's getters, block and script forms; the undo delta state and
// the edit command; the manager's defaults, edits, updates after host commands, garbage
// collection, saving and copying.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "digitaldata/EnumDisplaySchemeDeltaState.h"
#include "fakes/FakePlotOwner.h"
#include "fakes/FakeReportDefinitionCmdInfo.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "kxpost/enum/EnumValue.h"
#include "plot/EditEnumDisplaySchemeCmd.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/PlotDisplayDataManager.h"
#include "support/ProcessStateTest.h"

namespace {

using EnumSchemeTest = ProcessStateTest;

// Keeps the codes in the order given, which the tests of the defaults rely on, and names each one
// "v<code>".
postp::EnumTypeInfo MakeType(const wchar_t* name, std::initializer_list<int> codes) {
  postp::EnumTypeInfo type{AString(name)};
  for (int code : codes) type.AddEnumValue(code, AString(L"v") + std::to_wstring(code));
  return type;
}

// Collects the four getters into one entry, so that a single comparison covers colour, line style,
// height and bus contribution. A value without an entry gives the defaults here, and the getters
// then report it.
EnumValueDisplayEntry EntryOf(const EnumDisplayScheme& s, int value) {
  return {s.GetColor(value), s.GetLineStyle(value), s.GetRelativeLineHeight(value),
          s.GetBusContribution(value)};
}

// One scheme entry block as a file or a script would hold it.
io::CBlock SchemeBlockWith(const wchar_t* value, std::function<void(io::CBlock&)> fill) {
  // The reader expects this nesting: the outer block holds "Scheme", which holds one block per
  // enum value, named by its number. The callback decides which settings the entry has, so a test
  // can leave some out.
  io::CBlock block(L"Trace");
  io::CBlockPtr scheme(L"Scheme");
  io::CBlockPtr entry(value);
  fill(*entry);
  *scheme << entry;
  block << scheme;
  return block;
}

TEST_F(EnumSchemeTest, SetterOnANewValueStartsFromTheDefaults) {
  EnumDisplayScheme scheme;
  scheme.SetBusContribution(7, 3);
  EXPECT_EQ(scheme.GetNumEnumValues(), 1);
  // Only the contribution was set; colour 255 (red as a COLORREF), style 0 and height 0.5 are the
  // defaults.
  EXPECT_EQ(EntryOf(scheme, 7), (EnumValueDisplayEntry{255, 0, 0.5, 3}));
  // The 99 must disappear: GetEnumValueParams replaces the contents of the set and does not merge
  // into it.
  std::set<int> values{99};
  EXPECT_EQ(scheme.GetEnumValueParams(values), 1);
  EXPECT_EQ(values, std::set<int>{7});
}

TEST_F(EnumSchemeTest, NoEnumValueAnswersTheDefaultsQuietlyAMissingEntryReports) {
  EnumDisplayScheme scheme;
  scheme.SetColor(2, 0x123456);
  EXPECT_EQ(EntryOf(scheme, EnumValue::kInvalidValue), EnumValueDisplayEntry{});
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // Value 8 gets the same defaults as the invalid value, but as a real value without an entry it
  // is reported.
  EXPECT_EQ(EntryOf(scheme, 8), EnumValueDisplayEntry{});
  EXPECT_TRUE(diag::AssertSink::Has("!\"Huh?\""));
}

TEST_F(EnumSchemeTest, BlockRoundTripAndPartialEntries) {
  EnumDisplayScheme scheme;
  scheme.SetColor(-2, 0x00FF00);
  scheme.SetLineStyle(-2, 4);
  scheme.SetRelativeLineHeight(5, 1.0);
  io::CBlock block(L"Trace");
  EXPECT_EQ(scheme.DoDataExchange(block, false), 0);
  EnumDisplayScheme back;
  EXPECT_EQ(back.DoDataExchange(block, true), 0);
  EXPECT_TRUE(back == scheme);
  // A difference in the height of one value is enough to make two schemes unequal.
  back.SetRelativeLineHeight(5, 0.50000001);
  EXPECT_FALSE(back == scheme);

  // An entry saved with its colour only; a block not named by a number is skipped.
  io::CBlock partial = SchemeBlockWith(L"3", [](io::CBlock& b) {
    COLORREF c = 0x123456;
    io::DoDataExchangeRGB(b, false, L"Color", c);
  });
  io::CBlockPtr scheme2(L"Scheme");
  partial >> scheme2;
  *scheme2 << io::CBlock(L"x3");
  EnumDisplayScheme read;
  read.SetLineStyle(9, 2);  // entries not in the block stay
  EXPECT_EQ(read.DoDataExchange(partial, true), 0);
  // The two are value 9, set before the read, and value 3 from the block.
  EXPECT_EQ(read.GetNumEnumValues(), 2);
  EXPECT_EQ(EntryOf(read, 3), (EnumValueDisplayEntry{0x123456, 0, 0.5, -1}));

  // Without a "Scheme" block the read fails, unlike a scheme block whose entries are partly
  // filled.
  io::CBlock none(L"Trace");
  EXPECT_EQ(read.DoDataExchange(none, true), io::kReadFailed);
}

// A saved style outside the nine names would index them and reach the render context. Each
// setting brought into its range is said with message 45181: its key, the value read and the
// value taken.
TEST_F(EnumSchemeTest, SavedValuesOutOfRangeReadAsTheNearestSoundValueWithTheMessage) {
  using Said = std::vector<std::vector<AString>>;
  struct Case {
    int style;
    double height;
    int contribution;
    EnumValueDisplayEntry expected;
    Said said;
  };
  // Styles run from 0 to 8, and one outside falls back to 0, not to the closer end: 42 becomes 0.
  // Heights are clamped to 0 through 1, so 3.0 becomes 1 and -0.5 becomes 0. A contribution below
  // -1 becomes -1. The last case sits on the limits for style and contribution and must pass
  // without a message.
  const Case cases[] = {
      {42,
       3.0,
       -7,
       {255, 0, 1.0, -1},
       {{L"LineStyle", L"42", L"0"}, {L"RelLineHt", L"3", L"1"}, {L"BusContrib", L"-7", L"-1"}}},
      {-1, -0.5, 5, {255, 0, 0.0, 5}, {{L"LineStyle", L"-1", L"0"}, {L"RelLineHt", L"-0.5", L"0"}}},
      {8, 0.25, -1, {255, 8, 0.25, -1}, {}},
  };
  MessageManager& messages = GetRecordingMessageManager();
  for (const Case& c : cases) {
    io::CBlock block = SchemeBlockWith(L"1", [&](io::CBlock& b) {
      // The exchange takes its value by reference for reading and writing alike, so the constant
      // case values are copied to locals first.
      int style = c.style, bus = c.contribution;
      double height = c.height;
      io::DoDataExchange(b, false, L"LineStyle", style);
      io::DoDataExchange(b, false, L"RelLineHt", height);
      io::DoDataExchange(b, false, L"BusContrib", bus);
    });
    EnumDisplayScheme scheme;
    // The recorder is shared by the cases; without this a case would also see the messages of the
    // one before.
    messages.Clear();
    ASSERT_EQ(scheme.DoDataExchange(block, true), 0);
    EXPECT_EQ(EntryOf(scheme, 1), c.expected) << c.style;
    Said said;
    // The order counts as well: messages come as line style, height, contribution, and a setting
    // that was in range adds none.
    for (std::size_t i = 0; i < messages.GetNumMessages(); ++i) {
      EXPECT_EQ(messages.GetMessageIDs()[i], 45181) << c.style;
      said.push_back(messages.GetPostedMessage(i).GetArgs());
    }
    EXPECT_EQ(said, c.said) << c.style;
  }
}

TEST_F(EnumSchemeTest, ScriptFormNamesTheStyleAndOmitsNoContribution) {
  EnumDisplayScheme scheme;
  // Value 0 keeps the default contribution of -1 and value 1 has a real one, so the two elements
  // show both sides of the omission.
  scheme.SetLineStyle(0, 4);
  scheme.SetColor(0, 0x0000FF);
  scheme.SetRelativeLineHeight(1, 1.0);
  scheme.SetBusContribution(1, 1);
  ScriptArgInfo args;
  EXPECT_TRUE(scheme.GetScriptArgInfo(args));
  ASSERT_EQ(args.GetNumElements(), 2u);
  io::CBlock first(L""), second(L"");
  ASSERT_TRUE(args.GetElement(0)->GetData(first));
  ASSERT_TRUE(args.GetElement(1)->GetData(second));
  EXPECT_EQ(first.GetName(), AString(L"0"));
  AString style;
  io::DoDataExchange(first, true, L"LineStyle", style);
  EXPECT_EQ(style, AString(L"Dash"));
  int bus = 99;
  EXPECT_NE(io::DoDataExchange(first, true, L"BusContrib", bus), 0);  // -1 is not written
  EXPECT_EQ(io::DoDataExchange(second, true, L"BusContrib", bus), 0);
  EXPECT_EQ(bus, 1);
  // The saved form differs from the script form here: it writes the -1 out.
  io::CBlock saved(L"Trace");
  scheme.DoDataExchange(saved, false);
  EXPECT_NE(io::CBlockText::Write(saved).find("\"BusContrib\" i32 -1"), std::string::npos);

  // The omitted contribution comes back as the default -1, so leaving it out loses nothing and the
  // schemes are equal.
  EnumDisplayScheme back;
  EXPECT_TRUE(back.ReadFromScriptArgInfo(args));
  EXPECT_TRUE(back == scheme);
}

TEST_F(EnumSchemeTest, ScriptStylesReadByNameAnyCaseUnknownAsSolid) {
  ScriptArgInfo args;
  // Each pair is an enum value and a style name. "dash" gives 4 and "LONGDASH" gives 8 whatever
  // the case, while the unknown "Wavy" gives 0.
  for (auto [value, name] : {std::pair{L"1", L"dash"}, {L"2", L"Wavy"}, {L"3", L"LONGDASH"}}) {
    io::CBlock entry(value);
    AString text(name);
    io::DoDataExchange(entry, false, L"LineStyle", text);
    args.AddElement(ScriptArgInfo(entry));
  }
  // Neither a block whose name is no number nor a bare number makes an entry. Both are passed over
  // and the read still succeeds, which leaves three values.
  args.AddElement(ScriptArgInfo(io::CBlock(L"notanumber")));
  args.AddElement(ScriptArgInfo(7L));
  EnumDisplayScheme scheme;
  EXPECT_TRUE(scheme.ReadFromScriptArgInfo(args));
  EXPECT_EQ(scheme.GetNumEnumValues(), 3);
  EXPECT_EQ(scheme.GetLineStyle(1), 4);
  EXPECT_EQ(scheme.GetLineStyle(2), 0);
  EXPECT_EQ(scheme.GetLineStyle(3), 8);
}

// --- The undo delta state over a scheme map

class SchemeDeltaStateTest : public EnumSchemeTest {
 protected:
  // Deletes what the map holds at the end. A delta state is local to its test body and already
  // gone by now; it has to go first, since it looks in the map to decide which schemes are its own
  // to delete.
  void TearDown() override {
    for (auto& [id, scheme] : m_map) delete scheme;
    EnumSchemeTest::TearDown();
  }
  // The caller owns the result, and passes it on by putting it in the map or recording it in a
  // delta state.
  static EnumDisplayScheme* Scheme(int contribution) {
    auto* s = new EnumDisplayScheme;
    s->SetBusContribution(0, contribution);
    return s;
  }
  // A paste of trace 2 that replaced the scheme held there, already done.
  std::unique_ptr<EnumDisplaySchemeDeltaState> ReplaceTrace2() {
    // The state only records the two pointers, so the map is changed by hand to match. Afterwards
    // the map owns m_after, and the state is the one left to delete m_before.
    m_before = m_map[2];
    m_after = Scheme(9);
    auto state = std::make_unique<EnumDisplaySchemeDeltaState>(&m_map, 1);
    state->RecordBefore(2, m_before);
    state->RecordAfter(2, m_after);
    m_map[2] = m_after;
    // Taken while both schemes are alive, because a test asks about them after they may have been
    // deleted, when the pointers can no longer be followed. Pointer and serial together identify
    // the object.
    m_beforeSerial = m_before->GetUndoableSerial();
    m_afterSerial = m_after->GetUndoableSerial();
    return state;
  }
  std::map<long, EnumDisplayScheme*> m_map{{1, Scheme(1)}, {2, Scheme(2)}};
  EnumDisplayScheme* m_before = nullptr;
  EnumDisplayScheme* m_after = nullptr;
  std::uint64_t m_beforeSerial = 0, m_afterSerial = 0;
};

TEST_F(SchemeDeltaStateTest, UndoAndRedoSwapTheSchemesInTheMap) {
  auto state = ReplaceTrace2();
  state->UndoIt();
  // Pointers are compared, not contents: undo has to put back the very object that was replaced,
  // not a copy of it.
  EXPECT_EQ(m_map.at(2), m_before);
  state->RedoIt();
  EXPECT_EQ(m_map.at(2), m_after);
  EXPECT_EQ(m_map.size(), 2u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SchemeDeltaStateTest, DestructionDeletesOnlyTheSchemesOutsideTheMap) {
  ReplaceTrace2().reset();  // the change stands: the replaced scheme goes
  EXPECT_FALSE(Undoable::IsLiveObject(m_before, m_beforeSerial));
  EXPECT_TRUE(Undoable::IsLiveObject(m_after, m_afterSerial));

  // A second paste over the first: what was m_after is now the replaced scheme, and m_before,
  // m_after and the serials are all set anew.
  auto state = ReplaceTrace2();
  state->UndoIt();
  state.reset();  // undone: the pasted scheme goes
  EXPECT_FALSE(Undoable::IsLiveObject(m_after, m_afterSerial));
  EXPECT_TRUE(Undoable::IsLiveObject(m_before, m_beforeSerial));
  EXPECT_EQ(m_map.at(2), m_before);
}

TEST_F(SchemeDeltaStateTest, ASchemeDeletedElsewhereIsNotDeletedAgain) {
  // In the end both recorded pointers refer to deleted schemes and the map has no entry for trace
  // 2. Being absent from the map is therefore not enough reason to delete; the state must also
  // find the object still alive.
  auto state = ReplaceTrace2();
  state->UndoIt();
  m_map.erase(2);
  delete m_before;  // as garbage collection would
  state->RedoIt();
  m_map.erase(2);
  delete m_after;
  state.reset();  // the sanitizers see a second delete
  EXPECT_FALSE(Undoable::IsLiveObject(m_after, m_afterSerial));
}

// --- The manager, on a data manager of a report that keeps schemes

class SchemeManagerTest : public EnumSchemeTest {
 protected:
  void SetUp() override {
    EnumSchemeTest::SetUp();
    m_owner.m_reportKind = 12;
    m_dataMgr = std::make_unique<PlotDisplayDataManager>(&m_owner, nullptr);
    m_owner.SetDisplayDataManager(m_dataMgr.get());
    // Borrowed from m_dataMgr, so it must not be used once that is reset.
    m_mgr = m_dataMgr->GetEnumDisplaySchemeManagerForEdit();
    ASSERT_NE(m_mgr, nullptr);
  }
  // The order matters. The command stack goes first, as its commands can hold undo states that
  // refer to the schemes of the manager. Then the owner lets go of the data manager, and only then
  // is that destroyed.
  void TearDown() override {
    m_owner.GetCommandProcessor().Clear();
    m_owner.SetDisplayDataManager(nullptr);
    m_dataMgr.reset();
    EnumSchemeTest::TearDown();
  }
  // Also used on a trace that exists already, to give it another type. The manager hears nothing
  // of that until ChangeReport runs.
  void SetType(long trace, const postp::EnumTypeInfo& type) {
    m_owner.AddTrace(trace, L"T").enumType = type;
  }
  // The host command that changed the definition of the traces (their enum type among it).
  bool ChangeReport(std::set<long> traces) {
    // Runs as a command of the host, so that the scheme changes made by DoUpdate are recorded on
    // the same command and one Undo takes them back. The record naming the changed traces has to
    // be attached before DoUpdate is called, since the command is all that DoUpdate is given.
    return m_owner.ExecuteCommand(new Command([this, traces](VelmarCommand& cmd) {
      auto* record = new FakeReportDefinitionCmdInfo;
      for (long t : traces) record->AddChangedTrace(m_owner.GetID(), t);
      m_owner.AddCommandInfo(&cmd, record, m_owner.GetReportDefinitionInfoKey());
      m_mgr->DoUpdate(&cmd);
    }));
  }
  // A command whose DoIt runs a given function. It overrides neither undo nor redo, so what those
  // restore is what the function recorded on the command.
  class Command : public VelmarCommand {
   public:
    explicit Command(std::function<void(VelmarCommand&)> work)
        : VelmarCommand(nullptr, nullptr, L"Report"), m_work(std::move(work)) {}
    bool DoIt() override {
      m_work(*this);
      return true;
    }

   private:
    std::function<void(VelmarCommand&)> m_work;
  };

  FakePlotOwner m_owner;
  std::unique_ptr<PlotDisplayDataManager> m_dataMgr;
  EnumDisplaySchemeManager* m_mgr = nullptr;
};

TEST_F(SchemeManagerTest, DefaultsByTheNumberOfValuesInTheTypesOrder) {
  // The codes run downwards on purpose, to tell the order of the type from the order of the
  // numbers.
  SetType(1, MakeType(L"Bit", {5, 3}));
  SetType(2, MakeType(L"Nine", {10, 20, 30, 40, 50, 60, 70, 80, 90}));
  SetType(3, MakeType(L"Five", {0, 1, 2, 3, 4}));
  SetType(4, MakeType(L"None", {}));
  const EnumDisplayScheme* two = m_mgr->GetEnumDisplaySchemeForTrace(1);
  ASSERT_NE(two, nullptr);
  // Position decides, not size: 5 stands first and gets height 0 and contribution 0, while 3
  // stands second and gets height 1 and contribution 1.
  EXPECT_EQ(EntryOf(*two, 5), (EnumValueDisplayEntry{0, 0, 0.0, 0}));
  EXPECT_EQ(EntryOf(*two, 3), (EnumValueDisplayEntry{0, 0, 1.0, 1}));

  const EnumDisplayScheme* nine = m_mgr->GetEnumDisplaySchemeForTrace(2);
  ASSERT_NE(nine, nullptr);
  // One row per position, with colours as 0x00BBGGRR, so 0x0000FF is red. Rows at height 0 or 1
  // contribute that same number to the bus, and rows at 0.5 contribute nothing (-1). From the
  // sixth row on the style is 4 (dash).
  const EnumValueDisplayEntry table[9] = {
      {0x0000FF, 0, 0.5, -1}, {0x0000FF, 0, 0.5, -1}, {0x00FF00, 0, 0.0, 0},
      {0x00FF00, 0, 1.0, 1},  {0xFF0000, 0, 0.5, -1}, {0x0000FF, 4, 0.5, -1},
      {0x6F6F6F, 4, 0.0, 0},  {0x6F6F6F, 4, 1.0, 1},  {0xFF0000, 4, 0.5, -1}};
  // Row i belongs to code 10 * (i + 1), so row 2 is checked against code 30.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(EntryOf(*nine, 10 * (i + 1)), table[i]) << i;

  const EnumDisplayScheme* five = m_mgr->GetEnumDisplaySchemeForTrace(3);
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->GetNumEnumValues(), 5);
  // With five values all look alike: black, dashed, at half height and without a contribution.
  for (int v = 0; v < 5; ++v) EXPECT_EQ(EntryOf(*five, v), (EnumValueDisplayEntry{0, 4, 0.5, -1}));

  // An enum type without values still gets a scheme, an empty one, and not null.
  ASSERT_NE(m_mgr->GetEnumDisplaySchemeForTrace(4), nullptr);
  EXPECT_EQ(m_mgr->GetEnumDisplaySchemeForTrace(4)->GetNumEnumValues(), 0);
  EXPECT_EQ(m_mgr->GetEnumDisplaySchemeForTrace(1), two);  // the same object again
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SchemeManagerTest, ATraceThatIsNotEnumValuedHasNoScheme) {
  m_owner.AddTrace(1, L"Real");
  // Trace 1 exists but has no enum type, and trace 7 does not exist. Both answer null, and asking
  // must not leave an entry behind.
  EXPECT_EQ(m_mgr->GetEnumDisplaySchemeForTrace(1), nullptr);
  EXPECT_EQ(m_mgr->GetEnumDisplaySchemeForTrace(7), nullptr);
  EXPECT_EQ(m_mgr->GetNumSchemes(), 0);
}

TEST_F(SchemeManagerTest, EditCommandUndoesAndRedoesTheEntries) {
  SetType(1, MakeType(L"Bit", {0, 1}));
  SetType(2, MakeType(L"Bit", {0, 1}));
  // A copy, because the scheme in the manager is about to change. The call also creates the
  // default scheme of trace 1.
  const EnumDisplayScheme before = *m_mgr->GetEnumDisplaySchemeForTrace(1);
  // Called only for its effect: it creates the scheme of trace 2, without which the edit would
  // fail.
  m_mgr->GetEnumDisplaySchemeForTrace(2);
  EnumDisplayScheme edited = before;
  edited.SetColor(1, 0x0000FF);
  // One command covers both traces, so a single Undo below has to restore both.
  auto* cmd = new EditEnumDisplaySchemeCmd(VelmarCommandContext(), edited, {1, 2}, m_mgr);
  EXPECT_EQ(cmd->GetUndoString(), AString(L"Edit Enum Display Scheme"));
  EXPECT_EQ(cmd->GetCommandName(), AString(L"EditEnumDisplaySchemeForTraces"));
  std::vector<ScriptArgInfo> args;
  cmd->GetScriptArguments(args);
  EXPECT_TRUE(args.empty());
  ASSERT_TRUE(m_owner.ExecuteCommand(cmd));
  EXPECT_TRUE(*m_mgr->FindScheme(1) == edited);
  EXPECT_TRUE(*m_mgr->FindScheme(2) == edited);
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_TRUE(*m_mgr->FindScheme(1) == before);
  EXPECT_TRUE(*m_mgr->FindScheme(2) == before);
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_TRUE(*m_mgr->FindScheme(2) == edited);
}

TEST_F(SchemeManagerTest, EditsOfNoTraceOrOfATraceWithoutSchemeAnswerFalse) {
  SetType(1, MakeType(L"Bit", {0, 1}));
  m_mgr->GetEnumDisplaySchemeForTrace(1);
  EnumDisplayScheme edited = *m_mgr->FindScheme(1);
  edited.SetLineStyle(0, 4);
  // An empty set of traces is refused and reported. The null command means that nothing is
  // recorded for undo.
  EXPECT_FALSE(m_mgr->EditEnumDisplaySchemeForTraces(edited, {}, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  // The set is walked in ascending order: trace 1 is edited before trace 2 is found to have no
  // scheme, and the failure does not roll the first edit back.
  EXPECT_FALSE(m_mgr->EditEnumDisplaySchemeForTraces(edited, {1, 2}, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has(
      "!\"No enum-scheme to edit! should have gotten added in DoUpdate, potentially corrupt "
      "command stack\""));
  EXPECT_EQ(m_mgr->FindScheme(1)->GetLineStyle(0), 4);  // the first stays edited
  EXPECT_EQ(m_mgr->FindScheme(2), nullptr);
}

TEST_F(SchemeManagerTest, ATypeChangeToOtherValuesPutsTheNewDefaultInPlaceUndoably) {
  SetType(1, MakeType(L"Three", {0, 1, 2}));
  SetType(2, MakeType(L"Bit", {0, 1}));
  EnumDisplayScheme edited = *m_mgr->GetEnumDisplaySchemeForTrace(2);
  // A colour that differs from the default shows later whether the scheme was kept or made anew.
  edited.SetColor(0, 0x00FF00);
  ASSERT_TRUE(m_mgr->EditEnumDisplaySchemeForTrace(edited, 2, nullptr));
  const EnumDisplayScheme three = *m_mgr->GetEnumDisplaySchemeForTrace(1);

  SetType(1, MakeType(L"Bit", {0, 1}));
  SetType(2, MakeType(L"Renamed", {1, 0}));  // the same values under other names
  // Trace 1 went from three values to two and needs a new default. Trace 2 has the same values in
  // another order and keeps its edited scheme. There is no trace 9, so nothing is made for it.
  ASSERT_TRUE(ChangeReport({1, 2, 9}));
  EXPECT_EQ(m_mgr->FindScheme(1)->GetNumEnumValues(), 2);
  EXPECT_EQ(EntryOf(*m_mgr->FindScheme(1), 1), (EnumValueDisplayEntry{0, 0, 1.0, 1}));
  EXPECT_TRUE(*m_mgr->FindScheme(2) == edited);
  EXPECT_EQ(m_mgr->FindScheme(9), nullptr);
  ASSERT_TRUE(m_owner.Undo());
  // Compared with the copy taken before the change, as undo must bring back the contents of the
  // old scheme for three values.
  EXPECT_TRUE(*m_mgr->FindScheme(1) == three);
  ASSERT_TRUE(m_owner.Redo());
  EXPECT_EQ(m_mgr->FindScheme(1)->GetNumEnumValues(), 2);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SchemeManagerTest, ATypeChangeToAsManyOtherValuesPutsTheNewDefaultInPlace) {
  SetType(1, MakeType(L"Bit", {0, 1}));
  EnumDisplayScheme edited = *m_mgr->GetEnumDisplaySchemeForTrace(1);
  edited.SetColor(0, 0x00FF00);
  ASSERT_TRUE(m_mgr->EditEnumDisplaySchemeForTrace(edited, 1, nullptr));

  // Two values again, but not the same two: the edited scheme no longer fits.
  SetType(1, MakeType(L"Other", {0, 7}));
  ASSERT_TRUE(ChangeReport({1}));
  const EnumDisplayScheme* scheme = m_mgr->FindScheme(1);
  ASSERT_NE(scheme, nullptr);
  std::set<int> values;
  scheme->GetEnumValueParams(values);
  EXPECT_EQ(values, (std::set<int>{0, 7}));
  // The green given to value 0 is gone although 0 is in both types: the whole scheme is replaced,
  // not just the entry for the value that changed.
  EXPECT_EQ(EntryOf(*scheme, 0), (EnumValueDisplayEntry{0, 0, 0.0, 0}));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SchemeManagerTest, GarbageCollectionDropsDeletedAndNoLongerEnumValuedTraces) {
  for (long t : {1, 2, 3, 4}) {
    SetType(t, MakeType(L"Bit", {0, 1}));
    m_mgr->GetEnumDisplaySchemeForTrace(t);
  }
  m_owner.RemoveTrace(1);
  // This trace stays in the report but is no longer enum valued, which is reason enough to drop
  // its scheme.
  m_owner.FindTrace(2)->enumType.reset();
  // Trace 4 is read from a file and its data not given back yet: its scheme waits for it.
  m_owner.RemoveTrace(4);
  // The argument names traces whose schemes are kept even though the owner does not know them.
  // Trace 1 is just as absent from the owner as trace 4, but is not named and loses its scheme.
  m_mgr->DoGarbageCollection({4});
  EXPECT_EQ(m_mgr->FindScheme(1), nullptr);
  EXPECT_EQ(m_mgr->FindScheme(2), nullptr);
  EXPECT_NE(m_mgr->FindScheme(3), nullptr);
  EXPECT_NE(m_mgr->FindScheme(4), nullptr);
  EXPECT_EQ(m_mgr->GetNumSchemes(), 2);
}

TEST_F(SchemeManagerTest, CopyingTracesWithoutSchemesWritesNoBlock) {
  SetType(1, MakeType(L"Bit", {0, 1}));
  m_mgr->GetEnumDisplaySchemeForTrace(1);
  // Refers to trace 2, which has no scheme, so the target block must stay empty and not receive an
  // empty scheme list. The source of trace 1 below does write one.
  const long source = m_dataMgr->GetCurveDataSourceID(2, 1);
  io::CBlock block(L"Copy");
  EXPECT_EQ(m_mgr->CopyAttributesOfDataSources(block, {source}), 0);
  EXPECT_TRUE(block.IsEmpty());
  EXPECT_EQ(m_mgr->CopyAttributesOfDataSources(block, {m_dataMgr->GetCurveDataSourceID(1, 1)}), 0);
  EXPECT_FALSE(block.IsEmpty());
}

TEST_F(SchemeManagerTest, SavedSchemesReadBackAndBadTraceBlocksStopTheRead) {
  // Reading, saving and FindScheme work without a data manager, so null will do here. With no
  // schemes, saving succeeds and writes nothing.
  EnumDisplaySchemeManager empty(nullptr);
  io::CBlock nothing(L"PlotDisplayDataManager");
  EXPECT_EQ(empty.DoDataExchange(nothing, false), 0);
  EXPECT_TRUE(nothing.IsEmpty());

  SetType(12, MakeType(L"Bit", {0, 1}));
  const EnumDisplayScheme* scheme = m_mgr->GetEnumDisplaySchemeForTrace(12);
  io::CBlock block(L"PlotDisplayDataManager");
  m_mgr->DoDataExchange(block, false);
  EnumDisplaySchemeManager back(nullptr);
  EXPECT_EQ(back.DoDataExchange(block, true), 0);
  ASSERT_NE(back.FindScheme(12), nullptr);
  EXPECT_TRUE(*back.FindScheme(12) == *scheme);
  EXPECT_EQ(back.DoDataExchange(block, true), 0);  // read twice: replaced, reported
  EXPECT_TRUE(diag::AssertSink::Has("m_displaySchemes.find(trDefID)==m_displaySchemes.end()"));
  // The second read put its scheme in the place of the first and did not add another.
  EXPECT_EQ(back.GetNumSchemes(), 1);

  // The name "trace" yields no trace number, so the read ends with kReadUnknown and no scheme is
  // added.
  io::CBlock bad(L"PlotDisplayDataManager");
  io::CBlockPtr schemes(L"EnumDispSchemes");
  *schemes << io::CBlock(L"trace");
  bad << schemes;
  EnumDisplaySchemeManager other(nullptr);
  EXPECT_EQ(other.DoDataExchange(bad, true), io::kReadUnknown);
  EXPECT_EQ(other.GetNumSchemes(), 0);
}

}  // namespace
