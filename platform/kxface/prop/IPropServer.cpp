/*
 * Supplies the answers a server inherits when it overrides nothing more than it must: mostly zero,
 * empty, null or a fixed yes or no. The longer GetProps relies on the shorter one, so a server can
 * list its rows in one place.
 */
#include "kxface/prop/IPropServer.h"

#include "kxcore/diag/Assert.h"

IPropServer::~IPropServer() = default;

int IPropServer::GetServerKind(int) { return 0; }

// The last argument is dropped, so a server that lists more rows on request must override this
// form. Overriding one GetProps hides the other in calls through the derived type.
void IPropServer::GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool) {
  GetProps(list, context, tabType);
}

AString IPropServer::GetPropHelpText(const AString& name) { return name; }

AString IPropServer::GetDisplayName() const { return AString(); }

int IPropServer::GetPropServerID() { return 0; }

void IPropServer::OnTabActivated(int) {}

void IPropServer::OnEditorClosed() {}

bool IPropServer::IsReadOnlyServer() const { return false; }

int IPropServer::GetPropCount(int) { return 0; }

bool IPropServer::CanEditProps() const { return true; }

bool IPropServer::CanUndoProps() const { return true; }

bool IPropServer::ShowsInWindow() const { return true; }

bool IPropServer::ShowsUnits() const { return false; }

int IPropServer::GetHelpID() const { return 0; }

bool IPropServer::HasCustomTabs() const { return false; }

void* IPropServer::GetServerData() { return nullptr; }

void IPropServer::GetTabTypes(std::vector<int>&) { KX_FAIL("Need to implement GetTabTypes"); }

Property* IPropServer::GetNonVirtualProperty(const AString&) {
  KX_FAIL("Need to implement GetNonVirtualProperty");
  return nullptr;
}

bool IPropServer::IsVirtualServer() const { return false; }

int IPropServer::GetServerVersion() const { return 0; }
