/*
 * Routes the plot type given to the constructor to the sample manager and camera view, and keeps a
 * non-owning pointer to the manager made last.
 */
#include "support/samplekind/ScopedSamplePlotKind.h"

#include "engine/PlotKinds.h"
#include "support/samplekind/SampleCameraView.h"
#include "support/samplekind/SampleDisplayTypeManager.h"

namespace {

SampleDisplayTypeManager* s_lastManager = nullptr;

// Forgets the last manager when it goes.
class TrackedManager : public SampleDisplayTypeManager {
 public:
  using SampleDisplayTypeManager::SampleDisplayTypeManager;
  ~TrackedManager() override {
    // The comparison matters when two managers overlap: destroying the older one must not lose the
    // newer, which LastManager still has to return.
    if (s_lastManager == this) s_lastManager = nullptr;
  }
};

IDisplayTypeManager* MakeManager(IPlotDoc& doc, int plotType, DigitalHeirarchyMgr*) {
  auto* manager = new TrackedManager(doc, plotType);
  s_lastManager = manager;
  return manager;
}

CView* MakeView(IPlotDoc& doc) { return new SampleCameraView(doc); }

}  // namespace

ScopedSamplePlotKind::ScopedSamplePlotKind(int plotType) : m_plotType(plotType) {
  const PlotKindMakers makers{&MakeManager, &MakeView};
  SetPlotKindOverride(plotType, &makers);
}

// The type was stored at construction so that the same table entry is released here.
ScopedSamplePlotKind::~ScopedSamplePlotKind() { SetPlotKindOverride(m_plotType, nullptr); }

SampleDisplayTypeManager* ScopedSamplePlotKind::LastManager() { return s_lastManager; }
