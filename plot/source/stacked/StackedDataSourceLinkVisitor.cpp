/*
 * Connects the sources of a stacked plot with its rows. A visited curve source first gets a usable
 * stack id; that id then selects or makes the row, and a drawing for the curve is created in it
 * and handed to the manipulator. The stack id kept in the document's attribute server is the link
 * between these steps. Axis and grid sources use the same lookup but never make a row.
 */
#include "stacked/StackedDataSourceLinkVisitor.h"

#include "cartesian/CartesianCurveGroup.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/names/IIDServer.h"
#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"
#include "tables/CTableDrawing.h"
#include "tables/ICurveLegend.h"

StackedDataSourceLinkVisitor::StackedDataSourceLinkVisitor(IPlotDoc& doc,
                                                           ISourceVisitorManipulator& manipulator,
                                                           BaseStackedCurveMediator* mediator)
    : BaseCartesianDataSourceLinkVisitor(doc, manipulator, mediator, mediator),
      m_pStackedMediator(mediator) {}

StackedDataSourceLinkVisitor::~StackedDataSourceLinkVisitor() = default;

void StackedDataSourceLinkVisitor::VisitCurve(ICurveDataSource& source) {
  // A source visited again keeps its existing drawing and gets no second one.
  if (GetManipulator().HasDrawingForSource(source)) return;
  // Must come before the group lookup, which reads the stack id and may create a row from it.
  AssignOwnStackID(source);
  IPlotDoc& doc = GetPlotDoc();
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (group == nullptr) return;
  auto curve = std::make_unique<CurveDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                              GetMediator(), group, &source, GetDepthMin(), &doc);
  curve->SetLegendFlag(false);
  // The mediator is told first, because the move below leaves the local pointer empty.
  if (GetMediator() != nullptr) GetMediator()->AddCurveDrawing(*curve);
  GetManipulator().AddDrawingForSource(std::move(curve));
}

void StackedDataSourceLinkVisitor::AssignOwnStackID(const ICurveDataSource& source) {
  IPlotDoc& doc = GetPlotDoc();
  const long xAxisStackID =
      m_pStackedMediator != nullptr ? m_pStackedMediator->GetXAxisGroupStackID() : id::invalidID;
  const long stackID =
      StackedUtil::GetOrAssignStackID(doc, source.GetID(), xAxisStackID, doc.GetDocIDServer());
  // A pasted curve keeps the row id of the plot it came from, which may name a taken row here
  // (or the X-axis stack): it gets a row of its own.
  CartesianCurveGroup* taken = nullptr;
  // The lookup fills taken before the later tests read it. If row 3 already holds a curve, a
  // pasted source with id 3 gets a new id, while an empty row 3 that is not the X-axis stack is
  // simply used.
  if (m_pStackedMediator != nullptr &&
      m_pStackedMediator->GetStackGroupManager().FindStackByStackID(stackID, taken) &&
      (taken->GetNumCurves() > 0 || m_pStackedMediator->GetXAxisGroupStackID() == stackID)) {
    KX_FAIL("pStackGrp->GetNumManagedCurves() == 0");
    // VisitCurve looks the id up again afterwards, so the curve goes to the new row.
    StackedUtil::ReassignStackID(doc.GetDocAttribServer(), source.GetID(), doc.GetDocIDServer());
  }
}

ICurveGroup* StackedDataSourceLinkVisitor::GetCurveGroupForSource(const IPlotDataSource& source) {
  long stackID = id::invalidID;
  if (!StackedUtil::GetStackID(GetPlotDoc().GetDocAttribServer(), source.GetID(), stackID)) {
    KX_ASSERT_TEXT(false, "0");
    return nullptr;
  }
  if (m_pStackedMediator == nullptr) return nullptr;
  CartesianCurveGroup* pGrp = nullptr;
  // The axes and grid of a stack carry its id too: they belong to the stack as it is.
  if (dynamic_cast<const ICurveDataSource*>(&source) == nullptr) {
    // Leaves the group null when no row has the id.
    m_pStackedMediator->GetStackGroupManager().FindStackByStackID(stackID, pGrp);
    return pGrp;
  }
  bool created = false;
  m_pStackedMediator->GetStackGroupManagerForEdit().FindOrCreateStack(
      stackID, m_pStackedMediator->GetPlotWrapperXAxisSettings(), pGrp, created);
  if (!KX_ASSERT_TEXT(pGrp, "pGrp")) return nullptr;
  // A row added once the plot's stock sources exist has to make its own here; before that it is
  // left without them.
  if (created && m_pStackedMediator->AreStockSourcesCreated()) pGrp->CreateStockSources();
  return pGrp;
}

void StackedDataSourceLinkVisitor::ValidateLegendBinding(IPlotDrawing& legend) {
  BaseCartesianDataSourceLinkVisitor::ValidateLegendBinding(legend);
  auto* curveLegend = dynamic_cast<ICurveLegend*>(&legend);
  if (curveLegend == nullptr || m_pStackedMediator == nullptr) return;
  // The coordinator belongs to the mediator and is shared by reference, so that legend rows and
  // stacks scroll together.
  curveLegend->GetTable().SetVerticalRowScrollCoordinator(
      &m_pStackedMediator->GetRowScrollCoordinator());
  curveLegend->SetDrawingQueryFlag(false);
  curveLegend->SetHighlightCurveOnHover(false);
}
