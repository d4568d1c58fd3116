/*
 * Lets the host's property editor find what it can edit in a plot. The owner methods hand out the
 * property server manager as the property owner, while the server methods search or list the
 * objects that hold the properties: the drawings, the miscellaneous plot property and the display
 * type's property. The two ownership checks compare the editor's current owner with that same
 * manager.
 */
#include "plot/PlotDoc.h"

// The document and the host's property editor: its property owner, its servers by name, the
// plot-wide servers, and whether the editor shows this plot.
#include "kxcore/diag/Assert.h"
#include "kxface/desktop/IDesktop.h"
#include "kxface/prop/IPropEditor.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotPropertyServer.h"
#include "properties/CMiscPlotProperty.h"
#include "properties/CPlotPropertyServerManager.h"

namespace {

// Without a property server manager the editor gets an owner that holds no properties.
IPropOwner& InertOwner() {
  static IPropOwner inert;
  return inert;
}

bool IsNamed(const IPlotPropertyServer& server, const AString& name) {
  return server.GetDisplayName().EqualsNoCase(name);
}

}  // namespace

// Const and edit access return the same manager; the assert's result picks the shared inert owner
// instead, so the caller gets a valid reference either way.
const IPropOwner& PlotDoc::GetPropOwner() const {
  if (!KX_ASSERT(m_plotPropertyServerManager)) return InertOwner();
  return *m_plotPropertyServerManager;
}

IPropOwner& PlotDoc::GetPropOwnerForEdit() {
  if (!KX_ASSERT(m_plotPropertyServerManager)) return InertOwner();
  return *m_plotPropertyServerManager;
}

// Drawings are asked first, so a drawing's server hides a plot-wide one of the same name. A name
// that matches nothing gives null.
IPropServer* PlotDoc::GetPlotIPropServer(const AString& name) {
  for (const IDrawing3D* drawing : m_drawings) {
    auto* pPlotDrawing = const_cast<IPlotDrawing*>(dynamic_cast<const IPlotDrawing*>(drawing));
    if (!KX_ASSERT(pPlotDrawing && "the document's drawings are plot drawings")) continue;
    if (IPlotPropertyServer* server = pPlotDrawing->GetPropertyServerByName(name)) {
      KX_ASSERT(IsNamed(*server, name) && "a drawing answers only its server of that name");
      return server;
    }
  }
  if (m_pMiscPlotProperty && IsNamed(*m_pMiscPlotProperty, name)) return m_pMiscPlotProperty.get();
  IDisplayTypeManager* mgr = GetDisplayMgr();
  IPlotPropertyServer* typeProperty = mgr ? mgr->GetDisplayTypeProperty() : nullptr;
  if (typeProperty && IsNamed(*typeProperty, name)) return typeProperty;
  return nullptr;
}

// Entries are appended to what out already holds, and the size of the whole list is returned: an
// entry that was there before the call counts too.
int PlotDoc::GetMiscPlotPropertyServersForEdit(PropServerTabs& out) {
  if (IDisplayTypeManager* mgr = GetDisplayMgr())
    if (IPlotPropertyServer* typeProperty = mgr->GetDisplayTypeProperty())
      typeProperty->AppendPropServerInfo(out);
  if (m_pMiscPlotProperty) m_pMiscPlotProperty->AppendPropServerInfo(out);
  return static_cast<int>(out.size());
}

// The early return keeps GetPropOwner from asserting and the window from being compared with the
// inert owner.
bool PlotDoc::OwnsPropWin() const {
  if (!m_plotPropertyServerManager) return false;
  IDesktop* desktop = GetGlobalIDesktop();
  const IPropEditor* window = desktop ? desktop->GetPropertyWindow() : nullptr;
  return window && window->IsOwnedBy(&GetPropOwner());
}

bool PlotDoc::OwnsPropDlg() const {
  if (!m_plotPropertyServerManager) return false;
  IDesktop* desktop = GetGlobalIDesktop();
  const IPropEditor* dialog = desktop ? desktop->GetPropertyDialog() : nullptr;
  return dialog && dialog->IsOpen() &&
         dialog->GetCurrentOwner() ==
             static_cast<const IPropOwner*>(m_plotPropertyServerManager.get());
}
