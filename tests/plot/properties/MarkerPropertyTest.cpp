// The marker and delta marker rows of the property editor: what they list, how edits reach the
// markers through validated clones, and what the validator refuses with its messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "MarkerTestKind.h"
#include "datamodel/PlotHeaderDataSource.h"
#include "document/CDeltaMarkerDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/PropChange.h"
#include "kxface/prop/PropList.h"
#include "kxfacekit/prop/CFontButtonClient.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "plot/FontAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "properties/CDeltaMarkerProperty.h"
#include "properties/CHeaderProperty.h"
#include "properties/CMarkerProperty.h"

namespace {

using Rows = std::vector<std::pair<AString, AString>>;

// A listed row reduced to plain values. The defaulted equality lets one EXPECT_EQ compare name,
// text and raw flags together.
struct ListedRow {
  AString name;
  AString value;
  std::uint32_t flags;
  friend bool operator==(const ListedRow&, const ListedRow&) = default;
};

// Asks the server for its rows and copies them out of the local PropList, so the result stays
// usable after the list and its properties are gone. Row order is kept, because the tests index
// into it.
std::vector<ListedRow> Listed(CPlotPropertyServer& server, int tabType) {
  PropList list(1);
  server.GetProps(list, nullptr, tabType, false);
  std::vector<ListedRow> rows;
  for (std::size_t i = 0; i < list.size(); ++i)
    rows.push_back({list[i].PropertyName(), list[i].GetValueText(), list[i].GetFlags().GetRaw()});
  return rows;
}

// Drops text and flags for the tests that only check which rows are listed and in what order.
std::vector<AString> Names(const std::vector<ListedRow>& rows) {
  std::vector<AString> names;
  for (const ListedRow& row : rows) names.push_back(row.name);
  return names;
}

}  // namespace

// Fixture with two curves whose sweeps have different names, and with helpers that find sources by
// name, build property servers on them and send edits through ApplyPropChanges as a batch.
class MarkerPropertyTest : public MarkerPlotTest {
 protected:
  void SetUp() override {
    MarkerPlotTest::SetUp();
    // The sweep names differ on purpose: an attached marker's position row is named after its
    // curve's sweep, so "Freq" or "Time" tells which curve the row belongs to.
    m_owner.AddTrace(1, L"Trace1").primarySweepName = L"Freq";
    m_owner.AddTrace(2, L"Trace2").primarySweepName = L"Time";
    m_trace2 = m_mgr->GetCurveDataSourceID(2, 0);
    // The name is looked up in s_curves by curve ID. A later test erases an entry there to stand
    // for a deleted curve.
    CurveKindManager::s_curves[m_trace2] = L"Trace2";
    m_command = std::make_unique<VelmarCommand>(nullptr, nullptr, L"test");
  }
  void TearDown() override {
    // The servers were built on the document and its data sources, so they are destroyed before
    // the base class tears down.
    m_servers.clear();
    m_command.reset();
    MarkerPlotTest::TearDown();
  }
  PlotDoc& Doc() { return MarkerPlotTest::Doc(*m_plot); }
  // Linear search by exact name. It returns null when no source carries the name, which the rename
  // tests use as proof that an old name is gone.
  IPlotDataSource* Source(const wchar_t* name) {
    for (IPlotDataSource* source : m_mgr->GetSourceList())
      if (source->GetName() == name) return source;
    return nullptr;
  }
  // Builds a new server for the named marker on each call, so a listing never comes from a server
  // used earlier. The marker must already exist: the EXPECT records a missing one but does not
  // stop the call.
  CMarkerProperty& MarkerServer(const wchar_t* name) {
    auto* marker = dynamic_cast<IMarkerDataSource*>(Source(name));
    EXPECT_NE(marker, nullptr);
    m_servers.push_back(std::make_unique<CMarkerProperty>(&Doc(), marker, nullptr));
    // The reference stays valid when m_servers grows, because the vector moves only the owning
    // pointers and not the servers. It ends in TearDown.
    return static_cast<CMarkerProperty&>(*m_servers.back());
  }
  // Takes the last delta marker in the source list, so a test that uses this should create just
  // one.
  CDeltaMarkerProperty& DeltaServer() {
    IDeltaMarkerDataSource* delta = nullptr;
    for (IPlotDataSource* source : m_mgr->GetSourceList())
      if (auto* d = dynamic_cast<IDeltaMarkerDataSource*>(source)) delta = d;
    EXPECT_NE(delta, nullptr);
    m_servers.push_back(std::make_unique<CDeltaMarkerProperty>(&Doc(), delta, nullptr));
    return static_cast<CDeltaMarkerProperty&>(*m_servers.back());
  }
  // The rows typed as the editor types them: each listed row, copied, takes its text.
  bool Apply(CSingleTabPlotPropertyServer& server, const Rows& typed) {
    PropList list(1);
    server.GetProps(list, nullptr, server.GetTabType(), false);
    std::vector<std::unique_ptr<Property>> rows;
    for (const auto& [name, text] : typed) {
      // FindProp answers a row of the local list. The row is cloned before it takes the text, so
      // the list keeps its values and the batch owns its own properties.
      const Property* row = list.FindProp(name);
      EXPECT_NE(row, nullptr) << name.ToUtf8();
      // A row that is not listed fails the test, but the remaining rows are still applied.
      if (!row) continue;
      rows.push_back(row->Clone());
      EXPECT_TRUE(rows.back()->SetValueText(text)) << name.ToUtf8();
    }
    return ApplyRows(server, std::move(rows));
  }
  // Takes ownership of the rows and applies them as a single batch, in the order given. Tests call
  // it directly when they need a row the server would not list, such as a menu holding an unknown
  // name.
  bool ApplyRows(CSingleTabPlotPropertyServer& server,
                 std::vector<std::unique_ptr<Property>> rows) {
    PropChanges changes;
    // The changes hold raw pointers into `rows`, which must therefore live until ApplyPropChanges
    // has returned.
    for (const auto& row : rows) changes.push_back({row.get(), PropChange::kValueChanged});
    return server.ApplyPropChanges(changes, m_command.get(), server.GetTabType());
  }
  // A position such as "Trace1 : Magnitude" attaches the marker to a curve, while a plain number
  // such as "1" places it freely. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  void AddMarker(const wchar_t* name, const wchar_t* position, const wchar_t* value) {
    AString error;
    ASSERT_EQ(Markers().AddMarker(error, name, position, value), 0) << error.ToUtf8();
  }
  long IdOf(const wchar_t* name) { return m_mgr->GetMarkerMgr().GetMarkerIDByName(name); }

  long m_trace2 = 0;
  std::unique_ptr<VelmarCommand> m_command;
  // Owns each server handed out by MarkerServer and DeltaServer until TearDown, so the references
  // in the tests do not dangle.
  std::vector<std::unique_ptr<CPlotPropertyServer>> m_servers;
};

TEST_F(MarkerPropertyTest, AnAttachedMarkerListsItsCurveDefinitionPositionAndFont) {
  // Two definitions for this curve are what make the Definition row appear. The first of them, 2,
  // is the one shown as "Magnitude".
  CurveKindManager::s_definitions[m_trace] = {2, 3};
  AddMarker(L"m1", L"Trace1 : Magnitude", L"5");
  const auto rows = Listed(MarkerServer(L"m1"), 45108);
  EXPECT_EQ(Names(rows),
            (std::vector<AString>{L"Name", L"Curve", L"Definition", L"Freq", L"Font"}));
  // The Name row has raw flags 0, whereas the curve, definition and position rows below carry 256.
  EXPECT_EQ(rows[0], (ListedRow{L"Name", L"m1", 0}));
  EXPECT_EQ(rows[1], (ListedRow{L"Curve", L"Trace1", 256}));
  EXPECT_EQ(rows[2], (ListedRow{L"Definition", L"Magnitude", 256}));
  EXPECT_EQ(rows[3].flags, 256u);

  // One view of the curve offers no choice of definition.
  CurveKindManager::s_definitions[m_trace] = {0};
  EXPECT_EQ(Names(Listed(MarkerServer(L"m1"), 45108)),
            (std::vector<AString>{L"Name", L"Curve", L"Freq", L"Font"}));
}

TEST_F(MarkerPropertyTest, AFreeMarkerListsThePlotsTwoCoordinatesOrNoPosition) {
  AddMarker(L"m1", L"1", L"2");
  // The row names come from the plot's coordinate names, and exactly this pair, "X" and "Y1",
  // gives the marker two position rows.
  CurveKindManager::s_coordinateNames = {{L"X", 1}, {L"Y1", 1}};
  EXPECT_EQ(Names(Listed(MarkerServer(L"m1"), 45108)),
            (std::vector<AString>{L"Name", L"X", L"Y1", L"Font"}));
  // The second coordinate writes the secondary sweep value: typing 7 in the "Y1" row replaces the
  // 2 that the marker was created with.
  EXPECT_TRUE(Apply(MarkerServer(L"m1"), {{L"Y1", L"7"}}));
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetSecondarySweepValue().GetValue(), 7.0);

  // With one coordinate name left, both position rows go, not just "Y1"; Name and Font remain.
  CurveKindManager::s_coordinateNames = {{L"X", 1}};
  EXPECT_EQ(Names(Listed(MarkerServer(L"m1"), 45108)), (std::vector<AString>{L"Name", L"Font"}));
}

TEST_F(MarkerPropertyTest, TheMarkerTabCarriesNoServerHeadingFlag) {
  AddMarker(L"m1", L"1", L"2");
  CPlotPropertyServer::PropServerTabs tabs;
  MarkerServer(L"m1").AppendPropServerInfo(tabs);
  ASSERT_EQ(tabs.size(), 1u);
  // The sizes are asserted, not just expected, because the lines below index the first tab group
  // and its first entry.
  ASSERT_EQ(tabs[0].second.size(), 1u);
  EXPECT_EQ(tabs[0].second[0].m_tabType, 45108);
  EXPECT_FALSE(tabs[0].second[0].m_tabFlags.Has(PropTabFlag::kServerHeadings));
}

TEST_F(MarkerPropertyTest, RenamesAreCheckedForUniquenessAndAValidOneAloneIsCommitted) {
  AddMarker(L"m1", L"1", L"2");
  AddMarker(L"m2", L"3", L"4");
  Messages().Clear();
  // "m2" belongs to the other marker, so the rename is refused with message 45112 and "m1" can
  // still be found.
  Apply(MarkerServer(L"m1"), {{L"Name", L"m2"}});
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45112});
  EXPECT_NE(Source(L"m1"), nullptr);

  Messages().Clear();
  bool checkNames = false;
  // This part calls the clone step directly on a clone the test owns, so the marker in the plot is
  // not touched and the step's own results can be seen.
  std::unique_ptr<MUndoableObject> clone(Marker(L"m1")->Clone());
  PropList list(1);
  list.AddTextProp(L"Name", L"start", MakePropFlags(0));
  // For a lone rename the step returns false yet sets checkNames. A caller that looked at the
  // return value alone would miss the edit; the full path below shows that the rename is still
  // committed.
  EXPECT_FALSE(MarkerServer(L"m1").ApplyToDataSourceClone(
      checkNames, dynamic_cast<IPlotDataSource&>(*clone), {&list[0]}));
  EXPECT_TRUE(checkNames);

  Apply(MarkerServer(L"m1"), {{L"Name", L"start"}});
  // The messages were last cleared before the direct clone step, so this covers both that call and
  // the full apply.
  EXPECT_TRUE(Messages().GetMessageIDs().empty());
  EXPECT_NE(Source(L"start"), nullptr);
  EXPECT_EQ(Source(L"m1"), nullptr);
}

TEST_F(MarkerPropertyTest, AMarkerOnADeletedCurveRefusesSourceEditsButTakesItsFont) {
  AddMarker(L"m1", L"Trace1 : Cartesian", L"5");
  // Erasing the entry stands for deleting the curve: the marker keeps its curve ID, but no name is
  // found for it, hence the empty Curve text below.
  CurveKindManager::s_curves.erase(m_trace);
  CMarkerProperty& server = MarkerServer(L"m1");
  EXPECT_EQ(Listed(server, 45108)[1], (ListedRow{L"Curve", L"", 256}));
  Messages().Clear();
  // Even a rename is refused while the curve is missing. The message is 45114, the one that an
  // unknown curve name also produces.
  Apply(server, {{L"Name", L"renamed"}});
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
  EXPECT_NE(Source(L"m1"), nullptr);

  PropList list(1);
  LOGFONTA font{};
  font.lfHeight = -20;
  std::snprintf(font.lfFaceName, sizeof(font.lfFaceName), "%s", "Arial");
  // A font row is a button, not text, so it cannot go through Apply. It is built by hand with the
  // font and the colour 255, 0, 0, then cloned into the batch.
  list.AddButtonProp(L"Font", new CFontButtonClient(font, 255, 0, 0), AString(),
                     MakePropFlags(256));
  std::vector<std::unique_ptr<Property>> rows;
  rows.push_back(list[0].Clone());
  EXPECT_TRUE(ApplyRows(server, std::move(rows)));
  const FontAttribute* applied = nullptr;
  // The font is looked up in the document's attribute server under the marker's ID, not in the
  // marker, which is why this edit can succeed although the curve is gone.
  ASSERT_TRUE(Doc().GetDocAttribServer().GetAttribute(&applied, IdOf(L"m1")));
  EXPECT_EQ(applied->GetColor(), RGB(255, 0, 0));
}

TEST_F(MarkerPropertyTest, CurveNamesIgnoreCaseWhileDefinitionNamesMustMatchExactly) {
  CurveKindManager::s_definitions[m_trace] = {2, 3};
  AddMarker(L"m1", L"Trace1 : Magnitude", L"5");
  struct Case {
    const wchar_t* row;
    std::vector<AString> choices;
    long curve;
    int definition;
  };
  const long trace1 = m_trace;
  const long trace2 = m_trace2;
  // The cases run in order on one marker, and each starts from the state the previous one left.
  // "phase" matches nothing and leaves definition 2, "Phase" sets 3, and "TRACE2" then moves the
  // marker to Trace2 while definition 3 is kept.
  const Case cases[] = {
      {L"Definition", {L"phase"}, trace1, 2},
      {L"Definition", {L"Phase"}, trace1, 3},
      {L"Curve", {L"TRACE2"}, trace2, 3},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<Property>> rows;
    // The menu is built by hand with the tested text as its only choice, so the spelling reaches
    // the server as it is, without the listed menu having to offer it.
    rows.push_back(std::make_unique<MenuProp>(c.row, c.choices, c.choices[0], MakePropFlags(256)));
    ApplyRows(MarkerServer(L"m1"), std::move(rows));
    EXPECT_EQ(Marker(L"m1")->GetCurveID(), c.curve) << AString(c.choices[0]).ToUtf8();
    EXPECT_EQ(Marker(L"m1")->GetCurveDefinition(), c.definition) << AString(c.choices[0]).ToUtf8();
  }
}

TEST_F(MarkerPropertyTest, ABatchMatchesThePositionRowByTheSweepOfTheCurveBeforeIt) {
  AddMarker(L"m1", L"Trace1 : Cartesian", L"5");
  std::vector<std::unique_ptr<Property>> rows;
  // The Curve row goes first, so a server that matched the position by the new curve would pick
  // "Time" and end at 9. The marker starts on Trace1, whose sweep is "Freq", so the expected
  // position is 8 and the "Time" row has no effect.
  rows.push_back(std::make_unique<MenuProp>(L"Curve", std::vector<AString>{L"Trace2"}, L"Trace2",
                                            MakePropFlags(256)));
  PropList list(1);
  list.AddNumberProp(L"Freq", 8.0, false, static_cast<Units::FullUnitType>(90), MakePropFlags(256));
  list.AddNumberProp(L"Time", 9.0, false, static_cast<Units::FullUnitType>(90), MakePropFlags(256));
  rows.push_back(list[0].Clone());
  rows.push_back(list[1].Clone());
  EXPECT_TRUE(ApplyRows(MarkerServer(L"m1"), std::move(rows)));
  EXPECT_EQ(Marker(L"m1")->GetCurveID(), m_trace2);
  EXPECT_DOUBLE_EQ(Marker(L"m1")->GetPrimarySweepValue().GetValue(), 8.0);

  // The curve's own sweep names the row from now on.
  EXPECT_EQ(Names(Listed(MarkerServer(L"m1"), 45108))[2], L"Time");
}

TEST_F(MarkerPropertyTest, AnUnknownCurveNameIsRefusedWithTheMissingCurveMessage) {
  AddMarker(L"m1", L"Trace1 : Cartesian", L"5");
  Messages().Clear();
  std::vector<std::unique_ptr<Property>> rows;
  // "Nowhere" is the menu's own choice, so the property holds it and the refusal has to come from
  // the server.
  rows.push_back(std::make_unique<MenuProp>(L"Curve", std::vector<AString>{L"Nowhere"}, L"Nowhere",
                                            MakePropFlags(256)));
  ApplyRows(MarkerServer(L"m1"), std::move(rows));
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45114});
  EXPECT_EQ(Marker(L"m1")->GetCurveID(), m_trace);
}

TEST_F(MarkerPropertyTest, ADeltaMarkerListsItsReadOnlyNameAndEveryMarkerTwice) {
  AString error;
  // One call creates the markers "m1" and "m2" together with the delta marker between them. "m3"
  // is added later to show that markers outside the pair are offered too.
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  AddMarker(L"m3", L"5", L"6");
  PropList list(1);
  DeltaServer().GetProps(list, nullptr, 45109, false);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].PropertyName(), L"Name");
  // 264 is the 256 seen on the other rows plus 8.
  EXPECT_EQ(list[0].GetFlags().GetRaw(), 264u);
  const std::vector<AString> all = {L"m1", L"m2", L"m3"};
  // Both menus offer all three markers, including the one the other menu has selected. Choosing
  // the same marker twice is caught when the edit is applied, not by the choices.
  EXPECT_EQ(dynamic_cast<MenuProp&>(list[1]).GetChoices(), all);
  EXPECT_EQ(list[1].GetValueText(), L"m1");
  EXPECT_EQ(dynamic_cast<MenuProp&>(list[2]).GetChoices(), all);
  EXPECT_EQ(list[2].GetValueText(), L"m2");
}

TEST_F(MarkerPropertyTest, DeltaMarkerEditsAreCheckedTogetherAndRefusalsChangeNothing) {
  AString error;
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"m1", L"1", L"2", L"m2", L"3", L"4"), 0);
  const long m1 = IdOf(L"m1");
  const long m2 = IdOf(L"m2");
  // Reads the pair from the plot's source list on each call, so the checks see what was committed
  // and not what was attempted on a clone.
  auto ids = [this] {
    long first = 0, second = 0;
    for (IPlotDataSource* source : m_mgr->GetSourceList())
      if (auto* d = dynamic_cast<IDeltaMarkerDataSource*>(source)) d->GetMarkerIDs(first, second);
    return std::pair(first, second);
  };
  Messages().Clear();
  // Changed alone, the first menu would make the pair m2 and m2. That is refused with 45118 and
  // the pair stays m1 and m2.
  Apply(DeltaServer(), {{L"First Marker", L"m2"}});
  EXPECT_EQ(Messages().GetMessageIDs(), std::vector<int>{45118});
  EXPECT_EQ(ids(), std::pair(m1, m2));

  // Both menus in one batch swap the markers as one edit.
  Messages().Clear();
  // Each of these edits alone would name one marker twice. The pair is judged after both have been
  // applied, so the swap passes.
  EXPECT_TRUE(Apply(DeltaServer(), {{L"First Marker", L"m2"}, {L"Second Marker", L"m1"}}));
  EXPECT_TRUE(Messages().GetMessageIDs().empty());
  EXPECT_EQ(ids(), std::pair(m2, m1));

  // A name that no marker carries is dropped without a message.
  std::vector<std::unique_ptr<Property>> rows;
  rows.push_back(std::make_unique<MenuProp>(L"Second Marker", std::vector<AString>{L"ghost"},
                                            L"ghost", MakePropFlags(256)));
  Messages().Clear();
  ApplyRows(DeltaServer(), std::move(rows));
  EXPECT_TRUE(Messages().GetMessageIDs().empty());
  EXPECT_EQ(ids(), std::pair(m2, m1));
  // The read-only name is never applied.
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(MarkerPropertyTest, MarkersOnCurvesWithReadOutsInOtherUnitsAreNotMeasuredTogether) {
  AddMarker(L"a", L"Trace1 : Cartesian", L"1");
  AddMarker(L"b", L"Trace2 : Cartesian", L"1");
  AddMarker(L"c", L"Trace1 : Cartesian", L"2");
  AString error;
  // Two new markers need names of their own ("a" and "c" are taken).
  ASSERT_EQ(Markers().AddDeltaMarker(error, L"d", L"Trace1 : Cartesian", L"3", L"e",
                                     L"Trace1 : Cartesian", L"4"),
            0)
      << error.ToUtf8();
  // The unit table is keyed by ten times the curve ID. The two curves agree in the first unit, 1,
  // and differ only in the second, 2 against 3, which is enough for the refusal.
  CurveKindManager::s_units[m_trace * 10] = {1, 2};
  CurveKindManager::s_units[m_trace2 * 10] = {1, 3};
  Messages().Clear();
  // The pair "d" and "e" lies on Trace1. Replacing "e" by "b" would pair Trace1 with Trace2.
  Apply(DeltaServer(), {{L"Second Marker", L"b"}});
  ASSERT_EQ(Messages().GetMessageIDs(), std::vector<int>{45116});
  const VelmarMessage* message = Messages().GetLastMessage();
  ASSERT_NE(message, nullptr);
  // The message names the two curves, not the markers, in the order of first and second marker.
  EXPECT_EQ(message->GetArg(0), L"Trace1");
  EXPECT_EQ(message->GetArg(1), L"Trace2");
}

// The header is edited in place: every applied row refreshes it once, whatever its name.
TEST_F(MarkerPropertyTest, EachAppliedHeaderRowRefreshesTheHeaderOnce) {
  IPlotHeaderDataSource* header = m_mgr->GetHeaderDataSourceForEdit();
  ASSERT_NE(header, nullptr);
  auto* kind = dynamic_cast<FakeDisplayTypeManager*>(Doc().GetDisplayTypeManager());
  ASSERT_NE(kind, nullptr);
  // Drops refreshes recorded during setup, so the count below belongs to the two rows alone.
  kind->m_refreshed.clear();
  CHeaderProperty server(&Doc(), header, nullptr);
  EXPECT_TRUE(Apply(server, {{L"Company Name", L"Lab"}, {L"Show Design Name", L"0"}}));
  // Two rows in one batch give two entries with the same header ID: refreshes are not merged per
  // batch.
  EXPECT_EQ(kind->m_refreshed, (std::vector<long>{header->GetID(), header->GetID()}));
  EXPECT_EQ(header->GetCompanyName(), L"Lab");
}
