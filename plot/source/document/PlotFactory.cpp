/*
 * Creates plots for the host and sets up what goes with them: the options sheet for plot defaults,
 * the registry root and the toolbars. Creating the first plot also hands the desktop to the UI
 * resources library, which a process-wide flag keeps from happening twice. The sheet and the
 * toolbars load resources, so both methods first switch MFC to this module's state. Toolbars are
 * registered and then attached to a context named by the host.
 */
#include "document/PlotFactory.h"

#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IToolbarService.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "kxscene/toolbar/Editor3DFactory.h"
#include "kxscene/toolbar/ToolBarIDs.h"
#include "mfc/app/ModuleState.h"
#include "mfc/dlg/CPropertySheet.h"
#include "plot/PlotDoc.h"
#include "properties/CAxisPage.h"
#include "properties/CCurvePage.h"
#include "properties/CDigitalPage.h"
#include "properties/CGeneralPage.h"
#include "properties/CGridPage.h"
#include "properties/CHeaderPage.h"
#include "properties/CLegendPage.h"
#include "properties/CMarkerPage.h"
#include "properties/CMarkerTablePage.h"
#include "properties/CNotePage.h"
#include "properties/CTablePage.h"
#include "properties/PlotRegistryRoot.h"

namespace {

// Whether the UI resources library has been given the host's desktop.
bool g_uiResourcesInitialised = false;

constexpr ToolBarIDs Button(int command, int bitmap) {
  return ToolBarIDs{command, bitmap, 4, 0, {0, 0}, 0};
}

// The tables travel as bare pointers without a length, so the empty entry at the end marks where
// they stop. New buttons go before it.
const ToolBarIDs kMarkerButtons[] = {
    Button(45106, 45400), Button(45108, 45401), Button(45112, 45402),
    Button(45113, 45403), Button(45114, 45404), Button(45116, 45405),
    Button(45117, 45406), Button(45118, 45408), ToolBarIDs{}};
const ToolBarIDs kMarkerMovementButtons[] = {Button(45559, 45567), Button(45160, 45566),
                                             Button(45159, 45565), Button(45563, 45564),
                                             ToolBarIDs{}};

void RegisterAndAttach(IToolbarService& service, const std::wstring& toolbar,
                       const ToolBarIDs* buttons, const std::wstring& context) {
  service.RegisterToolbar(toolbar, buttons, context, AfxGetResourceHandle(), 1);
  service.AttachToolbarToContext(context, toolbar, buttons);
}

}  // namespace

bool PlotFactoryUIResourcesInitialised() { return g_uiResourcesInitialised; }
void ResetPlotFactoryForTests() { g_uiResourcesInitialised = false; }

std::unique_ptr<IPlotWrapperV2> PlotFactory::CreatePlot(IPlotOwner* owner,
                                                        IPlotViewDefaults* viewDefaults,
                                                        IPlotRenderCustomizer* customizer) {
  // If memory runs out this gives a null plot instead of throwing, so callers must test the
  // result. An exception from the constructor still gets through.
  std::unique_ptr<IPlotWrapperV2> plot(new (std::nothrow) PlotDoc(owner, viewDefaults, customizer));
  // The UI resources library gets the desktop once per process, after the first plot exists.
  if (!g_uiResourcesInitialised) {
    InitKxfacekitDLL(GetGlobalIDesktop());
    g_uiResourcesInitialised = true;
  }
  return plot;
}

void PlotFactory::SetRegistryRoot(const AString& root) { SetPlotRegistryRoot(root); }

void PlotFactory::RunDefaultsSheet() {
  // Stays in force until the method returns, so the pages find their dialog resources in this
  // module and not in the host.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Pages in the order the sheet shows them; taken out and destroyed in reverse order below.
  // Made before the sheet, so that the sheet never outlives them.
  std::unique_ptr<CPropertyPage> pages[] = {
      std::make_unique<CCurvePage>(),   std::make_unique<CAxisPage>(),
      std::make_unique<CGridPage>(),    std::make_unique<CHeaderPage>(),
      std::make_unique<CNotePage>(),    std::make_unique<CLegendPage>(),
      std::make_unique<CMarkerPage>(),  std::make_unique<CMarkerTablePage>(),
      std::make_unique<CDigitalPage>(), std::make_unique<CGeneralPage>(),
      std::make_unique<CTablePage>()};
  CPropertySheet sheet("Report2D Options");
  // Removes the Apply button, so changes are confirmed with OK alone. Help is switched off for the
  // sheet here and for each page below, since both carry a flag for it.
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.m_psh.dwFlags &= ~PSH_HASHELP;
  for (const auto& page : pages) {
    page->m_psp.dwFlags &= ~PSP_HASHELP;
    sheet.AddPage(page.get());
  }
  if (sheet.DoModal() == IDOK) {
    // The host hears of new options only after OK; cancelling skips this.
    if (IDesktop* desktop = GetGlobalIDesktop()) desktop->OnOptionsChanged();
  }
  for (auto it = std::rbegin(pages); it != std::rend(pages); ++it) {
    // The sheet holds a plain pointer to the page, so it has to let go before the page is
    // destroyed.
    sheet.RemovePage(it->get());
    it->reset();
  }
}

void PlotFactory::RegisterToolbars(const std::wstring& contextName) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  IDesktop* desktop = GetGlobalIDesktop();
  IToolbarService* service = desktop ? desktop->GetToolbarService() : nullptr;
  // Without a desktop or toolbar service no toolbar is registered, and the caller is not told.
  if (!service) return;

  RegisterAndAttach(*service, L"Marker", kMarkerButtons, contextName);
  RegisterAndAttach(*service, L"Marker Movement", kMarkerMovementButtons, contextName);

  const std::wstring& strContext = contextName;
  KX_ASSERT(strContext.length() > 0);
  RegisterAndAttach(*service, strContext + L" Visibility",
                    Editor3DFactory::ToolbarHelper::GetVisibilityToolbarButtons(), strContext);

  KX_ASSERT(strContext.length() > 0);
  const ToolBarIDs* interaction = Editor3DFactory::ToolbarHelper::Get2DInteractionToolbarButtons();
  // The stock table is copied because it must not be changed. The extra button follows the counted
  // ones and a new empty entry closes the list: 5 stock buttons make 7 entries.
  std::vector<ToolBarIDs> buttons(
      interaction, interaction + Editor3DFactory::ToolbarHelper::CountButtons(interaction));
  buttons.push_back(Button(45597, 45571));
  buttons.push_back(ToolBarIDs{});
  RegisterAndAttach(*service, strContext + L" view Interaction", buttons.data(), strContext);
}
