#pragma once
// The plot's highlighted drawings (hover feedback), each with its highlight information.
#include <memory>

#include "plot/PlotApi.h"

class CDrawingHighlightContext;
class IInterfaceQueriable;
class IPlotDrawing;

class PLOT_API IHighlightManager {
 public:
  // Takes over the context's contents; null does nothing.
  virtual void HighlightDrawings(std::unique_ptr<CDrawingHighlightContext> context) = 0;
  virtual void HighlightDrawing(const IPlotDrawing* drawing,
                                std::unique_ptr<IInterfaceQueriable> info) = 0;
  virtual const CDrawingHighlightContext& GetHighlightDrawingContext() const = 0;

 protected:
  ~IHighlightManager() = default;
};
