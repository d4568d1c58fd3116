#pragma once
// Widens a combo box's drop-down list to its widest entry, never below the box's own width. The
// entries are measured with the UI framework's fixed metric (7 pixels per character) plus room
// for the scroll bar.
class CComboBox;

void SetDropWidthToMaxWidthEntry(CComboBox* combo);
