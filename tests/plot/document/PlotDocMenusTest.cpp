// The document as the command target of the plot's menus, and the command target the plot hands
// to the host with them: the order of both message maps, routing through the target while a
// document is attached and after it left, the marker modes through the view's state machine,
// the update rules that depend on where the item is shown, and the edit menu the document
// builds for the host.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "document/CPlotCmdTarget.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/view/Basic3DDoc.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/ScopedSamplePlotKind.h"

namespace {

constexpr int C = CN_COMMAND;
constexpr int U = CN_UPDATE_COMMAND_UI;
using Entries = std::vector<std::pair<UINT, int>>;

// The entries of one map (not its base's), as id and command or update.
Entries EntriesOf(const AFX_MSGMAP* map) {
  Entries out;
  for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e)
    out.emplace_back(e->nID, e->nCode);
  return out;
}

// The note calls of the document, recorded.
class NoteDoc : public PlotDoc {
 public:
  using PlotDoc::PlotDoc;
  void AddNote(CPoint point) override { m_notes.push_back(point); }
  std::vector<CPoint> m_notes;
};

// An item of a popup, or a toolbar button (no menu), updated by a target.
struct Item {
  explicit Item(UINT id, bool onMenu) {
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, id, "item");
    ui.m_nID = id;
    if (onMenu) ui.m_pMenu = &menu;
  }
  bool Update(CCmdTarget& target) { return target.OnCmdMsg(ui.m_nID, U, &ui, nullptr) != 0; }
  bool Enabled() const { return ui.m_bEnabled; }
  CMenu menu;
  CCmdUI ui;
};

}  // namespace

TEST(PlotMessageMaps, TheDocumentListsItsEntriesInItsOwnOrderBeforeTheViewLibrarysDocument) {
  const Entries expected = {{45103, C}, {45103, U}, {57642, C}, {45106, C}, {45107, C}, {45108, C},
                            {45112, C}, {45112, U}, {45113, C}, {45113, U}, {45114, C}, {45114, U},
                            {45116, C}, {45116, U}, {45117, C}, {45117, U}, {45118, C}, {45118, U},
                            {57632, C}, {57632, U}, {45159, C}, {45159, U}, {45160, C}, {45161, U},
                            {45160, U}, {45161, C}, {45162, C}, {45162, U}, {45163, C}, {45163, U},
                            {41072, C}, {41071, C}, {45565, C}, {45565, U}, {45559, C}, {45559, U},
                            {45563, C}, {45563, U}, {45106, U}, {45108, U}, {45702, C}, {45703, C},
                            {45701, C}};
  const AFX_MSGMAP* map = PlotDoc::GetStaticMessageMap();
  EXPECT_EQ(EntriesOf(map), expected);
  EXPECT_EQ(map->pfnGetBaseMap(), Basic3DDoc::GetStaticMessageMap());
}

TEST(PlotMessageMaps, TheCommandTargetHoldsItsThirtySevenEntriesInOrder) {
  const Entries expected = {{45102, C}, {45102, U}, {45110, C}, {45110, U}, {45103, C}, {45103, U},
                            {57642, C}, {57632, C}, {57632, U}, {45106, C}, {45107, C}, {45108, C},
                            {45112, C}, {45112, U}, {45113, C}, {45113, U}, {45114, C}, {45114, U},
                            {45116, C}, {45116, U}, {45117, C}, {45117, U}, {45118, C}, {45118, U},
                            {45159, C}, {45159, U}, {45160, C}, {45161, U}, {45160, U}, {45161, C},
                            {45162, C}, {45162, U}, {45163, C}, {45163, U}, {45702, C}, {45703, C},
                            {45701, C}};
  const AFX_MSGMAP* map = CPlotCmdTarget::GetStaticMessageMap();
  EXPECT_EQ(EntriesOf(map), expected);
  EXPECT_EQ(map->pfnGetBaseMap(), CCmdTarget::GetStaticMessageMap());
}

class PlotDocMenusTest : public PlotModuleTest {
 protected:
  void Make(int plotType) {
    m_kind = std::make_unique<ScopedSamplePlotKind>(plotType);
    m_doc = std::make_unique<NoteDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    m_view = dynamic_cast<SamplePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    m_doc.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  std::vector<CCmdTarget*> Targets() {
    std::vector<CCmdTarget*> targets;
    m_doc->GetDisplayDataManager().GetCmdTarget(targets);
    return targets;
  }
  bool Command(CCmdTarget& target, UINT id) { return target.OnCmdMsg(id, C, nullptr, nullptr); }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<NoteDoc> m_doc;
  SamplePlotView* m_view = nullptr;
};

TEST_F(PlotDocMenusTest, TheCommandTargetComesFirstWithOrWithoutADocument) {
  PlotDisplayDataManager alone(nullptr, nullptr);
  std::vector<CCmdTarget*> targets{nullptr};
  alone.GetCmdTarget(targets);
  // The plot's target, then the trace characteristics' one.
  ASSERT_EQ(targets.size(), 3u);
  auto* target = dynamic_cast<CPlotCmdTarget*>(targets[1]);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetPlotDoc(), nullptr);

  Make(1);
  const std::vector<CCmdTarget*> managed = Targets();
  ASSERT_FALSE(managed.empty());
  auto* bound = dynamic_cast<CPlotCmdTarget*>(managed.front());
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(bound->GetPlotDoc(), m_doc.get());
}

TEST_F(PlotDocMenusTest, AddNoteFromAnEarlierMenuDoesNothingOnceTheDocumentLeft) {
  Make(1);
  CCmdTarget& target = *Targets().front();
  Item before(45102, true);
  ASSERT_TRUE(before.Update(target));
  EXPECT_TRUE(before.Enabled());
  ASSERT_TRUE(Command(target, 45102));
  ASSERT_EQ(m_doc->m_notes.size(), 1u);
  EXPECT_EQ(m_doc->m_notes[0], CPoint(0, 0));

  m_doc->GetDisplayDataManager().StopManagerPlotDoc(*m_doc);
  Item after(45102, true);
  ASSERT_TRUE(after.Update(target));
  EXPECT_FALSE(after.Enabled());
  EXPECT_TRUE(after.menu.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED);
  Command(target, 45102);
  EXPECT_EQ(m_doc->m_notes.size(), 1u);
  // Forwarded update handlers leave the item as it was.
  Item properties(45103, true);
  properties.ui.Enable(TRUE);
  properties.Update(target);
  EXPECT_TRUE(properties.Enabled());
  // The document registers again, so its end of life finds it managed.
  m_doc->GetDisplayDataManager().StartManagingPlotDoc(*m_doc);
}

TEST_F(PlotDocMenusTest, AccumulateShowsCheckedAndChoosingItTurnsItOff) {
  Make(1);
  CCmdTarget& target = *Targets().front();
  ASSERT_FALSE(m_doc->GetAccumulateMode());
  m_doc->ToggleAccumulateMode();
  Item on(45110, true);
  ASSERT_TRUE(on.Update(target));
  EXPECT_TRUE(on.Enabled());
  EXPECT_TRUE(on.menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
  ASSERT_TRUE(Command(target, 45110));
  EXPECT_FALSE(m_doc->GetAccumulateMode());
  Item off(45110, true);
  off.Update(target);
  EXPECT_FALSE(off.menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
}

TEST_F(PlotDocMenusTest, MarkerModeCommandsSwitchTheViewsStateMachine) {
  Make(1);
  struct Case {
    UINT id;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{45106, {"marker-mode"}},
                        {45108, {"delta-marker-mode"}},
                        {45107, {"keydown 27 0", "selection-mode"}}};
  for (const Case& c : cases) {
    // Through the document's own routing and through the host's target alike.
    for (CCmdTarget* target : {static_cast<CCmdTarget*>(m_doc.get()), Targets().front()}) {
      m_view->UI().ClearCalls();
      ASSERT_TRUE(Command(*target, c.id)) << c.id;
      EXPECT_EQ(m_view->UI().Calls(), c.calls) << c.id;
    }
  }
}

TEST_F(PlotDocMenusTest, MarkerModesAreEnabledOnMenusAndByTheViewsBitOnToolbars) {
  Make(1);
  struct Case {
    unsigned funcs;
    bool onMenu;
    bool enabled;
  };
  const Case cases[] = {{0, true, true},
                        {BasePlotView::kMarkerFuncMoveAlong, true, true},
                        {0, false, false},
                        {BasePlotView::kMarkerFuncMoveAlong, false, false},
                        {BasePlotView::kMarkerFuncPoint, false, true}};
  for (const Case& c : cases) {
    m_view->SetMarkerFuncs(c.funcs);
    for (UINT id : {45106u, 45108u}) {
      Item item(id, c.onMenu);
      ASSERT_TRUE(item.Update(*m_doc));
      EXPECT_EQ(item.Enabled(), c.enabled) << id << " funcs " << c.funcs << " menu " << c.onMenu;
    }
  }
}

TEST_F(PlotDocMenusTest, SteppingItemsNeedTheViewsBitAndASelectedMarker) {
  Make(1);
  m_view->SetMarkerFuncs(BasePlotView::kMarkerFuncMoveAlong | BasePlotView::kMarkerFuncMinMax);
  // Nothing selected: every stepping, peak and extremum item is off; Clear All is always on.
  for (UINT id : {45159u, 45160u, 45559u, 45563u, 45161u, 45162u, 45112u, 45113u, 45114u, 45116u,
                  45117u, 45118u}) {
    Item item(id, false);
    ASSERT_TRUE(item.Update(*m_doc)) << id;
    EXPECT_FALSE(item.Enabled()) << id;
  }
  Item clear(45163, true);
  ASSERT_TRUE(clear.Update(*m_doc));
  EXPECT_TRUE(clear.Enabled());
}

TEST_F(PlotDocMenusTest, WithoutAViewThereIsNoMenuAndNoTarget) {
  m_kind = std::make_unique<ScopedSamplePlotKind>(1);
  NoteDoc doc(&m_owner, &m_viewDefaults, &m_customizer);
  CMenu menu;
  std::vector<CCmdTarget*> targets;
  EXPECT_FALSE(doc.GetMenu(menu, targets, static_cast<MenuType>(1)));
  EXPECT_TRUE(targets.empty());
  EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
}

TEST_F(PlotDocMenusTest, TheEditMenuGainsTheDataTableItemsOnlyOnADataTablePlot) {
  struct Case {
    int plotType;
    std::string popup;
  };
  const Case cases[] = {
      {1, "-|Select &All\tCtrl+A|-|Properties ...|Copy &Image"},
      {25, "-|Select &All\tCtrl+A|-|Properties ...|-|&Find ...|&Copy Page|-|Copy &Image"}};
  for (const Case& c : cases) {
    Make(c.plotType);
    CMenu menu;
    std::vector<CCmdTarget*> targets;
    ASSERT_TRUE(m_doc->GetMenu(menu, targets, static_cast<MenuType>(1))) << c.plotType;
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->Describe(), c.popup) << c.plotType;
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.front(), Targets().front());
    m_doc.reset();
    m_kind.reset();
  }
}

TEST_F(PlotDocMenusTest, ThePlotMenuIsTheViewsAndOtherMenusAreRefused) {
  Make(1);
  CMenu plotMenu, viewMenu;
  std::vector<CCmdTarget*> targets;
  ASSERT_TRUE(m_doc->GetMenu(plotMenu, targets, static_cast<MenuType>(5)));
  ASSERT_TRUE(m_view->BuildMainMenu(viewMenu));
  EXPECT_EQ(plotMenu.Describe(), viewMenu.Describe());

  CMenu other;
  std::vector<CCmdTarget*> more;
  EXPECT_FALSE(m_doc->GetMenu(other, more, static_cast<MenuType>(3)));
  EXPECT_TRUE(diag::AssertSink::Has("The plot gives its edit menu (1) or its plot menu (5)"));
  EXPECT_EQ(more.size(), Targets().size());
}
