#include "kxface/dlg/CResizingDialog.h"

IMPLEMENT_DYNAMIC(CResizingDialog, CDialog)

BEGIN_MESSAGE_MAP(CResizingDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// One side pair of a control for a change of the dialog's size in that direction, from the
// initial client extent to the new one.
void Follow(long& low, long& high, int sizing, long initial, long now) {
  const long delta = now - initial;
  if (sizing == CResizingDialog::kResize) {
    high += delta;
  } else if (sizing == CResizingDialog::kMove) {
    low += delta;
    high += delta;
  } else if (sizing == CResizingDialog::kMoveProportional && initial > 0) {
    const long shift = (low + high) * delta / (2 * initial);
    low += shift;
    high += shift;
  }
}

}  // namespace

CResizingDialog::CResizingDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CResizingDialog::~CResizingDialog() = default;

BOOL CResizingDialog::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  m_initialClient = CSize(client.Width(), client.Height());
  m_controls.clear();
  return result;
}

bool CResizingDialog::AddControl(UINT id, int sizingX, int sizingY, bool repaint) {
  CWnd* control = GetDlgItem(static_cast<int>(id));
  if (!control) return false;
  SizedControl sized{
      .id = id, .sizingX = sizingX, .sizingY = sizingY, .repaint = repaint, .initial = CRect()};
  control->GetWindowRect(&sized.initial);
  ScreenToClient(&sized.initial);
  m_controls.push_back(sized);
  return true;
}

void CResizingDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED) return;
  for (const SizedControl& sized : m_controls) {
    CWnd* control = GetDlgItem(static_cast<int>(sized.id));
    if (!control) continue;
    CRect place = sized.initial;
    Follow(place.left, place.right, sized.sizingX, m_initialClient.cx, cx);
    Follow(place.top, place.bottom, sized.sizingY, m_initialClient.cy, cy);
    control->MoveWindow(&place, sized.repaint ? TRUE : FALSE);
  }
}
