/*
 * Assembles the parts of an eye plot's display-type manager and passes on to the eye curve
 * mediator what depends on the curve groups: stock sources, sub-view controllers and coordinates.
 * Its own work is the full-waveform sub-view. After a host command the mediator synchronises
 * first; then, if the command's owner flags carry the full-wave bit, the full-waveform drawings
 * are shown or hidden in the views. Both that step and the question whether a single drawing may
 * appear in views rest on the same sub-plot tags.
 */
#include "eye/EyeDiagramDisplayTypeManager.h"

#include "cartesian/CartesianMultiSelectionPolicy.h"
#include "engine/PlotUtils.h"
#include "eye/EyeDiagramCurveMediator.h"
#include "eye/EyeDiagramDataSourceLinkVisitor.h"
#include "eye/EyeDiagramDrawingSorter.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/EyePropertyServers.h"
#include "kxcore/diag/Assert.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDisplayTypeManagerVisitor.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotType.h"

EyeDiagramDisplayTypeManager::EyeDiagramDisplayTypeManager(IPlotDoc& doc)
    : BaseDisplayTypeManager(doc) {
  SetParts(MakeParts(doc));
}

// The link visitor is given the mediator's raw pointer, so the mediator is built before it and
// moved into the record last. The move hands over ownership but leaves the object's address as it
// was, so the pointers given out earlier stay good.
DisplayTypeParts EyeDiagramDisplayTypeManager::MakeParts(IPlotDoc& doc) {
  DisplayTypeParts parts;
  parts.sorter = std::make_unique<EyeDiagramDrawingSorter>();
  parts.multiSelectionPolicy = std::make_unique<CartesianMultiSelectionPolicy>();
  auto mediator = std::make_unique<EyeDiagramCurveMediator>(this, this, &doc);
  parts.linkVisitor = std::make_unique<EyeDiagramDataSourceLinkVisitor>(doc, *this, mediator.get());
  // Without an installed maker the display-type property part stays null and the other parts are
  // made as usual.
  if (auto make = EyePropertyServers::Installed().makeDisplayType)
    parts.displayTypeProperty = make(&doc, mediator.get());
  parts.mediator = std::move(mediator);
  return parts;
}

// The static cast relies on MakeParts having put an EyeDiagramCurveMediator into the record. A
// null pointer passes through the cast as null, which is why callers test the result.
EyeDiagramCurveMediator* EyeDiagramDisplayTypeManager::GetEyeMediator() const {
  return static_cast<EyeDiagramCurveMediator*>(GetPartsMediator());
}

// --- Which drawings belong to the full waveform

void EyeDiagramDisplayTypeManager::CollectCartesianDrawings(
    std::list<const IPlotDrawing*>& out, const std::list<const IPlotDrawing*>& drawings) const {
  // The drawing's own tag decides first, because a transient trace has an eye drawing and a
  // waveform drawing of one source, which the source's tag could not tell apart. Only drawings
  // with neither tag wait for the second pass, so they end up behind the tagged ones and the input
  // order is not kept.
  out.clear();
  const PlotAttributeServer& server = GetPlotDoc().GetDocAttribServer();
  std::list<const IPlotDrawing*> undecided;
  for (const IPlotDrawing* drawing : drawings) {
    const int kind = GetEyeSubPlot(server, drawing->GetDrawingID());
    if (kind == kEyeSubPlotCartesian)
      out.push_back(drawing);
    else if (kind != kEyeSubPlotEye)
      undecided.push_back(drawing);
  }
  for (const IPlotDrawing* drawing : undecided) {
    const IPlotDataSource* source = drawing->GetDataSource();
    // A drawing without a source, or whose source is not tagged Cartesian, is left out.
    if (source != nullptr && GetEyeSubPlot(server, source->GetID()) == kEyeSubPlotCartesian)
      out.push_back(drawing);
  }
}

bool EyeDiagramDisplayTypeManager::ShowDrawingInViews(const IPlotDrawing& drawing) const {
  // A missing attribute is reported and then treated like a full waveform switched off.
  const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(GetPlotDoc());
  KX_ASSERT(pEDTA && "pEDTA");
  if (pEDTA != nullptr && pEDTA->GetShowFullWave()) return true;
  std::list<const IPlotDrawing*> cartesian;
  CollectCartesianDrawings(cartesian, {&drawing});
  return cartesian.empty();
}

// --- Host commands

bool EyeDiagramDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (EyeDiagramCurveMediator* mediator = GetEyeMediator()) mediator->Synchronize(command);
  IPlotOwner* owner = GetPlotDoc().GetDataModel().GetIPlotOwner();
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  // Only the one bit is tested: owner flags of 0x1200 contain 0x1000 and apply the setting, while
  // 0x0200 leaves the views as they are.
  if (record != nullptr &&
      (record->GetOwnerChangeFlags(owner->GetID()).to_ulong() & kFullWaveChangedFlag) != 0) {
    const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(GetPlotDoc());
    if (KX_ASSERT(pEDTA && "pEDTA")) ApplyFullWave(pEDTA->GetShowFullWave());
  }
  return SynchronizeDrawingTraceStates(command);
}

// Showing and hiding find their drawings differently. Hidden drawings are missing from a view's
// visible list, so showing collects them once from the manager's map for all views. Hiding asks
// each view what it shows now.
void EyeDiagramDisplayTypeManager::ApplyFullWave(bool show) {
  std::list<BasePlotView*> views;
  GetPlotDoc().GetAllViewsForEdit(views);
  std::list<const IPlotDrawing*> cartesian;
  if (show) {
    DrawingMap bySource;
    GetAllDrawings(bySource);
    std::list<const IPlotDrawing*> all;
    for (const auto& [id, drawings] : bySource)
      all.insert(all.end(), drawings.begin(), drawings.end());
    CollectCartesianDrawings(cartesian, all);
  }
  for (BasePlotView* view : views) {
    if (!show) {
      std::list<const IDrawing3D*> visible;
      view->GetVisibleDrawings(visible);
      std::list<const IPlotDrawing*> shown;
      for (const IDrawing3D* drawing : visible)
        if (const auto* plotDrawing = dynamic_cast<const IPlotDrawing*>(drawing))
          shown.push_back(plotDrawing);
      CollectCartesianDrawings(cartesian, shown);
      // A view that shows no full-waveform drawing is neither laid out nor painted again.
      if (cartesian.empty()) continue;
    }
    std::vector<INamedDrawing3D*> named;
    for (const IPlotDrawing* drawing : cartesian)
      named.push_back(const_cast<IPlotDrawing*>(drawing));
    if (show)
      view->ShowDrawings(named);
    else
      view->HideDrawings(named);
    view->InvalidateLayout(false);
    view->InvalidateRect(nullptr, TRUE);
  }
}

// --- The kind's parts

void EyeDiagramDisplayTypeManager::Accept(IDisplayTypeManagerVisitor& visitor) {
  visitor.VisitEyeDiagram(*this);
}

long EyeDiagramDisplayTypeManager::GetPlotType() const {
  const IPlotOwner* owner = GetPlotDoc().GetPlotOwner();
  return owner != nullptr ? owner->GetPlotType() : long{kPTNoPlotType};
}

bool EyeDiagramDisplayTypeManager::IsCurveReducible(long curveSourceID) const {
  return PlotUtils::CompareTraceTexts(curveSourceID, 0, GetPlotDoc());
}

void* EyeDiagramDisplayTypeManager::GetInterface(const std::type_info& type) {
  EyeDiagramCurveMediator* mediator = GetEyeMediator();
  // The pointer is cast to the interface before it becomes void*, since a base's address can
  // differ from the object's own. The caller must cast back to exactly the type it asked for.
  if (mediator && type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(mediator);
  return nullptr;
}

void EyeDiagramDisplayTypeManager::DoCreateStockSources() {
  EyeDiagramCurveMediator* mediator = GetEyeMediator();
  if (!KX_ASSERT(mediator && "mediator")) return;
  mediator->CreateStockSources();
}

// --- IPlotCoordinate

bool EyeDiagramDisplayTypeManager::GetPlotCoordinateByScreen(
    std::vector<Value>& values, int x, int y, const IPlotRefreshContext& view) const {
  const EyeDiagramCurveMediator* mediator = GetEyeMediator();
  return mediator && mediator->GetPlotCoordinateByScreen(values, x, y, view);
}

std::unique_ptr<IPlotSubViewRenderController> EyeDiagramDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  // The mediator works with a refresh context, so a view that does not also implement that
  // interface gets no controller.
  auto* context = dynamic_cast<const IPlotRefreshContext*>(&view);
  EyeDiagramCurveMediator* mediator = GetEyeMediator();
  if (!mediator || !context) return nullptr;
  return mediator->CreateSubViewRenderController(subViewID, *context);
}

const IPlotCoordinate* EyeDiagramDisplayTypeManager::GetCoordinateSource() const {
  return static_cast<const IPlotCoordinate*>(GetEyeMediator());
}
