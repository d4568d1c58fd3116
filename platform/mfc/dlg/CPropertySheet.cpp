/*
 * Keeps a list of pages and shows one at a time. DoModal resets the run state, creates the window,
 * activates the start page and hands over to ModalDriver::RunSheet, during which SetActivePage and
 * PressButton drive the sheet. EndDialog only records the result; DoModal destroys the window once
 * the driver returns. m_pages and m_created run in parallel, so they must grow and shrink
 * together.
 */
#include "mfc/dlg/CPropertySheet.h"

#include <algorithm>

#include "mfc/dlg/CPropertyPage.h"
#include "mfc/modal/ModalDriver.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_strCaption(caption) {
  m_psh.pszCaption = m_strCaption.GetString();
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent) {
  m_strCaption.LoadString(captionId);
  // Points into m_strCaption's buffer, so the caption has to be loaded first.
  m_psh.pszCaption = m_strCaption.GetString();
  m_psh.nStartPage = selectPage;
}

CPropertySheet::~CPropertySheet() {
  if (m_hWnd) DestroyWindow();
  // Clears the back pointers so that no page points to a dead sheet. A page that has since joined
  // another sheet is left alone. Pages still listed must be alive at this point.
  for (CPropertyPage* p : m_pages)
    if (p && p->m_pSheet == this) p->m_pSheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page || GetPageIndex(page) >= 0) return;
  m_pages.push_back(page);
  m_created.push_back(false);
  page->m_pSheet = this;
}

// An unknown page gives index -1, which the other overload ignores.
void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* p = m_pages[static_cast<std::size_t>(index)];
  if (p->m_hWnd) p->DestroyWindow();
  p->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + index);
  m_created.erase(m_created.begin() + index);
  // Keeps m_nActive on the same page: with page 2 active, removing page 0 makes it 1. Removing the
  // active page leaves none active.
  if (m_nActive == index)
    m_nActive = -1;
  else if (m_nActive > index)
    --m_nActive;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  // Without a window nothing can be shown yet, so the index is kept as the start page for DoModal.
  if (!m_hWnd) {
    m_psh.nStartPage = static_cast<UINT>(index);
    return TRUE;
  }
  return ActivatePage(index);
}

// The caller must pass a valid index. The current page is asked first, and if it refuses, nothing
// has changed yet.
BOOL CPropertySheet::ActivatePage(int index) {
  if (index == m_nActive) return TRUE;
  if (CPropertyPage* cur = GetActivePage()) {
    if (!cur->OnKillActive()) return FALSE;
    cur->ShowWindow(SW_HIDE);
  }
  CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
  // A page gets its window and its OnInitDialog call only on its first showing in a run.
  if (!m_created[static_cast<std::size_t>(index)]) {
    if (!page->CreateFromTemplate(this, WS_CHILD))
      ModalDriver::Fail("property page " + std::to_string(page->GetTemplateId()) +
                        " has no dialog template");
    m_created[static_cast<std::size_t>(index)] = true;
    page->OnInitDialog();
  }
  page->ShowWindow(SW_SHOW);
  // Set before OnSetActive, so GetActivePage already answers the new page in there.
  m_nActive = index;
  page->OnSetActive();
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_pages.empty()) return -1;
  m_bEnded = false;
  // Stands as the answer if the driver returns without EndDialog having been called.
  m_nResult = IDCANCEL;
  m_nActive = -1;
  // Windows from an earlier run are gone, so each page must be created afresh.
  std::fill(m_created.begin(), m_created.end(), false);
  if (!CreateEx(0, "#32770", m_strCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                CRect(0, 0, 400, 300), m_pParentWnd, 0))
    return -1;
  try {
    OnInitDialog();
    // A start page past the end falls back to the first: 5 with three pages gives 0.
    const UINT start = m_psh.nStartPage < m_pages.size() ? m_psh.nStartPage : 0;
    ActivatePage(static_cast<int>(start));
    ModalDriver::RunSheet(*this);
  } catch (...) {
    DestroyWindow();
    m_nActive = -1;
    throw;
  }
  DestroyWindow();
  m_nActive = -1;
  return m_nResult;
}

BOOL CPropertySheet::PressButton(int button) {
  switch (button) {
    case PSBTN_OK:
    case PSBTN_FINISH:
    case PSBTN_APPLYNOW: {
      if (button == PSBTN_APPLYNOW && (m_psh.dwFlags & PSH_NOAPPLYNOW))
        ModalDriver::Fail("property sheet \"" + m_strCaption.str() + "\" has no Apply button");
      // The active page is validated before any page applies. In the loop below, a page that
      // refuses keeps the sheet open, but pages before it have already applied.
      if (CPropertyPage* cur = GetActivePage())
        if (!cur->OnKillActive()) return FALSE;
      // Every page that was shown applies its changes.
      for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i] && !m_pages[i]->OnApply()) return FALSE;
      if (button != PSBTN_APPLYNOW) EndDialog(IDOK);
      return TRUE;
    }
    case PSBTN_CANCEL: {
      if (CPropertyPage* cur = GetActivePage())
        if (!cur->OnQueryCancel()) return FALSE;
      // Pages that were not shown in this run have nothing to reset and are skipped.
      for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i]) m_pages[i]->OnReset();
      EndDialog(IDCANCEL);
      return TRUE;
    }
    case PSBTN_HELP:
      if (!(m_psh.dwFlags & PSH_HASHELP))
        ModalDriver::Fail("property sheet \"" + m_strCaption.str() + "\" has no Help button");
      return TRUE;
    // PSBTN_BACK and PSBTN_NEXT also end up here.
    default:
      return FALSE;
  }
}

void CPropertySheet::EndDialog(int result) {
  m_bEnded = true;
  m_nResult = result;
}
