#pragma once
// Installs over plot type 25, while it lives, the data table's display-type manager and view,
// with the manager made last kept for the tests.
class CDataTableDisplayTypeManager;

class ScopedDataTablePlotKind {
 public:
  ScopedDataTablePlotKind();
  ~ScopedDataTablePlotKind();
  ScopedDataTablePlotKind(const ScopedDataTablePlotKind&) = delete;
  ScopedDataTablePlotKind& operator=(const ScopedDataTablePlotKind&) = delete;

  // The manager made last, null once it is gone.
  static CDataTableDisplayTypeManager* LastManager();
};
