// Eye-diagram plots as the host makes them (types 5 and 26): the manager and view the plot-kind
// table gives them, the full waveform shown or hidden with its setting, the view's snapping,
// marker functions, state machine and context menu, and which selections count as curves.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "EyeGroupFixture.h"
#include "EyeWaveform.h"
#include "PlotTestFixture.h"
#include "attributes/EyeDiagramLayoutAttribute.h"
#include "eye/EyeDiagramCartesianCurveGroup.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "eye/EyeDiagramDisplayTypeManager.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eyedata/EyeMaskDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/records/YAxis.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EyeDiagramPlotView.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDrawing.h"
#include "plot/ISelectionManager.h"
#include "plot/IUIFSM.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "win32/WinMessages.h"

namespace {

// Makes whole documents through InitPlot and checks them from the outside, through the manager,
// the mediator and the first view. Make replaces the document, so pointers and drawings taken from
// an earlier one must not be used after it. Curves go in through the document's own calls, and the
// tests then change the eye settings, send a change record to the manager or open the context menu
// with a real window message. A changed setting counts at once for the manager's answer, while the
// view's visible drawings follow when the manager synchronizes.
constexpr double kEyeKindUI = 1e-9;

class EyePlotKindTest : public PlotModuleTest {
 protected:
  // A failed ASSERT in here leaves Make only, not the test that called it, so the pointers may
  // then still be null or stale.
  void Make(int plotType) {
    // The old document goes before the owner changes its type, so it never sees an owner of
    // another plot type.
    m_doc.reset();
    m_owner.SetPlotType(plotType);
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    // The casts are checks in themselves: a manager or a view of another class gives null and
    // fails here.
    m_manager = dynamic_cast<EyeDiagramDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(nullptr, m_manager);
    m_mediator = m_manager->GetEyeMediator();
    m_view = dynamic_cast<EyeDiagramPlotView*>(m_doc->GetViews().front());
    ASSERT_NE(nullptr, m_view);
  }
  // The document was built on the owner, view defaults and customizer of the base fixture, so it
  // has to go before they are torn down.
  void TearDown() override {
    m_doc.reset();
    PlotModuleTest::TearDown();
  }
  // The trace is given the same 1 ns period that the waveform is generated with. The result is the
  // ID of the source; GetCurveDrawingID turns it into the ID of one of its drawings.
  long AddEye(long traceID) {
    m_owner.AddTrace(traceID, L"T").eyePeriods[1] = {kEyeKindUI, 0.0};
    std::vector<double> x, y;
    EyeWaveform::GeneratePRBS(64, 16, 0.0, 0.0, kEyeKindUI, x, y);
    return m_doc->AddEyeTrace(L"", L"v", L"", static_cast<unsigned>(x.size()), x.begin(), y.begin(),
                              Units::kVolt, rep::kY1Axis, 0, false, 0, 0.0, traceID, 1, true,
                              nullptr);
  }
  // Searches the drawings of every source and gives null for an unknown ID, so callers check the
  // result before they use it.
  const IPlotDrawing* DrawingOf(long drawingID) {
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    for (const auto& [source, drawings] : all)
      for (const IPlotDrawing* drawing : drawings)
        if (drawing->GetDrawingID() == drawingID) return drawing;
    return nullptr;
  }
  // Gives the document's own attribute for editing, not a copy: a change made through the
  // reference is what the manager reads next.
  EyeDisplayTypeAttribute& EyeSettings() {
    bool created = false;
    EyeDisplayTypeAttribute* eye = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &eye, -1);
    return *eye;
  }
  // A host command whose change record carries the owner flag bit for the owner.
  void RunCommand(long owner, std::size_t bit) {
    // The command is never run; it only carries the record that SynchronizeTraceStates looks at.
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    record->SetOwnerChangeFlag(owner, bit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    m_manager->SynchronizeTraceStates(&command);
  }
  // Asks the view for what it shows now, which can lag behind the setting until RunCommand.
  bool Shown(const IPlotDrawing* drawing) {
    std::list<const IDrawing3D*> visible;
    m_view->GetVisibleDrawings(visible);
    for (const IDrawing3D* shown : visible)
      if (shown == drawing) return true;
    return false;
  }
  // The menu callback has to be queued first, because SendMessage returns only after the menu has
  // been handled. It returns 0, so no item is chosen and the menu text is the only result.
  std::string RightClick(CPoint client) {
    std::string shown;
    ModalDriver::QueueMenu([&](CMenu& menu) {
      shown = menu.Describe();
      return 0u;
    });
    // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first.
    CPoint screen = client;
    m_view->ClientToScreen(&screen);
    m_view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
    return shown;
  }

  std::unique_ptr<PlotDoc> m_doc;
  // This pointer and the two below belong to objects of m_doc and are set anew by each Make.
  EyeDiagramDisplayTypeManager* m_manager = nullptr;
  EyeDiagramCurveMediator* m_mediator = nullptr;
  EyeDiagramPlotView* m_view = nullptr;
};

// Only the eye visit leaves a trace, so a manager that dispatched to another kind would leave
// `visited` null.
struct EyeVisitRecorder : IDisplayTypeManagerVisitor {
  void VisitDataTable(CDataTableDisplayTypeManager&) override {}
  void VisitNyquist(NyquistDisplayTypeManager&) override {}
  void VisitDigital(DigitalDisplayTypeManager&) override {}
  void VisitStacked(StackedDisplayTypeManager&) override {}
  void VisitBode(BodeDisplayTypeManager&) override {}
  void VisitCartesian(CartesianDisplayTypeManager&) override {}
  void VisitPolar(PolarDisplayTypeManager&) override {}
  void VisitEyeDiagram(EyeDiagramDisplayTypeManager& manager) override { visited = &manager; }
  EyeDiagramDisplayTypeManager* visited = nullptr;
};

class EyePlotTypeTest : public EyePlotKindTest, public ::testing::WithParamInterface<int> {};

TEST_P(EyePlotTypeTest, BothTypesGetTheEyeManagerAndView) {
  const int plotType = GetParam();
  Make(plotType);
  EXPECT_EQ(plotType, m_manager->GetPlotType());
  // Only the plot of type kEyeDiagramPlot has a curve group for the full waveform; the statistical
  // type has none.
  EXPECT_EQ(plotType == kEyeDiagramPlot, m_mediator->GetCartesianCurveGroup() != nullptr);
  // GetInterface gives an untyped pointer. The mediator is first cast to the interface, because a
  // base class can lie at another address than the object itself.
  EXPECT_EQ(static_cast<void*>(static_cast<ICartesianAxisGridController*>(m_mediator)),
            m_manager->GetInterface(typeid(ICartesianAxisGridController*)));
  EXPECT_EQ(nullptr, m_manager->GetInterface(typeid(ICurveMediator*)));
  EyeVisitRecorder visitor;
  m_manager->Accept(visitor);
  EXPECT_EQ(m_manager, visitor.visited);
  EXPECT_TRUE(m_manager->SupportsDataReduction());
  // The view: markers and delta markers only; no snapping outside the eye sub-view.
  EXPECT_EQ(1u, static_cast<BasePlotView*>(m_view)->GetSupportedMarkerFuncs());
  EXPECT_EQ(1u, static_cast<BasePlotView*>(m_view)->GetSupportedMarkerFuncs(CPoint(5, 5)));
  // The point lies outside the window, so no sub-view is under it.
  EXPECT_EQ(0, m_view->GetSnapMode(CPoint(-50, -50)));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// A saved display type restores only into a plot of the same type.
TEST_P(EyePlotTypeTest, TheDisplayTypeRestoresOnlyIntoItsOwnPlotType) {
  const int plotType = GetParam();
  Make(plotType);
  io::CBlock saved(L"WrapperDoc");
  ASSERT_TRUE(m_manager->WriteDisplayTypeBlock(saved));
  // Switches to the other of the two types, so the two parameters together cover both directions.
  Make(plotType == kEyeDiagramPlot ? kPTPMFEyeDiagramPlot : kEyeDiagramPlot);
  GetRecordingMessageManager().Clear();
  EXPECT_FALSE(m_manager->ReadDisplayTypeBlock(saved));
  EXPECT_EQ(std::vector<int>{45181}, GetRecordingMessageManager().GetMessageIDs());
  // The same block is read again into its own type: the refusal came from the type, and the failed
  // read did not spoil the block.
  Make(plotType);
  EXPECT_TRUE(m_manager->ReadDisplayTypeBlock(saved));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

INSTANTIATE_TEST_SUITE_P(EyePlotTypes, EyePlotTypeTest,
                         ::testing::Values(kEyeDiagramPlot, kPTPMFEyeDiagramPlot));

// --- The full waveform

TEST_F(EyePlotKindTest, TheFullWaveformShowsOnlyWhileItsSettingIsOn) {
  Make(kEyeDiagramPlot);
  const long source = AddEye(1);
  // One source has two drawings: key 4 finds the eye and key 0 the full waveform.
  const IPlotDrawing* eye = DrawingOf(m_mediator->GetCurveDrawingID(source, 4));
  const IPlotDrawing* full = DrawingOf(m_mediator->GetCurveDrawingID(source, 0));
  ASSERT_NE(nullptr, eye);
  ASSERT_NE(nullptr, full);
  // An axis drawing carries no tag of its own: its source's tag decides.
  const auto* axisSource = m_mediator->GetCartesianCurveGroup()->GetAxisSource(AXIS_X);
  std::list<const IPlotDrawing*> axisDrawings;
  m_manager->GetDrawings(axisSource->GetID(), axisDrawings);
  ASSERT_EQ(1u, axisDrawings.size());
  const IPlotDrawing* axis = axisDrawings.front();

  EyeSettings().SetShowFullWave(false);
  EXPECT_TRUE(m_manager->ShowDrawingInViews(*eye));
  EXPECT_FALSE(m_manager->ShowDrawingInViews(*full));
  EXPECT_FALSE(m_manager->ShowDrawingInViews(*axis));
  // A command switching it for another owner changes nothing; for this one it hides them.
  ASSERT_TRUE(Shown(full));
  // The setting is already off here. The record names another owner, so this view must keep what
  // it shows.
  RunCommand(m_owner.GetID() + 1, 12);
  EXPECT_TRUE(Shown(full));
  RunCommand(m_owner.GetID(), 12);
  EXPECT_FALSE(Shown(full));
  EXPECT_FALSE(Shown(axis));
  EXPECT_TRUE(Shown(eye));
  // Switched on again: shown.
  EyeSettings().SetShowFullWave(true);
  EXPECT_TRUE(m_manager->ShowDrawingInViews(*full));
  // The setting alone does not bring the drawings back into the view; the record for this owner
  // does.
  RunCommand(m_owner.GetID(), 12);
  EXPECT_TRUE(Shown(full));
  EXPECT_TRUE(Shown(axis));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- The view

TEST_F(EyePlotKindTest, AnotherViewInfoKeepsTheStateMachineAndResetsTheLayoutSettings) {
  Make(kPTPMFEyeDiagramPlot);
  // Kept to compare addresses later: the view must go on with the same machine, not with an equal
  // new one.
  IUIFSM* machine = m_view->GetStateMachine();
  ASSERT_NE(nullptr, machine);
  // The view held layout settings of its own: they go back to their defaults.
  auto* edited = new EyeDiagramLayoutAttribute;
  // Differs from the default of 0.15 checked below, so settings that were not reset would be
  // noticed.
  edited->SetHistogramPlotRatio(0.6);
  m_view->GetViewAttrServer()->SetAttrib(edited, m_view->GetViewID());
  m_view->ReadViewInfo(nullptr);
  EXPECT_EQ(machine, m_view->GetStateMachine());
  const EyeDiagramLayoutAttribute* layout = nullptr;
  ASSERT_TRUE(m_view->GetViewAttrServer()->GetAttrib(&layout, m_view->GetViewID()));
  EXPECT_EQ(0.15, layout->GetHistogramPlotRatio());
  diag::AssertSink::Reset();  // the base view refuses the second read
}

TEST_F(EyePlotKindTest, MarkersSnapToTheEyeOnlyInTheEyeSubView) {
  Make(kEyeDiagramPlot);
  AddEye(1);
  // The sub-views get their places here; the points tested below depend on it.
  m_view->UpdateLayout(false);
  const long eyeSubView = m_mediator->GetEyeSubViewID();
  // The eye takes the top of the plot area, the full waveform the bottom.
  ASSERT_EQ(eyeSubView, m_mediator->GetSubViewIDAtScreen(320, 150, *m_view));
  ASSERT_NE(eyeSubView, m_mediator->GetSubViewIDAtScreen(320, 430, *m_view));
  // Snap mode 5 is given over the eye alone. The full waveform and the area outside the window
  // both give 0.
  EXPECT_EQ(5, m_view->GetSnapMode(CPoint(320, 150)));
  EXPECT_EQ(0, m_view->GetSnapMode(CPoint(320, 430)));
  EXPECT_EQ(0, m_view->GetSnapMode(CPoint(-50, -50)));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(EyePlotKindTest, TheContextMenuOffersTheEyeCommandsAtTheirAnchors) {
  Make(kEyeDiagramPlot);
  const std::string menu = RightClick(CPoint(300, 200));
  const std::size_t exportItem = menu.find("Export Eye Mask &Violation...");
  const std::size_t accumulate = menu.find("Accum&ulate");
  ASSERT_NE(std::string::npos, exportItem) << menu;
  ASSERT_NE(std::string::npos, accumulate) << menu;
  // Positions in the menu's description stand for the order of its items.
  EXPECT_LT(exportItem, accumulate);
  // The search starts one character after the first hit, so a second item with the same text would
  // be found.
  EXPECT_EQ(std::string::npos, menu.find("Accum&ulate", accumulate + 1));
  const std::size_t addAll = menu.find("Add All Eye Measurements");
  const std::size_t add = menu.find("&Add...");
  ASSERT_NE(std::string::npos, addAll) << menu;
  ASSERT_NE(std::string::npos, add) << menu;
  EXPECT_LT(addAll, add);
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// The view's menu hook, reached from a test as the context menu reaches it.
struct EyeMenuHook : EyeDiagramPlotView {
  // Naming the member through the derived class satisfies protected access, and the resulting
  // pointer can still be called on a view that is not an EyeMenuHook.
  static void Update(EyeDiagramPlotView& view, CMenu& menu) {
    (view.*&EyeMenuHook::DoUpdatePlotContextMenu)(&menu);
  }
};

TEST_F(EyePlotKindTest, AMenuWithoutItsAnchorGetsNoExportItemAndNoError) {
  Make(kEyeDiagramPlot);
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  // This is the anchor of the measurement item only. The export item finds none and is left out
  // without an assertion, while the other one still goes in.
  menu.AppendMenu(MF_STRING, 45512, "&Add...");
  EyeMenuHook::Update(*m_view, menu);
  const std::string shown = menu.Describe();
  EXPECT_EQ(std::string::npos, shown.find("Export Eye Mask &Violation...")) << shown;
  EXPECT_NE(std::string::npos, shown.find("Add All Eye Measurements")) << shown;
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

// --- Selection

TEST_F(EyePlotKindTest, AStatisticalPlotCountsEyeCurvesAsSelectedCurvesButNotTheMask) {
  Make(kPTPMFEyeDiagramPlot);
  // The mask has to be shown for the test to have a mask drawing to select.
  EyeSettings().GetMaskAttributeForEdit().SetShowMask(true);
  m_owner.AddTrace(1, L"T");
  const eye_test::PMFGrid g = eye_test::MakeEyePMF(0.7);
  const long source = m_doc->AddEyePMFTrace(
      L"", L"v", L"", g.x.begin(), static_cast<unsigned>(g.x.size()), g.y.begin(),
      static_cast<unsigned>(g.y.size()), g.p.begin(), static_cast<unsigned>(g.p.size()),
      Units::kVolt, rep::kY1Axis, 0, 1, 1, nullptr);
  const IPlotDrawing* eye = DrawingOf(m_mediator->GetCurveDrawingID(source, 4));
  ASSERT_NE(nullptr, eye);
  std::list<const IPlotDrawing*> masks;
  m_manager->GetDrawings(m_mediator->GetEyeCurveGroup()->GetMaskSource()->GetID(), masks);
  ASSERT_EQ(1u, masks.size());
  ISelectionManager& selection = m_doc->GetSelectionManager();
  // The mask is selected first, so the negative answer is given with something selected and not
  // for an empty selection.
  selection.SetSelection(*masks.front(), false);
  EXPECT_FALSE(m_doc->IsAnyCurveSelected());
  selection.SetSelection(*eye, true);
  EXPECT_TRUE(m_doc->IsAnyCurveSelected());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

}  // namespace
