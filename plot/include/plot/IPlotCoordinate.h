#pragma once
// The plot's coordinate services (read-out, values of curves at a sweep value, screen positions
// of values), answered by the plot kinds through their mediators and curve groups.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Value.h"
#include "plot/CartesianCoordinateName.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;

class PLOT_API IPlotCoordinate {
 public:
  virtual ~IPlotCoordinate();
  // Fills the list with the coordinate values (each with its unit) of the curve drawing at the
  // primary sweep value; false, with the list left empty, when it cannot.
  virtual bool GetValuesAtSweep(std::vector<Value>& /*values*/, const Value& /*sweep*/,
                                long /*curveDrawingID*/) const {
    return false;
  }
  // The curve drawing's data points, in point order, each a record of its coordinate values,
  // and the index of the record component that carries the curve's value; false, with the
  // list empty, when the plot kind gives none.
  virtual bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& /*component*/,
                                  long /*curveDrawingID*/) const {
    points.clear();
    return false;
  }
  // The primary sweep value at a point (a record as above) of the curve drawing; false, with
  // the value left alone, when it cannot be computed.
  virtual bool GetSweepValueAtPoint(Value& /*sweep*/, long /*curveDrawingID*/,
                                    const std::vector<Value>& /*point*/) const {
    return false;
  }
  // The screen-normalised y at which the curve drawing's y axis has the value 0 (the base of
  // bars and sticks from zero); false, with y left alone, when the plot kind gives none.
  virtual bool GetScreenYOfZero(double& /*y*/, long /*curveDrawingID*/) const { return false; }
  // The screen point (pixels, y down) of a value vector of the curve drawing in the view;
  // false, with x and y left alone, when the plot kind gives none.
  virtual bool GetScreenCoordinateByPlot(int& /*x*/, int& /*y*/,
                                         const std::vector<Value>& /*values*/,
                                         long /*curveDrawingID*/,
                                         const IPlotRefreshContext& /*view*/) const {
    return false;
  }
  // The axis values (primary, then secondary) under a screen point (pixels, y down) of the
  // view, whatever curve is there; false, with the list left alone, when the plot kind gives
  // none or the point lies outside its axes.
  virtual bool GetPlotCoordinateByScreen(std::vector<Value>& /*values*/, int /*x*/, int /*y*/,
                                         const IPlotRefreshContext& /*view*/) const {
    return false;
  }

  // --- Read-out. The defaults answer "no read-out" until a plot kind gives one.
  // The kind of read-out: 0 Cartesian and its relatives, 1 polar, 2 Smith (whose fields may
  // include "Q" and "VSWR"), 3 Nyquist, 4 Bode, -1 data table.
  virtual int GetCoordinateKind() const { return 0; }
  // The texts of all read-out fields at a screen point of the view; false when the point gives
  // no read-out.
  virtual bool GetPlotCoordinateText(std::vector<AString>& /*texts*/, int /*x*/, int /*y*/,
                                     const IPlotRefreshContext& /*view*/,
                                     bool /*allowOutside*/) const {
    return false;
  }
  // Replaces the list with the read-out fields; answers their number.
  virtual int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const {
    names.clear();
    return 0;
  }
  // Replaces the list with the names of the texts GetPlotCoordinateText gives, one per text;
  // answers their number. The read-out fields, and what a kind reads out beyond the quantities
  // its markers show (a contour plot's field under the pointer).
  virtual int GetReadoutNames(std::vector<CartesianCoordinateName>& names) const {
    return GetCoordinateNames(names);
  }
  // Appends the names of the quantities a marker table can show, in display order; answers the
  // list's size. By default the read-out fields' names, "X" first; Bode, Nyquist and Smith plots
  // give their own lists.
  virtual int GetMarkerQuantities(std::vector<AString>& quantities) const;
  // Replaces the list with the indices (into GetCoordinateNames) of the fields of the curve
  // drawing's values; answers their number.
  virtual int GetCoordinateIndicesForCurve(std::vector<int>& indices,
                                           long /*curveDrawingID*/) const {
    indices.clear();
    return 0;
  }
};
