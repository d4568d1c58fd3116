/*
 * Dispatches commands, window messages and control events through tables that run from the most
 * derived class to CCmdTarget. OnCmdMsg does its own walk for commands and update requests, while
 * FindMessageEntry only finds an entry, which can then be run with CallEntry. OnEvent walks the
 * separate event sink tables in the same way. The wait cursor methods share one nesting count
 * across all targets, so each BeginWaitCursor needs its EndWaitCursor.
 */
#include "mfc/cmd/CCmdTarget.h"

#include "mfc/cmd/CCmdUI.h"
#include "win32/WinInput.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The root table holds just the terminator, and its null base function ends each walk up the
  // class chain.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, int nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != message) continue;
      // Commands must match code and id range; other messages match on the message number alone,
      // so their id and code are ignored.
      if (message == WM_COMMAND) {
        if (e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
      } else {
        return e;
      }
    }
  }
  return nullptr;
}

bool CCmdTarget::CallEntry(const AFX_MSGMAP_ENTRY* entry, AfxMsgCall& call) {
  if (!entry || !entry->pfn) return false;
  // Handled is set before the call because most thunks never touch it; only one that declines
  // clears it.
  call.handled = true;
  entry->pfn(this, call);
  return call.handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // Search every entry in map order so that an ON_COMMAND_EX that declines passes on.
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != WM_COMMAND || e->nCode != nCode || nID < e->nID || nID > e->nLastID)
        continue;
      // A lookup stops at the first match without running it, so a handler that might decline
      // still counts as present.
      if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
      }
      AfxMsgCall call;
      call.message = WM_COMMAND;
      call.nID = nID;
      call.nCode = nCode;
      if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        call.pCmdUI = ui;
        // Cleared before each handler, or a request left by an earlier target would make this one
        // look unfinished.
        if (ui) ui->m_bContinueRouting = false;
        CallEntry(e, call);
        // A handler that asks to continue routing leaves the item to the next target.
        return ui && ui->m_bContinueRouting ? FALSE : TRUE;
      }
      if (CallEntry(e, call)) return TRUE;
    }
  }
  return FALSE;
}

const AFX_EVENTSINKMAP* CCmdTarget::GetThisEventSinkMap() {
  static const AFX_EVENTSINKMAP_ENTRY entries[] = {{0, 0, nullptr}};
  static const AFX_EVENTSINKMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_EVENTSINKMAP* CCmdTarget::GetEventSinkMap() const { return GetThisEventSinkMap(); }

BOOL CCmdTarget::OnEvent(UINT controlId, DISPID dispid, const AfxEventArgs& args) {
  for (const AFX_EVENTSINKMAP* map = GetEventSinkMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_EVENTSINKMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e)
      if (e->nCtrlID == controlId && e->dispid == dispid) {
        // The first match ends the search, so a derived class's entry hides a base entry for the
        // same control and event.
        e->pfn(this, args);
        return TRUE;
      }
  return FALSE;
}

namespace {
int g_waitDepth = 0;
HCURSOR g_beforeWait = nullptr;
}  // namespace

void CCmdTarget::BeginWaitCursor() {
  // Only the outermost call saves the old cursor; a nested one would save the wait cursor itself.
  if (g_waitDepth++ == 0) g_beforeWait = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor() {
  // The depth test comes first so that a surplus call cannot push the count below zero.
  if (g_waitDepth > 0 && --g_waitDepth == 0) ::SetCursor(g_beforeWait);
}

void CCmdTarget::RestoreWaitCursor() {
  // Shows the wait cursor again if something changed it meanwhile, leaving the depth and saved
  // cursor alone.
  if (g_waitDepth > 0) ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}
