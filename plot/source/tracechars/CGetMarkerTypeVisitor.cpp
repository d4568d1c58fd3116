#include "tracechars/CGetMarkerTypeVisitor.h"

#include "cartesian/CartesianDisplayTypeManager.h"
#include "contour/CContourDisplayTypeManager.h"
#include "plot/IDisplayTypeManager.h"

CGetMarkerTypeVisitor::~CGetMarkerTypeVisitor() = default;

void CGetMarkerTypeVisitor::VisitDataTable(CDataTableDisplayTypeManager&) {}
void CGetMarkerTypeVisitor::VisitNyquist(NyquistDisplayTypeManager&) {}
void CGetMarkerTypeVisitor::VisitDigital(DigitalDisplayTypeManager&) {}
void CGetMarkerTypeVisitor::VisitEyeDiagram(EyeDiagramDisplayTypeManager&) {}
void CGetMarkerTypeVisitor::VisitStacked(StackedDisplayTypeManager&) {}
void CGetMarkerTypeVisitor::VisitBode(BodeDisplayTypeManager&) {}

// Not yet: the polar manager is asked as any manager once it exists («polar plot kind»); until
// then no polar manager can be visited.
void CGetMarkerTypeVisitor::VisitPolar(PolarDisplayTypeManager&) {}

void CGetMarkerTypeVisitor::VisitCartesian(CartesianDisplayTypeManager& manager) {
  VisitOther(manager);
}

void CGetMarkerTypeVisitor::VisitOther(IDisplayTypeManager& manager) {
  if (dynamic_cast<CContourDisplayTypeManager*>(&manager)) m_markerType = 0;
}
