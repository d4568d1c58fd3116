#pragma once
// Keeps a dialog's controls in place as the dialog is resized: each registered control keeps its
// place, grows with the dialog or moves with its right (bottom) edge, across and down
// separately, measured from the client size the dialog had when the first control was added.
#include <vector>

#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "win32/WinTypes.h"

class CWnd;

class CDlgItemResizer {
 public:
  // How a control follows one direction of the dialog's size.
  enum ESizingType { kNoSizing = 0, kResize = 1, kMove = 2 };

  // Registers a control of the dialog (false when the dialog has no control of that id); repaint
  // asks for the control to be redrawn when it moves. A control added again replaces its entry.
  bool Add(CWnd* dialog, UINT id, int sizingX, int sizingY, bool repaint = true);
  // Places every registered control for the dialog's new client size.
  void Resize(int cx, int cy);
  // Forgets the dialog and its controls.
  void Clear();
  int GetNumControls() const { return static_cast<int>(m_controls.size()); }
  // The client size the controls were registered at.
  CSize GetInitialClientSize() const { return m_initialClient; }

 private:
  struct SizedControl {
    UINT id = 0;
    int sizingX = kNoSizing;
    int sizingY = kNoSizing;
    bool repaint = false;
    CRect initial;
  };
  CWnd* m_pDialog = nullptr;
  CSize m_initialClient;
  std::vector<SizedControl> m_controls;
};
