#pragma once
// Installs the data table's display-type manager over plot type 25, beside the sample kind's
// view, while it lives (the data table's own view is not built yet).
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
