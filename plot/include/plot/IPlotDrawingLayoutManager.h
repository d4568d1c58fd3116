#pragma once
// The layout manager that each plot view owns: divides the view (logical units, 0..10000 in each
// direction, y downwards) into the header, the docked legend area and the plot area, gives the
// floating overlays their default places and stores every place as the drawing's per-view layout
// attribute. Views call Layout on every refresh; it does nothing while the layout is valid.
#include <list>

#include "plot/PlotApi.h"

class BaseLayoutManager;
class IDraw3DDevice;
class IPlotDrawing;

class PLOT_API IPlotDrawingLayoutManager {
 public:
  // The view's plot drawings, in the view's order; not owned.
  using DrawingList = std::list<IPlotDrawing*>;

  virtual ~IPlotDrawingLayoutManager();
  // Marks the layout invalid; the next Layout computes it again.
  virtual void Invalidate() = 0;
  // Forgets the plot kind's own layout state (the curve drawings changed).
  virtual void ResetKindLayout() = 0;
  // Invalidates the layout when a change to these drawings moves the layout.
  virtual void OnDrawingsChanged(const DrawingList& drawings) = 0;
  // Whether the layout and the kind's layout are both valid.
  virtual bool IsSynchronized() const = 0;
  // Computes the layout unless it is valid; false when there was nothing to do.
  virtual bool Layout(IDraw3DDevice* device, const DrawingList& drawings) = 0;
  // Applies the kind's own layout to its drawings.
  virtual void ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) = 0;
  // Stores the default places of the drawings and lays each out for the screen.
  virtual void ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) = 0;
  // The manager that gives the floating legend and the marker tables their places; null when
  // there is none.
  virtual BaseLayoutManager* GetFloatingTableLayout() { return nullptr; }
};
