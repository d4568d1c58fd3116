/*
 * Links contour sources to the single group held by the contour mediator and makes their Smith
 * drawings. The source argument plays no part in choosing the group, and the polar lookup builds
 * on the general one.
 */
#include "contour/CSmithContourDataSourceLinkVisitor.h"

#include "contour/CContourDrawing.h"
#include "contour/CContourMediator.h"
#include "contour/CSmithContourGroup.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IContourDataSource.h"
#include "plot/IPlotDoc.h"

CSmithContourDataSourceLinkVisitor::CSmithContourDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CContourMediator* mediator)
    : ContourLinkVisitor(mediator, doc, manipulator, mediator) {}

CSmithContourDataSourceLinkVisitor::~CSmithContourDataSourceLinkVisitor() = default;

ICurveGroup* CSmithContourDataSourceLinkVisitor::GetCurveGroupForSource(const IPlotDataSource&) {
  return m_pContourMediator ? m_pContourMediator->GetContourGroup() : nullptr;
}

PolarCurveGroup* CSmithContourDataSourceLinkVisitor::GetPolarCurveGroupForSource(
    const IPlotDataSource& source) {
  // The cast gives null both for a missing group and for a group of another kind, so
  // CreateContourDrawing has one case to test.
  return dynamic_cast<CSmithContourGroup*>(GetCurveGroupForSource(source));
}

std::unique_ptr<IPlotDrawing> CSmithContourDataSourceLinkVisitor::CreateContourDrawing(
    IContourDataSource& source, IPlotDoc& doc) {
  PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
  if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
  auto drawing = std::make_unique<CContourDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                                   m_pContourMediator, group, &source,
                                                   GetDepthMin(), &doc, ContourChart::kSmith);
  // The mediator receives a reference while ownership goes to the caller through the returned
  // pointer.
  if (m_pContourMediator != nullptr) m_pContourMediator->AddCurveDrawing(*drawing);
  return drawing;
}
