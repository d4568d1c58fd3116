/*
 * Gathers visited contour drawings in a list of plain pointers and hands them on in that order;
 * the drawings must outlive their stay in the list.
 */
#include "contour/CContourDrawingSorter.h"

#include "contour/CContourDrawing.h"

CContourDrawingSorter::CContourDrawingSorter() = default;

CContourDrawingSorter::~CContourDrawingSorter() = default;

void CContourDrawingSorter::VisitContourDrawing(CContourDrawing& drawing) {
  m_contourDrawings.push_back(&drawing);
}

// Keeps its own list, so a second call without ResetContourDrawings appends the same drawings
// again.
void CContourDrawingSorter::AppendContourDrawings(std::list<const IPlotDrawing*>& out) const {
  for (const CContourDrawing* drawing : m_contourDrawings) out.push_back(drawing);
}
