#pragma once
// Coloured plot cursors, built from the module's cursor bitmap: its red pixels become the
// transparent area and its green pixels take the requested colour. The caller keeps the cursor
// and destroys it.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

namespace CursorUtil {
// Hot spot at the top-left pixel; null (reported) when no cursor could be made.
PLOT_API HCURSOR CreateColoredCursor(COLORREF color);
}  // namespace CursorUtil

// A cursor of the mask and colour bitmaps (both stay with the cursor); null is reported.
PLOT_API HCURSOR CreateCursorFromBitmaps(HBITMAP mask, HBITMAP color, int hotX, int hotY);
