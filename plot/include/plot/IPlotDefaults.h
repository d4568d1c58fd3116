#pragma once
// The host's defaults given when a display data manager is made.
class IPlotDefaults {
 public:
  virtual ~IPlotDefaults() = default;
  virtual int GetLegendDockMode() const = 0;
  virtual bool GetShowMinorGrid() const = 0;
  virtual bool GetShowMajorGrid() const = 0;
  virtual bool GetShowAxisTitle() const = 0;
};
