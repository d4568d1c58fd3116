/*
 * Builds contour drawings and computes the bounds of contour traces. Build clears the drawing and
 * leaves the coordinates to the geometry's BuildGridCoordinates, which can use BuildCoordinateList
 * and IsCompleteList. The GetMinMax calls end in the long BuildBounds, which loads the columns,
 * finds the trace's level range and gathers the nodes inside it into one AxisBounds per axis.
 * Units are converted only after the last node.
 */
#include "contour/CContourCurveBuilder.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "contour/CTmpCurveDrawingForContourBuild.h"
#include "contour/ContourBuildSource.h"
#include "contour/ContourValueRange.h"
#include "engine/DataUtil.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CContourAttribute.h"
#include "plot/CurveProbe.h"
#include "plot/IContourDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace {

// Stands for "no value". Comparisons with NaN are false, so a level range left at NaN admits no
// node.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Collects the bounds of one axis. The limits start inverted so that the first node replaces them,
// and a negative minPositive means that no positive coordinate has been seen.
struct AxisBounds {
  double min = DBL_MAX;
  double minPositive = -1.0;
  double max = -DBL_MAX;

  // The node at index k of the coordinates widens the bounds to its neighbours (itself at an
  // end of the grid).
  void Extend(const std::vector<double>& coords, std::size_t k) {
    // For coordinates 1, 2, 4, 8 and k = 1 the limits widen to 1 and 4. The earlier neighbour
    // feeds only the minimum and the later one only the maximum, which relies on ascending
    // coordinates. fmin and fmax skip a NaN neighbour.
    const double below = coords[k == 0 ? k : k - 1];
    const double above = coords[k + 1 == coords.size() ? k : k + 1];
    min = std::fmin(min, below);
    max = std::fmax(max, above);
    // The smallest positive coordinate comes from the node itself, not from its neighbours: in the
    // example above it is 2, not 1.
    const double c = coords[k];
    if (c > 0.0 && (minPositive < 0.0 || c < minPositive)) minPositive = c;
  }
  void Finish(bool convert, Units::FullUnitType unit) {
    // The marker is replaced before the conversion, or -1 would be converted like a real
    // coordinate. Extend must not be called after this, since the limits may no longer be in SI
    // units.
    if (minPositive < 0.0) minPositive = kNaN;
    if (!convert) return;
    min = Units::ConvertFromSI(min, unit);
    max = Units::ConvertFromSI(max, unit);
    if (std::isfinite(minPositive)) minPositive = Units::ConvertFromSI(minPositive, unit);
  }
};

}  // namespace

CContourCurveBuilder::CContourCurveBuilder(IPlotDoc* doc) : m_pDoc(doc) {}

CContourCurveBuilder::~CContourCurveBuilder() = default;

bool CContourCurveBuilder::Build(ICurveDrawing& drawing, CurveProbe* probe,
                                 IProgressMonitor* monitor) {
  // Old render and probe data go first, so that a failed grid build leaves nothing of the previous
  // build behind.
  drawing.ClearRenderData();
  if (probe != nullptr) probe->RemoveProbeDataForPart(drawing.GetDrawingID());
  return BuildGridCoordinates(drawing, monitor);
}

bool CContourCurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin,
                                     double& xMinPositive, double& xMax, double& yMin,
                                     double& yMinPositive, double& yMax,
                                     IProgressMonitor* monitor) {
  if (m_pDoc == nullptr) return false;
  return BuildBounds(source, m_pDoc->GetDocAttribServer(), *m_pDoc, xMin, xMinPositive, xMax, yMin,
                     yMinPositive, yMax, monitor);
}

bool CContourCurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax,
                                     double& yMin, double& yMax, IProgressMonitor*) {
  if (m_pDoc == nullptr) return false;
  return BuildBounds(source, m_pDoc->GetDocAttribServer(), *m_pDoc, xMin, xMax, yMin, yMax);
}

bool CContourCurveBuilder::BuildBounds(const ICurveDataSource& source,
                                       const PlotAttributeServer& attributes, const IPlotDoc& doc,
                                       double& xMin, double& xMax, double& yMin, double& yMax) {
  double xMinPositive = 0.0, yMinPositive = 0.0;
  return BuildBounds(source, attributes, doc, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax,
                     nullptr);
}

bool CContourCurveBuilder::BuildBounds(const ICurveDataSource& source,
                                       const PlotAttributeServer& attributes, const IPlotDoc& doc,
                                       double& xMin, double& xMinPositive, double& xMax,
                                       double& yMin, double& yMinPositive, double& yMax,
                                       IProgressMonitor* monitor) {
  const auto* contour = dynamic_cast<const IContourDataSource*>(&source);
  if (contour == nullptr) return false;
  const auto* yColumn = dynamic_cast<const DoubleColumn*>(contour->GetYColumn());
  const DoubleColumn* xColumn = contour->GetXColumn();
  const DoubleColumn* zColumn = contour->GetValueColumn();
  if (yColumn == nullptr || xColumn == nullptr || zColumn == nullptr) return false;

  // The scope must stay alive as long as the three references below are used, because it keeps the
  // columns loaded.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*xColumn, *yColumn, *zColumn, monitor);
  const std::vector<double>& xs = xColumn->GetValues();
  const std::vector<double>& ys = yColumn->GetValues();
  const std::vector<double>& zs = zColumn->GetValues();
  // The grid must be complete: 3 x values and 4 y values need exactly 12 node values.
  if (ys.size() * xs.size() != zs.size()) return false;

  long traceID = 0, curveID = 0;
  if (!doc.GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source.GetID())) return false;
  const CContourAttribute* attribute = nullptr;
  attributes.GetAttrib(&attribute, traceID);
  // Without a contour attribute the range stays NaN, no node passes the test below and the call
  // ends with NaN bounds.
  double levelMin = kNaN, levelMax = kNaN;
  if (attribute != nullptr) {
    const CAxisScalingSettings& scaling = attribute->GetScaling();
    // Automatic scaling takes the range from the node values themselves; otherwise the limits set
    // in the attribute apply.
    if (scaling.GetScaleType() == CAxisScalingSettings::kAuto) {
      ContourValueRange(zs, levelMin, levelMax);
    } else {
      levelMin = scaling.GetMin();
      levelMax = scaling.GetMax();
    }
  }

  const std::vector<double>& columns = m_xSource.m_column == 1 ? ys : xs;
  const std::vector<double>& rows = m_ySource.m_column == 1 ? ys : xs;
  AxisBounds xb, yb;
  bool any = false;
  const std::size_t nCols = columns.size();
  // Checked again because both axes may be mapped to the same column: with 3 x and 4 y values, x
  // on both axes gives 9 instead of 12, and no node is read. It also keeps the index below within
  // zs.
  if (nCols * rows.size() == zs.size()) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < nCols; ++j) {
        // Values are stored row by row: with 3 columns, row 1 and column 2 is element 5.
        const double v = zs[i * nCols + j];
        // The negated form also rejects a NaN value; both ends of the range are included.
        if (!(levelMin <= v && v <= levelMax)) continue;
        xb.Extend(columns, j);
        yb.Extend(rows, i);
        any = true;
      }
    }
  }
  if (!any) {
    xMin = xMax = yMin = yMax = kNaN;
    return false;
  }
  const bool convert = m_units.m_convertUnits;
  xb.Finish(convert, m_units.m_xUnit);
  yb.Finish(convert, m_units.m_yUnit);
  // The order of the values must match the order of the outputs in the next call.
  const Bounds bounds = {xb.min, xb.minPositive, xb.max, yb.min, yb.minPositive, yb.max};
  DataUtil::CopyToOutputs(bounds, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax);
  return true;
}

bool CContourCurveBuilder::BuildCoordinateList(
    const std::vector<double>& x, Units::FullUnitType xUnit, const std::vector<double>& y,
    Units::FullUnitType yUnit, std::vector<double>& builtX, std::vector<double>& builtY) {
  builtX.clear();
  builtY.clear();
  auto source = std::make_unique<ContourBuildSource>(x, xUnit, y, yUnit);
  auto drawing = std::make_unique<CTmpCurveDrawingForContourBuild>(source.get());
  // The qualified call runs the plain curve build. A virtual call would come back to this class's
  // Build and so to BuildGridCoordinates. The outputs were cleared above, so a failed build is
  // seen as empty lists.
  if (CurveBuilder::Build(*drawing, nullptr, nullptr)) drawing->GetAllPoints(builtX, builtY);
  // The drawing was given a raw pointer to the source, so it is released first.
  drawing.reset();
  source.reset();
  return !builtX.empty() && !builtY.empty();
}

bool CContourCurveBuilder::IsCompleteList(const std::vector<double>& built, std::size_t count) {
  // The position in the list identifies the grid line: if one of 5 coordinates were dropped, the
  // later ones would belong to the wrong rows or columns.
  if (built.size() != count) return false;
  for (double v : built)
    if (!std::isfinite(v)) return false;
  return true;
}
