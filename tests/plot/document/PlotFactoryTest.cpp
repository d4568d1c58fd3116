// The module's front door: the exported entry point, the factory's four operations and what
// loading the library does.
#include <dlfcn.h>

#include <string>

#include "PlotTestFixture.h"
#include "buildpaths/BuildPaths.h"
#include "document/PlotModuleState.h"
#include "kxcore/diag/AssertSink.h"
#include "kxface/app/KxfaceDll.h"
#include "kxface/desktop/CDesktop.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "kxscene/app/KxsceneDll.h"
#include "kxscene/toolbar/Editor3DFactory.h"
#include "mfc/app/CWinApp.h"
#include "mfc/dlg/CPropertyPage.h"
#include "mfc/dlg/CPropertySheet.h"
#include "mfc/modal/ModalDriver.h"
#include "res/PlotResources.h"

using FactoryTest = PlotModuleTest;

TEST_F(FactoryTest, EntryPointAnswersOneFactoryAlsoThroughDlopen) {
  IPlotFactory* first = KxDllGetFactoryInterface();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(KxDllGetFactoryInterface(), first);

  // The host's way: load the library and look the C name up.
  void* handle = dlopen(buildpaths::ModulePath(), RTLD_NOW);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto entry =
      reinterpret_cast<KxDllGetFactoryInterfaceFn>(dlsym(handle, "KxDllGetFactoryInterface"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(), first);
  dlclose(handle);
}

// The start-up counts as the module's loading left them, before any test (whose fixture resets
// them) ran: the module is linked, so it is loaded before this file's statics are made.
const int kKxfaceInitsAtLoad = GetKxfaceInitCount();
const int kKxfaceFlagsAtLoad = GetKxfaceInitFlags();
const int kKxsceneInitsAtLoad = GetKxsceneInitCount();

TEST_F(FactoryTest, LoadingStartsTheHostLibrariesOnce) {
  // InitInstance ran when the library loaded, once.
  EXPECT_EQ(kKxfaceInitsAtLoad, 1);
  EXPECT_EQ(kKxfaceFlagsAtLoad, 0);
  EXPECT_EQ(kKxsceneInitsAtLoad, 1);
  EXPECT_TRUE(AfxIsControlContainerEnabled());
}

namespace {
// Notes how often the UI resources library was started when the document asked for its data
// manager, which it does while it is being built.
class InitCountingOwner : public FakePlotOwner {
 public:
  PlotDisplayDataManager* GetDisplayDataManager() const override {
    m_initCountsSeen.push_back(GetKxfacekitInitCount());
    return nullptr;
  }
  mutable std::vector<int> m_initCountsSeen;
};
}  // namespace

TEST_F(FactoryTest, FirstPlotGivesTheUIResourcesLibraryTheDesktopOnce) {
  EXPECT_FALSE(IsPlotUIResourcesInitialised());
  InitCountingOwner owner;
  auto first = CreatePlot(&owner);
  // The desktop is given after the first document exists, not before.
  EXPECT_EQ(owner.m_initCountsSeen, std::vector<int>{0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetKxfacekitInitCount(), 1);
  EXPECT_EQ(GetKxfacekitDesktop(), GetGlobalIDesktop());
  EXPECT_NE(GetKxfacekitDesktop(), nullptr);
  auto second = CreatePlot(&m_owner);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetKxfacekitInitCount(), 1);
}

TEST_F(FactoryTest, RegistryRootKeepsTheLastValue) {
  EXPECT_EQ(GetPlotRegistryRoot(), AString());
  Factory().SetRegistryRoot(L"Software\\First");
  Factory().SetRegistryRoot(L"Software\\Second");
  EXPECT_EQ(GetPlotRegistryRoot(), AString(L"Software\\Second"));
}

TEST_F(FactoryTest, DefaultsSheetHasElevenPagesAndNotifiesOnlyOnOK) {
  struct Case {
    int result;
    int notifications;
  };
  for (const Case& c : {Case{IDCANCEL, 0}, Case{IDOK, 1}}) {
    ResetGlobalIDesktop();
    std::vector<UINT> pageIds;
    bool anyHelp = true;
    DWORD sheetFlags = 0;
    std::string caption;
    ModalDriver::QueueSheet([&](CPropertySheet& sheet) {
      caption = sheet.GetTitle();
      sheetFlags = sheet.m_psh.dwFlags;
      anyHelp = false;
      for (int i = 0; i < sheet.GetPageCount(); ++i) {
        pageIds.push_back(sheet.GetPage(i)->m_psp.pszTemplate);
        anyHelp = anyHelp || (sheet.GetPage(i)->m_psp.dwFlags & PSP_HASHELP);
      }
      sheet.PressButton(c.result == IDOK ? PSBTN_OK : PSBTN_CANCEL);
    });
    Factory().RunDefaultsSheet();
    EXPECT_EQ(caption, "Report2D Options");
    EXPECT_EQ(pageIds, (std::vector<UINT>{45420, 45421, 45422, 45423, 45424, 45425, 45426, 45427,
                                          45568, 45428, 45447}));
    EXPECT_TRUE(sheetFlags & PSH_NOAPPLYNOW);
    EXPECT_FALSE(sheetFlags & PSH_HASHELP);
    EXPECT_FALSE(anyHelp);
    EXPECT_EQ(GetDefaultDesktop().m_optionsChangedCount, c.notifications);
  }
}

// A sheet nobody answers fails loudly, and its pages go with it (the sanitizer build checks
// for leaks and for a sheet that outlives its pages).
TEST_F(FactoryTest, UnansweredDefaultsSheetFailsAndLeavesNothingBehind) {
  ResetGlobalIDesktop();
  EXPECT_THROW(Factory().RunDefaultsSheet(), ModalFailure);
  EXPECT_EQ(GetDefaultDesktop().m_optionsChangedCount, 0);
  ModalDriver::Reset();
}

namespace {
std::vector<CDesktop::ToolbarButton> Buttons(const ToolBarIDs* list) {
  std::vector<CDesktop::ToolbarButton> out;
  for (; list->commandID != 0; ++list)
    out.push_back({static_cast<std::uint32_t>(list->commandID),
                   static_cast<std::uint32_t>(list->bitmapID), list->state});
  return out;
}
}  // namespace

TEST_F(FactoryTest, ToolbarsAreRegisteredThenAttachedInOrder) {
  Factory().RegisterToolbars(L"N");
  const auto& calls = GetDefaultDesktop().m_toolbarCalls;
  const std::vector<std::wstring> names = {L"Marker", L"Marker Movement", L"N Visibility",
                                           L"N view Interaction"};
  ASSERT_EQ(calls.size(), 2 * names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const auto& reg = calls[2 * i];
    const auto& att = calls[2 * i + 1];
    EXPECT_FALSE(reg.attach);
    EXPECT_TRUE(att.attach);
    EXPECT_EQ(reg.toolbar, names[i]);
    EXPECT_EQ(att.toolbar, names[i]);
    EXPECT_EQ(reg.context, L"N");
    EXPECT_EQ(att.context, L"N");
    EXPECT_EQ(reg.resources, GetPlotResourceHandle());
    EXPECT_EQ(reg.flags, 1);
    EXPECT_EQ(reg.buttons, att.buttons);
  }
  using B = CDesktop::ToolbarButton;
  EXPECT_EQ(calls[0].buttons, (std::vector<B>{{45106, 45400, 4},
                                              {45108, 45401, 4},
                                              {45112, 45402, 4},
                                              {45113, 45403, 4},
                                              {45114, 45404, 4},
                                              {45116, 45405, 4},
                                              {45117, 45406, 4},
                                              {45118, 45408, 4}}));
  EXPECT_EQ(
      calls[2].buttons,
      (std::vector<B>{{45559, 45567, 4}, {45160, 45566, 4}, {45159, 45565, 4}, {45563, 45564, 4}}));
  EXPECT_EQ(calls[4].buttons,
            Buttons(Editor3DFactory::ToolbarHelper::GetVisibilityToolbarButtons()));
  auto interaction = Buttons(Editor3DFactory::ToolbarHelper::Get2DInteractionToolbarButtons());
  interaction.push_back({45597, 45571, 4});
  EXPECT_EQ(calls[6].buttons, interaction);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(FactoryTest, EmptyContextNameReportsTwiceAndGoesOn) {
  Factory().RegisterToolbars(L"");
  EXPECT_EQ(diag::AssertSink::Count("strContext.length() > 0"), 2u);
  const auto& calls = GetDefaultDesktop().m_toolbarCalls;
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[4].toolbar, L" Visibility");
  EXPECT_EQ(calls[6].toolbar, L" view Interaction");
}
