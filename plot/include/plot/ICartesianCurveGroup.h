#pragma once
// A curve group with Cartesian axes: its axis values, its axis, grid and curve queries, the
// visual Y-axis scaling it may offer, and the rebuilding of chosen curves. Groups that keep no
// such parts answer null, false or nothing.
#include <list>
#include <map>
#include <vector>

#include "plot/CartesianAxisType.h"
#include "plot/ENumberFormat.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICurveGroup.h"
#include "plot/PlotApi.h"

class CartesianCurveAggregate;
class CartesianGridDataSource;
class CartesianLineAxisDataSource;
class CRect;
class ICartesianYAxisOverrider;
class ICurveVisualYScalingContext;
class IPlotDrawing;
class LineAxisRenderAttribute;
class Plot2DProbe;

class PLOT_API ICartesianCurveGroup : public ICurveGroup, public ICartesianAxisValueService {
 public:
  // Curve drawings by Y axis (AXIS_Y1 .. AXIS_Y4).
  using CurvesByAxis = std::map<int, std::list<ICurveDrawing*>>;

  ~ICartesianCurveGroup() override;
  // Null when the group does not scale its Y axes.
  virtual const ICartesianYAxisOverrider* GetYAxisOverrider() const = 0;
  // The axis record as the group last synchronised it, which its views show until the next
  // synchronisation, even when a change since (a trace deleted or updated) has made it stale;
  // null when the group has no such axis. GetAxisDetails answers only up-to-date records.
  virtual const CartesianAxisDetails* GetShownAxisDetails(CartesianAxisType axis) const {
    return GetAxisDetails(axis);
  }

  // The curve probe without the check that it exists.
  virtual const CurveProbe* GetCurveProbeNoCheck() const { return nullptr; }
  virtual const ICurveVisualYScalingContext* GetVisualYScalingContext() const { return nullptr; }
  // Whether a best vertical fit gave a curve a display factor other than 1.
  virtual bool HasVisualYScaling() const { return false; }
  // Fits the Y camera to the visible data and gives each curve a nice display factor.
  virtual void BestVerticalFit(int /*unused*/) {}
  // Forgets every display factor; curves are not rebuilt.
  virtual void ClearVisualYScaling() {}
  // A copy of the curve's aggregate; false when it is not a member or has none yet.
  virtual bool GetCurveData(long /*drawingID*/, CartesianCurveAggregate& /*out*/) const {
    return false;
  }
  virtual bool GetCurveDataForSource(long /*sourceID*/, CartesianCurveAggregate& /*out*/) const {
    return false;
  }
  // The minor and major tick positions of an axis in a view, normalised.
  virtual bool GetTickValues(CartesianAxisType /*axis*/, const IPlotRefreshContext& /*view*/,
                             std::vector<double>& /*minors*/,
                             std::vector<double>& /*majors*/) const {
    return false;
  }
  // The sub-view whose view layout holds the axis's tick spacing and label format: the group's
  // own, or that of the group that draws an X axis this group shares without drawing it, so
  // that its grid and labels follow the ticks drawn.
  virtual long GetAxisLayoutSubViewID(CartesianAxisType /*axis*/) const { return GetSubViewID(); }
  // The labels of the axis's major ticks as the view draws them, with the ticks' SI values;
  // false when the group has no such axis.
  virtual bool GetTickLabels(CartesianAxisType /*axis*/, const IPlotRefreshContext& /*view*/,
                             std::vector<double>& /*valuesSI*/,
                             std::vector<AString>& /*labels*/) const {
    return false;
  }
  // The format of an axis's labels as a view draws them.
  struct TickLabelFormat {
    // The numbers' format, field width and precision.
    ENumberFormat format = FORMAT_DECIMAL;
    int width = 0;
    int precision = 0;
    // A logarithmic axis labels its decades, each with the digits it needs (the number fields
    // do not apply), and in a metric unit each in its own unit ("10Hz", "1kHz").
    bool decades = false;
    bool decadeUnits = false;
  };
  // False when the group has no such axis.
  virtual bool GetTickLabelFormat(CartesianAxisType /*axis*/, const IPlotRefreshContext& /*view*/,
                                  TickLabelFormat& /*out*/) const {
    return false;
  }
  // The group's data rectangle in the view, in logical units; left as it is when unknown.
  virtual void GetGroupLayoutRect(CRect& /*rect*/, const IPlotRefreshContext& /*view*/) const {}
  // An x-marker moved: no effect on a plain Cartesian group.
  virtual void MoveXMarker(int /*marker*/, double /*value*/, int /*flags*/) {}
  virtual void DrawXMarkerIntersections(IDraw3DDevice* /*device*/,
                                        const std::list<const IPlotDrawing*>& /*xMarkers*/,
                                        IPlotRefreshContext* /*view*/, Plot2DProbe* /*probe*/,
                                        int /*flags*/) {}
  virtual CartesianGridDataSource* GetGridSource() const { return nullptr; }
  virtual CartesianLineAxisDataSource* GetAxisSource(CartesianAxisType /*axis*/) const {
    return nullptr;
  }
  // AXIS_Y1 for a drawing that is not a member.
  virtual int GetCurveYAxis(const ICurveDrawing& /*curve*/) const { return AXIS_Y1; }
  // The document's settings of the axis; null when the axis has no source.
  virtual const LineAxisRenderAttribute* GetAxisAttribute(CartesianAxisType /*axis*/) const {
    return nullptr;
  }
  virtual LineAxisRenderAttribute* GetAxisAttributeForEdit(CartesianAxisType /*axis*/) {
    return nullptr;
  }
  // Rebuilds the given curves and those whose points depend on the view, then refreshes the
  // legend and the markers.
  virtual void RebuildCurves(CurvesByAxis& /*curves*/) {}
};
