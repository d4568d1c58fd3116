// The factory's toolbar bitmaps and the pages of the defaults sheet "Report2D Options".
#include "res/PlotResources.h"

namespace {

ResBitmap ToolbarButton() {
  ResBitmap b;
  b.width = 16;
  b.height = 15;
  b.bitsPixel = 4;
  return b;
}

}  // namespace

void AddFactoryResources(ResourceModule& res) {
  // Buttons of the "Marker", "Marker Movement" and view-interaction toolbars.
  for (UINT id : {45400u, 45401u, 45402u, 45403u, 45404u, 45405u, 45406u, 45408u, 45564u, 45565u,
                  45566u, 45567u, 45571u})
    res.AddBitmap(id, ToolbarButton());

  struct Page {
    UINT dialog;
    const char* caption;
    UINT grid;
    UINT restore;
  };
  const Page pages[] = {{45420, "Curve", 45429, 45430},   {45421, "Axis", 45431, 45432},
                        {45422, "Grid", 45433, 45434},    {45423, "Header", 45435, 45436},
                        {45424, "Note", 45437, 45438},    {45425, "Legend", 45439, 45440},
                        {45426, "Marker", 45441, 45442},  {45427, "Marker Table", 45443, 45444},
                        {45428, "General", 45445, 45446}, {45447, "Table", 45448, 45449},
                        {45568, "Digital", 45566, 45567}};
  for (const Page& p : pages) {
    ResDialog d;
    d.caption = p.caption;
    d.width = 391;
    d.height = 185;
    d.controls = {{p.grid, "GRID", ""}, {p.restore, "BUTTON", "Restore Defaults"}};
    res.AddDialog(p.dialog, d);
  }
}
