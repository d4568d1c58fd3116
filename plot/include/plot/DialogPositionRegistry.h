#pragma once
// Where the user left a resizable dialog: its window rectangle in screen coordinates, kept by
// the host desktop's registry under the key "PlotUI", in a value named by the dialog's resource
// id, as "left,top,right,bottom".
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class PLOT_API DialogPositionRegistry {
 public:
  // A write the registry refuses fails the check "b".
  static void WriteDialogPosition(const RECT& rect, long dialogID);
  // True with the stored rectangle; false, with every side 0, when the dialog was never stored
  // or its value is not four decimal integers.
  static bool ReadDialogPosition(RECT& rect, long dialogID);
};
