// The dialogs that edit a trace's enum display scheme and manage the schemes saved by name.
#include "mfc/dlg/CComboBox.h"
#include "mfc/dlg/CListBox.h"
#include "res/PlotResDialog.h"
#include "res/PlotResources.h"

namespace {

// The scheme grid: the value, its colour, line style and relative height, its bus contribution.
ResControl SchemeGrid() {
  // Both scheme dialogs hold this grid under the same id, which works because a control id has to
  // be unique just within its dialog. Returning by value gives each dialog its own copy.
  ResControl grid{45547, "GRID", ""};
  // The leading number is the cell kind, coded as in the defaults sheet's grids: 0 text, 3 colour,
  // 2 menu.
  grid.gridColumns = {{0, "  Enum Value", ""},
                      {3, "Line Color", ""},
                      {2, "Line Style", ""},
                      {0, "Relative Line Height", ""},
                      {0, "Bus Contribution", ""}};
  return grid;
}

}  // namespace

void AddSchemeDialogResources(ResourceModule& res) {
  // 0xFFFF is for labels that no code needs to address. The empty static 45548 has an id of its
  // own, by which its text can be set at run time.
  res.AddDialog(45544, PlotResDialog("Edit Enum Display Scheme for Trace...", 330, 210,
                                     {{45554, "GROUPBOX", "Enum Display Scheme for Trace"},
                                      {0xFFFF, "STATIC", "Enum Type referred by Trace:"},
                                      {45548, "STATIC", ""},
                                      SchemeGrid(),
                                      {45546, "BUTTON", "Save as..."},
                                      {45545, "BUTTON", "Copy From..."},
                                      {45553, "BUTTON", "List Schemes..."},
                                      {IDOK, "BUTTON", "OK"},
                                      {IDCANCEL, "BUTTON", "Cancel"}}));

  // CBS_DROPDOWN keeps an edit field, so a new name can be typed as well as a listed one picked;
  // CBS_DROPDOWNLIST would rule out new names.
  res.AddDialog(45549, PlotResDialog("Enum Display Scheme Name", 200, 62,
                                     {{45551, "STATIC", "Specify name for enum display scheme:"},
                                      {45552, "COMBOBOX", "", CBS_DROPDOWN | CBS_SORT},
                                      {IDOK, "BUTTON", "OK"},
                                      {IDCANCEL, "BUTTON", "Cancel"}}));

  // LBS_EXTENDEDSEL lets several schemes be marked with Shift or Ctrl for one delete. The Close
  // button carries IDCANCEL, so Esc ends the dialog the same way.
  res.AddDialog(45555, PlotResDialog("Enum Display Schemes", 330, 200,
                                     {{45558, "STATIC", "List of Saved Schemes:"},
                                      {45556, "LISTBOX", "", LBS_SORT | LBS_EXTENDEDSEL},
                                      SchemeGrid(),
                                      {45557, "BUTTON", "Delete Selected Schemes"},
                                      {IDCANCEL, "BUTTON", "Close"}}));
}
