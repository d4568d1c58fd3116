/*
 * Estimates the drop-down width from character counts, without a device context: a 100-pixel box
 * whose longest entry has 30 characters gets 30 * 7 + 20 = 230 pixels.
 */
#include "kxface/dlg/DropWidth.h"

#include <algorithm>

#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"
#include "mfc/dlg/CComboBox.h"

namespace {
constexpr int kDropPixelsPerChar = 7;
constexpr int kDropScrollRoom = 20;
}  // namespace

void SetDropWidthToMaxWidthEntry(CComboBox* combo) {
  if (!combo) return;
  CRect box;
  combo->GetWindowRect(&box);
  int width = static_cast<int>(box.Width());
  for (int i = 0; i < combo->GetCount(); ++i)
    width = std::max(width, combo->GetLBTextLen(i) * kDropPixelsPerChar + kDropScrollRoom);
  combo->SetDroppedWidth(static_cast<UINT>(width));
}
