#pragma once
// Progress reporting for long builds. The module tells the monitor what it is doing; the host
// decides how to show it. Every operation has an empty default so a host overrides only what
// it shows.
class AString;

class IProgressMonitor {
 public:
  virtual ~IProgressMonitor() = default;

  virtual void SetTitle(const AString& /*title*/) {}       // e.g. "Building Eye Measurements"
  virtual void SetCurrentStep(const AString& /*step*/) {}  // e.g. "Binning/Calculating"
  virtual void ShowText(const AString& /*text*/) {}        // e.g. "Adding curve: " + name
  virtual void SetPercentDone(int /*percent*/) {}          // 0 to 100
  virtual void Tick() {}                                   // some work was done
  // The build is over; 1 when it completed.
  virtual void Finish(int /*result*/) {}
};
