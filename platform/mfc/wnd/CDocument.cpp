/*
 * Keeps a document's list of views and each view's link back to the document in step: AddView and
 * RemoveView change both ends and then call OnChangedViewList. Updating and closing walk a copy of
 * the list, because the calls made there can change the original.
 */
#include "mfc/wnd/CDocument.h"

#include <algorithm>

#include "mfc/wnd/CView.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
  // Clearing the links keeps a view's destructor from calling RemoveView on a document that no
  // longer exists.
  for (CView* v : m_views) v->m_pDocument = nullptr;
  m_views.clear();
}

void CDocument::AddView(CView* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  // Leaving the old document first keeps a view in one list at a time.
  if (view->m_pDocument) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_views.begin(), m_views.end(), view);
  if (it == m_views.end()) return;
  m_views.erase(it);
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::OnChangedViewList() {}

POSITION CDocument::GetFirstViewPosition() const {
  // A position is the index plus one, so that null can mean the end. With two views it goes from 1
  // to 2 and then to null.
  return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& pos) const {
  const auto i = reinterpret_cast<std::uintptr_t>(pos);
  if (i == 0 || i > m_views.size()) {
    pos = nullptr;
    return nullptr;
  }
  CView* v = m_views[i - 1];
  pos = i < m_views.size() ? reinterpret_cast<POSITION>(i + 1) : nullptr;
  return v;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (CView* v : std::vector<CView*>(m_views))
    if (v != sender) v->OnUpdate(sender, hint, hintObject);
}

void CDocument::SetPathName(const char* path, BOOL) {
  m_strPathName = path;
  CString title = m_strPathName;
  const int slash = title.ReverseFind('/');
  // "/a/b.txt" gives the title "b.txt"; a path without a slash is used whole.
  SetTitle(slash >= 0 ? title.Mid(slash + 1) : title);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_bModified = false;
  return TRUE;
}

void CDocument::OnCloseDocument() {
  DeleteContents();
  for (CView* v : std::vector<CView*>(m_views)) RemoveView(v);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
