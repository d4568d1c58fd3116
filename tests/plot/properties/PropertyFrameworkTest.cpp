// The property server framework: a batch goes to a clone of the item's data source and to
// clones of its attributes, each validated and committed with undo into the host command and
// marked in the change record; the recurring rows; and the General tab.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "PropertyTestFixture.h"
#include "kxcore/command/VelmarCommandInfo.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxface/prop/ButtonProp.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/IPropEditor.h"
#include "kxface/prop/NumberProp.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/FontAttribute.h"
#include "plot/PlotRenderAttribute.h"
#include "properties/CCartesianAxisProperty.h"
#include "properties/CLegendProperty.h"
#include "properties/CSingleTabPlotPropertyServer.h"

namespace {

// Tab numbers: they say which tab a batch or a listing is meant for, and come back as m_tabType in
// the tab records.
constexpr int kAttributes = 45101;
constexpr int kGeneral = 45107;

class PropertyFrameworkTest : public PropertyTest {
 public:
  // Goes through the document's lookup by name, as an editor would. The cast to a reference throws
  // if the server found is of another class.
  CPlotPropertyServer& General() {
    return dynamic_cast<CPlotPropertyServer&>(*m_doc->GetPlotIPropServer(L"Plot1:General"));
  }
  // -1 is the ID under which the plot-wide attribute is kept; BackColorServer edits it under the
  // same one. Reading it anew on each call shows the state after a batch, an undo or a redo.
  const PlotRenderAttribute& PlotWide() {
    const PlotRenderAttribute* attribute = nullptr;
    m_doc->GetDocAttribServer().GetAttribute(&attribute, -1);
    return *attribute;
  }
  BasePlotDrawing& AxisDrawing() {
    std::vector<INamedDrawing3D*> all;
    m_doc->GetAllDrawings(all);
    for (INamedDrawing3D* named : all) {
      auto* drawing = dynamic_cast<BasePlotDrawing*>(named);
      // The axis is recognised by the class of its property server. Drawings that are no
      // BasePlotDrawing give null in the cast above and are passed over.
      if (drawing && dynamic_cast<CCartesianAxisProperty*>(drawing->GetPropertyServer()))
        return *drawing;
    }
    ADD_FAILURE() << "no axis drawing";
    // A reference has to be returned, so there is no null to fall back on; the exception ends the
    // test.
    throw std::logic_error("no axis drawing");
  }
};

TEST_F(PropertyFrameworkTest, AnAttributeOnlyBatchStillMarksTheCurvesSourceAsEdited) {
  CurveDrawing& curve = AddCurve(1);
  EXPECT_TRUE(Apply(ServerOf(curve), kAttributes, {{L"Color", L"0x00008000"}}));
  // The source and the attribute are in the command's undo: neither registers again.
  auto* source =
      dynamic_cast<MUndoableObject*>(const_cast<IPlotDataSource*>(curve.GetDataSource()));
  // AddObjectToUndo answers false for an object the command already holds, which makes the refusal
  // the proof that the batch registered it.
  EXPECT_FALSE(m_command->AddObjectToUndo(source));
  EXPECT_FALSE(m_command->AddObjectToUndo(&Attribute(curve)));
  CPlotVelmarCommandInfo* record = Record(*m_command);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->HasInfoType(VelmarCommandInfo::kObjectChange));
  // Masked, because other bits may be set in the sub-type beside this one.
  EXPECT_EQ(record->GetInfoSubType() & VelmarCommandInfo::kObjectEdited,
            VelmarCommandInfo::kObjectEdited);
  // Edits are recorded by source and by owner, so both IDs are needed to find this one.
  EXPECT_TRUE(record->IsSourceEdited(curve.GetDataSource()->GetID(), OwnerID()));
}

TEST_F(PropertyFrameworkTest, UndoRestoresAndRedoReappliesTheBatch) {
  CurveDrawing& curve = AddCurve(1);
  const COLORREF before = Attribute(curve).GetLineRenderAttrib().GetColor();
  EXPECT_TRUE(Apply(ServerOf(curve), kAttributes,
                    {{L"Color", L"0x00008000"}, {L"Line Style", L"LongDash"}}));
  // One undo takes back both rows, because colour and line style were committed as one batch.
  EXPECT_TRUE(m_command->UndoIt());
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetColor(), before);
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetStyle(), LINESTYLE_SOLID);
  EXPECT_TRUE(m_command->RedoIt());
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetColor(), 0x00008000u);
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetStyle(), LINESTYLE_LONGDASH);
}

TEST_F(PropertyFrameworkTest, RefusedChangeKindsAreReportedWhileTheRestApplies) {
  CurveDrawing& curve = AddCurve(1);
  // The four rows share a name and differ in colour, so the final colour tells which of them was
  // applied.
  ColorProp removed(L"Color", 0x00111111, MakePropFlags(256));
  ColorProp inserted(L"Color", 0x00222222, MakePropFlags(256));
  ColorProp valued(L"Color", 0x00333333, MakePropFlags(256));
  ColorProp untouched(L"Color", 0x00444444, MakePropFlags(256));
  // The first two also carry kValueChanged, and the insert or remove bit still gets them refused.
  // The last has no bit set and is skipped without a report.
  PropChanges changes = {{&removed, PropChange::kRowsRemoved | PropChange::kValueChanged},
                         {&inserted, PropChange::kRowsInserted | PropChange::kValueChanged},
                         {&valued, PropChange::kValueChanged},
                         {&untouched, 0}};
  // True because one row was applied, in spite of the two refusals.
  EXPECT_TRUE(ServerOf(curve).ApplyPropChanges(changes, m_command.get(), kAttributes));
  // One report for the removed row and one for the inserted row, both with the condition text 0.
  EXPECT_EQ(diag::AssertSink::Count("0"), 2u);
  EXPECT_EQ(Attribute(curve).GetLineRenderAttrib().GetColor(), 0x00333333u);
}

TEST_F(PropertyFrameworkTest, TabRecordsFollowTheServersTabsAndFlag) {
  CurveDrawing& curve = AddCurve(1);
  CPlotPropertyServer::PropServerTabs servers;
  // The same list is passed to all four calls and grows by one record with each, which is why the
  // results run from 1 to 4.
  EXPECT_EQ(General().AppendPropServerInfo(servers), 1);
  IPlotPropertyServer* cartesian = m_doc->GetDisplayTypeManager()->GetDisplayTypeProperty();
  EXPECT_EQ(cartesian->AppendPropServerInfo(servers), 2);
  // The size of the whole list, not 1.
  EXPECT_EQ(ServerOf(curve).AppendPropServerInfo(servers), 3);
  EXPECT_EQ(ServerOf(AxisDrawing()).AppendPropServerInfo(servers), 4);
  ASSERT_EQ(servers.size(), 4u);
  // Reduces a record to pairs of tab number and raw flags, so that whole records can be compared
  // at once.
  auto tabs = [&](std::size_t i) {
    std::vector<std::pair<int, unsigned>> out;
    for (const PropTabInfo& info : servers[i].second)
      out.emplace_back(info.m_tabType, info.m_tabFlags.GetRaw());
    return out;
  };
  using Tabs = std::vector<std::pair<int, unsigned>>;
  EXPECT_EQ(tabs(0), (Tabs{{kGeneral, 0x40u}}));
  EXPECT_EQ(tabs(1), (Tabs{{45127, 0u}}));
  EXPECT_EQ(tabs(2), (Tabs{{kAttributes, 0x40u}}));
  // The axis server has two tabs but adds one record, so four records hold five tabs.
  EXPECT_EQ(tabs(3), (Tabs{{45102, 0x40u}, {45122, 0x40u}}));
  // Records keep the server as an IPropServer pointer, so the curve's server is cast to that base
  // before comparing.
  EXPECT_EQ(servers[2].first, static_cast<IPropServer*>(curve.GetPropertyServer()));
}

TEST_F(PropertyFrameworkTest, ARowListedOnlyWhileItsSwitchIsOnDoesNotExistWhileOff) {
  CurveDrawing& curve = AddCurve(1, TRACE_DISCRETE);
  EXPECT_FALSE(ServerOf(curve).DoesPropExist(L"Line Style"));
  EXPECT_TRUE(ServerOf(curve).DoesPropExist(L"Symbol Style"));
  // Changed directly on the attribute, without a command: the row's existence is worked out from
  // the current trace type at the moment of asking.
  Attribute(curve).SetTraceType(TRACE_CONTINUOUS);
  EXPECT_TRUE(ServerOf(curve).DoesPropExist(L"Line Style"));
  // Names count exactly.
  EXPECT_FALSE(ServerOf(curve).DoesPropExist(L"line style"));
}

// A server of the plot-wide settings, shown by a drawing given at construction.
class BackColorServer : public CSingleTabPlotPropertyServer {
 public:
  // The drawing has a say over the edited clone before it is committed. It may be null, and then
  // nothing can refuse the clone.
  BackColorServer(IPlotDoc* doc, BasePlotDrawing* drawing)
      : CSingleTabPlotPropertyServer(doc, nullptr, drawing) {}
  void ListProps(PropList& list, IDesignEditorInstance*, bool) override {
    list.AddColorProp(L"Back Color", 0, MakePropFlags(256));
  }
  // Offers the live plot-wide attribute; the framework clones it and passes the clone to
  // ApplyToAttribute. The result is the length of the list.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override {
    PlotRenderAttribute* attribute = nullptr;
    bool created = false;
    GetPlotDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, -1);
    attributes.push_back(attribute);
    return static_cast<int>(attributes.size());
  }
  // Changes the clone only; committing it is left to the framework. It relies on the clone being a
  // PlotRenderAttribute, the one kind offered above, and on at least one row, a ColorProp, being
  // present.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo*,
                        long) override {
    auto* attribute = dynamic_cast<PlotRenderAttribute*>(&clone);
    const auto* color = dynamic_cast<const ColorProp*>(props.front());
    attribute->SetBackgroundColor(color->GetColor());
    return true;
  }
  // Must equal the tab number the batches are applied with, here kGeneral.
  int GetTabType() const override { return 45107; }
};

TEST_F(PropertyFrameworkTest, AClonesTheDrawingRefusesIsDropped) {
  const COLORREF before = PlotWide().GetBackgroundColor();
  // An axis drawing accepts only valid axis settings.
  BackColorServer refused(m_doc.get(), &AxisDrawing());
  EXPECT_FALSE(Apply(refused, kGeneral, {{L"Back Color", L"0x00010203"}}));
  EXPECT_EQ(PlotWide().GetBackgroundColor(), before);
  // A dropped clone must leave no trace in the command, or an undo step would exist for an edit
  // that never took place.
  EXPECT_EQ(m_command->GetNumUndoObjects(), 0u);

  // The same server and the same row without a drawing succeed, so the refusal above came from the
  // drawing.
  BackColorServer without(m_doc.get(), nullptr);
  EXPECT_TRUE(Apply(without, kGeneral, {{L"Back Color", L"0x00010203"}}));
  EXPECT_EQ(PlotWide().GetBackgroundColor(), 0x00010203u);
}

TEST_F(PropertyFrameworkTest, ABatchNoServerAppliesLeavesNoCommand) {
  // As the host's editor runs a batch: one command whose doing hands the rows to the server.
  struct Edit : VelmarCommand {
    Edit(PropertyFrameworkTest& test, Rows rows)
        : VelmarCommand(nullptr, nullptr, L"test"), m_test(test), m_rows(std::move(rows)) {}
    // Passes itself as the command, so that the batch's undo objects end up in the very command
    // the processor keeps. The batch's result becomes the result of doing the command.
    bool DoIt() override { return m_test.Apply(m_test.General(), kGeneral, m_rows, this); }
    PropertyFrameworkTest& m_test;
    Rows m_rows;
  };
  VelmarCommandProcessor& processor = m_owner.GetCommandProcessor();
  const COLORREF before = PlotWide().GetBackgroundColor();
  // -1 lies outside the range 0 to 100, so DoIt returns false and the processor keeps nothing to
  // undo.
  m_owner.ExecuteCommand(new Edit(*this, {{L"Field Width", L"-1"}}));
  EXPECT_EQ(processor.GetUndoCount(), 0u);
  m_owner.ExecuteCommand(new Edit(*this, {{L"Back Color", L"0x00FF0000"}}));
  EXPECT_EQ(processor.GetUndoCount(), 1u);
  EXPECT_EQ(PlotWide().GetBackgroundColor(), 0x00FF0000u);
  // Goes through the processor instead of UndoIt, which shows that the kept command holds the
  // attribute's old and new state.
  ASSERT_TRUE(processor.Undo());
  EXPECT_EQ(PlotWide().GetBackgroundColor(), before);
  ASSERT_TRUE(processor.Redo());
  EXPECT_EQ(PlotWide().GetBackgroundColor(), 0x00FF0000u);
}

TEST_F(PropertyFrameworkTest, GeneralListsItsRowsInOrderAndFlagsTheNumberFormat) {
  const auto list = List(General(), kGeneral);
  EXPECT_EQ(Names(*list),
            (std::vector<AString>{L"Back Color", L"Plot Area Color", L"Marker/Other Number Format",
                                  L"Field Width", L"Precision", L"Use Scientific Notation"}));
  // The number format row differs from the rows around it in flags and kind; the next check shows
  // the flags of an ordinary row.
  EXPECT_EQ((*list)[2].GetFlags().GetRaw(), 8u);
  EXPECT_EQ((*list)[2].GetKind(), 11);
  EXPECT_EQ((*list)[3].GetFlags().GetRaw(), 256u);
  EXPECT_EQ(General().GetDisplayName(), L"Plot1:General");

  EXPECT_TRUE(Apply(General(), kGeneral, {{L"Field Width", L"3"}}));
  EXPECT_EQ(PlotWide().GetFieldWidth(), 3);
  // Flag 3 of the owner's change flags is how a number format edit makes itself known to those who
  // must reformat.
  EXPECT_TRUE(Record(*m_command)->GetOwnerChangeFlags(OwnerID()).test(3));
  // A colour edit alone asks for no reformatting.
  auto colorOnly = NewCommand();
  EXPECT_TRUE(Apply(General(), kGeneral, {{L"Back Color", L"0x00000000"}}, colorOnly.get()));
  EXPECT_FALSE(Record(*colorOnly)->GetOwnerChangeFlags(OwnerID()).test(3));
  // The plot-wide server records no data source.
  std::vector<long> edited;
  Record(*colorOnly)->GetAllEditedSources(edited, OwnerID());
  EXPECT_TRUE(edited.empty());
}

TEST_F(PropertyFrameworkTest, ANumberFormatEditReformatsTheLegend) {
  BasePlotDrawing* legend = nullptr;
  std::vector<INamedDrawing3D*> all;
  m_doc->GetAllDrawings(all);
  for (INamedDrawing3D* named : all)
    if (auto* drawing = dynamic_cast<BasePlotDrawing*>(named);
        drawing && dynamic_cast<CLegendProperty*>(drawing->GetPropertyServer()))
      legend = drawing;
  // Found by the class of its property server, like the axis in AxisDrawing().
  ASSERT_NE(legend, nullptr);
  // The colour batch comes first, before a number format edit has been recorded, so that false
  // here can be told apart from true after the Precision batch.
  EXPECT_TRUE(Apply(General(), kGeneral, {{L"Back Color", L"0x00000000"}}));
  EXPECT_FALSE(legend->OnUpdateCommand(m_command.get()));
  EXPECT_TRUE(Apply(General(), kGeneral, {{L"Precision", L"2"}}));
  EXPECT_TRUE(legend->OnUpdateCommand(m_command.get()));
}

TEST_F(PropertyFrameworkTest, TheNumberFormatTakesItsRangeAndRefusesEveryOtherNumberSayingWhy) {
  struct Case {
    // Given to the row as text, so parsing is tested together with the range.
    const wchar_t* typed;
    int taken;  // -1: refused
    // The number as the message quotes it; null where the value is taken and no message is due.
    const char* shown;
  };
  // The check must see the number before it becomes an int: 0.5 and 99.9 would be cut to 0 and 99,
  // both in range. 2147483648 is one more than a 32-bit int can hold, and 1.7e308 is close to the
  // largest double.
  const Case cases[] = {{L"100", 100, nullptr},
                        {L"0", 0, nullptr},
                        // A fraction is no width or precision, however near to one.
                        {L"0.0001", -1, "0.0001"},
                        {L"0.5", -1, "0.5"},
                        {L"99.9", -1, "99.9"},
                        {L"101", -1, "101"},
                        {L"-1", -1, "-1"},
                        {L"2147483648", -1, "2147483648"},
                        {L"1.7e308", -1, "1.7e+308"},
                        {L"-1.7e308", -1, "-1.7e+308"}};
  MessageManager& messages = GetRecordingMessageManager();
  for (const wchar_t* row : {L"Field Width", L"Precision"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(AString(row).ToUtf8() + " " + AString(c.typed).ToUtf8());
      // Starting from 7, which no case uses, shows both outcomes: a taken value replaces it and a
      // refused one leaves it.
      ASSERT_TRUE(Apply(General(), kGeneral, {{row, L"7"}}));
      // Drops whatever the preparing batch posted, so the counts below belong to the tested batch.
      messages.Clear();
      const bool applied = Apply(General(), kGeneral, {{row, c.typed}});
      const int now =
          AString(row) == L"Field Width" ? PlotWide().GetFieldWidth() : PlotWide().GetPrecision();
      if (c.taken >= 0) {
        EXPECT_TRUE(applied);
        EXPECT_EQ(now, c.taken);
        EXPECT_EQ(messages.GetNumMessages(), 0u);
        continue;
      }
      EXPECT_FALSE(applied);
      EXPECT_EQ(now, 7);
      ASSERT_EQ(messages.GetNumMessages(), 1u);
      const VelmarMessage& message = messages.GetPostedMessage(0);
      EXPECT_EQ(message.GetMessageID(), 45199);
      std::vector<std::string> args;
      for (const AString& arg : message.GetArgs()) args.push_back(arg.ToUtf8());
      // The arguments are the refused number and the two ends of the range; for 99.9 they are
      // 99.9, 0 and 100.
      EXPECT_EQ(args, (std::vector<std::string>{c.shown, "0", "100"}));
    }
  }
}

// A number that is not finite never reaches a setting: the row's cell refuses it as typed, and a
// row handed the number itself is refused by the setting's range with its message, the setting
// left as it was and no change recorded.
TEST_F(PropertyFrameworkTest, NoNumberThatIsNotFiniteReachesANumberSetting) {
  const double kInf = std::numeric_limits<double>::infinity();
  const double numbers[] = {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf};
  MessageManager& messages = GetRecordingMessageManager();
  for (const wchar_t* name : {L"Field Width", L"Precision"}) {
    ASSERT_TRUE(Apply(General(), kGeneral, {{name, L"7"}}));
    const auto list = List(General(), kGeneral);
    // A listed row brings the settings of the real cell. It belongs to the list, so the loops work
    // on clones of it.
    const Property* listed = list->FindProp(name);
    ASSERT_NE(listed, nullptr);
    // 1e999 is written as an ordinary number but is too large for a double, so it must be refused
    // like the infinities.
    for (const wchar_t* typed : {L"nan", L"inf", L"-inf", L"1e999"}) {
      const std::unique_ptr<Property> row = listed->Clone();
      EXPECT_FALSE(row->SetValueText(typed)) << AString(typed).ToUtf8();
    }
    for (const double number : numbers) {
      SCOPED_TRACE(AString(name).ToUtf8() + " " + std::to_string(number));
      const std::unique_ptr<Property> row = listed->Clone();
      auto* cell = dynamic_cast<NumberProp*>(row.get());
      ASSERT_NE(cell, nullptr);
      // Sets the number directly and so gets round the cell's check of typed text; what refuses it
      // now is the setting's own range.
      cell->SetNumber(number);
      messages.Clear();
      auto command = NewCommand();
      PropChanges changes;
      // The change holds a plain pointer to the row, which therefore has to outlive the call
      // below.
      changes.push_back({row.get(), PropChange::kValueChanged});
      EXPECT_FALSE(General().ApplyPropChanges(changes, command.get(), kGeneral));
      const int now =
          AString(name) == L"Field Width" ? PlotWide().GetFieldWidth() : PlotWide().GetPrecision();
      // NaN is the case to watch: it compares false with everything, so a test that refuses
      // numbers below 0 or above 100 would let it through.
      EXPECT_EQ(now, 7);
      // The command is new for each number, so a set flag could only come from this refused batch.
      EXPECT_FALSE(Record(*command)->GetOwnerChangeFlags(OwnerID()).any());
      ASSERT_EQ(messages.GetNumMessages(), 1u);
      EXPECT_EQ(messages.GetPostedMessage(0).GetMessageID(), 45199);
    }
  }
}

TEST_F(PropertyFrameworkTest, AFontButtonGivesAPlainLevelFontInItsColour) {
  LOGFONTA chosen = FontAttribute::GetDefaultLogFont();
  // Escapement and orientation count tenths of a degree, so 900 is text turned by 90 degrees,
  // which must come out level.
  chosen.lfEscapement = 900;
  chosen.lfOrientation = 900;
  chosen.lfUnderline = 1;
  chosen.lfStrikeOut = 1;
  chosen.lfWeight = 700;
  ButtonProp row(L"Font", std::make_unique<CFontButtonClient>(chosen, 0x12, 0x34, 0x56), L"",
                 MakePropFlags(256));
  FontAttribute font;
  ASSERT_TRUE(CPlotPropertyServer::ApplyFontButtonProp(font, row));
  // Angle, underline and strike-out are reset, while the weight of 700 is carried over as chosen.
  EXPECT_EQ(font.GetLogFont().lfEscapement, 0);
  EXPECT_EQ(font.GetLogFont().lfOrientation, 0);
  EXPECT_EQ(font.GetLogFont().lfUnderline, 0);
  EXPECT_EQ(font.GetLogFont().lfStrikeOut, 0);
  EXPECT_EQ(font.GetLogFont().lfWeight, 700);
  EXPECT_EQ(font.GetColor(), 0x00563412u);  // red in the low byte

  FontAttribute untouched;
  const COLORREF color = untouched.GetColor();
  // Has the right name but is no font button. The row is judged by its class, so the call returns
  // false and leaves the font alone.
  CheckboxProp other(L"Font", true, MakePropFlags(256));
  EXPECT_FALSE(CPlotPropertyServer::ApplyFontButtonProp(untouched, other));
  EXPECT_EQ(untouched.GetColor(), color);
}

TEST_F(PropertyFrameworkTest, RecurringNumberAndLineStyleRows) {
  PropList list(1);
  CPlotPropertyServer::AddIntNumberProp(list, 7, L"N", MakePropFlags(256));
  CPlotPropertyServer::AddLineStyleMenuProp(list, LINESTYLE_DOTDASH, L"S", MakePropFlags(256));
  EXPECT_EQ(list[0].GetValueText(), L"7");
  EXPECT_EQ(list[1].GetValueText(), L"DotDash");
  auto number = list[0].Clone();
  // Set on a clone, so the listed row keeps its 7.
  ASSERT_TRUE(number->SetValueText(L"-7.9"));
  int value = 0;
  EXPECT_TRUE(CPlotPropertyServer::GetIntFromNumberProp(value, *number));
  // The fraction is cut towards zero: -7.9 gives -7, not -8. Refusing fractions is the business of
  // the setting, as with the number format above.
  EXPECT_EQ(value, -7);
  ELineStyle style = LINESTYLE_SOLID;
  // Each of the two readers is given the other's row and must answer false instead of converting
  // it.
  EXPECT_FALSE(CPlotPropertyServer::GetIntFromNumberProp(value, list[1]));
  EXPECT_FALSE(CPlotPropertyServer::GetLineStyleFromMenuProp(style, list[0]));
  EXPECT_TRUE(CPlotPropertyServer::GetLineStyleFromMenuProp(style, list[1]));
  // The variable started as LINESTYLE_SOLID, so this value can only have come from the menu row.
  EXPECT_EQ(style, LINESTYLE_DOTDASH);
}

}  // namespace
