/*
 * Turns curve sources into polar drawings and ties them to the mediator's single group. The
 * parameter type of the source's Y column picks the drawing class and its depth; the document
 * supplies the drawing's id. The finished drawing is registered with the mediator before ownership
 * passes to the caller.
 */
#include "polar/PolarDataSourceLinkVisitor.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxpost/column/Column.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "polar/PolarCirRegArcDrawing.h"
#include "polar/PolarCurveDrawing.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"

namespace {

// A Y column of circle, region or arc data (the host data library's kinds 3 to 5).
bool IsChartDataColumn(const ICurveDataSource& source) {
  // A source without a Y column counts as kind 0, which is outside 3 to 5, so it becomes an
  // ordinary curve.
  const Column* column = source.GetYColumn();
  const int kind = column != nullptr ? static_cast<int>(column->GetParameterType()) : 0;
  return kind >= 3 && kind <= 5;
}

}  // namespace

// The mediator is kept as a plain pointer and is not owned, so it has to outlive the use of this
// visitor.
PolarDataSourceLinkVisitor::PolarDataSourceLinkVisitor(IPlotDoc& doc,
                                                       ISourceVisitorManipulator& manipulator,
                                                       PolarCurveMediator* mediator, int plotType)
    : CBasePolarDataSourceLinkVisitor(doc, manipulator, mediator),
      m_pMediator(mediator),
      m_plotType(plotType) {}

PolarDataSourceLinkVisitor::~PolarDataSourceLinkVisitor() = default;

PolarCurveGroup* PolarDataSourceLinkVisitor::GetPolarCurveGroupForSource(const IPlotDataSource&) {
  return m_pMediator != nullptr ? m_pMediator->GetPolarCurveGroup() : nullptr;
}

ICurveGroup* PolarDataSourceLinkVisitor::GetCurveGroupForSource(const IPlotDataSource& source) {
  return GetPolarCurveGroupForSource(source);
}

std::unique_ptr<IPlotDrawing> PolarDataSourceLinkVisitor::CreateCurveDrawing(
    ICurveDataSource& source, IPlotDoc& doc) {
  PolarCurveGroup* group = GetPolarCurveGroupForSource(source);
  // A null mediator also ends here, since the group lookup above then gives null.
  if (!KX_ASSERT(group && "a curve belongs to a curve group")) return nullptr;
  const long id = doc.GetDrawingIDForSource(source, id::invalidID);
  std::unique_ptr<CurveDrawing> curve;
  if (IsChartDataColumn(source))
    curve = std::make_unique<PolarCirRegArcDrawing>(id, m_pMediator, group, &source, kGridDepth,
                                                    &doc, m_plotType);
  else
    curve = std::make_unique<PolarCurveDrawing>(id, m_pMediator, group, &source, kCurveDepth, &doc,
                                                m_plotType);
  // The mediator receives a reference to a drawing that the caller will own; returning the
  // unique_ptr moves ownership but leaves the object's address unchanged.
  if (m_pMediator != nullptr) m_pMediator->AddCurveDrawing(*curve);
  return curve;
}
