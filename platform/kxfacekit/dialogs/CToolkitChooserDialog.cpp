/*
 * Runs a modal dialog on a window made by class name instead of from a template: DoModal creates
 * it, lets ModalDriver answer it, destroys it and returns the result.
 */
#include "kxfacekit/dialogs/CToolkitChooserDialog.h"

#include "mfc/modal/ModalDriver.h"

// Only the caption pointer is kept, so the text must outlive the dialog, as a string literal does.
CToolkitChooserDialog::CToolkitChooserDialog(UINT templateId, const char* caption, CWnd* parent)
    : CDialog(templateId, parent), m_caption(caption) {}

INT_PTR CToolkitChooserDialog::DoModal() {
  if (!CreateEx(0, "#32770", m_caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 300, 200),
                m_pParentWnd, 0))
    return -1;
  m_bEnded = false;
  // Stays the result unless the run sets another; a failed creation returns the same -1.
  m_nModalResult = -1;
  m_bInModal = true;
  try {
    ModalDriver::RunDialog(*this, GetTemplateId());
  } catch (...) {
    // An exception from a handler must not leave the window alive or the modal flag set.
    m_bInModal = false;
    DestroyWindow();
    throw;
  }
  m_bInModal = false;
  DestroyWindow();
  return m_nModalResult;
}
