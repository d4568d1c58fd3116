/*
 * Represents the table's primary sweep column as a plot drawing. It hands out the data source it
 * was given, takes its property server from the installed factory, and directs visitors to the
 * visit that suits them.
 */
#include "datatable/CDataTablePrimarySweepDrawing.h"

#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/DataTablePropertyServers.h"
#include "datatable/IDataTableDrawingVisitor.h"
#include "plot/IPlotPropertyServer.h"

namespace {
std::unique_ptr<IPlotPropertyServer> MakeSweepServer(IPlotDoc* doc,
                                                     CDataTablePrimarySweepDataSource* source,
                                                     const IPlotDrawing* drawing) {
  // With no factory installed the drawing gets a null property server.
  auto make = DataTablePropertyServers::Installed().makeData;
  return make ? make(doc, source, drawing) : nullptr;
}
}  // namespace

CDataTablePrimarySweepDrawing::CDataTablePrimarySweepDrawing(
    long drawingID, IPlotDoc* doc, CDataTablePrimarySweepDataSource* source)
    : BasePlotDrawing(drawingID, doc, nullptr), m_pSource(source) {
  // The factory receives `this` before construction has finished.
  SetPropertyServer(MakeSweepServer(doc, source, this));
}

// The data source is held by plain pointer and is not deleted here.
CDataTablePrimarySweepDrawing::~CDataTablePrimarySweepDrawing() = default;

const IPlotDataSource* CDataTablePrimarySweepDrawing::GetDataSource() const { return m_pSource; }

void CDataTablePrimarySweepDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  // The general visit of a data table visitor leads back here, so its own visit is called
  // directly rather than through the general one.
  if (auto* table = dynamic_cast<IDataTableDrawingVisitor*>(&visitor))
    table->VisitPrimarySweepDrawing(*this);
  else
    visitor.VisitDrawing(*this);
}
