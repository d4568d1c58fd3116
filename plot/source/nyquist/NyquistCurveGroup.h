#pragma once
// The curve group of a Nyquist plot (plot type 23): a Cartesian curve group whose curves plot
// the imaginary part of each trace's complex values against the real part. Each axis range is
// widened to contain the origin before nice values are found, the axes are named "Re" and "Im",
// a new plot's grid lines start switched off, and read-outs carry the angle and magnitude after
// the real and imaginary parts.
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistCurveGroup : public CartesianCurveGroup {
 public:
  NyquistCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                    IViewSubViewProvider* subViewOwner);
  ~NyquistCurveGroup() override;

  // --- ICartesianCurveGroupImpl
  // A range wholly above 0 reaches 5 % of its span below it, one wholly below 0 5 % above it.
  void AdjustAxisRange(double& currentMin, double& currentMax) override;
  // "Re" for the X axis, "Im" for a Y axis.
  void AdjustAxisDetails(CartesianAxisDetails& details) override;
  // The real and the imaginary axis show one value's parts: they read in one unit.
  bool ShowsComplexParts() const override { return true; }

  // --- CartesianCurveGroup
  // A grid description the group has just made starts with every line switched off.
  void OnGridSourceCreated(CartesianGridDataSource* source, CartesianGridDescAttribute* attribute,
                           IPlotDoc* doc, bool created) override;
  // The X axis shows the real part, in the trace's unit as the imaginary part: a curve's own
  // unit there is its values', also on an axis of unlike units, which names none.
  Units::FullUnitType CurveOwnXUnit(const ICurveDataSource& source) const override;
  // The texts of the values at the point, angle and magnitude included, outside the grid too.
  bool GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long drawingID) const override;
  bool GetCurveValuesAtSweepIndex(std::vector<Value>& out, int index,
                                  long drawingID) const override;
  // The first two values are the real and imaginary part.
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values, long drawingID,
                                 const IPlotRefreshContext& view) const override;
  // "Re", "Im", "Ang", "Mag".
  int GetCoordinateNames(std::vector<AString>& out) const override;
  int GetCoordinateIndicesForCurve(std::vector<int>& out, long drawingID) const override;
  // --- IPlotSnapEngine: a snapped pair gets its angle and magnitude.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // Appends the angle (degrees, 0 to 360, without unit) and the magnitude of (x, y), SI values,
  // in `unit`.
  static void AppendAngleAndMagnitude(std::vector<Value>& values, double x, double y,
                                      Units::FullUnitType unit = Units::knone);
  // The same after every pair of values: (re, im) becomes (re, im, ang, mag).
  static void AppendToPair(std::vector<Value>& values);
  // The imaginary part and the magnitude shown in the real part's unit, where they are of its
  // kind: a read-out bar's coordinates stay in their axes' units, a value's parts share one.
  static void SharePartUnit(std::vector<Value>& values);
};
