// The data table's property servers: the column server's rows by column kind, its limits taken
// from the data in the unit in force and the owner flags its edits record; the plot-wide
// server's mark, paging and look rows with the attribute's check; and the "Goto Page" button
// with its dialog.
#include <gtest/gtest.h>

#include <bitset>
#include <memory>
#include <vector>

#include "DataTableDrawingFixture.h"
#include "PropertyTestFixture.h"
#include "datatable/CDataTablePrimarySweepDrawing.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "properties/CDataTableDataProperty.h"
#include "properties/CDataTableDisplayTypeProperty.h"
#include "properties/CGotoPageButtonClient.h"
#include "properties/CGotoPageDlg.h"
#include "properties/PropRowFlags.h"

namespace {

using Rows = PropertyTest::Rows;
using Names = std::vector<AString>;
// Two servers share the listing and applying calls but answer to different tabs: this one belongs
// to a single column, the next to the whole table. Column tests either edit the stored attribute
// through a command or let the server work on a clone, which isolates the flags it records. Table
// tests edit the stored settings, so their edits build on one another. Traces are added first and
// then synchronised, since the servers are reached through the drawings; tests that depend on
// pages or extra rows also rebuild the table before asking.
constexpr int kColumnTab = CDataTableDataProperty::kDataFilterTab;
constexpr int kTableTab = CDataTableDisplayTypeProperty::kDataTableTab;

// These names are compared as whole vectors, so their order here is the order the server must list
// them in.
const Names kFormatRows = {L"Number Format", L"Field Width", L"Field Precision"};
const Names kRangeRows = {L"Specify Min", L"Min", L"Specify Max", L"Max", L"Pare To"};

// Appends the parts in the order given and keeps duplicates; it puts a column's optional rows
// before or after the fixed groups.
Names Join(std::initializer_list<Names> parts) {
  Names out;
  for (const Names& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Combines the data table fixture with the static helpers of PropertyTest, which list rows and
// apply typed text. The accessors look servers and attributes up again on each call, so a test
// reads the current state after an edit and not an earlier reference.
class DataTablePropertyTest : public DataTableDrawingTest {
 protected:
  CPlotPropertyServer& ColumnServer(long sourceID) {
    auto* server = dynamic_cast<CDataTableDataProperty*>(Column(sourceID).GetPropertyServer());
    // GoogleTest's ASSERT macros need a function returning void, so the accessors that return a
    // reference throw instead; the exception fails the test.
    if (!server) throw std::runtime_error("the column has no column server");
    return *server;
  }
  CPlotPropertyServer& SweepServer() {
    std::list<const IPlotDrawing*> drawings;
    Manager().GetDrawings(Sweep().GetID(), drawings);
    // An empty list, a drawing of another class and a drawing without a server each leave a null
    // pointer that the next step passes on, so one check at the end covers all three. The const is
    // cast away because the manager hands out const drawings.
    auto* drawing = drawings.empty()
                        ? nullptr
                        : const_cast<CDataTablePrimarySweepDrawing*>(
                              dynamic_cast<const CDataTablePrimarySweepDrawing*>(drawings.front()));
    auto* server =
        drawing ? dynamic_cast<CPlotPropertyServer*>(drawing->GetPropertyServer()) : nullptr;
    if (!server) throw std::runtime_error("the primary sweep has no column server");
    return *server;
  }
  CPlotPropertyServer& TableServer() {
    auto* server = dynamic_cast<CPlotPropertyServer*>(Manager().GetDisplayTypeProperty());
    if (!server) throw std::runtime_error("the table has no display-type server");
    return *server;
  }
  // With listAll the server also lists rows it would normally hide, such as "Pare To Value" for a
  // column that does not pare to a value.
  Names RowNames(CPlotPropertyServer& server, int tab, bool listAll = false) {
    PropList list(1);
    server.GetProps(list, nullptr, tab, listAll);
    return PropertyTest::Names(list);
  }
  AString Shown(CPlotPropertyServer& server, int tab, const AString& name) {
    return PropertyTest::Value(server, tab, name);
  }
  const CDataTableDataAttribute& ColumnAttribute(long id) {
    const CDataTableDataAttribute* attribute = nullptr;
    Document().GetDocAttribServer().GetAttribute(&attribute, id);
    if (!attribute) throw std::runtime_error("the column has no attribute");
    return *attribute;
  }
  const CDataTableDisplayTypeAttribute& Settings() {
    // The id -1 selects the plot-wide attribute; columns are looked up by their own id in the
    // method above.
    const CDataTableDisplayTypeAttribute* attribute = nullptr;
    Document().GetDocAttribServer().GetAttribute(&attribute, -1);
    return *attribute;
  }
  long OwnerID() { return Document().GetDisplayDataManager().GetOwnerID(); }

  // The rows typed into the server as one batch of the editor; the flags the batch recorded.
  struct Outcome {
    bool changed = false;
    std::bitset<20> flags;
  };
  Outcome Edit(CPlotPropertyServer& server, int tab, const Rows& typed) {
    // The command is local to the call, so the flags returned belong to this batch alone and not
    // to an earlier edit in the same test.
    VelmarCommand command(nullptr, nullptr, L"test");
    Outcome outcome;
    outcome.changed = PropertyTest::ApplyTyped(server, tab, typed, &command);
    // If the edit left no record on the command, this call creates an empty one, and the flags
    // then read as all zero instead of the lookup failing.
    const CPlotVelmarCommandInfo* record =
        Document().GetDisplayDataManager().GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command);
    for (std::size_t bit = 0; bit < 20; ++bit)
      outcome.flags[bit] = record->GetOwnerChangeFlags(OwnerID()).test(bit);
    return outcome;
  }
  // The server's own answer on a clone of the column's attribute, with a record of its own:
  // the flags it recorded and whether it recorded the column as edited.
  struct ServerOutcome {
    bool changed = false;
    std::bitset<20> flags;
    bool sourceEdited = false;
  };
  // Turns typed text into changed rows and applies them to a clone, so the stored column stays as
  // it was and several cases can run on one column without affecting each other. It bypasses the
  // command and its processing, which leaves just the flags the server itself records.
  ServerOutcome ServerEdit(CPlotPropertyServer& server, long id, const Rows& typed) {
    PropList list(1);
    // Everything is listed so that a case can type into a row that is normally hidden, as "Pare To
    // Value" is for these columns.
    server.GetProps(list, nullptr, kColumnTab, true);
    std::vector<std::unique_ptr<Property>> owned;
    CPlotPropertyServer::Props props;
    for (const auto& [name, text] : typed) {
      const Property* row = list.FindProp(name);
      if (!row) throw std::runtime_error("row not listed: " + name.ToUtf8());
      // The server receives raw pointers in props; owned holds the clones and must outlive the
      // call below.
      owned.push_back(row->Clone());
      // The row must accept the text here. A "changed" of false further on therefore comes from
      // the server and not from a row that could not read its value.
      EXPECT_TRUE(owned.back()->SetValueText(text)) << name.ToUtf8();
      props.push_back(owned.back().get());
    }
    const std::unique_ptr<CDataTableDataAttribute> clone(ColumnAttribute(id).CloneAttribute());
    CPlotVelmarCommandInfo record;
    ServerOutcome outcome;
    // The 7 is an arbitrary owner id. The flags and the edited source are recorded under it, so
    // the reads below must pass the same number.
    outcome.changed =
        server.ApplyToAttributeOfTabWithCommand(nullptr, *clone, props, &record, 7, kColumnTab);
    for (std::size_t bit = 0; bit < 20; ++bit)
      outcome.flags[bit] = record.GetOwnerChangeFlags(7).test(bit);
    outcome.sourceEdited = record.IsSourceEdited(id, 7);
    return outcome;
  }
  // Builds the expected set, for example {15, 17} for two raised flags. Bits are compared as a
  // whole set, so an unexpected extra flag fails a test just as an absent one does. A number of 20
  // or more makes set throw.
  static std::bitset<20> Bits(std::initializer_list<int> bits) {
    std::bitset<20> out;
    for (int bit : bits) out.set(static_cast<std::size_t>(bit));
    return out;
  }
  // Adds a three-point digital trace whose codes 0, 1, 0 belong to the sweep values 1, 2, 3. It
  // returns the trace's id, with -1 taken as failure by the caller.
  long AddEnum(long trace) {
    auto* digital = dynamic_cast<IPlotWrapperDigitalExtension*>(m_plot.get());
    const std::vector<double> x{1, 2, 3};
    const std::vector<int> codes{0, 1, 0};
    GiveSweep(trace, x);
    return digital->AddEnumDigitalSignalTrace(L"t1", L"s", L"t2", 3, x.begin(), codes.begin(),
                                              L"Colors", trace, 0, nullptr, 1, -1, trace, false,
                                              false);
  }
};

// --- The column server

TEST_F(DataTablePropertyTest, AColumnListsTheRowsOfItsKind) {
  // The two real columns differ in their unit alone, which shows that the "Units" row depends on
  // the column having one.
  const long plain = AddReal(1, {1, 2, 3}, {3, 2, -1});
  const long volts = AddReal(2, {1, 2, 3}, {1, 2, 3}, Units::kVolt);
  const long complex = AddComplex(3, {1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}});
  const long enumeration = AddEnum(4);
  ASSERT_NE(enumeration, -1);
  Sync();
  struct Case {
    const char* what;
    long id;
    Names rows;
  };
  for (const Case& c : {Case{"real without unit", plain, Join({kFormatRows, kRangeRows})},
                        Case{"real in volts", volts, Join({{L"Units"}, kFormatRows, kRangeRows})},
                        Case{"complex", complex, Join({kFormatRows, {L"Complex Format"}})},
                        Case{"enumeration", enumeration, {L"Data Representation"}}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RowNames(ColumnServer(c.id), kColumnTab), c.rows);
  }
  PropList list(1);
  ColumnServer(volts).GetProps(list, nullptr, kColumnTab, false);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].GetFlags().GetRaw(), 256u);
  EXPECT_EQ(dynamic_cast<const MenuProp*>(list.FindProp(L"Number Format"))->GetChoices(),
            (Names{L"Decimal", L"Scientific"}));
  EXPECT_EQ(list.FindProp(L"Units")->GetValueText(), L"V");

  // An enumeration column shown in a unit offers it, and never the ASCII representation.
  EditAttribute(enumeration, [](CDataTableDataAttribute& a) { a.m_units = Units::kVolt; });
  EXPECT_EQ(RowNames(ColumnServer(enumeration), kColumnTab),
            (Names{L"Units", L"Data Representation"}));
  PropList digital(1);
  ColumnServer(enumeration).GetProps(digital, nullptr, kColumnTab, false);
  const Names representations =
      dynamic_cast<const MenuProp*>(digital.FindProp(L"Data Representation"))->GetChoices();
  // Without this check the count below would also be zero for an empty menu and prove nothing.
  EXPECT_FALSE(representations.empty());
  EXPECT_EQ(std::count(representations.begin(), representations.end(), AString(L"ASCII")), 0);

  // "Pare To Value" only for a pare-to of a value, or when everything is listed.
  EXPECT_EQ(RowNames(ColumnServer(plain), kColumnTab, true).back(), L"Pare To Value");
  // The pare-to type is set directly in the attribute, so the row must follow the stored value and
  // not an edit made through the server.
  EditAttribute(plain, [](CDataTableDataAttribute& a) {
    a.m_pareToType = CDataTableDataAttribute::kParetoValue;
  });
  EXPECT_EQ(RowNames(ColumnServer(plain), kColumnTab).back(), L"Pare To Value");

  // While the plot accumulates curves, no range or pare-to rows.
  Document().ToggleAccumulateMode();
  // This column still pares to a value, yet "Pare To Value" disappears along with the range rows:
  // accumulating takes precedence over the column's own settings.
  EXPECT_EQ(RowNames(ColumnServer(plain), kColumnTab), kFormatRows);
  EXPECT_EQ(RowNames(ColumnServer(volts), kColumnTab), Join({{L"Units"}, kFormatRows}));
}

TEST_F(DataTablePropertyTest, ALimitStartsFromTheDataInTheUnitInForceUntilOneIsGiven) {
  const long id = AddReal(1, {1, 2, 3}, {0.5, 2, -1}, Units::kVolt);
  Sync();
  CPlotPropertyServer& server = ColumnServer(id);
  // No minimum has been given yet, so the row shows the smallest data value, -1 V. After the
  // switch to mV the largest value, 2 V, reads 2000.
  EXPECT_EQ(Shown(server, kColumnTab, L"Min"), L"-1");
  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Units", L"mV"}}).changed);
  EXPECT_EQ(ColumnAttribute(id).m_units, Units::kMillivolt);
  EXPECT_EQ(Shown(server, kColumnTab, L"Max"), L"2000");

  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Specify Min", L"true"}}).changed);
  EXPECT_TRUE(ColumnAttribute(id).m_specifyMin);
  EXPECT_TRUE(ColumnAttribute(id).m_minSpecified);
  // The stored number remains in volts and the unit only affects how it is shown: -1.0 with unit
  // mV appears in the row as -1000. Comparing GetValue with the shown text would therefore be
  // wrong by a factor of 1000.
  EXPECT_EQ(ColumnAttribute(id).GetMin(), Value(-1.0, Units::kMillivolt));
  EXPECT_EQ(Shown(server, kColumnTab, L"Min"), L"-1000");

  // A typed minimum is read in mV; unchecking keeps it but no longer as given.
  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Min", L"250"}}).changed);
  EXPECT_DOUBLE_EQ(ColumnAttribute(id).GetMin().GetValue(), 0.25);
  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Specify Min", L"false"}}).changed);
  EXPECT_FALSE(ColumnAttribute(id).m_specifyMin);
  EXPECT_FALSE(ColumnAttribute(id).m_minSpecified);
  EXPECT_DOUBLE_EQ(ColumnAttribute(id).GetMin().GetValue(), 0.25);
  // The old limit of 0.25 V is still stored, but because it no longer counts as given, the row
  // goes back to the data's minimum.
  EXPECT_EQ(Shown(server, kColumnTab, L"Min"), L"-1000");
  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Specify Min", L"true"}}).changed);
  // Checking the box again takes -1 V from the data. The stored 0.25 V is not revived, as
  // m_minSpecified was cleared when the box was unchecked.
  EXPECT_DOUBLE_EQ(ColumnAttribute(id).GetMin().GetValue(), -1.0);

  // "Max" alone switches its limit on.
  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Max", L"1500"}}).changed);
  EXPECT_TRUE(ColumnAttribute(id).m_specifyMax);
  // The 1500 was typed in mV and is stored as 1.5 V.
  EXPECT_DOUBLE_EQ(ColumnAttribute(id).GetMax().GetValue(), 1.5);

  EXPECT_TRUE(Edit(server, kColumnTab, {{L"Number Format", L"Scientific"}}).changed);
  EXPECT_EQ(ColumnAttribute(id).m_numberFormat, FORMAT_SCIENTIFIC);
}

TEST_F(DataTablePropertyTest, ColumnEditsRecordTheFlagsTheTableFollows) {
  const long id = AddReal(1, {1, 2, 3}, {0.5, 2, -1}, Units::kVolt);
  const long complex = AddComplex(2, {1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}});
  const long enumeration = AddEnum(3);
  Sync();
  struct Case {
    long column;
    Rows typed;
    std::bitset<20> flags;
    bool sourceEdited;
  };
  // These three flags go together for the edits that decide which rows the table shows: the limits
  // and the pare-to settings.
  const std::bitset<20> filter = Bits({15, 17, 18});
  // Pairs of cases type a new value and then the one already in force, which must record nothing.
  // A lone "Min" or "Max" records the filter flags without its checkbox being typed, because
  // giving a limit also switches it on. Units and the complex format raise flag 16 and mark the
  // column as edited, while filter edits leave that mark off.
  for (const Case& c : {
           Case{id, {{L"Units", L"mV"}}, Bits({16}), true},
           Case{id, {{L"Units", L"V"}}, {}, false},  // the unit already in force
           Case{complex, {{L"Complex Format", L"Mag Angle"}}, Bits({16}), true},
           Case{complex, {{L"Complex Format", L"Real Imaginary"}}, {}, false},
           Case{id, {{L"Specify Min", L"true"}}, filter, false},
           Case{id, {{L"Specify Max", L"false"}}, {}, false},
           Case{id, {{L"Min", L"0"}}, filter, false},
           Case{id, {{L"Max", L"1"}}, filter, false},
           Case{id, {{L"Pare To", L"Max"}}, filter, false},
           Case{id, {{L"Pare To", L"No"}}, {}, false},
           Case{id, {{L"Pare To Value", L"1"}}, filter, false},
           Case{enumeration, {{L"Data Representation", L"Symbolic"}}, Bits({15}), false},
           // Formats of a trace column are read at every cell: nothing to announce.
           Case{id, {{L"Field Width", L"12"}}, {}, false},
           Case{id, {{L"Field Width", L"8"}}, {}, false},
       }) {
    SCOPED_TRACE(c.typed.front().first.ToUtf8() + " = " + c.typed.front().second.ToUtf8());
    const ServerOutcome outcome = ServerEdit(ColumnServer(c.column), c.column, c.typed);
    EXPECT_EQ(outcome.flags, c.flags);
    EXPECT_EQ(outcome.sourceEdited, c.sourceEdited);
  }
  // A stored minimum typed again changes nothing.
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_specifyMin = true;
    a.m_minValue = Value(0.5, Units::kVolt);
    a.m_minSpecified = true;
  });
  EXPECT_FALSE(ServerEdit(ColumnServer(id), id, {{L"Min", L"0.5"}}).changed);
  // Being changed and raising a flag are separate answers: a format edit counts as a change
  // although the width cases above announce nothing.
  EXPECT_TRUE(ServerEdit(ColumnServer(id), id, {{L"Field Precision", L"3"}}).changed);
  // A width no format takes is refused.
  EXPECT_FALSE(ServerEdit(ColumnServer(id), id, {{L"Field Width", L"1000000"}}).changed);
}

TEST_F(DataTablePropertyTest, ATransposedTableAnnouncesTheSweepsFormatEdits) {
  AddReal(1, {1, 2, 3}, {0.5, 2, -1});
  Sync();
  const long sweep = Sweep().GetID();
  // The same width is typed again after transposing, so the different flags can only come from the
  // table's orientation.
  EXPECT_EQ(ServerEdit(SweepServer(), sweep, {{L"Field Width", L"12"}}).flags, Bits({}));
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_transposeTable = true; });
  for (const Rows& typed : {Rows{{L"Field Width", L"12"}}, Rows{{L"Field Precision", L"2"}},
                            Rows{{L"Number Format", L"Scientific"}}}) {
    SCOPED_TRACE(typed.front().first.ToUtf8());
    const ServerOutcome outcome = ServerEdit(SweepServer(), sweep, typed);
    EXPECT_EQ(outcome.flags, Bits({16}));
    EXPECT_TRUE(outcome.sourceEdited);
  }
  EXPECT_EQ(SweepServer().GetDisplayName(), L"Plot1:PrimarySweepDrawing");
}

TEST_F(DataTablePropertyTest, AColumnServerChecksItsListAndTab) {
  const long id = AddReal(1, {1, 2, 3}, {0.5, 2, -1});
  Sync();
  // Checks raised while the traces were set up are cleared, so the two found below come from this
  // test's own calls.
  diag::AssertSink::Reset();
  PropList list(1);
  // A list that already holds a row breaks the server's precondition of an empty list and must
  // trip its check.
  list.AddCheckboxProp(L"stale", true, kEditable);
  ColumnServer(id).GetProps(list, nullptr, kColumnTab, false);
  PropList other(1);
  // The table's tab is foreign to a column server: it adds no row and reports a failed check.
  ColumnServer(id).GetProps(other, nullptr, kTableTab, false);
  EXPECT_EQ(other.size(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("theList.size() == 0"));
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  diag::AssertSink::Reset();
}

// As the host's editor runs a batch: one command of the owner whose doing hands the rows to the
// server; undo and redo go through the owner's command processor, which re-synchronises the plot.
struct EditCommand : VelmarCommand {
  // The server is held by reference and must outlive the command, which the processor keeps for
  // undo and redo. The rows are copied, so the caller's temporary list may go away.
  EditCommand(CPlotPropertyServer& server, int tab, Rows rows)
      : VelmarCommand(nullptr, nullptr, L"test"), m_server(server), m_tab(tab), m_rows(rows) {}
  // Passing the command itself makes the edit record its undo data and flags on the command being
  // executed.
  bool DoIt() override { return PropertyTest::ApplyTyped(m_server, m_tab, m_rows, this); }
  CPlotPropertyServer& m_server;
  int m_tab;
  Rows m_rows;
};

TEST_F(DataTablePropertyTest, AnUndoneColumnEditShowsTheTableAsBefore) {
  const long id = AddReal(1, CountingValues(6), {-1, -0.5, 0, 0.5, 1, 1}, Units::kVolt);
  Sync();
  Rebuild();
  PlaceTable();
  LayOut();
  // As the host does after each do, undo and redo.
  m_owner.SetCommandStepHook([this](IVelmarCommand& command, VelmarCommandProcessor::EStep step) {
    if (step == VelmarCommandProcessor::EStep::kDo) m_plot->DoUpdate(&command);
    m_plot->DoSynchronize(&command);
  });
  VelmarCommandProcessor& processor = m_owner.GetCommandProcessor();
  ASSERT_EQ(Header(2), "T1 [V]/");
  m_owner.ExecuteCommand(new EditCommand(ColumnServer(id), kColumnTab, {{L"Units", L"kV"}}));
  EXPECT_EQ(Header(2), "T1 [kV]/");
  ASSERT_TRUE(processor.Undo());
  EXPECT_EQ(Header(2), "T1 [V]/");
  ASSERT_TRUE(processor.Redo());
  EXPECT_EQ(Header(2), "T1 [kV]/");

  // The column now shows kV, but zero is the same limit in either unit. It drops -1 and -0.5 at
  // sweep values 1 and 2 and keeps the 0 at sweep value 3, so the minimum is inclusive.
  m_owner.ExecuteCommand(new EditCommand(ColumnServer(id), kColumnTab, {{L"Min", L"0"}}));
  EXPECT_EQ(ShownSweep(), (std::vector<double>{3, 4, 5, 6}));
  ASSERT_TRUE(processor.Undo());
  EXPECT_EQ(ShownSweep(), CountingValues(6));
}

// --- The plot-wide server

TEST_F(DataTablePropertyTest, TheTableListsMarksItCanShowThenPagingNamesAndLook) {
  const long id = AddReal(1, CountingValues(20), CountingValues(20));
  Sync();
  const Names always = {L"Transpose",          L"Num Data Per Page",     L"Show Trace Name",
                        L"Show Solution Name", L"Show Variation Key",    L"Font",
                        L"Header Row Font",    L"Header Row Back Color", L"Back Color",
                        L"Border Color",       L"Border Width",          L"Grid Color",
                        L"Grid Line Width"};
  // With no limit and no pare-to, the global mark is the one mark on offer. The edit that follows
  // sets both, which brings in the local mark and the pare-to mark.
  EXPECT_EQ(RowNames(TableServer(), kTableTab), Join({{L"Show Global Min-Max"}, always}));
  EditAttribute(id, [](CDataTableDataAttribute& a) {
    a.m_specifyMin = true;
    a.m_minValue = Value(2.0, Units::knone);
    a.m_minSpecified = true;
    a.m_pareToType = CDataTableDataAttribute::kParetoMax;
  });
  EXPECT_EQ(RowNames(TableServer(), kTableTab),
            Join({{L"Show Global Min-Max", L"Show Local Min-Max", L"Show Pare To"}, always}));
  // A pare-to keeps one row; without it the 19 rows above the minimum take four pages.
  EditAttribute(
      id, [](CDataTableDataAttribute& a) { a.m_pareToType = CDataTableDataAttribute::kParetoNo; });
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = 5; });
  Rebuild();
  // The values run from 1 to 20 and the minimum of 2 leaves 19 rows: three pages of five and a
  // last one of four. The page count comes from the rebuilt table, so Rebuild has to run first.
  ASSERT_EQ(Table().GetNumPages(), 4);
  Names paged = Join({{L"Show Global Min-Max", L"Show Local Min-Max"}, always});
  // Two marks, "Transpose" and "Num Data Per Page" take positions 0 to 3, which puts the button at
  // 4, right after the page size.
  paged.insert(paged.begin() + 4, L"Goto Page");
  EXPECT_EQ(RowNames(TableServer(), kTableTab), paged);
  EXPECT_EQ(TableServer().GetDisplayName(), L"Plot1:DataTableDisplayTypeProperty");

  PropList list(1);
  TableServer().GetProps(list, nullptr, kTableTab, false);
  // The button belongs to the list, so the list must stay alive while the pointer is used.
  auto* button = dynamic_cast<ButtonProp*>(list.FindProp(L"Goto Page"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetFlags().GetRaw(), 256u);
  EXPECT_EQ(button->GetClient()->GetButtonText(*button), L"...");
}

TEST_F(DataTablePropertyTest, TableEditsKeepTheAttributesCheckAndRecordTheirFlags) {
  AddReal(1, CountingValues(6), CountingValues(6));
  Sync();
  CPlotPropertyServer& server = TableServer();
  struct Case {
    Rows typed;
    bool changed;
    std::bitset<20> flags;
  };
  // The cases share the stored settings and must stay in this order: the second "Transpose"
  // changes nothing because the first has already stored true. Colours are stored without raising
  // a flag.
  for (const Case& c : {
           Case{{{L"Back Color", L"0x00FF0000"}}, true, {}},
           Case{{{L"Header Row Back Color", L"0x0000FF00"}}, true, {}},
           Case{{{L"Transpose", L"true"}}, true, Bits({15, 17, 19})},
           Case{{{L"Transpose", L"true"}}, false, {}},
           Case{{{L"Num Data Per Page", L"12"}}, true, Bits({15, 17})},
           // The row's range refuses these (a fraction is no count of rows), the attribute's
           // check the next batch whole.
           Case{{{L"Num Data Per Page", L"10001"}}, false, Bits({})},
           Case{{{L"Num Data Per Page", L"12.7"}}, false, Bits({})},
           Case{{{L"Show Trace Name", L"false"},
                 {L"Show Solution Name", L"false"},
                 {L"Show Variation Key", L"false"}},
                false,
                Bits({15})},
           Case{{{L"Show Global Min-Max", L"true"}}, true, Bits({15})},
       }) {
    SCOPED_TRACE(c.typed.front().first.ToUtf8());
    const Outcome outcome = Edit(server, kTableTab, c.typed);
    EXPECT_EQ(outcome.changed, c.changed);
    // The batch that hides all three names reports no change and yet has flag 15 set. A recorded
    // flag alone therefore does not prove that something was stored.
    EXPECT_EQ(outcome.flags, c.flags);
  }
  EXPECT_EQ(Settings().m_tableRenderAttribute.GetBackgroundColor(), 0x00FF0000u);
  EXPECT_EQ(Settings().m_tableRenderAttribute.GetHeaderBackgroundColor(), 0x0000FF00u);
  EXPECT_TRUE(Settings().m_transposeTable);
  // The 12 was stored before the two refused page sizes, 10001 and 12.7, were typed, so it shows
  // that neither was clamped or rounded into the setting.
  EXPECT_EQ(Settings().m_numDataPerPage, 12);
  EXPECT_TRUE(Settings().m_showTraceName);
  EXPECT_TRUE(Settings().m_showGlobalMinMax);

  // Fewer rows than the extra rows a page must hold are ignored: global min and max take two.
  Rebuild();
  EXPECT_FALSE(Edit(server, kTableTab, {{L"Num Data Per Page", L"1"}}).changed);
  EXPECT_EQ(Settings().m_numDataPerPage, 12);
  // A page size equal to the two extra rows is still accepted, so the lower limit is inclusive.
  EXPECT_TRUE(Edit(server, kTableTab, {{L"Num Data Per Page", L"2"}}).changed);
  EXPECT_EQ(Settings().m_numDataPerPage, 2);
}

TEST_F(DataTablePropertyTest, TheHeaderRowFontReachesTheTitleFont) {
  AddReal(1, CountingValues(3), CountingValues(3));
  Sync();
  PropList list(1);
  TableServer().GetProps(list, nullptr, kTableTab, false);
  auto* header = dynamic_cast<ButtonProp*>(list.FindProp(L"Header Row Font"));
  ASSERT_NE(header, nullptr);
  // A font chooser that answers with a bold font.
  ModalDriver::QueueDialog(ModalDriver::kAnyId, [](CDialog& dialog) {
    auto* font = dynamic_cast<CVelmarFontDialog*>(&dialog);
    ASSERT_NE(font, nullptr);
    LOGFONTA chosen = font->GetLogFont();
    chosen.lfWeight = 700;
    font->SetLogFont(chosen);
    font->PressOK();
  });
  ASSERT_NE(header->GetClient()->OnClickButton(*header), nullptr);
  // The click result is handed over as a changed row in a batch, the same way the other rows reach
  // the attribute.
  PropChanges changes{{header, PropChange::kValueChanged}};
  VelmarCommand command(nullptr, nullptr, L"test");
  EXPECT_TRUE(TableServer().ApplyPropChanges(changes, &command, kTableTab));
  EXPECT_EQ(Settings().m_tableRenderAttribute.GetTitleFontAttribute().GetLogFont().lfWeight, 700);
  // The two font rows are stored apart: making the header bold must leave the font of the table
  // body alone.
  EXPECT_NE(Settings().m_tableRenderAttribute.GetFontAttribute().GetLogFont().lfWeight, 700);
}

// --- The goto page button and dialog

TEST_F(DataTablePropertyTest, TheGotoPageDialogListsThePagesAndShowsTheChosenOneAtOnce) {
  AddReal(1, CountingValues(6), CountingValues(6));
  Sync();
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = 2; });
  Rebuild();
  // Six rows at two per page make three pages, numbered from 0 inside the table, so this starts on
  // the second one. The dialog should open with its row 1 selected and on top.
  Table().GoToPage(1);
  CGotoPageButtonClient client(Table().GetCurrentPage(), &Table());
  ButtonProp prop(L"Goto Page", nullptr, AString(), kEditable);
  // The grid exists only while the dialog runs, so its contents are copied here and checked after
  // the click. The -1 values cannot pass for a row, since rows start at 0.
  struct Seen {
    std::vector<std::string> numbers, labels;
    long selected = -1, top = -1;
    std::vector<long> justification;
    std::vector<std::string> titles;
  } seen;
  ModalDriver::QueueDialog(CGotoPageDlg::kDialogID, [&](CDialog& dialog) {
    auto* grid = dynamic_cast<CVelmarGrid*>(dialog.GetDlgItem(CGotoPageDlg::kPageGridID));
    ASSERT_NE(grid, nullptr);
    for (long row = 0; row < grid->GetNumRows(); ++row) {
      seen.numbers.push_back(grid->GetCellText(row, 0).GetString());
      seen.labels.push_back(grid->GetCellText(row, 1).GetString());
    }
    for (long column = 0; column < 2; ++column) {
      seen.titles.push_back(grid->GetColumnTitle(column).GetString());
      seen.justification.push_back(grid->GetTextJustification(column));
      EXPECT_EQ(grid->GetColumnWidth(column), grid->GetIdealColumnWidth(column, 0));
    }
    seen.selected = grid->GetSelectedRow();
    seen.top = grid->GetTopRow();
    EXPECT_FALSE(grid->IsCellEditable(0, 1));
    // Row 2 carries the page number "3" for the user but is page 2 for the table and the client.
    grid->SelectRows({2});
    dialog.PressOK();
  });
  // The client returns itself when the dialog is confirmed and null when it is cancelled, which is
  // how the caller tells whether there is a change to apply.
  EXPECT_EQ(client.OnClickButton(prop), &client);
  EXPECT_EQ(seen.numbers, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(seen.labels, (std::vector<std::string>{"1.000000 - 2.000000", "3.000000 - 4.000000",
                                                   "5.000000 - 6.000000"}));
  EXPECT_EQ(seen.titles, (std::vector<std::string>{"Page Number", "Page Description"}));
  EXPECT_EQ(seen.justification, (std::vector<long>{0, 0}));
  EXPECT_EQ(seen.selected, 1);
  EXPECT_EQ(seen.top, 1);
  EXPECT_EQ(Table().GetCurrentPage(), 2);
  EXPECT_EQ(client.GetCurrentPage(), 2);

  ModalDriver::QueueDialog(CGotoPageDlg::kDialogID, [](CDialog& dialog) {
    // Another row is selected before cancelling, so the unchanged page shows that selecting alone
    // does not turn the page.
    dynamic_cast<CVelmarGrid*>(dialog.GetDlgItem(CGotoPageDlg::kPageGridID))->SelectRows({0});
    dialog.PressCancel();
  });
  EXPECT_EQ(client.OnClickButton(prop), nullptr);
  EXPECT_EQ(Table().GetCurrentPage(), 2);
  EXPECT_EQ(client.GetCurrentPage(), 2);
}

TEST_F(DataTablePropertyTest, TheGotoPageClientCarriesItsPageInScripts) {
  // No table is needed to carry a page number through scripts and copies, so the pointer is null
  // here.
  CGotoPageButtonClient client(4, nullptr);
  ButtonProp prop(L"Goto Page", nullptr, AString(), kEditable);
  ScriptArgInfo args;
  client.GetScriptArguments(prop, args);
  const ScriptArgInfo* page = args.GetElementByName(L"Current Page");
  ASSERT_NE(page, nullptr);
  long read = 0;
  ASSERT_TRUE(page->GetElement(0)->GetData(read));
  EXPECT_EQ(read, 4);

  // Starting from page 0 makes the 4 below proof that the argument was read.
  CGotoPageButtonClient other(0, nullptr);
  EXPECT_TRUE(other.AssignFromScriptArguments(prop, args));
  EXPECT_EQ(other.GetCurrentPage(), 4);
  ScriptArgInfo without;
  // The value 2 stands under another name. The client looks its argument up by name, so it must
  // return false and keep page 4.
  without.AddElement(ScriptArgInfo(2L, L"Page"));
  EXPECT_FALSE(other.AssignFromScriptArguments(prop, without));
  EXPECT_EQ(other.GetCurrentPage(), 4);

  // CloneData passes ownership of the copy to the caller, hence the unique_ptr.
  const std::unique_ptr<IButtonPropClient> copy(client.CloneData());
  CGotoPageButtonClient target(0, nullptr);
  target.AssignData(*copy);
  EXPECT_EQ(target.GetCurrentPage(), 4);
  EXPECT_FALSE(target.SupportsUndoRedo());
}

}  // namespace
