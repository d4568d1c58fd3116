#pragma once
// The drawing registry of a display-type manager, as its link visitor reaches it.
#include <memory>

#include "plot/PlotApi.h"

class IPlotDataSource;
class IPlotDrawing;

class PLOT_API ISourceVisitorManipulator {
 public:
  virtual bool HasDrawingForSource(const IPlotDataSource& source) const = 0;
  // Takes over a newly made drawing (null is dropped) and hands it to the document's views.
  virtual void AddDrawingForSource(std::unique_ptr<IPlotDrawing> drawing) = 0;
  // Deletes the source's drawings; answers the number of source entries erased (0 or 1).
  virtual unsigned RemoveDrawingsForSource(const IPlotDataSource& source) = 0;

 protected:
  ~ISourceVisitorManipulator() = default;
};
