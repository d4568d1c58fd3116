/*
 * Both overridden visits lead to a single test that sets the marker type to 0 for a contour
 * manager; nothing sets it back to 1.
 */
#include "tracechars/CGetMarkerTypeVisitor.h"

#include "cartesian/CartesianDisplayTypeManager.h"
#include "contour/CContourDisplayTypeManager.h"
#include "plot/IDisplayTypeManager.h"
#include "polar/PolarDisplayTypeManager.h"

CGetMarkerTypeVisitor::~CGetMarkerTypeVisitor() = default;

void CGetMarkerTypeVisitor::VisitPolar(PolarDisplayTypeManager& manager) { VisitOther(manager); }

void CGetMarkerTypeVisitor::VisitCartesian(CartesianDisplayTypeManager& manager) {
  VisitOther(manager);
}

void CGetMarkerTypeVisitor::VisitOther(IDisplayTypeManager& manager) {
  // Classes derived from the contour manager match too.
  if (dynamic_cast<CContourDisplayTypeManager*>(&manager)) m_markerType = 0;
}
