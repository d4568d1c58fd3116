#pragma once
// A document: a command target that keeps its views. Views are added and removed by the
// owner; the document never deletes them.
#include <vector>

#include "mfc/cmd/CCmdTarget.h"
#include "mfc/core/CString.h"

class CView;
struct __POSITION;
using POSITION = __POSITION*;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;  // views still attached are told the document is gone

  virtual void AddView(CView* view);  // a view already attached elsewhere moves here
  virtual void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& pos) const;  // pos becomes null after the last view
  const std::vector<CView*>& GetViews() const { return m_views; }
  // Calls OnUpdate of every view except sender.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified != 0; }
  virtual BOOL IsModified() { return m_bModified; }
  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* title) { m_strTitle = title; }
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(const char* path, BOOL addToMRU = TRUE);
  virtual BOOL OnNewDocument();
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual void OnChangedViewList();
  BOOL m_bAutoDelete = TRUE;

  // Commands reach the document after its view (see CView::OnCmdMsg).
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  std::vector<CView*> m_views;
  CString m_strTitle;
  CString m_strPathName;
  bool m_bModified = false;

  DECLARE_MESSAGE_MAP()
};
