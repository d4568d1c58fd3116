/*
 * Turns a contour grid into one chart position per node and hands the result to the contour
 * drawing. BuildGridCoordinates expands the grid columns into node lists, runs them through the
 * inherited coordinate building, and uses AnglesGoRound to decide whether the grid closes on
 * itself.
 */
#include "contour/CSmithContourCurveBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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
  // X must stay the inner loop to keep the node order: with 3 x values and 2 y values, node (2, 1)
  // lands at index 5.
  for (double y : ys) {
    for (double x : xs) {
      nodeX.push_back(x);
      nodeY.push_back(y);
    }
  }
  // The chart's polar transform takes its angle in radians; a grid gives it in degrees.
  if (m_screenTransform.m_transformType == TRANSFORM_POLAR) {
    // Only the node copies are converted; ys stays in degrees, as AnglesGoRound needs below.
    std::vector<double>& angles = m_xSource.m_column == 1 ? nodeY : nodeX;
    for (double& a : angles) a *= std::numbers::pi / 180.0;
  }
  std::vector<double> builtX, builtY;
  if (!nodeX.empty()) BuildCoordinateList(nodeX, grid.XUnit(), nodeY, grid.YUnit(), builtX, builtY);
  auto* contour = dynamic_cast<CContourDrawing*>(&drawing);
  if (contour == nullptr || !IsCompleteList(builtX, nodeX.size()) ||
      !IsCompleteList(builtY, nodeY.size()))
    return false;
  // The rows wrap when they are the angles: the grid's Y column feeds the chart angle.
  contour->SetXYCoords(builtX, builtY, m_xSource.m_column == 1 && AnglesGoRound(ys));
  return true;
}

bool CSmithContourCurveBuilder::AnglesGoRound(const std::vector<double>& degrees) {
  // Two angles such as 0 and 180 would otherwise pass the gap test, since step and gap are both
  // 180.
  if (degrees.size() < 3) return false;
  const bool rising = degrees.back() > degrees.front();
  double widest = 0.0;
  for (std::size_t i = 1; i < degrees.size(); ++i) {
    const double step = rising ? degrees[i] - degrees[i - 1] : degrees[i - 1] - degrees[i];
    if (!std::isfinite(step) || step <= 0.0) return false;
    widest = std::max(widest, step);
  }
  // For 0, 90, 180, 270 the gap is 90 and the widest step 90, so the grid closes; for 0, 90, 180
  // the gap is 180 and it stays open.
  const double gap = 360.0 - std::fabs(degrees.back() - degrees.front());
  constexpr double kTolerance = 1e-9;
  return gap > 360.0 * kTolerance && gap <= widest * (1.0 + kTolerance);
}
