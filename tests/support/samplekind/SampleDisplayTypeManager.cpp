/*
 * Ties a plot document to one mediator, one curve group and a sub-view per view. Coordinate and
 * curve queries are forwarded to the mediator, which also serves as the curve mapper, so drawings
 * and lookups share a single registry. Curves enter that registry through the link visitor and
 * leave it in OnRemoveDrawing. Layout servers are kept per view id and outlast the single call
 * that creates a controller.
 */
#include "support/samplekind/SampleDisplayTypeManager.h"

#include "plot/BasicLayoutAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IPlotView.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotSubViewController.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleDrawingSorter.h"
#include "support/samplekind/SampleLinkVisitor.h"
#include "support/samplekind/SampleMultiSelectionPolicy.h"

// Members are built in declaration order, and the link visitor is handed *m_mediator, so
// m_mediator must stay declared before m_linkVisitor. The mediator receives this while the object
// is still under construction.
SampleDisplayTypeManager::SampleDisplayTypeManager(IPlotDoc& doc, int plotType)
    : BaseDisplayTypeManager(doc),
      m_plotType(plotType),
      m_sorter(std::make_unique<SampleDrawingSorter>()),
      m_policy(std::make_unique<SampleMultiSelectionPolicy>()),
      m_mediator(std::make_unique<SampleCurveMediator>(this, &doc, this)),
      m_linkVisitor(std::make_unique<SampleLinkVisitor>(doc, *this, *m_mediator)) {}

// Unlinking has to happen in this body: the overrides below are still in force here and m_mediator
// still exists, neither of which holds once the base destructor runs.
SampleDisplayTypeManager::~SampleDisplayTypeManager() { UnlinkAllDataSources(); }

void SampleDisplayTypeManager::SortDrawings(std::list<const IPlotDrawing*>& drawings,
                                            const IPlotDrawing* front) const {
  m_sorter->SortDrawings(drawings, front);
}

IPlotDataSourceVisitor& SampleDisplayTypeManager::GetLinkVisitor() { return *m_linkVisitor; }

const ICurveDrawingMapper* SampleDisplayTypeManager::GetCurveDrawingMapper() const {
  return m_mediator.get();
}

bool SampleDisplayTypeManager::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                                long curveDrawingID) const {
  return m_mediator->GetValuesAtSweep(values, sweep, curveDrawingID);
}

bool SampleDisplayTypeManager::GetScreenCoordinateByPlot(int& x, int& y,
                                                         const std::vector<Value>& values,
                                                         long curveDrawingID,
                                                         const IPlotRefreshContext& view) const {
  return m_mediator->GetScreenCoordinateByPlot(x, y, values, curveDrawingID, view);
}

const ICurveDrawing* SampleDisplayTypeManager::FindCurveDrawing(long id) const {
  return m_mediator->FindCurve(id);
}

ICurveDrawing* SampleDisplayTypeManager::FindCurveDrawingForEdit(long id) {
  return m_mediator->FindCurve(id);
}

const IMultiSelectionPolicy& SampleDisplayTypeManager::GetMultiSelectionPolicy() const {
  return *m_policy;
}

const ICurveMediator* SampleDisplayTypeManager::GetCurveMediator() const {
  return m_mediator.get();
}

ICurveMediator* SampleDisplayTypeManager::GetCurveMediatorForEdit() { return m_mediator.get(); }

// The substitute container is a raw pointer that is not deleted here, so whoever sets it keeps it
// alive until it is replaced or reset to null.
ICurveMediator* SampleDisplayTypeManager::GetCurveContainerForEdit() {
  return m_pContainer != nullptr ? m_pContainer : m_mediator.get();
}

// The sample kind has no stock sources yet.
void SampleDisplayTypeManager::DoCreateStockSources() {}

void SampleDisplayTypeManager::OnUnlinkDataSource(const IPlotDataSource&) { ++m_unlinkNotices; }

void SampleDisplayTypeManager::OnRemoveDrawing(const IPlotDrawing& drawing) {
  ++m_removedDrawings;
  // Drawings that are not curves are only counted. The const is cast away because the mediator
  // takes a mutable curve.
  if (auto* curve = dynamic_cast<ICurveDrawing*>(const_cast<IPlotDrawing*>(&drawing)))
    m_mediator->RemoveCurveDrawing(*curve);
}

// The one sub-view fills the middle of the view (its layout is fixed, per view); a saved camera
// is applied once, else the group sets the new controller up.
std::unique_ptr<IPlotSubViewRenderController> SampleDisplayTypeManager::CreateSubViewController(
    long subViewID, IPlotView& view) {
  // Checked before the map is touched, so a foreign sub-view id leaves no empty server entry
  // behind.
  if (subViewID != SampleCurveMediator::kSubViewID) return nullptr;
  std::unique_ptr<PlotAttributeServer>& server = m_viewAttrServers[view.GetViewID()];
  // operator[] inserts a null slot on the first request for a view; later requests reuse the
  // server and its layout.
  if (!server) {
    server = std::make_unique<PlotAttributeServer>(&GetPlotDoc().GetAttributeManager(),
                                                   view.GetViewID());
    auto* layout = new BasicLayoutAttribute();
    layout->SetLayoutRect(RECT{1000, 1000, 9000, 9000});
    server->SetAttrib(layout, subViewID);
  }
  SampleCurveGroup& group = m_mediator->GetGroup();
  auto controller =
      std::make_unique<PlotSubViewController>(subViewID, server.get(), &group, &view, false);
  // The group's setup is skipped when a camera was restored, so it cannot replace that camera.
  if (!m_mediator->ApplySavedCamera(*controller, view, subViewID)) {
    group.InitializeSubViewController(*controller);
  }
  return controller;
}
