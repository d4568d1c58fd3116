// The property servers of a digital signal row and a digital record row: what each offers by
// the signal's kind, the event symbol rows, and the edits with the flags they record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CartesianGroupFixture.h"
#include "PropertyTestFixture.h"
#include "digital/DigitalCurveDrawing.h"
#include "digital/DigitalRecordDrawing.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropChange.h"
#include "kxface/prop/PropList.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/IntColumn.h"
#include "kxpost/column/TextMatrixColumn.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "plot/CEnumDisplaySchemeButtonClient.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/EnumDisplaySchemeManager.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/PlotDoc.h"
#include "properties/DigitalCurveProperty.h"
#include "properties/DigitalRecordProperty.h"
#include "properties/PlotEnumNames.h"

namespace {

// Checks the property servers behind a single digital row, using a small source, a drawing over it
// and a server over both. Each test picks the kind of row by the column type or the server class,
// lists the rows it offers, applies changes through a command and reads back the attributes stored
// under the source's ID. A fresh command for each edit keeps the recorded flags apart. The second
// fixture adds a real trace to the plot, because an enum display scheme is found by trace and the
// small test source belongs to none.
constexpr int kDigitalRowTab = 45101;

// Gives an empty list both when the row is missing and when it is not a menu, since dynamic_cast
// of a null pointer is null. A comparison then fails instead of crashing.
std::vector<AString> Choices(const PropList& list, const AString& name) {
  const auto* menu = dynamic_cast<const MenuProp*>(list.FindProp(name));
  return menu ? menu->GetChoices() : std::vector<AString>{};
}

// Owns the source, drawing and server of the row under test. The builder methods can be called
// again within a test to move on to another kind of row, and the other helpers work on the latest
// one.
class DigitalPropertyTest : public cartesian_test::CartesianGroupFixture {
 protected:
  // ColumnT decides the parameter type that the server sees, and with it the choices it offers.
  // There are two x values, so callers pass two records.
  template <class ColumnT, class T>
  CPlotPropertyServer& Signal(std::vector<T> values) {
    MakeGroup();
    m_source = CurveBuildTestSource::WithRecords<ColumnT>({0.0, 1.0}, values);
    auto drawing = std::make_unique<DigitalCurveDrawing>(600, m_source.get(), nullptr,
                                                         m_group.get(), 30.0f, &DocI());
    m_server = std::make_unique<DigitalCurveProperty>(&DocI(), m_source.get(), drawing.get());
    // Moving the unique_ptr does not move the drawing, so the pointer already handed to the server
    // stays valid.
    m_drawing = std::move(drawing);
    return *m_server;
  }
  // An enum signal of the enum type "Mode".
  CPlotPropertyServer& EnumSignal() {
    auto enums = CurveBuildTestSource::WithRecords<EnumColumn>({0, 1}, std::vector<int>{0, 1});
    // The type name is set before the drawing and the server are built over the source. The cast
    // holds because WithRecords was asked for an EnumColumn.
    static_cast<EnumColumn&>(*enums->m_y).InitializeEnumName(L"Mode");
    MakeGroup();
    // The old server is dropped before its drawing is replaced, and the old source is released
    // only after both are gone. The new source waits in a local variable until then.
    m_server.reset();
    m_drawing = std::make_unique<DigitalCurveDrawing>(602, enums.get(), nullptr, m_group.get(),
                                                      30.0f, &DocI());
    m_source = std::move(enums);
    m_server = std::make_unique<DigitalCurveProperty>(&DocI(), m_source.get(), m_drawing.get());
    return *m_server;
  }
  // The column is a plain integer one; what makes this a record row is the pair of record drawing
  // and record server.
  CPlotPropertyServer& Record() {
    MakeGroup();
    m_source = CurveBuildTestSource::WithRecords<IntColumn>({0.0, 1.0}, std::vector<int>{1, 2});
    auto drawing = std::make_unique<DigitalRecordDrawing>(601, m_source.get(), nullptr,
                                                          m_group.get(), 30.0f, &DocI());
    m_server = std::make_unique<DigitalRecordProperty>(&DocI(), m_source.get(), drawing.get());
    m_drawing = std::move(drawing);
    return *m_server;
  }
  // Builds a new list on each call, so rows that appear or vanish after an edit are seen. Rows
  // outside the current state are not asked for.
  std::unique_ptr<PropList> List() {
    auto list = std::make_unique<PropList>(1);
    m_server->ListProps(*list, nullptr, false);
    return list;
  }
  // Gives the editable attribute, where Render gives the read-only one. Both look it up by the ID
  // of m_source and dereference the result, so a row must have been built first.
  CurveDigitalAttribute& Digital() {
    bool created = false;
    CurveDigitalAttribute* cda = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &cda, m_source->GetID());
    return *cda;
  }
  const CurveRenderAttribute& Render() {
    const CurveRenderAttribute* render = nullptr;
    DocI().GetDocAttribServer().GetAttribute(&render, m_source->GetID());
    return *render;
  }
  // Flags are kept for each pair of source and owner. A command without plot information gets an
  // empty one here, so an edit that recorded nothing shows as a clear bit and not as a null
  // pointer.
  IPlotVelmarCommandInfo::SourceChangeFlags SourceFlags(IVelmarCommand& command) {
    PlotDisplayDataManager& data = DocI().GetDisplayDataManager();
    return data.GetOrCreatePlotVelmarCommandInfoAndAddToCmd(&command)->GetSourceChangeFlags(
        m_source->GetID(), data.GetOwnerID());
  }
  bool Apply(const PropertyTest::Rows& typed, IVelmarCommand& command) {
    return PropertyTest::ApplyTyped(*m_server, kDigitalRowTab, typed, &command);
  }
  // The server refers to the drawing and the source, and the drawing to the source and the group,
  // so they go in that order before the base fixture is torn down.
  void TearDown() override {
    m_server.reset();
    m_drawing.reset();
    m_source.reset();
    CartesianGroupFixture::TearDown();
  }

  std::unique_ptr<CurveBuildTestSource> m_source;
  std::unique_ptr<CurveDrawing> m_drawing;
  std::unique_ptr<CPlotPropertyServer> m_server;
};

TEST_F(DigitalPropertyTest, EachKindOfRowOffersWhatItsValuesAllow) {
  const std::vector<AString> withoutSymbolic = {
      L"Binary",      L"Octal", L"UnsignedDecimal", L"SignedDecimal",
      L"Hexadecimal", L"ASCII", L"Default"};
  Signal<IntColumn>(std::vector<int>{1, 2});
  auto list = List();
  EXPECT_EQ(PropertyTest::Names(*list),
            (std::vector<AString>{L"Name", L"Trace Type", L"Data Representation", L"Color",
                                  L"Line Width"}));
  EXPECT_EQ(Choices(*list, L"Trace Type"),
            (std::vector<AString>{L"Digital", L"Event", L"Literal"}));
  // An integer offers seven representations, without "Symbolic". The enum row below also has
  // seven, with "Symbolic" in place of "ASCII".
  EXPECT_EQ(Choices(*list, L"Data Representation"), withoutSymbolic);

  EnumSignal();
  list = List();
  // An enum row has no single colour; its colours belong to the display scheme.
  EXPECT_EQ(list->FindProp(L"Color"), nullptr);
  // The test source maps to no trace of the plot: no scheme button, after the check.
  EXPECT_EQ(list->FindProp(L"Enum Display Scheme"), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("traceFound"));
  EXPECT_EQ(Choices(*list, L"Trace Type"), (std::vector<AString>{L"Event", L"Literal", L"Enum"}));
  EXPECT_EQ(Choices(*list, L"Data Representation"),
            (std::vector<AString>{L"Binary", L"Octal", L"UnsignedDecimal", L"SignedDecimal",
                                  L"Hexadecimal", L"Symbolic", L"Default"}));

  Record();
  list = List();
  EXPECT_NE(list->FindProp(L"Color"), nullptr);
  EXPECT_EQ(Choices(*list, L"Trace Type"), (std::vector<AString>{L"Event", L"Literal"}));
  // One more than the seven offered for an integer or an enum signal.
  EXPECT_EQ(Choices(*list, L"Data Representation").size(), 8u);

  // A signal of text records (parameter type 10) is shown only as events or literal text.
  Signal<TextMatrixColumn>(std::vector<std::vector<AString>>{{L"a"}, {L"b"}});
  EXPECT_EQ(Choices(*List(), L"Trace Type"), (std::vector<AString>{L"Event", L"Literal"}));
}

TEST_F(DigitalPropertyTest, EventRowsEditTheirSymbolInOneBatch) {
  Signal<CharColumn>(std::vector<char>{'a', 'b'});
  auto type = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  EXPECT_TRUE(Apply({{L"Trace Type", L"Event"}}, *type));
  // Bit 6 marks a change of trace type. The change of representation further down sets bit 7 on
  // its own command.
  EXPECT_TRUE(SourceFlags(*type).test(6));
  const auto list = List();
  // The list is made after the switch to "Event", which is what brings the symbol rows in.
  EXPECT_EQ(PropertyTest::Names(*list).back(), AString(L"Symbol Color"));
  EXPECT_NE(list->FindProp(L"Symbol Style"), nullptr);

  auto symbol = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  // Style and fill are two rows but one stored symbol value, so both have to be combined: "Circle"
  // with fill "false" must end as the hollow circle.
  EXPECT_TRUE(Apply({{L"Symbol Style", L"Circle"}, {L"Fill Symbol", L"false"}}, *symbol));
  ECurveSymbol shown = Render().GetCurveSymbol();
  // Returns true only for a hollow symbol, which proves the fill, and turns the local copy into
  // its solid partner. The style name is then looked up from that partner.
  EXPECT_TRUE(HollowToSolidSymbol(shown));
  AString style;
  SymbolToStyleMenu(shown, style);
  EXPECT_EQ(style, AString(L"Circle"));

  auto representation = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  EXPECT_TRUE(Apply({{L"Data Representation", L"Hexadecimal"}}, *representation));
  EXPECT_TRUE(SourceFlags(*representation).test(7));
  EXPECT_EQ(Digital().GetDataRepresentation(*m_drawing), kDRT_HEXADECIMAL);
}

TEST_F(DigitalPropertyTest, AnEventRowWithoutSymbolListsAFilledBox) {
  Signal<CharColumn>(std::vector<char>{'a', 'b'});
  auto type = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  ASSERT_TRUE(Apply({{L"Trace Type", L"Event"}}, *type));
  bool created = false;
  CurveRenderAttribute* render = nullptr;
  DocI().GetDocAttribServer().GetAttribForEdit(created, &render, m_source->GetID());
  render->SetCurveSymbol(SYMBOL_NONE);  // stored, though the attribute reports it
  const auto list = List();
  // SYMBOL_NONE has no place in the style menu, so the lookup records a check and falls back to
  // the first entry, "Box". The row is shown as filled because the value is not a hollow symbol.
  EXPECT_EQ(list->FindProp(L"Symbol Style")->GetValueText(), AString(L"Box"));
  EXPECT_EQ(list->FindProp(L"Fill Symbol")->GetValueText(), AString(L"true"));
  EXPECT_TRUE(diag::AssertSink::Has("This symbol has no style-menu entry"));
}

// A scripted trace type that the row's values do not allow ("Digital" for a record or an enum
// signal) is refused by the attribute: nothing changes.
TEST_F(DigitalPropertyTest, ATraceTypeTheValuesDoNotAllowChangesNothing) {
  for (const bool record : {true, false}) {
    record ? Record() : EnumSignal();
    auto command = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
    PropList typed(1);
    // The row is made by hand with "Digital" as its only choice, since neither row's own menu
    // offers it.
    typed.AddMenuProp(L"Trace Type", {L"Digital"}, L"Digital", MakePropFlags(256));
    PropChanges changes{{&typed[0], PropChange::kValueChanged}};
    const DigitalTraceType before = Digital().GetDigitalTraceType(*m_drawing);
    // The result is not examined; what counts is that the trace type read before the call is still
    // there afterwards.
    m_server->ApplyPropChanges(changes, command.get(), kDigitalRowTab);
    EXPECT_EQ(Digital().GetDigitalTraceType(*m_drawing), before) << (record ? "record" : "enum");
  }
}

// An enum signal of trace 1 added to the plot as the host adds it, in a report that keeps enum
// display schemes.
class EnumSchemeRowTest : public DigitalPropertyTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so the plot is already created in a report of this kind.
    m_owner.m_reportKind = 12;
    DigitalPropertyTest::SetUp();
    postp::EnumTypeInfo type(L"Bit");
    type.AddEnumValue(0, L"low");
    type.AddEnumValue(1, L"high");
    m_owner.AddTrace(1, L"T").enumType = type;
    // The type is attached to trace 1 and registered by name before the signal that refers to
    // L"Bit" is added. The signal's values 0, 1, 0 are all members of the type.
    postp::EnumTypeRegistry::Register(-1, type);
    const std::vector<double> x{0.0, 1.0, 2.0};
    const std::vector<int> values{0, 1, 0};
    auto& digital = dynamic_cast<IPlotWrapperDigitalExtension&>(*m_plot);
    const long id =
        digital.AddEnumDigitalSignalTrace(L"", L"s1", L"", 3, x.begin(), values.begin(), L"Bit", 1,
                                          0, nullptr, 1, -1, 0, false, false);
    m_signal = Doc(*m_plot).GetCurveForID(id);
    EXPECT_NE(m_signal, nullptr);
    MakeGroup();
    m_drawing = std::make_unique<DigitalCurveDrawing>(603, m_signal, nullptr, m_group.get(), 30.0f,
                                                      &DocI());
    m_server = std::make_unique<DigitalCurveProperty>(&DocI(), m_signal, m_drawing.get());
  }
  // Asks the manager again on each call, so the result follows edits, undo and redo. A test that
  // needs the earlier state has to copy it, not keep the reference.
  const EnumDisplayScheme& Scheme() {
    return *DocI().GetDataModel().GetEnumDisplaySchemeManager()->GetEnumDisplaySchemeForTrace(1);
  }
  // Applies a scheme button row of a client for the trace, holding the scheme as scripts give it.
  bool ApplyScheme(long traceID, const EnumDisplayScheme& scheme, IVelmarCommand& command) {
    PropList typed(1);
    ButtonProp& button = typed.AddButtonProp(
        L"Enum Display Scheme",
        new CEnumDisplaySchemeButtonClient(&m_owner, traceID, &DocI().GetDataModel()), AString(),
        MakePropFlags(256));
    ScriptArgInfo args;
    scheme.GetScriptArgInfo(args);
    // The scheme reaches the button as script arguments and not as an object, so colours and line
    // heights must survive being written out and read back.
    button.GetClient()->AssignFromScriptArguments(button, args);
    PropChanges changes{{&typed[0], PropChange::kValueChanged}};
    return m_server->ApplyPropChanges(changes, &command, kDigitalRowTab);
  }

  // Not owned here: the signal was added to the plot and is looked up in its document. m_source
  // stays empty in this fixture, so Digital, Render and SourceFlags cannot be used.
  ICurveDataSource* m_signal = nullptr;
};

TEST_F(EnumSchemeRowTest, AnEnumSignalEditsItsSchemeUndoablyAndRecordsFlag7) {
  const auto list = List();
  EXPECT_EQ(PropertyTest::Names(*list),
            (std::vector<AString>{L"Name", L"Trace Type", L"Data Representation",
                                  L"Enum Display Scheme", L"Line Width"}));
  EXPECT_EQ(list->FindProp(L"Enum Display Scheme")->GetValueText(), AString(L"Edit..."));

  const EnumDisplayScheme before = Scheme();
  EnumDisplayScheme edited = before;
  edited.SetColor(1, 0x00FF0000);
  // Changes a colour and a height of the same entry, so the comparisons below cover both an
  // integer and a fractional value. 0.75 is exact in binary, which lets it compare equal after the
  // round trip.
  edited.SetRelativeLineHeight(1, 0.75);
  auto command = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  EXPECT_TRUE(ApplyScheme(1, edited, *command));
  EXPECT_TRUE(Scheme() == edited);
  PlotDisplayDataManager& data = DocI().GetDisplayDataManager();
  // The same bit 7 as for a change of data representation. The lookup is spelled out because the
  // signal is m_signal.
  EXPECT_TRUE(data.GetOrCreatePlotVelmarCommandInfoAndAddToCmd(command.get())
                  ->GetSourceChangeFlags(m_signal->GetID(), data.GetOwnerID())
                  .test(7));
  // The scheme lives in the data model, so undo has to bring back the whole earlier scheme and
  // redo the edited one.
  command->UndoIt();
  EXPECT_TRUE(Scheme() == before);
  command->RedoIt();
  EXPECT_TRUE(Scheme() == edited);
  // Looked at last, so it covers listing, applying, undoing and redoing together.
  for (const char* check : {"traceFound", "buttonProp", "enumMgr", "editRetVal"})
    EXPECT_FALSE(diag::AssertSink::Has(check)) << check;
}

TEST_F(EnumSchemeRowTest, ASchemeThatCannotBeAppliedOrARowOfAnotherKindIsReported) {
  const EnumDisplayScheme before = Scheme();
  auto failed = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  // The scheme passed in is a valid one, so the failure comes from the trace number alone.
  EXPECT_FALSE(ApplyScheme(77, before, *failed)) << "trace 77 has no scheme";
  EXPECT_TRUE(diag::AssertSink::Has("editRetVal"));

  PropList typed(1);
  // The row has the right name but is a menu and not a button. The server must notice the type,
  // record the check and leave the scheme as it was.
  typed.AddMenuProp(L"Enum Display Scheme", {L"a"}, L"a", MakePropFlags(256));
  PropChanges changes{{&typed[0], PropChange::kValueChanged}};
  auto command = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  m_server->ApplyPropChanges(changes, command.get(), kDigitalRowTab);
  EXPECT_TRUE(diag::AssertSink::Has("buttonProp"));
  EXPECT_TRUE(Scheme() == before);
}

}  // namespace
