#pragma once
// Which items of a collapsible hierarchy are expanded: the tree cells ask it while they walk
// their items, and the digital legend expands and collapses items through it. The digital
// plot's tree-state mediator keeps the state with the plot's data, so it outlives the cells.
#include "plot/PlotApi.h"

class PLOT_API ITreeStateCoordinator {
 public:
  virtual ~ITreeStateCoordinator();
  // Whether the item with the curve data-source id shows its children.
  virtual bool IsRecordExpanded(long id) const = 0;
  virtual void ExpandRecord(long id) = 0;
  virtual void CollapseRecord(long id) = 0;
};
