#include "properties/CPlotNoteDlg.h"

#include "mfc/dlg/DDX.h"

BEGIN_MESSAGE_MAP(CPlotNoteDlg, CResizingDialog)
ON_WM_SIZE()
ON_EN_CHANGE(CPlotNoteDlg::kNoteTextID, OnNoteTextChanged)
ON_EN_SETFOCUS(CPlotNoteDlg::kNoteTextID, OnNoteTextSetFocus)
END_MESSAGE_MAP()

CPlotNoteDlg::CPlotNoteDlg(CWnd* parent) : CResizingDialog(kDialogID, parent) {}

CPlotNoteDlg::~CPlotNoteDlg() = default;

BOOL CPlotNoteDlg::OnInitDialog() {
  CResizingDialog::OnInitDialog();
  ModifyStyle(0, WS_THICKFRAME);
  // The text grows with the dialog; the buttons keep to its bottom right corner.
  AddControl(kNoteTextID, kResize, kResize, true);
  AddControl(IDOK, kMove, kMove, true);
  AddControl(IDCANCEL, kMove, kMove, true);
  if (CWnd* edit = GetDlgItem(kNoteTextID)) edit->SetFocus();
  UpdateOkButton();
  return FALSE;  // the focus is set
}

void CPlotNoteDlg::DoDataExchange(CDataExchange* dx) {
  CResizingDialog::DoDataExchange(dx);
  DDX_Text(dx, kNoteTextID, m_noteText);
}

void CPlotNoteDlg::UpdateOkButton() {
  UpdateData(TRUE);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_noteText.GetLength() > 0);
}

void CPlotNoteDlg::OnSize(UINT type, int cx, int cy) {
  CResizingDialog::OnSize(type, cx, cy);
  // The frame stays resizable whatever the size change did to the style.
  ModifyStyle(0, WS_THICKFRAME);
}

void CPlotNoteDlg::OnNoteTextChanged() { UpdateOkButton(); }

void CPlotNoteDlg::OnNoteTextSetFocus() {
  CWnd* edit = GetDlgItem(kNoteTextID);
  if (!edit) return;
  edit->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
  edit->SendMessage(EM_SCROLLCARET);
}
