#pragma once
// A frame: a window with an active view; commands go to the active view first, then the
// frame, then the application.
#include "mfc/wnd/CWnd.h"

class CView;
class CDocument;

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd() = default;
  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* view, BOOL notify = TRUE);
  CDocument* GetActiveDocument() const;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void RecalcLayout(BOOL notify = TRUE) { (void)notify; }
  BOOL m_bAutoMenuEnable = TRUE;

 protected:
  CView* m_pActiveView = nullptr;

  DECLARE_MESSAGE_MAP()
};
