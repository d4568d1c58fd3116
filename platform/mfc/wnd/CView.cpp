/*
 * Ties a window to its document's view list and sends both screen painting and printing through
 * OnDraw. OnPaint prepares a paint DC and draws at once, while PrintTo runs the page loop and lets
 * OnPrepareDC end it through m_bContinuePrinting. The object deletes itself when its window is
 * destroyed, so no pointer to it may be used after DestroyWindow.
 */
#include "mfc/wnd/CView.h"

#include "mfc/gdi/CPaintDC.h"
#include "mfc/gdi/CPrintInfo.h"
#include "mfc/wnd/CDocument.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                   CWnd* parent, UINT id, CCreateContext* context) {
  // The view belongs to its document from WM_CREATE on, as the framework does it.
  CDocument* doc = context ? context->m_pCurrentDoc : nullptr;
  if (doc) doc->AddView(this);
  if (CWnd::Create(className, windowName, style, rect, parent, id, context)) return TRUE;
  if (doc) doc->RemoveView(this);
  return FALSE;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) { return CWnd::PreCreateWindow(cs); }

void CView::PostNcDestroy() { delete this; }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
  // A null info means screen painting, which has no pages to count.
  if (info) info->m_bContinuePrinting = info->m_nCurPage <= info->GetMaxPage();
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
BOOL CView::DoPreparePrinting(CPrintInfo* info) { return info ? TRUE : FALSE; }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

int CView::PrintTo(CDC* dc, CPrintInfo* info) {
  // A refusal here comes before OnBeginPrinting, so OnEndPrinting is not called either.
  if (!dc || !info || !OnPreparePrinting(info)) return 0;
  dc->SetPrinting(TRUE);
  OnBeginPrinting(dc, info);
  int pages = 0;
  // The asked range is cut to the allowed one: from 2 to 9 within 1 to 5 prints pages 2 to 5 and
  // answers 4. An empty range still runs begin and end, and answers 0.
  const UINT from =
      info->GetFromPage() > info->GetMinPage() ? info->GetFromPage() : info->GetMinPage();
  const UINT to = info->GetToPage() < info->GetMaxPage() ? info->GetToPage() : info->GetMaxPage();
  for (UINT page = from; page <= to; ++page) {
    info->m_nCurPage = page;
    // Reset for each page, so an OnPrepareDC override that leaves the flag alone lets the page
    // print.
    info->m_bContinuePrinting = TRUE;
    OnPrepareDC(dc, info);
    if (!info->m_bContinuePrinting) break;
    OnPrint(dc, info);
    ++pages;
  }
  OnEndPrinting(dc, info);
  return pages;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc, nullptr);
  OnDraw(&dc);
}
