#pragma once
// Every mouse cursor of the plot goes through the one process-wide manager, by cursor kind:
// 1 cross, 2 the highlight cursor (a pointer in the stored highlight colour), 3 the cursor of
// the last curve hit (else as 2), 4 the arrow, 5 to 7 the module's marker cursors, 8 to 12 the
// sizing cursors, anything else the arrow. Coloured cursors are made once per colour and kept.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;

class PLOT_API CursorManager {
 public:
  // Made on the first call; a construction that fails is tried again at the next call.
  static CursorManager& Instance();

  // Sets and shows the cursor of the kind; answers the previous cursor. The document is not
  // used.
  HCURSOR SetCursorForType(int kind, const IPlotDoc* doc);
  // Sets and shows the pointer in the line colour of the curve (a data-source id); answers the
  // previous cursor. Kind 3 shows it from then on.
  HCURSOR SetCurveHitCursor(const IPlotDoc& doc, long curveID);

  // The cursor of a kind as the manager would set it (the host reports it).
  HCURSOR GetCursorOf(int kind) { return CursorOf(kind); }
  // The coloured cursor made for a colour; null when none was made.
  static HCURSOR FindColorCursor(COLORREF color);
  static int GetColorCursorCount();
  // The colour a coloured cursor was made for; false for any other cursor.
  static bool FindColorOfCursor(HCURSOR cursor, COLORREF& color);
  // Tests: destroys the coloured cursors and forgets the last curve hit.
  static void ResetForTests();

 private:
  CursorManager();
  HCURSOR CursorOf(int kind);

  HCURSOR m_hCurveHitCursor = nullptr;
};
