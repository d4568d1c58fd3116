/*
 * Gives typed access to a button's check state, which lives in the control record inherited from
 * CWnd.
 */
#pragma once
#include "mfc/wnd/CWnd.h"

constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_INDETERMINATE = 2;

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  int GetCheck() const { return m_ctl.check; }
  /* Stores the state without sending a notification, unlike CDialog::SetCheckBox. */
  void SetCheck(int check) { m_ctl.check = check; }
};
