/*
 * Extends the rectangular curve group with an overlay source that follows the group's curves.
 * CreateStockSources makes the overlay and links it to the manager, so it has to run before curves
 * are added or removed, and the destructor undoes the link. The grid and axis hooks mark their new
 * sources in the document's attributes as belonging to this sub-view.
 */
#include "eye/EyeDiagramCartesianCurveGroup.h"

#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "engine/BaseDisplayTypeManager.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/FullSignalOverlayDataSource.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

EyeDiagramCartesianCurveGroup::EyeDiagramCartesianCurveGroup(BaseDisplayTypeManager* manager,
                                                             IPlotDoc* doc,
                                                             IViewSubViewProvider* subViews,
                                                             ICurveMediator* mediator,
                                                             long subViewID)
    : CartesianCurveGroup(manager, doc, subViews, subViewID,
                          GetEyeSubViewCode(kEyeSubPlotCartesian),
                          GetEyeSubViewName(kEyeSubPlotCartesian)),
      m_pMediator(mediator) {}

EyeDiagramCartesianCurveGroup::~EyeDiagramCartesianCurveGroup() {
  // The destructor body runs before the members are destroyed, so the manager lets go of the
  // overlay while it still exists.
  if (m_pOverlayDs && m_pManager != nullptr) m_pManager->UnlinkDataSource(*m_pOverlayDs);
}

void EyeDiagramCartesianCurveGroup::AddCurve(ICurveDrawing* curve) {
  CartesianCurveGroup::AddCurve(curve);
  // The overlay tracks the curve's data source, not the drawing. A missing overlay is reported and
  // the curve then joins the base group only.
  if (KX_ASSERT(m_pOverlayDs) && curve != nullptr)
    m_pOverlayDs->AddCurve(curve->GetCurveDataSource());
}

void EyeDiagramCartesianCurveGroup::RemoveCurve(ICurveDrawing* curve) {
  CartesianCurveGroup::RemoveCurve(curve);
  // The data source is read after the base class has dropped the curve, so the drawing must
  // outlive that call.
  if (KX_ASSERT(m_pOverlayDs) && curve != nullptr)
    m_pOverlayDs->RemoveCurve(curve->GetCurveDataSource());
}

void EyeDiagramCartesianCurveGroup::CreateStockSources() {
  CartesianCurveGroup::CreateStockSources();
  // A repeated call keeps the existing overlay, together with the curves it has gathered. Without
  // a document there is no id to give it, so none is made.
  if (m_pOverlayDs || m_pDoc == nullptr) return;
  m_pOverlayDs = std::make_unique<FullSignalOverlayDataSource>(
      m_pDoc->GetIDForStockSource(GetStockSourceName(kFullSignalOverlayItemName)), m_pDoc,
      m_pMediator);
  if (m_pManager != nullptr) m_pManager->LinkDataSource(*m_pOverlayDs);
}

void EyeDiagramCartesianCurveGroup::OnGridSourceCreated(CartesianGridDataSource* source,
                                                        CartesianGridDescAttribute*, IPlotDoc*,
                                                        bool) {
  if (source != nullptr) TagForFullSignal(source->GetID());
}

void EyeDiagramCartesianCurveGroup::OnAxisSourceCreated(CartesianLineAxisDataSource* source,
                                                        IPlotDoc*, LineAxisRenderAttribute*, bool) {
  if (source != nullptr) TagForFullSignal(source->GetID());
}

// The tag is stored under the source's id, so the source needs its final id by the time a hook
// passes it here.
void EyeDiagramCartesianCurveGroup::TagForFullSignal(long sourceID) {
  if (m_pDoc != nullptr)
    SetEyeSubPlot(m_pDoc->GetDocAttribServer(), sourceID, kEyeSubPlotCartesian);
}
