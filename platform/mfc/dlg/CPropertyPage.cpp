/*
 * Supplies the default page behaviour that a property sheet calls when it switches, applies or
 * resets pages; derived pages override these hooks.
 */
#include "mfc/dlg/CPropertyPage.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
  m_psp.dwFlags = PSP_HASHELP;
  m_psp.pszTemplate = templateId;
  if (captionId) {
    m_strCaption.LoadString(captionId);
    m_psp.dwFlags |= PSP_USETITLE;
  }
}

CPropertyPage::CPropertyPage(const char* templateName, UINT captionId)
    : CPropertyPage(IS_INTRESOURCE(templateName)
                        ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName))
                        : 0,
                    captionId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
// A failed UpdateData returns FALSE, which makes the sheet stay on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  // Cleared after OnOK, so a SetModified call made in there does not last.
  m_bModified = false;
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
