#pragma once
// A chooser of the toolkit's own: a modal dialog shown without a resource template (its window
// is the toolkit's), answered through the modal driver by a queued handler of its template id.
#include "mfc/dlg/CDialog.h"

class CToolkitChooserDialog : public CDialog {
 public:
  CToolkitChooserDialog(UINT templateId, const char* caption, CWnd* parent);
  INT_PTR DoModal() override;

 private:
  const char* m_caption;
};
