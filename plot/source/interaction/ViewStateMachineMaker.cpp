// The views of every plot kind make their state machine, with the UI states above the kinds,
// and the marker hits their drag adapter, through the makers installed here when the module
// loads.
#include <memory>

#include "engine/CMarkerDrawing.h"
#include "engine/ViewStateMachines.h"
#include "interaction/CMarkerDraggableAdapter.h"
#include "plot/BasicUIFSM.h"
#include "probes/CProbeMarkerHit.h"

namespace {

std::unique_ptr<IUIFSM> MakeViewStateMachine(IPlotView& view, ISelectionManager& selection,
                                             ISourceDrawingMapper* mapper,
                                             IPlotSnapEngine* snapEngine) {
  return std::make_unique<BasicUIFSM>(view, selection, mapper, snapEngine);
}

std::unique_ptr<IDraggable> MakeMarkerDraggable(IPlotDrawing* marker, IPlotDoc* doc) {
  auto* drawing = dynamic_cast<CMarkerDrawing*>(marker);
  if (!drawing) return nullptr;
  return std::make_unique<CMarkerDraggableAdapter>(drawing, doc);
}

const bool kStateMachineInstalled = [] {
  ViewStateMachines::Install({.makeMachine = &MakeViewStateMachine});
  CProbeMarkerHit::SetDraggableMaker(&MakeMarkerDraggable);
  return true;
}();

}  // namespace
