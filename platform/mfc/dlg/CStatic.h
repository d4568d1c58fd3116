/*
 * A static control that adds nothing to CWnd but its run-time class.
 */
#pragma once
#include "mfc/wnd/CWnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
};
