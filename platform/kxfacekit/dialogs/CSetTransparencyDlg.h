#pragma once
// The toolkit's transparency chooser: a transparency from 0 (opaque) to 1 (fully
// transparent), chosen through the modal driver (a queued dialog handler of template id
// kTemplateId sets it and presses OK or Cancel).
#include "kxfacekit/dialogs/CToolkitChooserDialog.h"

class CSetTransparencyDlg : public CToolkitChooserDialog {
 public:
  static constexpr UINT kTemplateId = 1544;

  explicit CSetTransparencyDlg(double transparency, CWnd* parent = nullptr);

  double GetTransparency() const { return m_transparency; }
  void SetTransparency(double transparency) { m_transparency = transparency; }

 private:
  double m_transparency;
};
