#pragma once
// The base of the contour curve builders. A contour build clears the contour drawing's render
// data and probe geometry and then brings the grid's coordinates into the plot's curve space
// (BuildGridCoordinates, per geometry). The bounds of a contour trace are those of the grid
// nodes whose values lie in the trace's level range, widened by one grid step.
#include <cstddef>
#include <vector>

#include "engine/BaseCurveBuilder.h"
#include "engine/CurveBuilder.h"
#include "plot/PlotApi.h"

class IPlotDoc;
class PlotAttributeServer;

class PLOT_API CContourCurveBuilder : public CurveBuilder {
 public:
  // The document whose contour settings give the level range of the bounds.
  explicit CContourCurveBuilder(IPlotDoc* doc);
  ~CContourCurveBuilder() override;

  // The bounds are the grid's (BuildBounds with the document's attribute server).
  bool Build(ICurveDrawing& drawing, CurveProbe* probe, IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive, double& xMax,
                 double& yMin, double& yMinPositive, double& yMax,
                 IProgressMonitor* monitor) override;
  bool GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax, double& yMin,
                 double& yMax, IProgressMonitor* monitor) override;

  // Whether any grid node lies in the trace's level range; then the bounds are set (minima and
  // maxima one grid step outside the nodes in range, smallest positive coordinates NaN where
  // there is none), in the builder's units when it converts units. Otherwise false and NaN
  // bounds. False with the outputs untouched when the Y column is not a real column, the grid
  // sizes disagree or the source's trace is not found.
  bool BuildBounds(const ICurveDataSource& source, const PlotAttributeServer& attributes,
                   const IPlotDoc& doc, double& xMin, double& xMinPositive, double& xMax,
                   double& yMin, double& yMinPositive, double& yMax, IProgressMonitor* monitor);
  bool BuildBounds(const ICurveDataSource& source, const PlotAttributeServer& attributes,
                   const IPlotDoc& doc, double& xMin, double& xMax, double& yMin, double& yMax);

  // Brings the drawing's grid coordinates into the plot's curve space; true when the drawing
  // received them.
  virtual bool BuildGridCoordinates(ICurveDrawing& drawing, IProgressMonitor* monitor) = 0;

 protected:
  // Runs one coordinate list (x and y of equal length) through the plain curve build into a
  // temporary drawing; false when the build failed or gave nothing.
  bool BuildCoordinateList(const std::vector<double>& x, Units::FullUnitType xUnit,
                           const std::vector<double>& y, Units::FullUnitType yUnit,
                           std::vector<double>& builtX, std::vector<double>& builtY);
  // Whether a built list has one finite value per coordinate. The grid walk relies on it: a
  // coordinate the build dropped or could not place (0 on a logarithmic axis) leaves the grid
  // without coordinates, and the drawing draws nothing.
  static bool IsCompleteList(const std::vector<double>& built, std::size_t count);

 private:
  IPlotDoc* m_pDoc;
};
