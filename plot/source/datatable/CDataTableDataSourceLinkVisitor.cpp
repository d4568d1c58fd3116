/*
 * Turns linked data sources into the drawings of a data table. VisitOther picks out the sweep and
 * table sources by dynamic cast, and their visits hand Link a callback to the matching virtual
 * creator, so a subclass can supply another drawing. Curve sources get theirs from
 * CreateCurveDrawing, which also makes them known to the mediator. The creators return unique
 * pointers, so the caller owns the drawings.
 */
#include "datatable/CDataTableDataSourceLinkVisitor.h"

#include <bit>
#include <cstdint>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTablePrimarySweepDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"

// The bits of 30.0f are 0x41F00000, so one more in the last place is the next float above it,
// about 30.0000019.
const float CDataTableDataSourceLinkVisitor::kDepthMin = std::bit_cast<float>(0x41F00001u);

// The base gets the mediator too; the pointer kept here has the concrete type that
// CreateCurveDrawing needs for AddCurveDrawing.
CDataTableDataSourceLinkVisitor::CDataTableDataSourceLinkVisitor(
    IPlotDoc& doc, ISourceVisitorManipulator& manipulator, CDataTableCurveMediator* mediator)
    : BaseDataSourceLinkVisitor(doc, manipulator, mediator, kDepthMin, kDepthMax),
      m_pTableMediator(mediator) {}

CDataTableDataSourceLinkVisitor::~CDataTableDataSourceLinkVisitor() = default;

void CDataTableDataSourceLinkVisitor::VisitOther(IPlotDataSource& source) {
  if (auto* table = dynamic_cast<CDataTableDataSource*>(&source))
    VisitDataTableDataSource(*table);
  else if (auto* sweep = dynamic_cast<CDataTablePrimarySweepDataSource*>(&source))
    VisitPrimarySweepDataSource(*sweep);
}

void CDataTableDataSourceLinkVisitor::VisitPrimarySweepDataSource(
    CDataTablePrimarySweepDataSource& source) {
  Link(source, [&] { return CreatePrimarySweepDrawing(source, GetPlotDoc()); });
}

void CDataTableDataSourceLinkVisitor::VisitDataTableDataSource(CDataTableDataSource& source) {
  Link(source, [&] { return CreateDataTableDrawing(source, GetPlotDoc()); });
}

std::unique_ptr<IPlotDrawing> CDataTableDataSourceLinkVisitor::CreateCurveDrawing(
    ICurveDataSource& source, IPlotDoc& doc) {
  auto curve = std::make_unique<CDataTableCurveDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), m_pTableMediator, &source, kDepthMin, &doc);
  // Without a mediator the drawing is still made but not registered. The mediator gets a
  // reference, while ownership goes to the caller.
  if (m_pTableMediator) m_pTableMediator->AddCurveDrawing(*curve);
  return curve;
}

std::unique_ptr<IPlotDrawing> CDataTableDataSourceLinkVisitor::CreatePrimarySweepDrawing(
    CDataTablePrimarySweepDataSource& source, IPlotDoc& doc) {
  return std::make_unique<CDataTablePrimarySweepDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), &doc, &source);
}

std::unique_ptr<IPlotDrawing> CDataTableDataSourceLinkVisitor::CreateDataTableDrawing(
    CDataTableDataSource& source, IPlotDoc& doc) {
  // The table keeps its layout under its drawing's id: the id the plot's file names for the
  // source, so that a reloaded table finds its entry again instead of adding one beside it.
  return std::make_unique<CDataTableDrawing>(doc.GetDrawingIDForSource(source, id::invalidID),
                                             source, doc);
}
