#pragma once
// The maker of a plot view's interaction state machine. The UI states sit above the plot kinds:
// the interaction subsystem installs the maker when the module loads, and each view makes its
// machine through it.
#include <memory>

class IPlotSnapEngine;
class IPlotView;
class ISelectionManager;
class ISourceDrawingMapper;
class IUIFSM;

struct ViewStateMachines {
  // The mapper (the plot's display-type manager) may be null; the snap engine is not kept.
  using Maker = std::unique_ptr<IUIFSM> (*)(IPlotView& view, ISelectionManager& selection,
                                            ISourceDrawingMapper* mapper,
                                            IPlotSnapEngine* snapEngine);

  Maker makeMachine = nullptr;

  static void Install(const ViewStateMachines& makers);
  static const ViewStateMachines& Installed();
};
