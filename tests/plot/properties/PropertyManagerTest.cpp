// The property server manager: the plot's tab types registered once per process, and every
// selection change filling the host's property window (the double click and "Properties ..."
// the dialog too) with one tab per tab type, the selected drawings' servers first.
#include <gtest/gtest.h>

#include "PropertyTestFixture.h"
#include "document/PlotModuleState.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxface/prop/CPropEditor.h"
#include "kxface/prop/CTabTypeMgr.h"
#include "kxface/prop/PropTab.h"
#include "properties/CCartesianAxisProperty.h"
#include "properties/CPlotPropertyServerManager.h"

namespace {

// Names the two editors that the manager fills, the window and the dialog, so each test can check
// one and show that the other stayed as it was. Both come from the fixture's desktop and are held
// by reference only.
class PropertyManagerTest : public PropertyTest {
 public:
  CPropEditor& Window() { return Desktop().OwnPropertyWindow(); }
  CPropEditor& Dialog() { return Desktop().OwnPropertyDialog(); }
  // Reduces each tab to its type and flags in the editor's own order, so a single comparison
  // covers which tabs exist, how they are ordered and what flags they carry.
  static std::vector<std::pair<int, unsigned>> Tabs(const CPropEditor& editor) {
    std::vector<std::pair<int, unsigned>> tabs;
    for (const PropTab* tab : editor.GetTabs())
      tabs.emplace_back(tab->GetTabType(), tab->GetTabFlags());
    return tabs;
  }
  static std::vector<int> PostedIDs() { return GetRecordingMessageManager().GetMessageIDs(); }
  using TabList = std::vector<std::pair<int, unsigned>>;
};

TEST_F(PropertyManagerTest, TheTabTypesAreRegisteredOnceInTableOrder) {
  const auto& types = CTabTypeMgr::GetInstance().GetCustomTabTypes();
  ASSERT_EQ(types.size(), 29u);
  // The order is that of registration, not of the numbers: 45122 stands fourth and 45113 follows
  // 45121. The entry at index 11 has six digits, 451110, and is the one whose name is checked
  // below.
  const std::vector<int> order = {45100, 45101, 45102, 45122,  45103, 45104, 45105, 45106,
                                  45107, 45108, 45109, 451110, 45111, 45112, 45114, 45115,
                                  45116, 45120, 45121, 45113,  45123, 45124, 45125, 45126,
                                  45127, 45128, 45129, 45130,  45131};
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(types[i].first, order[i]) << i;
  EXPECT_EQ(types.front().second, L"Trace Definition");
  EXPECT_EQ(types[11].second, L"Marker Table");
  EXPECT_EQ(types.back().second, L"Eye Filter");
  EXPECT_TRUE(CPlotPropertyServerManager::AreTabTypesRegistered());

  // A second document registers nothing again.
  CTabTypeMgr::ResetForTests();
  // Emptying the type list does not clear the record that registration has run, so building this
  // document leaves the list empty. Only after ResetPropertyTabTypesForTests does the next
  // document fill it with the 29 types again.
  PlotDoc second(&m_owner, &m_viewDefaults, &m_customizer);
  EXPECT_TRUE(CTabTypeMgr::GetInstance().GetCustomTabTypes().empty());
  ResetPropertyTabTypesForTests();
  PlotDoc third(&m_owner, &m_viewDefaults, &m_customizer);
  EXPECT_EQ(CTabTypeMgr::GetInstance().GetCustomTabTypes().size(), 29u);
}

TEST_F(PropertyManagerTest, TwoSelectedCurvesShareOneTabAheadOfThePlotsOwnTabs) {
  CurveDrawing& first = AddCurve(1);
  CurveDrawing& second = AddCurve(2);
  m_doc->SetSelection(first, false);
  // The second argument decides between replacing and extending: false starts the selection with
  // the first curve, true adds the second, which gives the status text its count of 2.
  m_doc->SetSelection(second, true);
  EXPECT_EQ(Desktop().m_statusTexts.back(), L"2 items selected.");
  EXPECT_TRUE(m_doc->OwnsPropWin());
  // Both curves bring tab 45101, yet it appears once. The tabs 45127 and 45107 come from the plot
  // and also appear when no drawing is selected.
  EXPECT_EQ(Tabs(Window()), (TabList{{45101, 0x40u}, {45127, 0u}, {45107, 0x40u}}));
  EXPECT_EQ(Window().FindTab(45101)->GetTabName(), L"Attributes");
  EXPECT_EQ(Window().FindTab(45127)->GetTabName(), L"Cartesian");
  EXPECT_EQ(Window().FindTab(45107)->GetTabName(), L"General");
  // The shared tab keeps one server for each curve, in the order of selection.
  EXPECT_EQ(Window().GetServers(45101),
            (std::vector<IPropServer*>{first.GetPropertyServer(), second.GetPropertyServer()}));
  // The selection refills the window only.
  EXPECT_TRUE(Dialog().GetTabs().empty());
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_FALSE(m_doc->OwnsPropDlg());
  EXPECT_TRUE(PostedIDs().empty());
}

TEST_F(PropertyManagerTest, PropertiesFillsAndShowsTheDialog) {
  CurveDrawing& curve = AddCurve(1);
  m_doc->SetSelection(curve, false);
  m_doc->HandleSelectionDoubleClick();
  EXPECT_TRUE(Dialog().IsOpen());
  EXPECT_TRUE(m_doc->OwnsPropDlg());
  EXPECT_EQ(Tabs(Dialog()), (TabList{{45101, 0x40u}, {45127, 0u}, {45107, 0x40u}}));
  // Filled again, the dialog starts from nothing.
  m_doc->HandleSelectionDoubleClick();
  // Had the second fill added to the first, the same curve's server would be counted twice here.
  EXPECT_EQ(Dialog().GetServers(45101).size(), 1u);
}

TEST_F(PropertyManagerTest, ADrawingWithoutServerIsReportedAndANullEntrySkipped) {
  // The owner is handed out through a base type. The cast to a reference throws when the object is
  // of another class, so a wrong owner fails the test at once.
  auto& manager = dynamic_cast<CPlotPropertyServerManager&>(m_doc->GetPropOwnerForEdit());
  std::vector<INamedDrawing3D*> all;
  m_doc->GetAllDrawings(all);
  const IPlotDrawing* without = nullptr;
  // Not every named drawing has to be a BasePlotDrawing, so the cast is tested before the server
  // is asked for. The last match is kept.
  for (INamedDrawing3D* named : all)
    if (auto* drawing = dynamic_cast<BasePlotDrawing*>(named);
        drawing && !drawing->GetPropertyServer())
      without = drawing;
  ASSERT_NE(without, nullptr);

  // Drops what building the plot may have posted, so the ids compared below stem from the calls
  // under test.
  GetRecordingMessageManager().Clear();
  manager.ShowSelectionProperties({nullptr}, false);
  EXPECT_TRUE(PostedIDs().empty());
  EXPECT_EQ(Tabs(Window()), (TabList{{45127, 0u}, {45107, 0x40u}}));

  manager.ShowSelectionProperties({without, nullptr}, false);
  // Two entries give one message: the drawing without a server is reported, the null is passed
  // over silently. Here 45111 is a message id, although the same number also occurs among the tab
  // types.
  ASSERT_EQ(PostedIDs(), std::vector<int>{45111});
  const VelmarMessage& message = GetRecordingMessageManager().GetPostedMessage(0);
  EXPECT_EQ(message.GetSeverity(), 1);
  EXPECT_EQ(message.GetArgs(), std::vector<AString>{L"This drwaing"});
  EXPECT_EQ(Tabs(Window()), (TabList{{45127, 0u}, {45107, 0x40u}}));
}

TEST_F(PropertyManagerTest, WithoutAPlotOwnerNothingIsFilled) {
  // A null owner is an accepted state: the manager returns without tabs, without a current owner
  // and without an assertion, even though the call passes true.
  PlotDoc orphan(nullptr, &m_viewDefaults, &m_customizer);
  dynamic_cast<CPlotPropertyServerManager&>(orphan.GetPropOwnerForEdit())
      .ShowSelectionProperties({}, true);
  EXPECT_TRUE(Window().GetTabs().empty());
  EXPECT_EQ(Window().GetCurrentOwner(), nullptr);
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// An editor that takes a server on the "Axis" tab only.
class PickyEditor : public CPropEditor {
 public:
  bool AddServerToTab(IPropServer* server, int tabType) override {
    // Refuses a server on any other tab by returning false before the base class is reached, so
    // the server ends up on a part of its tabs only.
    return tabType == CCartesianAxisProperty::kAxisTab &&
           CPropEditor::AddServerToTab(server, tabType);
  }
};

TEST_F(PropertyManagerTest, AServerTakenOnSomeOfItsTabsOnlyIsReported) {
  std::vector<INamedDrawing3D*> all;
  m_doc->GetAllDrawings(all);
  BasePlotDrawing* axis = nullptr;
  // A drawing without a server drops out by itself, since dynamic_cast of a null pointer gives
  // null.
  for (INamedDrawing3D* named : all)
    if (auto* drawing = dynamic_cast<BasePlotDrawing*>(named);
        drawing && dynamic_cast<CCartesianAxisProperty*>(drawing->GetPropertyServer()))
      axis = drawing;
  ASSERT_NE(axis, nullptr);
  PickyEditor picky;
  // The desktop gets the address of a local object. The fixture's own window must be set again
  // before the test ends, so the checks in between are EXPECTs, which do not return early.
  Desktop().SetPropertyWindow(&picky);
  // One refused tab is enough to make the whole call answer false. The manager turns that answer
  // into the bSuccessful assertion checked below.
  EXPECT_FALSE(axis->GetPropertyServer()->AddToTabs(picky));
  dynamic_cast<CPlotPropertyServerManager&>(m_doc->GetPropOwnerForEdit())
      .ShowSelectionProperties({axis}, false);
  EXPECT_TRUE(diag::AssertSink::Has("bSuccessful"));
  Desktop().SetPropertyWindow(&Window());
}

TEST_F(PropertyManagerTest, AServerWhoseDrawingGoesLeavesNoEditorHoldingIt) {
  CurveDrawing& curve = AddCurve(1);
  m_doc->SetSelection(curve, false);
  m_doc->HandleSelectionDoubleClick();
  // Taken before the deletion and afterwards only passed to HoldsServer for lookup; the test
  // itself never dereferences it again.
  IPropServer* server = curve.GetPropertyServer();
  ASSERT_TRUE(Window().HoldsServer(server));
  // An edit is left pending on the curve's tab on purpose, so the later Apply would have a change
  // to deliver if the window still held the deleted curve's server.
  ASSERT_TRUE(Window().QueueEdit(45101, L"Color", L"0x00008000").empty());
  ASSERT_TRUE(m_doc->DeleteTrace(curve.GetDataSource()->GetID(), true));
  EXPECT_FALSE(Window().HoldsServer(server));
  EXPECT_FALSE(Dialog().HoldsServer(server));
  // Listing and applying what the window shows now touch live servers only.
  for (const PropTab* tab : Window().GetTabs()) Window().ListTab(tab->GetTabType());
  EXPECT_TRUE(Window().Apply(45101, m_command.get()).empty());
  EXPECT_TRUE(Dialog().Apply(45101, m_command.get()).empty());
}

}  // namespace
