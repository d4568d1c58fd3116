#pragma once
// The host's defaults for a new plot's view.
class IPlotViewDefaults {
 public:
  virtual ~IPlotViewDefaults() = default;
  virtual bool IsLegendShown() const = 0;
  virtual bool IsHeaderShown() const = 0;
};
