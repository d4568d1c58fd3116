/*
 * Passes a dialog's WM_SIZE on to a CDlgItemResizer, which places the controls registered through
 * AddControl.
 */
#include "kxface/dlg/CResizingDialog.h"

IMPLEMENT_DYNAMIC(CResizingDialog, CDialog)

BEGIN_MESSAGE_MAP(CResizingDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CResizingDialog::CResizingDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CResizingDialog::~CResizingDialog() = default;

BOOL CResizingDialog::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  // Controls must be registered after this call, as earlier entries are dropped here.
  m_resizer.Clear();
  return result;
}

bool CResizingDialog::AddControl(UINT id, int sizingX, int sizingY, bool repaint) {
  return m_resizer.Add(this, id, sizingX, sizingY, repaint);
}

void CResizingDialog::EnableSizing(bool across, bool down) {
  m_sizeAcross = across;
  m_sizeDown = down;
  ModifyStyle(0, WS_THICKFRAME);
}

void CResizingDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // A minimised window reports no useful client size, so the controls stay put.
  if (type == SIZE_MINIMIZED) return;
  const CSize initial = m_resizer.GetInitialClientSize();
  // A direction switched off gets the initial size, which makes its change zero and leaves the
  // controls as registered.
  m_resizer.Resize(m_sizeAcross ? cx : static_cast<int>(initial.cx),
                   m_sizeDown ? cy : static_cast<int>(initial.cy));
}
