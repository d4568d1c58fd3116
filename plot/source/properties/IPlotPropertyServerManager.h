#pragma once
// The document's way to the host's property editor: after every selection change the
// document hands it the selection, which it shows in the property window (and, for a double
// click or the "Properties ..." command, in the property dialog too).
#include <list>

#include "kxface/prop/IPropOwner.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API IPlotPropertyServerManager : public IPropOwner {
 public:
  // The selection in selection order; showDialog also fills and shows the property dialog.
  virtual void ShowSelectionProperties(const std::list<const IPlotDrawing*>& selection,
                                       bool showDialog) = 0;

 protected:
  ~IPlotPropertyServerManager() = default;
};
