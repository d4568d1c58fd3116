#pragma once
// Dialog data exchange: moves member values into controls (m_bSaveAndValidate false) or reads
// and validates them (true). A failed read or validation shows the framework's message box and
// calls Fail, which abandons the exchange (UpdateData answers FALSE).
#include "win32/WinTypes.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  UINT m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
  // The control the next DDV checks; a missing control fails loudly (a template error).
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  [[noreturn]] void Fail();
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct CUserException {};
