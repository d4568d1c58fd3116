// The plot view's menus and the status texts of its commands.
#include "mfc/dlg/CEdit.h"
#include "res/PlotResDialog.h"
#include "res/PlotResMenuBuild.h"
#include "res/PlotResources.h"

using namespace plotres;

// Registers menus, a dialog and command texts that are tied together by command id: MFC finds a
// command's status text in the string of the same id. So 45102 is both the "Add Note ..." item and
// its string, and renumbering one means renumbering the other.
void AddViewResources(ResourceModule& res) {
  // The context menu and the main menu: bars holding one popup.
  ResMenu context;
  context.name = "PlotCntxt1";
  // Windows tracks a popup, not a bar, so the entries sit one level down and the popup to show is
  // the bar's submenu 0. Marker and Edit hold a placeholder item, which keeps them from being
  // empty popups.
  context.items.push_back(
      Popup("PlotCntxt1",
            {Popup("&Marker", {Item(45570, "Dummy Place Holder")}), Item(45102, "Add Note ..."),
             Separator(), Item(45110, "Accum&ulate"), Separator(),
             Popup("&Edit", {Item(45526, "Dummy Place Holder")}), Separator()}));
  res.AddMenu(45100, context);
  ResMenu main;
  main.name = "PlotMain";
  // The command ids are those of the context menu, so one handler for a command can serve both
  // menus.
  main.items.push_back(
      Popup("PlotMain", {Popup("&Marker", {Item(45570, "Dummy Place Holder")}),
                         Item(45102, "Add Note ..."), Separator(), Item(45110, "Accum&ulate")}));
  res.AddMenu(45534, main);
  // The second item starts greyed and stays so until it is enabled at run time.
  res.AddMenu(45159, Menu("Cursor", {Item(45119, "Add X Marker"),
                                     Item(45596, "Bring X Marker into view", MF_GRAYED)}));
  ResMenu traceChars;
  traceChars.name = "TraceCharacteristicsMenu";
  // One level deeper than Menu() builds: the bar, the named popup, the "Trace Characteristics"
  // submenu, then the two commands. Code that looks for "&Add..." by position has to go down
  // through both popups.
  traceChars.items.push_back(
      Popup("TraceCharacteristicsMenu",
            {Popup("Trace Characteristics", {Item(45512, "&Add..."), Item(45513, "&Clear All")})}));
  // It has the same menu name as 45531, so the id is what tells the two apart; here the command
  // sits directly in the named popup.
  res.AddMenu(45531, traceChars);
  // The eye view puts this item where the trace characteristics' "&Add..." is.
  res.AddMenu(45539, Menu("TraceCharacteristicsMenu", {Item(45527, "Add All Eye Measurements")}));
  res.AddString(45512, "Add trace characterstics");
  res.AddString(45513, "Clear all trace characterstics");
  // "Add Trace Characteristics": a function by category, its purpose, its argument and range
  // rows in the host's grid, and the buttons along the bottom.
  res.AddDialog(
      45530,
      PlotResDialog(
          "Dialog", 366, 202,
          {{.id = 0xFFFF, .kind = "STATIC", .text = "Category:", .x = 7, .y = 9, .cx = 40, .cy = 8},
           {.id = 45507, .kind = "COMBOBOX", .text = "", .x = 50, .y = 7, .cx = 309, .cy = 100},
           {.id = 0xFFFF,
            .kind = "STATIC",
            .text = "Function:",
            .x = 7,
            .y = 26,
            .cx = 40,
            .cy = 8},
           {.id = 45508, .kind = "COMBOBOX", .text = "", .x = 50, .y = 24, .cx = 309, .cy = 100},
           {.id = 0xFFFF, .kind = "STATIC", .text = "Purpose:", .x = 7, .y = 43, .cx = 40, .cy = 8},
           {.id = 45524,
            .kind = "EDIT",
            .text = "",
            .style = ES_MULTILINE,
            .x = 50,
            .y = 41,
            .cx = 309,
            .cy = 28},
           {.id = 45509,
            .kind = "GRID",
            .text = "{AAA70DD0-10B7-11D2-9591-3C800CC14908}",
            .x = 5,
            .y = 77,
            .cx = 356,
            .cy = 98},
           {.id = 45521, .kind = "BUTTON", .text = "Add", .x = 142, .y = 181, .cx = 50, .cy = 14},
           {.id = 45522,
            .kind = "BUTTON",
            .text = "Save As Default",
            .x = 198,
            .y = 181,
            .cx = 70,
            .cy = 14},
           {.id = IDOK,
            .kind = "BUTTON",
            .text = "Done",
            .x = 309,
            .y = 181,
            .cx = 50,
            .cy = 14}}));
  // The Cartesian views' items, put next to the host's item in its context menu.
  res.AddMenu(45568, Menu("Fit Window", {Item(45573, "Fit X &Window\tCtrl+W")}));
  res.AddMenu(45574, Menu("Best Visual Representation", {Item(45597, "Best Vertical Fit")}));

  // MFC splits such a text at the newline: the status bar shows the first part, the tooltip the
  // second. For 45110 the tooltip is "Toggle Accumulate Mode". A text without a newline, like that
  // of 45597, supplies no tooltip.
  res.AddString(45102, "Add new note\nAdd new note");
  res.AddString(45110, "Toggle Accumulate\nToggle Accumulate Mode");
  res.AddString(45573, "Fit to X window dimenions and mode\nFit X Window");
  res.AddString(45597, "Fit visible area to occupy max vertical space");
  res.AddString(45119, "Add X Marker\nAdd X Marker");
  res.AddString(45596, "Bring cursor into middle of view.");
  // The bound is inclusive: twenty ids, 45576 to 45595, share this text. 45596, just past the
  // range, has its own.
  for (unsigned id = 45576; id <= 45595; ++id) res.AddString(id, "Move X marker to center of view");
  res.AddString(45170, "Copy selection to clipboard as image\nCopy image");
}
