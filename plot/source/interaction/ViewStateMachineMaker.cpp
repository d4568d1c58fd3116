// The views of every plot kind make their state machine, with the UI states above the kinds,
// through the maker installed here when the module loads.
#include <memory>

#include "engine/ViewStateMachines.h"
#include "plot/BasicUIFSM.h"

namespace {

std::unique_ptr<IUIFSM> MakeViewStateMachine(IPlotView& view, ISelectionManager& selection,
                                             ISourceDrawingMapper* mapper,
                                             IPlotSnapEngine* snapEngine) {
  return std::make_unique<BasicUIFSM>(view, selection, mapper, snapEngine);
}

const bool kStateMachineInstalled = [] {
  ViewStateMachines::Install({.makeMachine = &MakeViewStateMachine});
  return true;
}();

}  // namespace
