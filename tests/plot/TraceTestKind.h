#pragma once
// A plot kind for the wrapper's tests: its display-type manager records which sources are linked
// and unlinked, in order. Installed over the plot-kind table for one plot type.
#include <vector>

#include "FakePlotKind.h"
#include "engine/PlotKinds.h"
#include "plot/IPlotDataSource.h"

class RecordingManager : public FakeDisplayTypeManager {
 public:
  RecordingManager(IPlotDoc& doc, int plotType) : FakeDisplayTypeManager(doc, plotType) {
    s_last = this;
  }
  ~RecordingManager() override {
    if (s_last == this) s_last = nullptr;
  }
  void LinkDataSource(const IPlotDataSource& source) override {
    m_linked.push_back(source.GetID());
  }
  void UnlinkDataSource(const IPlotDataSource& source) override {
    m_unlinked.push_back(source.GetID());
  }
  std::vector<long> m_linked;
  std::vector<long> m_unlinked;
  static inline RecordingManager* s_last = nullptr;
};

class ScopedRecordingKind {
 public:
  explicit ScopedRecordingKind(int plotType) : m_plotType(plotType) {
    static const PlotKindMakers makers{
        [](IPlotDoc& doc, int type, DigitalHeirarchyMgr*) -> IDisplayTypeManager* {
          return new RecordingManager(doc, type);
        },
        [](IPlotDoc& doc) -> CView* { return new FakePlotView(doc); }};
    SetPlotKindOverride(plotType, &makers);
  }
  ~ScopedRecordingKind() { SetPlotKindOverride(m_plotType, nullptr); }

 private:
  int m_plotType;
};
