/*
 * Builds a contour's grid coordinates by running each axis once through BuildCoordinateList,
 * instead of every grid node, and hands both lists to the drawing. For 100 X and 50 Y values that
 * is 150 points, not 5000.
 */
#include "contour/CCartesianContourCurveBuilder.h"

#include "contour/CContourDrawing.h"
#include "contour/ContourGridColumns.h"

CCartesianContourCurveBuilder::~CCartesianContourCurveBuilder() = default;

bool CCartesianContourCurveBuilder::BuildGridCoordinates(ICurveDrawing& drawing,
                                                         IProgressMonitor* monitor) {
  const ContourGridColumns grid(drawing, monitor);
  if (!grid.IsValid() || grid.X().empty() || grid.Y().empty()) return false;
  const std::vector<double>& xs = grid.X();
  const std::vector<double>& ys = grid.Y();
  // Each pass keeps its own axis; the constant companion only gives the curve a second column.
  std::vector<double> builtX, builtY, unused;
  // Pairs every X with the first Y; front() needs an element, hence the empty checks above.
  BuildCoordinateList(xs, grid.XUnit(), std::vector<double>(xs.size(), ys.front()), grid.YUnit(),
                      builtX, unused);
  BuildCoordinateList(std::vector<double>(ys.size(), xs.front()), grid.XUnit(), ys, grid.YUnit(),
                      unused, builtY);
  auto* contour = dynamic_cast<CContourDrawing*>(&drawing);
  // SetXYCoords is reached only when both built lists pass the check against their grid sizes.
  if (contour == nullptr || !IsCompleteList(builtX, xs.size()) ||
      !IsCompleteList(builtY, ys.size()))
    return false;
  contour->SetXYCoords(builtX, builtY);
  return true;
}
