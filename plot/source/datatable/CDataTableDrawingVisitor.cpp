#include "datatable/CDataTableDrawingVisitor.h"

#include "datatable/CDataTablePrimarySweepDrawing.h"

CDataTableDrawingVisitor::~CDataTableDrawingVisitor() = default;

// Not yet: the table drawing reaches VisitDataTableDrawing once it exists («data table
// drawing»); until then only the primary sweep drawing is told apart.
void CDataTableDrawingVisitor::VisitDrawing(const IPlotDrawing& drawing) {
  if (const auto* sweep = dynamic_cast<const CDataTablePrimarySweepDrawing*>(&drawing))
    sweep->Accept(*this);
}
