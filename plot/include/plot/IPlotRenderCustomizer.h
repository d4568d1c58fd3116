#pragma once
// The host's customisation of plot rendering.
class IPlotRenderCustomizer {
 public:
  virtual ~IPlotRenderCustomizer() = default;
  virtual double GetGlobalPlotScaleFactor() const = 0;
};
