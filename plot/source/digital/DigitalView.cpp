/*
 * Moves the current x-marker of a digital plot along the transitions of its curves and keeps it in
 * sight. The move methods read the marker's x, ask CDigitalMarkerOperation for the target and hand
 * it to ApplyXMarkerX, which edits the marker through the marker manager. None of them scrolls:
 * UpdateForCommand does so when it receives a command recorded as an edit of the current marker.
 */
#include "plot/DigitalView.h"

#include <cmath>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "digital/CDigitalMarkerOperation.h"
#include "digital/DigitalCurveMediator.h"
#include "digital/DigitalDisplayTypeManager.h"
#include "digital/DigitalLayoutManager.h"
#include "kxcore/diag/Assert.h"
#include "mfc/cmd/CCmdUI.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISelectionManager.h"
#include "plot/IUIFSM.h"
#include "plot/IXMarkerMgr.h"
#include "plot/PlotCommandInfoLookup.h"
#include "stacked/StackRow.h"

IMPLEMENT_DYNAMIC(DigitalView, BaseCartesianPlotView)

BEGIN_MESSAGE_MAP(DigitalView, BaseCartesianPlotView)
END_MESSAGE_MAP()

namespace {

// The result can be null, and each caller tests it before using the marker.
const CartesianXMarkerDataSource* CurrentXMarker(const IPlotDoc& doc) {
  return doc.GetDataModel().GetXMarkerMgr().GetCurrentXMarkerDataSource();
}

}  // namespace

DigitalView::DigitalView(IPlotDoc& doc)
    : BaseCartesianPlotView(doc),
      m_pLayoutManager(std::make_unique<DigitalLayoutManager>(doc, *this)) {
  MakeStateMachine(doc);
}

// The explicit resets fix the order: the state machine goes first, while the layout manager and
// the view still exist.
DigitalView::~DigitalView() {
  m_pUIFSM.reset();
  m_pLayoutManager.reset();
}

IPlotDrawingLayoutManager& DigitalView::DoGetLayoutManager() { return *m_pLayoutManager; }

const BaseLayoutManager& DigitalView::GetCommonLayoutManager() const {
  return m_pLayoutManager->GetBasicLayoutManager();
}

unsigned DigitalView::GetSupportedMarkerFuncs() { return kDigitalMarkerFuncs; }

// A digital plot takes any number of x-markers, with any number of curves.
bool DigitalView::GetXMarkerLimit(int&) { return false; }

// Returns the number of ids collected, not of drawings selected: three selected drawings, one of
// them no curve, can give at most 2. A result of 0 makes the next and previous moves step by data
// points instead.
int DigitalView::GetSelectedCurveIDs(std::vector<long>& ids) const {
  ids.clear();
  std::list<const IPlotDrawing*> selection;
  if (GetPlotDoc().GetSelectionManager().GetCurrentSelection(selection) == 0) return 0;
  for (const IPlotDrawing* drawing : selection) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    if (source != nullptr) ids.push_back(source->GetID());
  }
  return static_cast<int>(ids.size());
}

void DigitalView::ApplyXMarkerX(double x) {
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(GetPlotDoc());
  // A NaN or infinite x ends here, which lets the moves to the first and last transition pass on
  // their result unchecked.
  if (xMarker == nullptr || !std::isfinite(x)) return;
  AString error;
  GetPlotDoc().GetDataModel().GetXMarkerMgrForEdit().EditCartesianXMarker(error, xMarker->GetName(),
                                                                          x);
}

// With curves selected, the search for the next transition is given their ids; without any, it
// goes to the next data point. In both cases x goes in as the present position and comes back as
// the target, so it is applied only when something was found.
void DigitalView::MoveXMarkerToNextTransition() {
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(GetPlotDoc());
  if (xMarker == nullptr) return;
  const CDigitalMarkerOperation operation(&GetPlotDoc());
  double x = xMarker->GetXValue();
  // This test comes before the selection is read and takes no account of it.
  if (operation.IsAtLastTransition(x)) return;
  std::vector<long> selected;
  const bool found = GetSelectedCurveIDs(selected) > 0 ? operation.GetNextTransition(x, selected)
                                                       : operation.GetNextDataPointX(x);
  if (found) ApplyXMarkerX(x);
}

// Mirrors the move forward, with the same choice between selected curves and data points.
void DigitalView::MoveXMarkerToPreviousTransition() {
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(GetPlotDoc());
  if (xMarker == nullptr) return;
  const CDigitalMarkerOperation operation(&GetPlotDoc());
  double x = xMarker->GetXValue();
  if (operation.IsAtFirstTransition(x)) return;
  std::vector<long> selected;
  const bool found = GetSelectedCurveIDs(selected) > 0
                         ? operation.GetPreviousTransition(x, selected)
                         : operation.GetPreviousDataPointX(x);
  if (found) ApplyXMarkerX(x);
}

// The selection plays no part in this jump. The marker test only spares the search, as
// ApplyXMarkerX makes it again.
void DigitalView::MoveXMarkerToFirstTransition() {
  if (CurrentXMarker(GetPlotDoc()) == nullptr) return;
  ApplyXMarkerX(CDigitalMarkerOperation(&GetPlotDoc()).GetFirstTransitionX());
}

void DigitalView::MoveXMarkerToLastTransition() {
  if (CurrentXMarker(GetPlotDoc()) == nullptr) return;
  ApplyXMarkerX(CDigitalMarkerOperation(&GetPlotDoc()).GetLastTransitionX());
}

// The item is enabled only if there is a current marker, the plot has a finite end in the given
// direction and the marker is not there yet. The end test is the one the next and previous moves
// use to give up, so the item is disabled where they would do nothing for that reason.
void DigitalView::UpdateTransitionItem(CCmdUI* cmdUI, bool towardsEnd) {
  if (cmdUI == nullptr) return;
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(GetPlotDoc());
  if (xMarker == nullptr) {
    cmdUI->Enable(FALSE);
    return;
  }
  const CDigitalMarkerOperation operation(&GetPlotDoc());
  const double end = towardsEnd ? operation.GetLastTransitionX() : operation.GetFirstTransitionX();
  // Without curve points there is no change time to go to.
  if (!std::isfinite(end)) {
    cmdUI->Enable(FALSE);
    return;
  }
  const double x = xMarker->GetXValue();
  const bool atEnd =
      towardsEnd ? operation.IsAtLastTransition(x) : operation.IsAtFirstTransition(x);
  cmdUI->Enable(atEnd ? FALSE : TRUE);
}

void DigitalView::UpdateForCommand(IVelmarCommand* command) {
  // The base class gets the command first, even a null one.
  BaseCartesianPlotView::UpdateForCommand(command);
  if (command == nullptr) return;
  IPlotDoc& doc = GetPlotDoc();
  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, doc.GetPlotOwner());
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(doc);
  // Commands that did not edit the current marker of this plot leave the visible range alone.
  if (record == nullptr || xMarker == nullptr ||
      !record->HasEditedXMarker(xMarker->GetID(), doc.GetDataModel().GetOwnerID()))
    return;
  ScrollToCurrentXMarker();
}

void DigitalView::ScrollToCurrentXMarker() {
  IPlotDoc& doc = GetPlotDoc();
  const CartesianXMarkerDataSource* xMarker = CurrentXMarker(doc);
  auto* manager = dynamic_cast<DigitalDisplayTypeManager*>(doc.GetDisplayTypeManager());
  DigitalCurveMediator* mediator = manager ? manager->GetDigitalMediator() : nullptr;
  if (xMarker == nullptr || mediator == nullptr) return;
  std::list<IPlotDrawing*> drawings;
  manager->GetDrawingsForEdit(xMarker->GetID(), drawings);
  const auto* drawing =
      drawings.empty() ? nullptr : dynamic_cast<const CartesianXMarkerDrawing*>(drawings.front());
  const std::vector<CartesianCurveGroup*> stacks = mediator->GetSortedStackGroups();
  // The visible range is read from the camera of the first stack, so a plot without stacks has
  // nothing to scroll.
  IPlotSubViewRenderController* camera =
      stacks.empty() ? nullptr : stacks.front()->GetSubViewRenderController(*this);
  if (drawing == nullptr || camera == nullptr) return;
  const double x = drawing->GetNormalizedX();
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  camera->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // A marker exactly on an edge of the range counts as visible, and the view does not move.
  if (!std::isfinite(x) || (x >= x0 && x <= x1)) return;
  // The width is kept and the marker put in the centre: with 0.2 to 0.4 visible and the marker at
  // 0.7, w is 0.2 and the new range 0.6 to 0.8. The y and z limits are passed back as read.
  const double w = static_cast<double>(x1) - x0;
  SetSubViewCameraSettings(static_cast<float>(x - w / 2), static_cast<float>(x + w / 2), y0, y1, z0,
                           z1, camera, true, true, 0, true, false, false);
}
