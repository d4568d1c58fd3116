/*
 * Answers marker table questions from a document's display-type manager or coordinate, with a
 * fixed fallback when that object is absent: -1, false or kNone.
 */
#include "properties/MarkerTableServerSupport.h"

#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "tracechars/CGetMarkerTypeVisitor.h"

namespace MarkerTableServers {

int GetAttributeKind(const IPlotDoc& doc) {
  const IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  return manager ? manager->GetCoordinateKind() : -1;
}

bool OffersPrimarySweep(IPlotDoc& doc) {
  IDisplayTypeManager* manager = doc.GetDisplayTypeManager();
  if (!manager) return false;
  // The visitor records the marker type it meets in the manager; type 1 alone gives true.
  CGetMarkerTypeVisitor visitor;
  visitor.VisitOther(*manager);
  return visitor.GetMarkerType() == 1;
}

CoordinateKind GetQuantities(const IPlotDoc& doc, std::vector<AString>& quantities) {
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  // The list is left as passed in here, so check the returned kind before using it.
  if (!coordinate) return CoordinateKind::kNone;
  coordinate->GetMarkerQuantities(quantities);
  return CoordinateKindOf(coordinate->GetCoordinateKind());
}

}  // namespace MarkerTableServers
