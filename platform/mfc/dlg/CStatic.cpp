/*
 * Provides the run-time class information that CStatic declares.
 */
#include "mfc/dlg/CStatic.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
