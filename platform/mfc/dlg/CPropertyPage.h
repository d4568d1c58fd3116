#pragma once
// One page of a property sheet: a dialog on its own template, created when first shown.
#include "mfc/dlg/CDialog.h"

constexpr DWORD PSP_DEFAULT = 0x00000000;
constexpr DWORD PSP_USETITLE = 0x00000008;
constexpr DWORD PSP_HASHELP = 0x00000020;

struct PROPSHEETPAGE {
  DWORD dwSize = 0;
  DWORD dwFlags = PSP_DEFAULT;
  UINT pszTemplate = 0;
  const char* pszTitle = nullptr;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage() = default;
  // Pages start with PSP_HASHELP set, as the framework's do.
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(const char* templateName, UINT captionId = 0);

  virtual BOOL OnSetActive();   // TRUE
  virtual BOOL OnKillActive();  // UpdateData(TRUE)
  virtual BOOL OnApply();       // OnOK(); TRUE
  virtual void OnReset();       // OnCancel()
  void OnOK() override;         // nothing: the sheet ends, not the page
  void OnCancel() override;     // nothing
  virtual BOOL OnQueryCancel() { return TRUE; }
  void SetModified(BOOL changed = TRUE) { m_bModified = changed != 0; }
  bool IsModified() const { return m_bModified; }
  void CancelToClose() {}
  CPropertySheet* GetSheet() const { return m_pSheet; }

  PROPSHEETPAGE m_psp;
  CString m_strCaption;

 private:
  friend class CPropertySheet;
  CPropertySheet* m_pSheet = nullptr;
  bool m_bModified = false;
};
