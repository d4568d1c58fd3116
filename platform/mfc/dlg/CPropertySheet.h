#pragma once
// A property sheet: pages shown one at a time. DoModal goes through the modal driver: the
// start page is created and activated, then the handler switches pages and presses a button.
// OK asks the active page to give up (OnKillActive) and applies every page that was shown;
// Cancel resets them.
#include <vector>

#include "mfc/wnd/CWnd.h"

class CPropertyPage;

constexpr DWORD PSH_DEFAULT = 0x00000000;
constexpr DWORD PSH_PROPTITLE = 0x00000001;
constexpr DWORD PSH_HASHELP = 0x00000200;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
constexpr int PSBTN_HELP = 6;

struct PROPSHEETHEADER {
  DWORD dwSize = 0;
  DWORD dwFlags = PSH_DEFAULT | PSH_HASHELP;
  const char* pszCaption = nullptr;
  UINT nStartPage = 0;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet() = default;
  explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;  // the pages are the caller's

  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }
  // FALSE when the active page refuses to give up or the index is bad.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  void SetTitle(const char* title, UINT style = 0) {
    m_strCaption = title;
    (void)style;
  }
  const CString& GetTitle() const { return m_strCaption; }

  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog() { return TRUE; }
  // For handlers: PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW (refused when PSH_NOAPPLYNOW is set).
  BOOL PressButton(int button);
  void EndDialog(int result);
  bool IsEnded() const { return m_bEnded; }
  int GetEndResult() const { return m_nResult; }

  PROPSHEETHEADER m_psh;
  CWnd* m_pParentWnd = nullptr;

 private:
  BOOL ActivatePage(int index);
  std::vector<CPropertyPage*> m_pages;
  std::vector<bool> m_created;
  CString m_strCaption;
  int m_nActive = -1;
  bool m_bEnded = false;
  int m_nResult = IDCANCEL;
};
