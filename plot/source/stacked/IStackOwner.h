#pragma once
// What the stacks of a stack-type plot ask of the mediator that owns them: its document, the
// plot type under which the data manager keeps the stacks' sub-view ids, a new group for a
// stack, the stacks and the order of their rows. The mediator implements it, so that the
// stacks' manager and helpers do not include the class that owns them.
#include <memory>
#include <vector>

#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class IPlotDoc;
class CartesianCurveGroup;
class StackedGroupManager;

class PLOT_API IStackOwner {
 public:
  virtual ~IStackOwner() = default;
  // Null without a document.
  virtual IPlotDoc* GetStackDocument() = 0;
  virtual PlotType GetStackPlotType() const = 0;
  // A new group for the stack.
  virtual std::unique_ptr<CartesianCurveGroup> CreateStackGroup(long stackID, long subViewID) = 0;
  virtual const StackedGroupManager& GetStackGroupManager() const = 0;
  // The stack ids in the order the rows are laid out (see the mediator).
  virtual void SortRowStackIDs(std::vector<long>& stackIDs) const = 0;
  // The first data stack in creation order; the X-axis stack while it is alone.
  virtual CartesianCurveGroup* GetFirstDataStackGroup() const = 0;
};
