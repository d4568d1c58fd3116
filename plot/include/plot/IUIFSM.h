#pragma once
// A plot view's interaction state machine: the input face of its current mode, plus the
// switching between its modes that the view and the document's marker commands ask for.
#include "plot/IUIInteractor.h"

class IPlotView;

class IUIFSM : public IUIInteractor {
 public:
  // The cursor the current mode wants.
  int GetCursorCode() const override { return GetCurrentMode()->GetCursorCode(); }

  virtual IPlotView& GetView() = 0;
  virtual void SetSelectionMode() = 0;
  virtual void SetMarkerMode() = 0;
  // Forgets a half-placed delta marker, then makes delta-marker placement current.
  virtual void SetDeltaMarkerMode() = 0;
  virtual const IUIInteractor* GetCurrentMode() const = 0;
  virtual IUIInteractor* GetCurrentMode() = 0;
};
