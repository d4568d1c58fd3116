#pragma once
// Offered by the desktop of a regression-testing host.
class IReportSetupTestApp {
 public:
  virtual ~IReportSetupTestApp() = default;
  virtual bool IsRegressionTestMode() const = 0;
};
