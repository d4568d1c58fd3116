/*
 * Tells the data table's two drawings apart by run-time type and sends each through Accept to its
 * own visit; other drawings are ignored.
 */
#include "datatable/CDataTableDrawingVisitor.h"

#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTablePrimarySweepDrawing.h"

CDataTableDrawingVisitor::~CDataTableDrawingVisitor() = default;

void CDataTableDrawingVisitor::VisitDrawing(const IPlotDrawing& drawing) {
  if (const auto* sweep = dynamic_cast<const CDataTablePrimarySweepDrawing*>(&drawing))
    sweep->Accept(*this);
  else if (const auto* table = dynamic_cast<const CDataTableDrawing*>(&drawing))
    table->Accept(*this);
}
