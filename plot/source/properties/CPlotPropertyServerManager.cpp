/*
 * Turns a selection of drawings into tabs of the host's property editor. The document's owner
 * leads to the design editor instance and the global desktop, which supplies the docked window
 * and, on request, the dialog. Each drawing is asked for its servers and the tabs they need;
 * missing tabs are created before a server joins them, and the plot's own servers follow the same
 * path last. The manager passes itself to the window as the key for filling, context and release,
 * so the same object has to make all of those calls.
 */
#include "properties/CPlotPropertyServerManager.h"

#include <iterator>
#include <memory>

#include "engine/PlotUtils.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesignEditorInstance.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/desktop/IUIService.h"
#include "kxface/prop/CTabTypeMgr.h"
#include "kxface/prop/IPropEditor.h"
#include "kxface/prop/IPropServer.h"
#include "kxfacekit/prop/NewStandardPropTab.h"
#include "kxfacekit/prop/PropTabInfo.h"
#include "mfc/app/ModuleState.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/PropertyTabType.h"

namespace {

// Shared by all managers because the host's registry is a single instance too. It turns true only
// after every row has been handed over.
bool g_tabTypesRegistered = false;

struct TabTypeRow {
  int tabType;
  const wchar_t* name;
};

// In registration order.
constexpr TabTypeRow kTabTypes[] = {
    {PropertyTab::kTraceDefinitionTab, L"Trace Definition"},
    {PropertyTab::kAttributesTab, L"Attributes"},
    {PropertyTab::kAxisTab, L"Axis"},
    {PropertyTab::kScalingTab, L"Scaling"},
    {PropertyTab::kGridTab, L"Grid"},
    {PropertyTab::kHeaderTab, L"Header"},
    {PropertyTab::kNoteTab, L"Note"},
    {PropertyTab::kLegendTab, L"Legend"},
    {PropertyTab::kGeneralTab, L"General"},
    {PropertyTab::kMarkerTab, L"Marker"},
    {PropertyTab::kDeltaMarkerTab, L"Delta Marker"},
    {PropertyTab::kMarkerTableTab, L"Marker Table"},
    {PropertyTab::kDeltaMarkerTableTab, L"Delta Marker Table"},
    {PropertyTab::kXMarkerTab, L"X Marker"},
    {PropertyTab::kPolarTab, L"Polar"},
    {PropertyTab::kSmithTab, L"Smith"},
    {PropertyTab::kRadiationPatternTab, L"Radiation Pattern"},
    {PropertyTab::kDigitalTab, L"Digital"},
    {PropertyTab::kStackedTab, L"Stacked"},
    {PropertyTab::kTraceCharacteristicsTab, L"Trace Characteristics"},
    {PropertyTab::kContourTab, L"Contour"},
    {PropertyTab::kHistogramTab, L"Histogram"},
    {PropertyTab::kMaskTab, L"Mask"},
    {PropertyTab::kEyeTab, L"Eye"},
    {PropertyTab::kCartesianTab, L"Cartesian"},
    {PropertyTab::kBodeTab, L"Bode"},
    {PropertyTab::kDataTableTab, L"Data Table"},
    {PropertyTab::kDataFilterTab, L"Data Filter"},
    {PropertyTab::kEyeFilterTab, L"Eye Filter"},
};
// A tab type added to or dropped from the table has to change this number as well, otherwise the
// build stops here.
static_assert(std::size(kTabTypes) == 29, "the plot registers 29 tab types");

// The property dialog's show arguments, the host's.
constexpr int kDialogPage = 29;
constexpr int kDialogPosition = -1;

// What a fill needs of the host: the owner's design editor instance (with a design) and the
// desktop. Empty when any is missing: then nothing is filled and nothing is reported.
struct FillContext {
  IPlotOwner* owner = nullptr;
  IDesignEditorInstance* pDEI = nullptr;
  IDesktop* desktop = nullptr;
};

// Looks up owner, instance and desktop in that order and stops at the first one missing. Pointers
// found before the stop stay set in the context, so callers go by the result and not by single
// members.
bool GetFillContext(const IPlotDoc& doc, FillContext& context) {
  context.owner = doc.GetDataModel().GetIPlotOwner();
  if (!context.owner) return false;
  context.pDEI = context.owner->GetDesignEditorInstance();
  if (!context.pDEI) return false;
  context.desktop = GetGlobalIDesktop();
  if (!context.desktop) return false;
  IDesignEditorInstance* pDEI = context.pDEI;
  KX_ASSERT(pDEI->GetIDesign());
  return true;
}

}  // namespace

// Later managers return at once, so opening a second plot does not add the tab types to the host
// again.
CPlotPropertyServerManager::CPlotPropertyServerManager(IPlotDoc& doc) : m_doc(doc) {
  if (g_tabTypesRegistered) return;
  CTabTypeMgr& registry = CTabTypeMgr::GetInstance();
  for (const TabTypeRow& row : kTabTypes) registry.AddCustomTabType(row.tabType, row.name);
  g_tabTypesRegistered = true;
}

CPlotPropertyServerManager::~CPlotPropertyServerManager() = default;

bool CPlotPropertyServerManager::AreTabTypesRegistered() { return g_tabTypesRegistered; }

// Clears the flag alone. The host's registry is left as it is, so the next manager constructed
// hands all rows to AddCustomTabType once more.
void CPlotPropertyServerManager::ResetTabTypesRegisteredForTests() { g_tabTypesRegistered = false; }

// Has to run while the document still reaches its owner: without owner, instance or desktop it
// returns before Release, and the window is not told to let the manager go.
void CPlotPropertyServerManager::UnregisterFromPropertyWindow() {
  // Makes this module's MFC state current until the method returns, as calls arriving from the
  // host may run under another module's state.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  FillContext context;
  if (!GetFillContext(m_doc, context)) return;
  IPropEditor* window = context.desktop->GetPropertyWindow();
  if (!window) return;
  window->SetOwnerContext(this, context.pDEI->GetProject(), context.pDEI, context.owner->GetName());
  window->Release(this);
}

void CPlotPropertyServerManager::CleanUp() {}

void CPlotPropertyServerManager::ShowSelectionProperties(
    const std::list<const IPlotDrawing*>& selection, bool showDialog) {
  {
    // The enclosing block limits this module state to the window's fill; it ends before the dialog
    // part selects the application's state.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    FillContext context;
    if (!GetFillContext(m_doc, context)) return;
    IPropEditor* window = context.desktop->GetPropertyWindow();
    // Leaves the whole method and not just the block, so without a property window the dialog is
    // not shown either.
    if (!window) return;
    window->BeginFilling(this);
    window->SetOwnerContext(this, context.pDEI->GetProject(), context.pDEI,
                            context.owner->GetName());
    AddSelectionServers(*window, selection);
    window->EndFilling(this);
  }
  if (!showDialog) return;
  // From here MFC looks up resources in the application's module. The context is fetched anew
  // because the first one ended with its block.
  AFX_MANAGE_STATE(AfxGetAppModuleState());
  FillContext context;
  if (!GetFillContext(m_doc, context)) return;
  IPropEditor* dialog = context.desktop->GetPropertyDialog();
  if (!dialog) return;
  dialog->SetOwnerContext(this, context.pDEI->GetProject(), context.pDEI, context.owner->GetName(),
                          true);
  AddSelectionServers(*dialog, selection);
  dialog->Show(kDialogPage, kDialogPosition);
}

// Calls AddServers once per non-null drawing and once more for the plot itself. With an empty
// selection the editor therefore gets just the plot's own servers.
void CPlotPropertyServerManager::AddSelectionServers(
    IPropEditor& editor, const std::list<const IPlotDrawing*>& selection) {
  for (const IPlotDrawing* drawing : selection) {
    if (!drawing) continue;
    PropServerTabs servers;
    // The selection is handed over as const, while the forwarding call needs a mutable drawing.
    const_cast<IPlotDrawing*>(drawing)->ForwardToPropertyServer(servers);
    AddServers(editor, servers);
  }
  PropServerTabs own;
  m_doc.GetMiscPlotPropertyServersForEdit(own);
  AddServers(editor, own);
}

// The message is posted even without owner or desktop; only the refresh of the UI context depends
// on the desktop and its UI service.
void CPlotPropertyServerManager::ReportDrawingWithoutProperties() {
  const IPlotOwner* owner = m_doc.GetDataModel().GetIPlotOwner();
  PlotUtils::PostMessage(1, kNoPropertiesMessage, -1, {L"This drwaing"}, owner);
  IDesktop* desktop = GetGlobalIDesktop();
  IUIService* ui = desktop ? desktop->GetUIService() : nullptr;
  if (!ui) return;
  IDesignEditorInstance* instance = owner ? owner->GetDesignEditorInstance() : nullptr;
  // The context is built from what exists: with an owner but no instance the project is null and
  // the owner's name is still given; without owner it is a default context.
  ui->UpdateContext(owner ? VelmarCommandContext(instance ? instance->GetProject() : nullptr,
                                                 nullptr, instance, owner->GetName())
                          : VelmarCommandContext());
}

// An empty list is reported and adds nothing. Otherwise tabs are shared by type: if two drawings
// both ask for kGridTab, the first creates the tab with its flags and name, and the second finds
// it through HasTab and joins it.
void CPlotPropertyServerManager::AddServers(IPropEditor& editor, const PropServerTabs& servers) {
  if (servers.empty()) {
    ReportDrawingWithoutProperties();
    return;
  }
  for (const auto& [server, infos] : servers) {
    for (const PropTabInfo& info : infos) {
      if (editor.HasTab(info.m_tabType)) continue;
      editor.AddTab(new NewStandardPropTab(info.m_tabType, &editor, info.m_tabFlags,
                                           info.m_propTypes, info.m_propFlags, info.m_tabName,
                                           false, nullptr));
    }
    // Has to follow the loop above, since the server joins tabs that must already be in the
    // editor. A null server or a refusal fails the check, and the remaining servers are still
    // added.
    const bool bSuccessful = server && server->AddToTabs(editor);
    KX_ASSERT(bSuccessful);
  }
}
