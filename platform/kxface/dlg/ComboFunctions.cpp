/*
 * Measures each entry in the combo's own font and sets the drop-down width from the widest, with
 * the combo's window width as the lower limit.
 */
#include "kxface/dlg/ComboFunctions.h"

#include <algorithm>

#include "mfc/core/CRect.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/gdi/CDC.h"

namespace {
// The list's borders, two pixels a side, and its vertical scroll bar.
constexpr long kListMargins = 2 * 2 + 16;
}  // namespace

void SetDropWidthToMaxWidthEntry(CComboBox* combo) {
  if (!combo || !combo->GetSafeHwnd()) return;
  CDC* dc = combo->GetDC();
  if (!dc) return;
  // A context from GetDC does not carry the window's font, so measuring without this would use the
  // wrong one.
  CFont* previous = combo->GetFont() ? dc->SelectObject(combo->GetFont()) : nullptr;
  long widest = 0;
  for (int i = 0; i < combo->GetCount(); ++i) {
    CString text;
    combo->GetLBText(i, text);
    widest = std::max(widest, dc->GetTextExtent(text).cx);
  }
  if (previous) dc->SelectObject(previous);
  combo->ReleaseDC(dc);
  widest += kListMargins;
  CRect own;
  combo->GetWindowRect(&own);
  combo->SetDroppedWidth(static_cast<UINT>(std::max<long>(widest, own.Width())));
}
