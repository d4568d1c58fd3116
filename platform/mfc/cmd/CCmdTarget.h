#pragma once
// A command target: looks commands and update-UI requests up in its message map (then the
// base classes' maps). Routing to other targets is done by overriding OnCmdMsg (views pass on
// to their document, as MFC's do).
#include "mfc/cmd/EventSink.h"
#include "mfc/cmd/MessageMap.h"
#include "mfc/core/CObject.h"

// Filled by OnCmdMsg when it is asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // nCode is CN_COMMAND (pExtra unused), CN_UPDATE_COMMAND_UI (pExtra is the CCmdUI*) or a
  // control notification. With pHandlerInfo the handler is found but not called. TRUE when a
  // handler took it.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The first entry of this target's maps (most derived first) matching the request.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, int nCode, UINT nID) const;

  // Runs the entry's handler; answers whether it handled the call.
  bool CallEntry(const AFX_MSGMAP_ENTRY* entry, AfxMsgCall& call);

  // An event of the hosted control controlId: the first matching entry of the event sink maps
  // (most derived first) runs. TRUE when one did.
  BOOL OnEvent(UINT controlId, DISPID dispid, const AfxEventArgs& args);

  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  static const AFX_EVENTSINKMAP* GetThisEventSinkMap();
  virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const;

 public:
  static const AFX_MSGMAP* GetStaticMessageMap() { return GetThisMessageMap(); }
  static const AFX_EVENTSINKMAP* GetStaticEventSinkMap() { return GetThisEventSinkMap(); }
};
