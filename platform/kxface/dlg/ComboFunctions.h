#pragma once
// Combo box helpers of the UI framework.

class CComboBox;

// Widens the combo box's drop-down list so that its widest entry shows whole: the widest
// entry's text extent in the combo's font plus the list's margins, and never narrower than
// the combo itself. Nothing without a combo window.
void SetDropWidthToMaxWidthEntry(CComboBox* combo);
