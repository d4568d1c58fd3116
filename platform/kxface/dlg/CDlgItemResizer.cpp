/*
 * Records where controls stand in a dialog and later computes each new place from that record, not
 * from the last one, so rounding or repeated resizing never accumulates. Add must run before
 * Resize has any effect.
 */
#include "kxface/dlg/CDlgItemResizer.h"

#include <algorithm>

#include "mfc/wnd/CWnd.h"

namespace {

// One side pair of a control for a change of the dialog's size in that direction.
void FollowDialogSize(long& low, long& high, int sizing, int delta) {
  // With a dialog 50 pixels wider, a control spanning 10 to 60 becomes 10 to 110 for kResize and
  // 60 to 110 for kMove.
  if (sizing == CDlgItemResizer::kResize) {
    high += delta;
  } else if (sizing == CDlgItemResizer::kMove) {
    low += delta;
    high += delta;
  }
}

}  // namespace

bool CDlgItemResizer::Add(CWnd* dialog, UINT id, int sizingX, int sizingY, bool repaint) {
  if (!dialog) return false;
  CWnd* control = dialog->GetDlgItem(static_cast<int>(id));
  if (!control) return false;
  // The first control of another dialog, or the first after Clear, drops the old entries and sets
  // a new baseline size.
  if (m_pDialog != dialog) {
    m_controls.clear();
    m_pDialog = dialog;
    CRect client;
    dialog->GetClientRect(&client);
    m_initialClient = CSize(client.Width(), client.Height());
  }
  SizedControl sized{
      .id = id, .sizingX = sizingX, .sizingY = sizingY, .repaint = repaint, .initial = CRect()};
  control->GetWindowRect(&sized.initial);
  // MoveWindow takes a child's place in the parent's client coordinates, so the screen rectangle
  // is converted.
  dialog->ScreenToClient(&sized.initial);
  std::erase_if(m_controls, [id](const SizedControl& known) { return known.id == id; });
  m_controls.push_back(sized);
  return true;
}

void CDlgItemResizer::Resize(int cx, int cy) {
  if (!m_pDialog) return;
  for (const SizedControl& sized : m_controls) {
    CWnd* control = m_pDialog->GetDlgItem(static_cast<int>(sized.id));
    if (!control) continue;
    CRect place = sized.initial;
    FollowDialogSize(place.left, place.right, sized.sizingX, cx - m_initialClient.cx);
    FollowDialogSize(place.top, place.bottom, sized.sizingY, cy - m_initialClient.cy);
    control->MoveWindow(&place, sized.repaint ? TRUE : FALSE);
  }
}

void CDlgItemResizer::Clear() {
  m_pDialog = nullptr;
  m_controls.clear();
}
