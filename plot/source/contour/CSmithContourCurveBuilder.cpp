#include "contour/CSmithContourCurveBuilder.h"

#include <numbers>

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
  // The chart's polar transform takes its angle in radians; a grid gives it in degrees.
  if (m_screenTransform.m_transformType == TRANSFORM_POLAR) {
    std::vector<double>& angles = m_xSource.m_column == 1 ? nodeY : nodeX;
    for (double& a : angles) a *= std::numbers::pi / 180.0;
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
