/*
 * Supplies the run-time class data declared in the CButton class, with CWnd as its base.
 */
#include "mfc/dlg/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
