// The document's menus, its accelerator table and the status texts of its commands.
#include "mfc/dlg/CEdit.h"
#include "res/PlotResDialog.h"
#include "res/PlotResMenuBuild.h"
#include "res/PlotResources.h"
#include "win32/WinMessages.h"

using namespace plotres;

// Fills the resource module with the document's menus, then its accelerator table, then its
// strings and finally its dialogs. A command ties these together by its id: the same number stands
// in a menu item, in an accelerator and in the string that describes it, so a renumbered command
// must change in each place. Menus, dialogs and dialog controls have ids of their own, and some of
// these equal a command's id without any link between the two.
void AddDocumentResources(ResourceModule& res) {
  // The last separator divides these items from whatever is placed after them; several menus below
  // begin or end with one in the same way.
  res.AddMenu(45158, Menu("Marker", {Item(45106, "Add &Marker"), Item(45108, "Add &Delta Marker"),
                                     Separator(), Item(45702, "Export Marker Table..."),
                                     Item(45703, "Export Delta Marker Table..."), Separator()}));
  // The menu shares id 45559 with its first item. The text after a tab only shows a key: table
  // 45532 binds neither Left nor Right, so editing "\tLeft" changes the label and not what the key
  // does.
  res.AddMenu(45559,
              Menu("MarkerOp", {Item(45559, "Go To &Start"), Item(45160, "Go To &Previous\tLeft"),
                                Item(45159, "Go To &Next\tRight"), Item(45563, "Go To &End")}));
  // 45571 is also the id of the "Find" dialog and, inside that dialog, of the "Angle:" box. As the
  // kinds differ, a search for the number finds unrelated uses.
  res.AddMenu(45571, Menu("MarkerCurveOp",
                          {Item(45161, "Next &Curve\tDown"), Item(45162, "Previous &Curve\tUp")}));
  // The four ids run 45112, 45113, 45114, 45116, so code that treats them as a range would take in
  // 45115, which is no item here.
  res.AddMenu(45572,
              Menu("MinMaxOp", {Item(45112, "Next &Peak"), Item(45113, "Next &Minimum"),
                                Item(45114, "Previous &Peak"), Item(45116, "Previous &Minumum")}));
  res.AddMenu(45528, Menu("MinMax", {Item(45117, "Add Maximum"), Item(45118, "Add Minimum")}));
  res.AddMenu(45562, Menu("ClearMarker", {Item(45163, "&Clear All")}));
  res.AddMenu(45560, Menu("EyeMaskViolationMenu",
                          {Item(45565, "Export Eye Mask &Violation..."), Separator()}));
  res.AddMenu(45576, Menu("Export Legend Menu", {Item(45701, "Export Legend...")}));
  res.AddMenu(45541, Menu("Delete", {Item(57632, "Delete\tDelete"), Separator()}));
  // Menu 45160 holds only command 45107. The string with id 45160 belongs to the "Go To Previous"
  // command and does not describe this menu.
  res.AddMenu(45160, Menu("EndMarker", {Item(45107, "&End Marker Mode\tESC")}));
  res.AddMenu(45169, Menu("Edit", {Separator(), Item(57642, "Select &All\tCtrl+A"), Separator(),
                                   Item(45103, "Properties ...")}));
  // The same command as the last item of the "Edit" menu above, so both items share the one string
  // 45103.
  res.AddMenu(45533, Menu("Property", {Item(45103, "Properties ...")}));
  res.AddMenu(45527, Menu("Copy", {Item(45170, "Copy &Image")}));
  // A menu with nothing but a divider, for use between items that come from other menus.
  res.AddMenu(45535, Menu("Separator", {Separator()}));
  res.AddMenu(45573, Menu("DataTable", {Item(45599, "&Find ..."), Item(45601, "&Copy Page")}));
  res.AddMenu(45575, Menu("Column", {Separator(), Item(45603, "&Reset")}));

  // The document's accelerators, merged after the 3D view library's base table.
  res.AddAccelerators(45532, {Accel(0, VK_DELETE, 57632), Accel(FCONTROL, 'A', 57642),
                              Accel(FCONTROL | FSHIFT, 'N', 45102), Accel(FCONTROL, 'F', 45599),
                              Accel(FCONTROL, 'W', 45573)});

  // By the MFC convention the part before the newline is the status bar text and the part after it
  // the tooltip: here the tooltip is "Go to next". A text without the newline would have no
  // tooltip.
  res.AddString(45159, "Move marker to next data point or transition\nGo to next");
  res.AddString(45599, "Find data in table\nFind");
  res.AddString(45600, "Reset data table column sequence\nReset column sequence");
  res.AddString(45601, "Copy selection as tab-separated columns\nCopy Page");
  res.AddString(45603, "Reset table column sequence\nReset column sequence");
  res.AddString(45163, "Clear all the markers\nClear all markers");
  // Serves the Delete menu item and the Delete key alike, as both send 57632.
  res.AddString(57632, "Delete the current selection\nDelete");
  res.AddString(45160, "Move marker to previous data point or transition\nGo to previous");
  res.AddString(45559, "Move marker to start point\nGo to start");
  res.AddString(45563, "Move marker to end point\nGo to end");
  res.AddString(45103, "Show the properties of the selection\nProperties");
  res.AddString(57642, "Select all the curves\nSelect All");
  res.AddString(45106, "Place point markers on the curves\nAdd Marker");
  res.AddString(45107, "Stop placing markers\nEnd Marker Mode");
  res.AddString(45108, "Place delta markers between two points\nAdd Delta Marker");
  res.AddString(45112, "Move marker to the next peak\nNext Peak");
  res.AddString(45113, "Move marker to the next minimum\nNext Minimum");
  res.AddString(45114, "Move marker to the previous peak\nPrevious Peak");
  res.AddString(45116, "Move marker to the previous minimum\nPrevious Minimum");
  res.AddString(45117, "Add markers at the maximum of the selected curves\nAdd Maximum");
  res.AddString(45118, "Add markers at the minimum of the selected curves\nAdd Minimum");
  res.AddString(45161, "Move marker to the next curve\nNext Curve");
  res.AddString(45162, "Move marker to the previous curve\nPrevious Curve");
  res.AddString(45565, "Export the eye mask violations to a file\nExport Eye Mask Violation");
  res.AddString(45701, "Export the legend table to a file\nExport Legend");
  res.AddString(45702, "Export the marker table to a file\nExport Marker Table");
  res.AddString(45703, "Export the delta marker table to a file\nExport Delta Marker Table");
  // Undo texts of the marker commands and the error text of failed scripted commands.
  res.AddString(45202, "Add Point Marker");
  // The undo texts have no newline, because they name a finished step and have no tooltip part.
  res.AddString(45203, "Add Delta Marker");
  res.AddString(45204, "Clear All Markers");
  res.AddString(45205, "Edit Marker");
  // The x-marker commands: the add command's script name and the edit command's undo text.
  res.AddString(45302, "AddCartesianXMarker");
  // A text for the user, unlike 45302 above: that one is a script name, so rewording it would
  // change the name itself.
  res.AddString(45164, "Edit X Marker");
  res.AddString(45305, "Command execution error, see details in message window");
  // The error texts of scripted marker commands refused for a value or a curve (%1: as given).
  res.AddString(45306, "The value \"%1\" is not a finite number");
  // Both placeholders must stay in a reworded text. With "abc" as the curve given, it starts: The
  // plot has no curve "abc".
  res.AddString(45307, "The plot has no curve \"%1\" (it has %2)");

  // The "Add Note" dialog: a resizable multi-line text; Return makes a new line.
  res.AddDialog(45200,
                PlotResDialog("Add Note", 186, 95,
                              {{0xFFFF, "STATIC", "Note text:"},
                               {45201, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
                               {IDOK, "BUTTON", "OK"},
                               {IDCANCEL, "BUTTON", "Cancel"}}));

  // The eye mask editor: the polygon's points in a read-only grid, the limit lines in the Y
  // display unit, and the mask file buttons.
  ResControl points{45208, "GRID", ""};
  // The columns must be set before the dialog is built, since the control list below takes a copy
  // of this control; a column added afterwards would not reach the dialog.
  points.gridColumns = {{0, "X", ""}, {0, "Y", ""}};
  // The unit label has its own id, 45540, so code can find it and show another unit than "[mV]".
  // The other labels and the group box share 0xFFFF and cannot be told apart by id.
  res.AddDialog(45304, PlotResDialog("Edit eye mask", 228, 238,
                                     {{45206, "BUTTON", "Import mask from file..."},
                                      {0xFFFF, "GROUPBOX", "Mask polygon points"},
                                      points,
                                      {45209, "BUTTON", "Edit..."},
                                      {45210, "CHECKBOX", "Add upper/lower limits"},
                                      {45540, "STATIC", "[mV]"},
                                      {0xFFFF, "STATIC", "Upper limit"},
                                      {45211, "EDIT", ""},
                                      {0xFFFF, "STATIC", "Lower limit"},
                                      {45212, "EDIT", ""},
                                      {IDOK, "BUTTON", "OK"},
                                      {IDCANCEL, "BUTTON", "Cancel"},
                                      {45213, "BUTTON", "Export mask to file..."}}));

  // The data table's "Goto Page" dialog: its pages with their sweep ranges in a read-only grid.
  ResControl pages{45573, "GRID", ""};
  // Set before the list below copies the control, as for the mask's points.
  pages.gridColumns = {{0, "Page Number", ""}, {0, "Page Description", ""}};
  // Dialog id 45569 is also the id of the "Imag:" box in the "Find" dialog, and grid id 45573 is
  // also the "DataTable" menu and the command of Ctrl+W. No font is named, so the helper leaves
  // the font name empty and its size 0.
  res.AddDialog(45569,
                PlotResDialog("Goto Page", 220, 160,
                              {pages, {IDOK, "BUTTON", "OK"}, {IDCANCEL, "BUTTON", "Cancel"}}));

  // The data table's modeless "Find" dialog: the column to search, a value (or a complex
  // value's two components, shown as "Real:"/"Imag:" or "Mag:"/"Angle:" in the same places).
  res.AddDialog(45571, PlotResDialog("Find", 178, 130,
                                     {{0xFFFF, "STATIC", "Look in:"},
                                      {45566, "COMBOBOX", ""},
                                      {45567, "CHECKBOX", "Include all pages"},
                                      {0xFFFF, "STATIC", "Find value:"},
                                      {45572, "COMBOBOX", ""},
                                      {45568, "CHECKBOX", "Real:"},
                                      {45570, "CHECKBOX", "Mag:"},
                                      {45564, "COMBOBOX", ""},
                                      {45569, "CHECKBOX", "Imag:"},
                                      {45571, "CHECKBOX", "Angle:"},
                                      {45565, "COMBOBOX", ""},
                                      {IDOK, "BUTTON", "Find Next"},
                                      {IDCANCEL, "BUTTON", "Close"}},
                                     "MS Shell Dlg", 8));
}
