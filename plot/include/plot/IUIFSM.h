#pragma once
// A plot view's interaction state machine as the view drives it: the cursor it wants, the
// pointer position, keys and reset.
#include "win32/WinTypes.h"

class IPlotDoc;

class IUIFSM {
 public:
  virtual ~IUIFSM() = default;
  // A cursor kind of the cursor manager.
  virtual int GetCursorType(IPlotDoc& doc) const = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void OnKey(UINT ch, UINT flags) = 0;
  virtual void Reset() = 0;
};
