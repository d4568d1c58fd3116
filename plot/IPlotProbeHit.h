#pragma once
// What a probe under the cursor found (a plot item and where); the kinds of hit and their
// visitor complete it.
class IPlotProbeHit {
 public:
  virtual ~IPlotProbeHit() = default;
};
