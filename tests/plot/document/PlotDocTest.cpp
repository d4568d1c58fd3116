// The plot document: construction, data manager ownership, accelerators, the view of the plot
// type, the shared coordinate bar and the "WrapperDoc" block.
#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/records/VelmarTypeInfo.h"
#include "kxface/desktop/CDesktop.h"
#include "kxscene/toolbar/Editor3DFactory.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotWrapperDigitalExtension.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "win32/WinAccel.h"

namespace {
constexpr int kFakeType = 1;  // a rectangular plot, whose kind is not built yet
}

using PlotDocTest = PlotModuleTest;

TEST_F(PlotDocTest, MergedAcceleratorsPutTheLibraryKeysFirst) {
  const int liveBefore = GetLiveAcceleratorTableCount();
  {
    auto plot = CreatePlot(&m_owner);
    HACCEL table = Doc(*plot).GetDefaultAccelerator();
    ASSERT_NE(table, nullptr);
    HACCEL base = Editor3DFactory::LoadBaseAccelerator();
    const int nBase = CopyAcceleratorTable(base, nullptr, 0);
    std::vector<ACCEL> baseEntries(nBase);
    CopyAcceleratorTable(base, baseEntries.data(), nBase);
    DestroyAcceleratorTable(base);

    const int n = CopyAcceleratorTable(table, nullptr, 0);
    ASSERT_EQ(n, nBase + 5);
    std::vector<ACCEL> entries(n);
    CopyAcceleratorTable(table, entries.data(), n);
    for (int i = 0; i < nBase; ++i) {
      EXPECT_EQ(entries[i].key, baseEntries[i].key);
      EXPECT_EQ(entries[i].cmd, baseEntries[i].cmd);
    }
    struct Key {
      BYTE mods;
      WORD key;
      WORD cmd;
    };
    const Key plotKeys[] = {{0, VK_DELETE, 57632},
                            {FCONTROL, 'A', 57642},
                            {FCONTROL | FSHIFT, 'N', 45102},
                            {FCONTROL, 'F', 45599},
                            {FCONTROL, 'W', 45573}};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(entries[nBase + i].key, plotKeys[i].key) << i;
      EXPECT_EQ(entries[nBase + i].cmd, plotKeys[i].cmd) << i;
      EXPECT_EQ(FindAccelerator(table, plotKeys[i].mods, plotKeys[i].key), plotKeys[i].cmd) << i;
    }
    EXPECT_EQ(diag::AssertSink::Count(), 0u);
  }
  // The source tables and the merged one are all given back.
  EXPECT_EQ(GetLiveAcceleratorTableCount(), liveBefore);
}

TEST_F(PlotDocTest, DocumentWithoutOwnersManagerMakesItsOwn) {
  for (IPlotOwner* owner :
       {static_cast<IPlotOwner*>(&m_owner), static_cast<IPlotOwner*>(nullptr)}) {
    auto plot = CreatePlot(owner);
    PlotDoc& doc = Doc(*plot);
    EXPECT_TRUE(doc.OwnsDataManager());
    EXPECT_EQ(doc.GetDisplayDataManager().GetIPlotOwner(), owner);
    EXPECT_EQ(doc.GetDisplayDataManager().GetPlotDefaults(), nullptr);
  }  // deleted with its document (the sanitizer build checks for leaks)
}

TEST_F(PlotDocTest, SharedDataManagerServesSeveralDocumentsAndSurvivesThem) {
  ScopedFakePlotKind kind(kFakeType);
  PlotDisplayDataManager shared(&m_owner, nullptr);
  m_owner.SetDisplayDataManager(&shared);
  auto first = CreatePlot(&m_owner);
  auto second = CreatePlot(&m_owner);
  EXPECT_FALSE(Doc(*first).OwnsDataManager());
  EXPECT_EQ(&Doc(*first).GetDisplayDataManager(), &shared);
  // A document registers once its display-type manager exists.
  EXPECT_TRUE(shared.GetManagedPlotDocs().empty());
  ASSERT_TRUE(first->InitPlot(&Parent(), kFakeType, "P1", nullptr, nullptr));
  ASSERT_TRUE(second->InitPlot(&Parent(), kFakeType, "P2", nullptr, nullptr));
  EXPECT_EQ(shared.GetManagedPlotDocs(), (std::vector<IPlotDoc*>{&Doc(*first), &Doc(*second)}));
  first.reset();
  EXPECT_EQ(shared.GetManagedPlotDocs(), std::vector<IPlotDoc*>{&Doc(*second)});
  second.reset();
  EXPECT_TRUE(shared.GetManagedPlotDocs().empty());
  m_owner.SetDisplayDataManager(nullptr);
}

// The plots of a report share its owner, which answers one plot type for them all: a plot of
// another type is refused (no manager, no view) with its own check, and one of the report's
// type still joins.
TEST_F(PlotDocTest, SharedDataManagerRefusesAPlotOfAnotherType) {
  ScopedFakePlotKind kind(kFakeType);
  ScopedFakePlotKind other(kFakeType + 1);
  PlotDisplayDataManager shared(&m_owner, nullptr);
  m_owner.SetDisplayDataManager(&shared);
  auto first = CreatePlot(&m_owner);
  auto second = CreatePlot(&m_owner);
  auto third = CreatePlot(&m_owner);
  ASSERT_TRUE(first->InitPlot(&Parent(), kFakeType, "P1", nullptr, nullptr));
  diag::AssertSink::Reset();
  EXPECT_FALSE(second->InitPlot(&Parent(), kFakeType + 1, "P2", nullptr, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has("The plots of a report are of its one plot type"));
  EXPECT_FALSE(diag::AssertSink::Has("No display manager for this plot type"));
  EXPECT_EQ(second->GetPlotType(), kPTNoPlotType);
  EXPECT_TRUE(Doc(*second).GetViews().empty());
  diag::AssertSink::Reset();
  EXPECT_TRUE(third->InitPlot(&Parent(), kFakeType, "P3", nullptr, nullptr));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(shared.GetManagedPlotDocs(), (std::vector<IPlotDoc*>{&Doc(*first), &Doc(*third)}));
  first.reset();
  second.reset();
  third.reset();
  m_owner.SetDisplayDataManager(nullptr);
}

// A plot type whose kind is not built (or that no kind has) gets no manager and no view, and
// InitPlot says so instead of reporting success.
TEST_F(PlotDocTest, UnknownPlotTypeAnswersFalseWithoutViewOrManager) {
  for (int type : {0, 9, 22, 99}) {
    diag::AssertSink::Reset();
    auto plot = CreatePlot(&m_owner);
    EXPECT_FALSE(plot->InitPlot(&Parent(), type, "Plot", nullptr, nullptr)) << type;
    EXPECT_TRUE(diag::AssertSink::Has("No display manager for this plot type")) << type;
    EXPECT_TRUE(diag::AssertSink::Has("!ACHAR(\"Unimplemented plot type\")")) << type;
    EXPECT_EQ(plot->GetPlotType(), kPTNoPlotType);
    EXPECT_EQ(plot->GetWrapperID(), id::invalidID);
    EXPECT_TRUE(Doc(*plot).GetViews().empty());
    EXPECT_EQ(Parent().GetWindow(GW_CHILD), nullptr);
    EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 0u);
    // Nothing to save without a view.
    io::CBlock saved(L"Plot");
    plot->SaveWrapperInfo(saved);
    EXPECT_TRUE(saved.IsEmpty());
  }
}

TEST_F(PlotDocTest, KnownPlotTypeMakesManagerAndOneView) {
  ScopedFakePlotKind kind(kFakeType);
  auto plot = CreatePlot(&m_owner);
  CRect restore(0, 0, 320, 200);
  ASSERT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", nullptr, &restore));
  EXPECT_EQ(plot->GetPlotType(), kFakeType);
  EXPECT_EQ(ScopedFakePlotKind::s_managersMade, 1);
  EXPECT_EQ(ScopedFakePlotKind::s_lastManager->m_stockSourceCalls, 1);
  ASSERT_EQ(Doc(*plot).GetViews().size(), 1u);
  FakePlotView* view = ScopedFakePlotKind::s_lastView;
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_readViewInfo);
  EXPECT_EQ(view->GetParent(), &Parent());
  EXPECT_EQ(view->GetDlgCtrlID(), 999);
  CRect rect;
  view->GetClientRect(&rect);
  EXPECT_EQ(rect.Width(), 320);
  EXPECT_EQ(plot->GetWrapperID(), 7);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  // The host sees its context updated for the owner.
  EXPECT_FALSE(GetDefaultDesktop().m_contexts.empty());

  // A second InitPlot keeps the manager and reports it.
  EXPECT_TRUE(plot->InitPlot(&Parent(), kFakeType, "Plot", nullptr, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has("m_pDisplayMgr == 0"));
  EXPECT_EQ(ScopedFakePlotKind::s_managersMade, 1);

  plot->SetActive(true);
  EXPECT_TRUE(ScopedFakePlotKind::s_lastView->GetStateFlag());
}

TEST_F(PlotDocTest, ViewThatCannotBeCreatedFailsInitPlot) {
  ScopedFakePlotKind kind(kFakeType);
  auto plot = CreatePlot(&m_owner);
  CWnd::InjectCreateFailures(1);
  EXPECT_FALSE(plot->InitPlot(&Parent(), kFakeType, "Plot", nullptr, nullptr));
  CWnd::InjectCreateFailures(0);
  EXPECT_EQ(plot->GetPlotType(), kFakeType);  // the manager was made before
  EXPECT_TRUE(Doc(*plot).GetViews().empty());
  EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 0u);
}

TEST_F(PlotDocTest, SetPlotTypeTwiceKeepsTheFirstManager) {
  ScopedFakePlotKind kind(kFakeType);
  ScopedFakePlotKind other(2);
  auto plot = CreatePlot(&m_owner);
  plot->SetPlotType(kFakeType);
  plot->SetPlotType(2);
  EXPECT_EQ(plot->GetPlotType(), kFakeType);
  EXPECT_TRUE(diag::AssertSink::Has("!\"A display manager already exists\""));
}

// The bar lives until the last document that uses it is gone, whatever the order, and neither
// documents that never asked for it nor a second InitPlot upset the count.
TEST_F(PlotDocTest, CoordinateBarIsCountedOncePerDocument) {
  ScopedFakePlotKind kind(kFakeType);
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}};
  for (const auto& order : orders) {
    std::vector<std::unique_ptr<IPlotWrapperV2>> plots;
    for (int i = 0; i < 3; ++i) {
      plots.push_back(CreatePlot(&m_owner));
      ASSERT_TRUE(plots.back()->InitPlot(&Parent(), kFakeType, "P", nullptr, nullptr));
    }
    plots[1]->InitPlot(&Parent(), kFakeType, "P", nullptr, nullptr);  // counts no second time
    auto bystander = CreatePlot(&m_owner);  // never shown: no user of the bar
    ASSERT_NE(PlotDoc::GetCoordinateBar(), nullptr);
    EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 3u);
    bystander.reset();
    EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 3u);
    for (size_t k = 0; k < order.size(); ++k) {
      plots[order[k]].reset();
      EXPECT_EQ(PlotDoc::GetCoordinateBarUserCount(), 2u - k);
      EXPECT_EQ(PlotDoc::GetCoordinateBar() != nullptr, k < 2);
    }
  }
}

TEST_F(PlotDocTest, DigitalExtensionIsReachedByType) {
  auto plot = CreatePlot(&m_owner);
  void* face = plot->DoGetInterface(VelmarTypeInfo(typeid(IPlotWrapperDigitalExtension*)));
  EXPECT_EQ(face, static_cast<IPlotWrapperDigitalExtension*>(&Doc(*plot)));
  EXPECT_EQ(plot->DoGetInterface(VelmarTypeInfo(typeid(IPlotWrapperV2*))), nullptr);
  EXPECT_EQ(plot->GetInterface(typeid(IPlotWrapperDigitalExtension*)), nullptr);
}

TEST_F(PlotDocTest, GlobalScaleFactorNeverExceedsOne) {
  struct Case {
    double factor;
    double expected;
  };
  for (const Case& c : {Case{0.5, 0.5}, Case{1.0, 1.0}, Case{2.0, 1.0}}) {
    m_customizer.m_scaleFactor = c.factor;
    auto plot = CreatePlot(&m_owner);
    EXPECT_DOUBLE_EQ(Doc(*plot).GetGlobalPlotScaleFactor(), c.expected);
  }
  auto plot = Factory().CreatePlot(&m_owner, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(Doc(*plot).GetGlobalPlotScaleFactor(), 1.0);
}
