#pragma once
// A plot view's interaction state machine as the view drives it: the cursor it wants, the
// pointer position, keys and reset, and the switching between its modes that the document's
// marker commands ask for.
#include "win32/WinTypes.h"

class IPlotDoc;
class IUIInteractor;

class IUIFSM {
 public:
  virtual ~IUIFSM() = default;
  // A cursor kind of the cursor manager.
  virtual int GetCursorType(IPlotDoc& doc) const = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void OnKey(UINT ch, UINT flags) = 0;
  virtual void Reset() = 0;

  // --- Modes
  virtual void SetSelectionMode() = 0;
  virtual void SetMarkerMode() = 0;
  // Forgets a half-placed delta marker, then makes delta-marker placement current.
  virtual void SetDeltaMarkerMode() = 0;
  // The current mode; it takes the keys sent to the mode itself.
  virtual IUIInteractor* GetCurrentMode() = 0;
};
