#pragma once
// A view: a child window bound to a document. Commands it does not handle go on to its
// document.
#include "mfc/wnd/CWnd.h"

class CDocument;
class CDC;
class CPrintInfo;

// What Create passes to a view about its document.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CView* m_pLastView = nullptr;
};

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CView();
  ~CView() override;  // leaves its document

  CDocument* GetDocument() const { return m_pDocument; }
  // With a context holding a document, the new view is added to it.
  BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
              CWnd* parent, UINT id, CCreateContext* context = nullptr) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // A view dies with its window, as the framework's views do: create views with new.
  void PostNcDestroy() override;

  virtual void OnInitialUpdate();  // calls OnUpdate(nullptr, 0, nullptr)
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);  // invalidates
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);  // OnDraw
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  BOOL DoPreparePrinting(CPrintInfo* info);
  // Runs a whole print job on dc: prepare, begin, each page from the "from" to the "to" page
  // within the minimum and maximum (OnPrepareDC, then OnPrint while m_bContinuePrinting
  // holds), end. Answers the number of pages printed.
  int PrintTo(CDC* dc, CPrintInfo* info);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnPaint();  // OnPrepareDC + OnDraw on a window DC

 protected:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()
};
