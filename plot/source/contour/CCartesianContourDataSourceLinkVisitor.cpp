/*
 * Creates contour drawings for a Cartesian contour plot and binds each to the mediator's contour
 * group. CreateContourDrawing gets the group from GetCurveGroupForSource, which ignores the source
 * it is given because the mediator supplies one group for all of them.
 */
#include "contour/CCartesianContourDataSourceLinkVisitor.h"

#include "contour/CContourDrawing.h"
#include "contour/CContourMediator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IContourDataSource.h"
#include "plot/IPlotDoc.h"

CCartesianContourDataSourceLinkVisitor::CCartesianContourDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CContourMediator* mediator)
    : ContourLinkVisitor(mediator, doc, manipulator, mediator, nullptr) {}

CCartesianContourDataSourceLinkVisitor::~CCartesianContourDataSourceLinkVisitor() = default;

ICurveGroup* CCartesianContourDataSourceLinkVisitor::GetCurveGroupForSource(
    const IPlotDataSource&) {
  ICurveGroup* group = m_pContourMediator ? m_pContourMediator->GetContourGroup() : nullptr;
  // The cast is only a test: a group that is not Cartesian counts as none.
  return dynamic_cast<ICartesianCurveGroup*>(group) != nullptr ? group : nullptr;
}

std::unique_ptr<IPlotDrawing> CCartesianContourDataSourceLinkVisitor::CreateContourDrawing(
    IContourDataSource& source, IPlotDoc& doc) {
  ICurveGroup* group = GetCurveGroupForSource(source);
  // The group is null without a mediator, without a contour group or with one that is not
  // Cartesian; no drawing is made then.
  if (!KX_ASSERT_TEXT(group != nullptr, "0")) return nullptr;
  auto drawing =
      std::make_unique<CContourDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                        m_pContourMediator, group, &source, GetDepthMin(), &doc);
  // Added by reference before ownership passes to the caller through the returned pointer.
  if (m_pContourMediator != nullptr) m_pContourMediator->AddCurveDrawing(*drawing);
  return drawing;
}
