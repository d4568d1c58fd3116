/*
 * Routes plot type 25 to the data table's manager and view factories and remembers in s_lastTable
 * the manager built last, so that a test can reach an object it did not create itself.
 */
#include "support/samplekind/ScopedDataTablePlotKind.h"

#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableView.h"
#include "engine/PlotKinds.h"

namespace {

CDataTableDisplayTypeManager* s_lastTable = nullptr;

// Forgets the last manager when it goes.
class TrackedTableManager : public CDataTableDisplayTypeManager {
 public:
  using CDataTableDisplayTypeManager::CDataTableDisplayTypeManager;
  ~TrackedTableManager() override {
    // With managers A and then B made, destroying A leaves B remembered, while destroying B leaves
    // null and not A.
    if (s_lastTable == this) s_lastTable = nullptr;
  }
};

IDisplayTypeManager* MakeTableManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  auto* manager = new TrackedTableManager(doc);
  s_lastTable = manager;
  return manager;
}

CView* MakeTableView(IPlotDoc& doc) { return new CDataTableView(doc); }

}  // namespace

ScopedDataTablePlotKind::ScopedDataTablePlotKind() {
  const PlotKindMakers makers{&MakeTableManager, &MakeTableView};
  SetPlotKindOverride(25, &makers);
}

ScopedDataTablePlotKind::~ScopedDataTablePlotKind() { SetPlotKindOverride(25, nullptr); }

CDataTableDisplayTypeManager* ScopedDataTablePlotKind::LastManager() { return s_lastTable; }
