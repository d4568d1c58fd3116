/*
 * Answers the engine's requests for a plot made of stacks by handing them to the one mediator held
 * in the manager's parts. The constructor installs those parts, and GetStackMediator reads the
 * mediator back each time, so a request that comes while there is none has to cope with null.
 * Commands reach the mediator before the base class passes them on, so the drawings meet stacks
 * that are already up to date. The sorter among the parts pulls a graph's grid ahead of that
 * graph's other header drawings.
 */
#include "stacked/BaseStackedDisplayTypeManager.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "cartesian/BaseCartesianCurveGroupDrawing.h"
#include "cartesian/CartesianDrawingSorter.h"
#include "cartesian/CartesianGridDrawing.h"
#include "cartesian/CartesianMediatorFaces.h"
#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/EDockMode.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "stacked/BaseStackedCurveMediator.h"

namespace {

const ICartesianCurveGroup* GraphOf(const IPlotDrawing* drawing) {
  // Null for a drawing that is no Cartesian group drawing, so the sorter leaves such a drawing
  // where it stands.
  const auto* own = dynamic_cast<const BaseCartesianCurveGroupDrawing*>(drawing);
  return own != nullptr ? own->GetCartesianCurveGroup() : nullptr;
}

// The axis row of a stacked plot gives its grid and Y axis back to the view when the last curve
// row goes, and the view takes them last: a graph's grid is drawn before its own axes, so that
// its background stays under their lines, as in a plot that never had the rows and as the plot
// loaded again. Drawings of other graphs keep their order.
class StackedDrawingSorter : public CartesianDrawingSorter {
 protected:
  // Rebuilds the list in one walk, fetching a graph's grid forward when another drawing of that
  // graph is met first. With axis A, axis B, grid A, grid B the result is grid A, axis A, grid B,
  // axis B.
  void OrderHeaderDrawings(DrawingList& drawings) const override {
    DrawingList ordered;
    std::set<const IPlotDrawing*> placed;
    for (auto it = drawings.begin(); it != drawings.end(); ++it) {
      // A grid fetched forward is met again at its old position and must not be listed twice.
      if (placed.count(*it)) continue;
      const ICartesianCurveGroup* graph = GraphOf(*it);
      if (graph != nullptr && dynamic_cast<const CartesianGridDrawing*>(*it) == nullptr) {
        // The search starts behind the current drawing, so a grid that already stands ahead of its
        // axes is not moved.
        const auto grid = std::find_if(std::next(it), drawings.end(), [&](const IPlotDrawing* d) {
          return dynamic_cast<const CartesianGridDrawing*>(d) != nullptr && GraphOf(d) == graph &&
                 !placed.count(d);
        });
        if (grid != drawings.end()) {
          ordered.push_back(*grid);
          placed.insert(*grid);
        }
      }
      ordered.push_back(*it);
      placed.insert(*it);
    }
    drawings = std::move(ordered);
    CartesianDrawingSorter::OrderHeaderDrawings(drawings);
  }
};

}  // namespace

BaseStackedDisplayTypeManager::BaseStackedDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {
  SetParts(MakeStackParts());
}

DisplayTypeParts BaseStackedDisplayTypeManager::MakeStackParts() {
  DisplayTypeParts parts;
  parts.sorter = std::make_unique<StackedDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  parts.curvesLeaveMediatorAsDestroyed = true;
  return parts;
}

BaseStackedCurveMediator* BaseStackedDisplayTypeManager::GetStackMediator() const {
  // The cast is unchecked: a derived kind may only put a BaseStackedCurveMediator into the parts.
  // Null passes through as null.
  return static_cast<BaseStackedCurveMediator*>(GetPartsMediator());
}

int BaseStackedDisplayTypeManager::GetDefaultLegendDockMode() const { return DM_LEFT; }

void BaseStackedDisplayTypeManager::GetDisallowedLegendDockModes(std::set<int>& modes) const {
  modes.clear();
  modes.insert(DM_NONE);
}

bool BaseStackedDisplayTypeManager::IsLegendTransposed(const ILegendDataSource&) const {
  return false;
}

long BaseStackedDisplayTypeManager::GetStackSubViewID(long stackID) const {
  const BaseStackedCurveMediator* mediator = GetStackMediator();
  return mediator ? mediator->GetStackSubViewID(stackID) : id::invalidID;
}

const ICurveDrawingMapper* BaseStackedDisplayTypeManager::GetCurveDrawingMapper() const {
  return GetStackMediator();
}

bool BaseStackedDisplayTypeManager::BroadcastToDrawings(IVelmarCommand* command) {
  if (BaseStackedCurveMediator* mediator = GetStackMediator())
    mediator->SynchronizeForCommand(command);
  return BaseDisplayTypeManager::BroadcastToDrawings(command);
}

bool BaseStackedDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (BaseStackedCurveMediator* mediator = GetStackMediator()) mediator->Synchronize(command);
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

const ICurveMediator* BaseStackedDisplayTypeManager::GetCurveMediator() const {
  // The assertion only reports; null is still returned. GetCurveContainer returns the same
  // mediator without reporting, for callers that may come while there is none.
  KX_ASSERT_TEXT(GetStackMediator(), "GetStackMediator()");
  return GetStackMediator();
}

ICurveMediator* BaseStackedDisplayTypeManager::GetCurveMediatorForEdit() {
  KX_ASSERT_TEXT(GetStackMediator(), "GetStackMediator()");
  return GetStackMediator();
}

void* BaseStackedDisplayTypeManager::GetInterface(const std::type_info& type) {
  BaseStackedCurveMediator* mediator = GetStackMediator();
  // The cast to IStackedRows must happen before the pointer becomes void*: the mediator has
  // several bases, and the caller can only turn the void* back into the type it asked for.
  if (mediator != nullptr && type == typeid(IStackedRows*))
    return static_cast<IStackedRows*>(mediator);
  return GetCartesianMediatorFace(mediator, type);
}

const ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainer() const {
  return GetStackMediator();
}

ICurveMediator* BaseStackedDisplayTypeManager::GetCurveContainerForEdit() {
  return GetStackMediator();
}

std::unique_ptr<IPlotSubViewRenderController>
BaseStackedDisplayTypeManager::CreateSubViewController(long subViewID, IPlotView& view) {
  // A cross cast: the view is asked whether it is also a refresh context. A view that is not one
  // gets no controller.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  BaseStackedCurveMediator* mediator = GetStackMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}

const IPlotCoordinate* BaseStackedDisplayTypeManager::GetCoordinateSource() const {
  return GetStackMediator();
}
