#pragma once
// A dialog whose controls follow its size: each registered control keeps its place, grows with
// the dialog or moves with its right (bottom) edge, across and down separately, measured from
// the client size the dialog had when it was initialised.
#include <vector>

#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "mfc/dlg/CDialog.h"

class CResizingDialog : public CDialog {
  DECLARE_DYNAMIC(CResizingDialog)

 public:
  // How a control follows one direction of the dialog's size; kMoveProportional keeps the
  // control's size and moves it so that its centre keeps its share of the client size.
  enum ESizingType { kNoSizing = 0, kResize = 1, kMove = 2, kMoveProportional = 3 };

  explicit CResizingDialog(UINT templateId, CWnd* parent = nullptr);
  ~CResizingDialog() override;

  // CDialog's initialisation; remembers the client size the controls are placed for.
  BOOL OnInitDialog() override;
  // Registers a control of the dialog (false when there is none of that id); repaint asks for
  // the control to be redrawn when it moves.
  bool AddControl(UINT id, int sizingX, int sizingY, bool repaint);
  // Places every registered control for the new client size.
  afx_msg void OnSize(UINT type, int cx, int cy);

 private:
  struct SizedControl {
    UINT id = 0;
    int sizingX = kNoSizing;
    int sizingY = kNoSizing;
    bool repaint = false;
    CRect initial;
  };
  CSize m_initialClient;
  std::vector<SizedControl> m_controls;

  DECLARE_MESSAGE_MAP()
};
