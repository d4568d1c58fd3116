#pragma once
// Every mouse cursor of the plot goes through the one process-wide manager, by cursor kind:
// 1 cross, 2 the highlight cursor (a pointer in the stored highlight colour), 3 the cursor of
// the last curve hit (else as 2), 5 to 7 the module's marker cursors, 8 to 12 the sizing
// cursors, anything else the arrow. Coloured cursors are made once per colour and kept.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;

class PLOT_API CursorManager {
 public:
  static CursorManager& Instance();

  // Sets and shows the cursor of the kind; answers the previous cursor. The document is not
  // used.
  HCURSOR SetCursorForType(int kind, const IPlotDoc* doc);

 private:
  CursorManager();
  HCURSOR CursorOf(int kind);

  // Not yet: curve hits set it with the interaction states («pointing and hover»); until then kind
  // 3 shows kind 2.
  HCURSOR m_hCurveHitCursor = nullptr;
};
