#include "kxfacekit/prop/CVelmarFontDialog.h"

#include "mfc/modal/ModalDriver.h"

CVelmarFontDialog::CVelmarFontDialog(const LOGFONTA& font, COLORREF color, CWnd* parent)
    : CDialog(kTemplateId, parent), m_font(font), m_color(color) {}

INT_PTR CVelmarFontDialog::DoModal() {
  if (!CreateEx(0, "#32770", "Font", WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 300, 200),
                m_pParentWnd, 0))
    return -1;
  m_bEnded = false;
  m_nModalResult = -1;
  m_bInModal = true;
  try {
    ModalDriver::RunDialog(*this, kTemplateId);
  } catch (...) {
    m_bInModal = false;
    DestroyWindow();
    throw;
  }
  m_bInModal = false;
  DestroyWindow();
  return m_nModalResult;
}
