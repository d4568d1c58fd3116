// The property server of a trace characteristic: the rows it lists (name, function, arguments,
// range) and the edits it applies under the editor's command, each refused whole when the name
// is taken or the range is no number or does not validate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TraceCharPlotFixture.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropKind.h"
#include "kxface/prop/PropList.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/PlotCommandInfoLookup.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsParameters.h"
#include "tracechardata/TraceCharacteristicsUtils.h"
#include "tracechars/UITraceCharacteristics.h"

namespace {

constexpr int kTab = UITraceCharacteristics::kTabType;

// The editor's host command: the server applies the changed rows under it.
class ApplyRowsCommand : public VelmarCommand {
 public:
  ApplyRowsCommand(const VelmarCommandContext& context, IPropServer& server, PropChanges changes)
      : VelmarCommand(context), m_server(server), m_changes(std::move(changes)) {}
  bool DoIt() override { return m_server.ApplyPropChanges(m_changes, this, kTab); }
  AString GetScriptCommandName() const override { return L"EditProperties"; }
  AString GetUndoString() const override { return L"Edit Properties"; }

 private:
  IPropServer& m_server;
  PropChanges m_changes;
};

class TraceCharServerTest : public TraceCharPlotTest {
 protected:
  void SetUp() override {
    TraceCharPlotTest::SetUp();
    TraceCharacteristicsMgr::SetPropServerMaker(&UITraceCharacteristics::Make);
  }
  IPropServer& Server(std::size_t index) {
    std::vector<long> ids;
    Chars().GetAllIDs(ids);
    IPropServer* server = index < ids.size() ? Chars().GetPropServer(ids[index]) : nullptr;
    if (!server) throw std::runtime_error("no server of that characteristic");
    return *server;
  }
  // The rows as "name=value" joined by "|".
  static std::string Rows(IPropServer& server, bool all, int tab = kTab) {
    PropList list(1);
    server.GetProps(list, nullptr, tab, all);
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
      out +=
          (i ? "|" : "") + list[i].PropertyName().ToUtf8() + "=" + list[i].GetValueText().ToUtf8();
    return out;
  }
  // A listed row with the value typed into it (a text the row refuses stays as typed).
  std::unique_ptr<Property> Typed(IPropServer& server, const wchar_t* name, const wchar_t* text) {
    PropList list(1);
    server.GetProps(list, nullptr, kTab, true);
    const Property* row = list.FindProp(name);
    if (!row) throw std::runtime_error("no such row");
    std::unique_ptr<Property> typed = row->Clone();
    if (!typed->SetValueText(text))
      typed = std::make_unique<Property>(row->GetKind(), name, text, row->GetFlags());
    return typed;
  }
  // Applies the rows (each marked as changed) as one command; answers whether it was kept.
  bool Apply(IPropServer& server, const std::vector<Property*>& rows) {
    PropChanges changes;
    for (Property* row : rows) changes.push_back({row, PropChange::kValueChanged});
    const std::size_t before = m_owner.GetCommandProcessor().GetUndoCount();
    m_owner.ExecuteCommand(
        new ApplyRowsCommand(Chars().MakeCommandContext(), server, std::move(changes)));
    return m_owner.GetCommandProcessor().GetUndoCount() > before;
  }
  unsigned LastSubType() {
    const CPlotVelmarCommandInfo* record =
        GetPlotVelmarCommandInfo(const_cast<IVelmarCommand*>(LastCommand()), &m_owner);
    return record ? static_cast<unsigned>(record->GetInfoSubType()) : 0u;
  }
  std::string Definition(std::size_t index) {
    std::vector<long> ids;
    Chars().GetAllIDs(ids);
    TraceCharacteristicsParameters definition;
    Chars().GetDataSource(ids[index])->GetParameters(definition);
    PropList args;
    definition.GetFunctionArgs(args);
    TraceCharacteristicsRangeParameters range;
    definition.GetRangeParameters(range);
    std::string out = definition.GetName().ToUtf8();
    for (std::size_t i = 0; i < args.size(); ++i) out += " " + args[i].GetValueText().ToUtf8();
    return out + " " + TraceCharacteristicsRangeParameters::GetTypeName(range.GetType()).ToUtf8() +
           " " + range.GetStart().ToUtf8() + " " + range.GetEnd().ToUtf8();
  }
  // The plot's x range as the range rows show it.
  std::string PlotRange() {
    TraceCharacteristicsRangeParameters range;
    TraceCharacteristicsUtils::SetRangeToPlotXRange(range, Chars());
    return range.GetStart().ToUtf8() + " " + range.GetEnd().ToUtf8();
  }
  static CDesktop& Desktop() { return dynamic_cast<CDesktop&>(*GetGlobalIDesktop()); }
};

TEST_F(TraceCharServerTest, ListsTheNameTheFunctionTheArgumentsAndTheRangeOfTab45113) {
  ASSERT_EQ(Add(L"RiseTime", {L"20", L"80"}, {L"0", L"1e-9"}), 0);
  ASSERT_EQ(Add(L"Maximum", {}, {L"Full"}), 0);
  IPropServer& rise = Server(0);
  EXPECT_EQ(Rows(rise, false),
            "Name=RiseTime|Function=RiseTime|Lower Percent=20|Upper Percent=80|Range=Specified|"
            "Start of Range=0|End of Range=1e-09");
  EXPECT_EQ(Rows(rise, false, 45100), "");
  PropList list(1);
  rise.GetProps(list, nullptr, kTab, false);
  EXPECT_EQ(list.FindProp(L"Name")->GetFlags().GetRaw(), 256u);
  EXPECT_EQ(list.FindProp(L"Function")->GetFlags().GetRaw(), 264u);
  EXPECT_EQ(rise.GetDisplayName(), AString(L"Plot1:RiseTime"));
  // A full range shows its start and end only when all rows are asked for: the plot's range.
  IPropServer& maximum = Server(1);
  EXPECT_EQ(Rows(maximum, false), "Name=Maximum|Function=Maximum|Range=Full");
  const std::string range = PlotRange();
  EXPECT_EQ(Rows(maximum, true), "Name=Maximum|Function=Maximum|Range=Full|Start of Range=" +
                                     range.substr(0, range.find(' ')) +
                                     "|End of Range=" + range.substr(range.find(' ') + 1));
  EXPECT_TRUE(maximum.DoesPropExist(L"End of Range"));
  EXPECT_FALSE(maximum.DoesPropExist(L"Lower Percent"));
  // "X Markers" is offered with exactly two x-markers.
  const auto choices = [&] {
    PropList rows(1);
    maximum.GetProps(rows, nullptr, kTab, false);
    return dynamic_cast<const MenuProp&>(*rows.FindProp(L"Range")).GetChoices().size();
  };
  XMarker(1.0);
  EXPECT_EQ(choices(), 2u);
  XMarker(2.0);
  EXPECT_EQ(choices(), 3u);
  // The manager's name for the editor finds the server before any drawing's.
  EXPECT_EQ(m_mgr->GetPlotIPropServer(L"plot1:risetime"), &rise);
}

TEST_F(TraceCharServerTest, AnEyeMeasurementListsOnlyItsNameAndFunction) {
  Drop();
  Make(5);
  AString error;
  ASSERT_EQ(m_mgr->AddAllEyeMeasurements(error), 0);
  IPropServer* found = Chars().GetPropServer(Chars().GetIDByName(L"EyeHeight"));
  ASSERT_NE(found, nullptr);
  IPropServer& server = *found;
  EXPECT_EQ(Rows(server, true), "Name=EyeHeight|Function=EyeHeight");
  EXPECT_EQ(server.GetDisplayName(), AString(L"Plot1:EyeHeight"));
}

TEST_F(TraceCharServerTest, ARenameAloneIsARenameAndWithMoreTheWholeDefinition) {
  ASSERT_EQ(Add(L"RiseTime", {L"20", L"80"}, {L"0", L"1e-9"}), 0);
  ASSERT_EQ(Add(L"Maximum", {}, {L"Full"}), 0);
  IPropServer& rise = Server(0);
  auto name = Typed(rise, L"Name", L"Rise");
  ASSERT_TRUE(Apply(rise, {name.get()}));
  EXPECT_EQ(LastSubType(), 2u);
  EXPECT_EQ(Definition(0), "Rise 20 80 Specified 0 1e-9");
  auto again = Typed(rise, L"Name", L"Rise2");
  auto lower = Typed(rise, L"Lower Percent", L"30");
  ASSERT_TRUE(Apply(rise, {again.get(), lower.get()}));
  EXPECT_EQ(LastSubType(), 4u);
  EXPECT_EQ(Definition(0), "Rise2 30 80 Specified 0 1e-9");
  ASSERT_TRUE(m_owner.Undo());
  EXPECT_EQ(Definition(0), "Rise 20 80 Specified 0 1e-9");
  // A name the plot has already refuses the whole edit and shows the messages.
  const std::size_t shown = Desktop().m_messageDisplays.size();
  auto taken = Typed(rise, L"Name", L"Maximum");
  auto upper = Typed(rise, L"Upper Percent", L"70");
  EXPECT_FALSE(Apply(rise, {taken.get(), upper.get()}));
  EXPECT_EQ(Definition(0), "Rise 20 80 Specified 0 1e-9");
  EXPECT_EQ(Desktop().m_messageDisplays.size(), shown + 1);
}

TEST_F(TraceCharServerTest, RangeEditsAreCheckedAndRefusedWhole) {
  ASSERT_EQ(Add(L"RiseTime", {L"20", L"80"}, {L"0", L"1e-9"}), 0);
  ASSERT_EQ(Add(L"Maximum", {}, {L"Full"}), 0);
  IPropServer& rise = Server(0);
  // A start that is no number: message 45126 with the text, nothing changed.
  auto start = Typed(rise, L"Start of Range", L"abc");
  auto lower = Typed(rise, L"Lower Percent", L"30");
  EXPECT_FALSE(Apply(rise, {lower.get(), start.get()}));
  EXPECT_EQ(MessageIDs().back(), 45126);
  EXPECT_EQ(MessageArg(), AString(L"abc"));
  EXPECT_EQ(Definition(0), "RiseTime 20 80 Specified 0 1e-9");
  // An end below the start does not validate.
  auto end = Typed(rise, L"End of Range", L"-1");
  EXPECT_FALSE(Apply(rise, {end.get()}));
  EXPECT_EQ(MessageIDs().back(), 45127);
  // "Specified" alone takes the plot's x range.
  IPropServer& maximum = Server(1);
  auto specified = Typed(maximum, L"Range", L"Specified");
  ASSERT_TRUE(Apply(maximum, {specified.get()}));
  EXPECT_EQ(Definition(1), "Maximum Specified " + PlotRange());
  EXPECT_EQ(LastSubType(), 4u);
}

TEST_F(TraceCharServerTest, OnlyChangedRowsOfTheirOwnKindApply) {
  ASSERT_EQ(Add(L"RiseTime", {L"20", L"80"}, {L"0", L"1e-9"}), 0);
  IPropServer& rise = Server(0);
  // An argument typed as another kind of row is ignored; the rest applies.
  Property wrongKind(kMenuPropKind, L"Upper Percent", L"70", MakePropFlags(256));
  auto lower = Typed(rise, L"Lower Percent", L"25");
  ASSERT_TRUE(Apply(rise, {&wrongKind, lower.get()}));
  EXPECT_TRUE(diag::AssertSink::Has(
      "prop->GetKind() == args[i].GetKind() && \"An argument keeps the kind of property it has\""));
  EXPECT_EQ(Definition(0), "RiseTime 25 80 Specified 0 1e-9");
  // A row not marked as changed is not applied; another tab and no rows apply nothing.
  auto upper = Typed(rise, L"Upper Percent", L"60");
  PropChanges unmarked{{upper.get(), 0}};
  EXPECT_FALSE(rise.ApplyPropChanges(unmarked, nullptr, 45100));
  PropChanges none;
  EXPECT_FALSE(rise.ApplyPropChanges(none, nullptr, kTab));
  EXPECT_TRUE(diag::AssertSink::Has("propChanges.size() > 0"));
  m_owner.ExecuteCommand(
      new ApplyRowsCommand(Chars().MakeCommandContext(), rise, PropChanges{{upper.get(), 0}}));
  EXPECT_EQ(Definition(0), "RiseTime 25 80 Specified 0 1e-9");
  // The editor's defaults that this server keeps report that they were not implemented.
  std::vector<int> tabs;
  rise.GetTabTypes(tabs);
  EXPECT_TRUE(diag::AssertSink::Has("Need to implement GetTabTypes"));
  EXPECT_EQ(rise.GetNonVirtualProperty(L"Name"), nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("Need to implement GetNonVirtualProperty"));
}

}  // namespace
