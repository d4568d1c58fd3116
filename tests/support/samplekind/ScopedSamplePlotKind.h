#pragma once
// Installs the sample plot kind over the plot-kind table for one plot type while it lives.
class SampleDisplayTypeManager;

class ScopedSamplePlotKind {
 public:
  explicit ScopedSamplePlotKind(int plotType);
  ~ScopedSamplePlotKind();
  ScopedSamplePlotKind(const ScopedSamplePlotKind&) = delete;
  ScopedSamplePlotKind& operator=(const ScopedSamplePlotKind&) = delete;

  // The manager made last, null once it is gone.
  static SampleDisplayTypeManager* LastManager();

 private:
  int m_plotType;
};
