#pragma once
// A dialog whose controls follow its size: each registered control keeps its place, grows with
// the dialog or moves with its right (bottom) edge, across and down separately, measured from
// the client size the dialog had when it was initialised.
#include "kxface/dlg/CDlgItemResizer.h"
#include "mfc/dlg/CDialog.h"

class CResizingDialog : public CDialog {
  DECLARE_DYNAMIC(CResizingDialog)

 public:
  // How a control follows one direction of the dialog's size.
  enum ESizingType {
    kNoSizing = CDlgItemResizer::kNoSizing,
    kResize = CDlgItemResizer::kResize,
    kMove = CDlgItemResizer::kMove
  };

  explicit CResizingDialog(UINT templateId, CWnd* parent = nullptr);
  ~CResizingDialog() override;

  // CDialog's initialisation; forgets controls registered before.
  BOOL OnInitDialog() override;
  // Registers a control of the dialog (false when there is none of that id); repaint asks for
  // the control to be redrawn when it moves. The client size at the first registration is the
  // one the controls are placed for.
  bool AddControl(UINT id, int sizingX, int sizingY, bool repaint);
  // Turns the resizable frame on; the controls follow the dialog's size across and down only as
  // the switches say (both, until this is called).
  void EnableSizing(bool across, bool down);
  // Places every registered control for the new client size.
  afx_msg void OnSize(UINT type, int cx, int cy);

 private:
  CDlgItemResizer m_resizer;
  bool m_sizeAcross = true;
  bool m_sizeDown = true;

  DECLARE_MESSAGE_MAP()
};
