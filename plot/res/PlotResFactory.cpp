// The factory's toolbar bitmaps and the pages of the defaults sheet "Report2D Options".
#include "res/PlotResMenuBuild.h"
#include "res/PlotResources.h"

using plotres::Item;
using plotres::Menu;
using plotres::Separator;

namespace {

// A 16 by 15 image at 4 bits a pixel: one row takes 8 bytes, the whole image 120. The shape is
// shared by the buttons; the id they are added under tells them apart.
ResBitmap ToolbarButton() {
  ResBitmap b;
  b.width = 16;
  b.height = 15;
  b.bitsPixel = 4;
  return b;
}

}  // namespace

// Build in PlotResources.cpp calls this while it fills the module. The option pages come from a
// table, so a further page is a new row in it and needs no new code.
void AddFactoryResources(ResourceModule& res) {
  // Buttons of the "Marker", "Marker Movement" and view-interaction toolbars.
  for (UINT id : {45400u, 45401u, 45402u, 45403u, 45404u, 45405u, 45406u, 45408u, 45564u, 45565u,
                  45566u, 45567u, 45571u})
    res.AddBitmap(id, ToolbarButton());

  // The right-click menu of the options sheet's item tables.
  res.AddMenu(45500, Menu("GridMenu", {Item(45501, "Copy this row"), Separator(),
                                       Item(45502, "Paste column on selected rows"),
                                       Item(45503, "Paste column on all rows"), Separator(),
                                       Item(45504, "Paste row on selected rows"),
                                       Item(45505, "Paste row on all rows")}));

  // The grids' column sets: cell kind (0 text, 1 check box, 2 menu, 3 colour, 7 button, -1 mixed),
  // title and the text new cells start with.
  using Columns = std::vector<ResGridColumn>;
  // Eight of the eleven pages share this set. The value column is mixed because one column has to
  // hold properties of different kinds.
  const Columns propertyList = {
      {0, "Property Name", ""}, {-1, "Property Value", ""}, {0, "Description", ""}};
  // New cells start with width 2 and symbol frequency 15; the other columns start without text.
  const Columns curves = {{2, "Line Style", ""}, {3, "Color", ""},       {0, "Width", "2"},
                          {1, "Arrows", ""},     {1, "Show Symbol", ""}, {0, "Sym Freq", "15"},
                          {2, "Sym Style", ""},  {1, "Fill Sym", ""},    {3, "Sym Color", ""}};
  const Columns axes = {{0, "Axis Name", ""},
                        {3, "Color", ""},
                        {3, "Font Color", ""},
                        {7, "Edit Font", "Edit Font"},
                        {0, "Font Description", ""}};
  const Columns grids = {{0, "Grid Name", ""}, {2, "Line Style", ""}, {3, "Line Color", ""}};

  struct Page {
    UINT dialog;
    const char* caption;
    UINT grid;
    UINT restore;
    // A reference, so the vector must outlive the table. The four sets are locals of this function
    // declared before it.
    const Columns& columns;
  };
  // The ids are listed, not computed: the first nine pages run in step, but Table and Digital lie
  // outside that run. The Curve row gives dialog 45420 with grid 45429 and button 45430. Digital's
  // controls 45566 and 45567 repeat bitmap ids from above without a clash, since a control id is
  // looked up within its dialog.
  const Page pages[] = {{45420, "Curve", 45429, 45430, curves},
                        {45421, "Axis", 45431, 45432, axes},
                        {45422, "Grid", 45433, 45434, grids},
                        {45423, "Header", 45435, 45436, propertyList},
                        {45424, "Note", 45437, 45438, propertyList},
                        {45425, "Legend", 45439, 45440, propertyList},
                        {45426, "Marker", 45441, 45442, propertyList},
                        {45427, "Marker Table", 45443, 45444, propertyList},
                        {45428, "General", 45445, 45446, propertyList},
                        {45447, "Table", 45448, 45449, propertyList},
                        {45568, "Digital", 45566, 45567, propertyList}};
  for (const Page& p : pages) {
    ResDialog d;
    d.caption = p.caption;
    d.width = 391;
    d.height = 185;
    ResControl grid{p.grid, "GRID", ""};
    // The columns must be set before the grid is copied into the control list below; set later,
    // they would not reach the dialog.
    grid.gridColumns = p.columns;
    d.controls = {grid, {p.restore, "BUTTON", "Restore Defaults"}};
    res.AddDialog(p.dialog, d);
  }
}
