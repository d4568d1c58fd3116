#include "eye/EyeDiagramDisplayTypeManager.h"

#include "cartesian/CartesianFamilyDisplayTypeManagerImpl.h"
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

template class MediatorDisplayTypeManager<EyeDiagramCurveMediator>;
template class CartesianFamilyDisplayTypeManager<EyeDiagramCurveMediator>;

EyeDiagramDisplayTypeManager::EyeDiagramDisplayTypeManager(IPlotDoc& doc)
    : CartesianFamilyDisplayTypeManager(doc) {
  // The order matters: the link visitor and the property server need the mediator.
  m_sorter = std::make_unique<EyeDiagramDrawingSorter>();
  m_policy = std::make_unique<CartesianMultiSelectionPolicy>();
  m_mediator = std::make_unique<EyeDiagramCurveMediator>(this, this, &doc);
  m_linkVisitor = std::make_unique<EyeDiagramDataSourceLinkVisitor>(doc, *this, m_mediator.get());
  if (auto make = EyePropertyServers::Installed().makeDisplayType)
    m_displayTypeProperty = make(&doc, m_mediator.get());
}

EyeDiagramDisplayTypeManager::~EyeDiagramDisplayTypeManager() {
  // The drawings go first: curve drawings leave the mediator's groups as they go.
  UnlinkAllDataSources();
  m_mediator.reset();
  m_policy.reset();
  m_sorter.reset();
  m_linkVisitor.reset();
  m_displayTypeProperty.reset();
}

// --- Which drawings belong to the full waveform

void EyeDiagramDisplayTypeManager::CollectCartesianDrawings(
    std::list<const IPlotDrawing*>& out, const std::list<const IPlotDrawing*>& drawings) const {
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
    if (source != nullptr && GetEyeSubPlot(server, source->GetID()) == kEyeSubPlotCartesian)
      out.push_back(drawing);
  }
}

bool EyeDiagramDisplayTypeManager::ShowDrawingInViews(const IPlotDrawing& drawing) const {
  const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(GetPlotDoc());
  KX_ASSERT(pEDTA && "pEDTA");
  if (pEDTA != nullptr && pEDTA->GetShowFullWave()) return true;
  std::list<const IPlotDrawing*> cartesian;
  CollectCartesianDrawings(cartesian, {&drawing});
  return cartesian.empty();
}

// --- Host commands

bool EyeDiagramDisplayTypeManager::SynchronizeTraceStates(IVelmarCommand* command) {
  if (m_mediator) m_mediator->Synchronize(command);
  IPlotOwner* owner = GetPlotDoc().GetDataModel().GetIPlotOwner();
  const CPlotVelmarCommandInfo* record =
      owner != nullptr ? GetPlotVelmarCommandInfo(command, owner) : nullptr;
  if (record != nullptr &&
      (record->GetOwnerChangeFlags(owner->GetID()).to_ulong() & kFullWaveChangedFlag) != 0) {
    const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(GetPlotDoc());
    if (KX_ASSERT(pEDTA && "pEDTA")) ApplyFullWave(pEDTA->GetShowFullWave());
  }
  return BaseDisplayTypeManager::SynchronizeTraceStates(command);
}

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
  if (m_mediator && type == typeid(ICartesianAxisGridController*))
    return static_cast<ICartesianAxisGridController*>(m_mediator.get());
  return nullptr;
}

void EyeDiagramDisplayTypeManager::DoCreateStockSources() {
  if (!KX_ASSERT(m_mediator && "m_mediator")) return;
  m_mediator->CreateStockSources();
}

// --- IPlotCoordinate

bool EyeDiagramDisplayTypeManager::GetPlotCoordinateByScreen(
    std::vector<Value>& values, int x, int y, const IPlotRefreshContext& view) const {
  return m_mediator && m_mediator->GetPlotCoordinateByScreen(values, x, y, view);
}
