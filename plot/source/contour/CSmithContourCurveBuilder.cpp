#include "contour/CSmithContourCurveBuilder.h"

#include "contour/CContourDrawing.h"
#include "contour/ContourGridColumns.h"

CSmithContourCurveBuilder::~CSmithContourCurveBuilder() = default;

bool CSmithContourCurveBuilder::BuildGridCoordinates(ICurveDrawing& drawing,
                                                     IProgressMonitor* monitor) {
  const ContourGridColumns grid(drawing, monitor);
  if (!grid.IsValid()) return false;
  const std::vector<double>& xs = grid.X();
  const std::vector<double>& ys = grid.Y();
  std::vector<double> nodeX, nodeY;
  nodeX.reserve(xs.size() * ys.size());
  nodeY.reserve(xs.size() * ys.size());
  for (double y : ys) {
    for (double x : xs) {
      nodeX.push_back(x);
      nodeY.push_back(y);
    }
  }
  std::vector<double> builtX, builtY;
  if (!nodeX.empty()) BuildCoordinateList(nodeX, grid.XUnit(), nodeY, grid.YUnit(), builtX, builtY);
  auto* contour = dynamic_cast<CContourDrawing*>(&drawing);
  if (contour == nullptr || !IsCompleteList(builtX, nodeX.size()) ||
      !IsCompleteList(builtY, nodeY.size()))
    return false;
  contour->SetXYCoords(builtX, builtY);
  return true;
}
