#pragma once
// A source that makes its own drawing and is drawn in a stage of its own: kind 0 below the
// curves, 1 above them (range masks), any other above everything (x-marker annotations).
#include <memory>

#include "plot/PlotApi.h"

class IPlotDoc;
class IPlotDrawing;

class PLOT_API IStageDataSource {
 public:
  virtual ~IStageDataSource();
  virtual int GetStageKind() const = 0;
  // The source's drawing, or null when it cannot be made yet.
  virtual std::unique_ptr<IPlotDrawing> CreateStageDrawing(IPlotDoc& doc) = 0;
};
