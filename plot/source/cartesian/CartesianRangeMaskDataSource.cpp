/*
 * Represents the range mask among a plot's stage sources: it carries the curve group and the four
 * side switches, and makes the drawing that reads both back when it draws.
 */
#include "cartesian/CartesianRangeMaskDataSource.h"

#include "cartesian/CartesianRangeMaskDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"

CartesianRangeMaskDataSource::CartesianRangeMaskDataSource(long id, IPlotDoc* doc,
                                                           ICartesianCurveGroup* group)
    : BasePlotDataSource(id, L"CartesianRangeMaskDataSource"), m_pDoc(doc), m_pGroup(group) {}

CartesianRangeMaskDataSource::~CartesianRangeMaskDataSource() = default;

std::unique_ptr<IPlotDrawing> CartesianRangeMaskDataSource::CreateStageDrawing(IPlotDoc& doc) {
  // The drawing keeps a plain pointer to this source and reads it at each draw, so the source must
  // outlive it.
  return std::make_unique<CartesianRangeMaskDrawing>(
      doc.GetDrawingIDForSource(*this, id::invalidID), this, &doc);
}

AString CartesianRangeMaskDataSource::GetItemName() const { return GetName(); }

void CartesianRangeMaskDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitStage(*this);
}
