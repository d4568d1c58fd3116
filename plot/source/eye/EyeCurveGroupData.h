#pragma once
// The data half of the eye sub-view's curve group: one measurement per eye curve, rebuilt when
// out of date; for statistical eye plots the composite of all curves, with only the curves that
// hold an extreme measurement keeping a cloud of their own; which curve holds each
// measurement's minimum and maximum; and the eye's X and Y1 axis details.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "cartesian/CartesianAxisOverride.h"
#include "eye/EyeCurveDetail.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class CartesianCurveAggregate;
class EyeDiagramPMFDataSource;
class ICartesianCurveGroupImpl;
class ICurveDrawing;
class IEyeCurveDrawing;
class IPlotDoc;
class IProgressMonitor;
class LineAxisRenderAttribute;
class PlotAttributeServer;

class PLOT_API EyeCurveGroupData {
 public:
  using AxisDetailsMap = std::map<CartesianAxisType, CartesianAxisDetails>;
  using CurveDetailsMap = std::map<long, std::unique_ptr<EyeCurveDetail>>;
  // Measurement index -> (drawing id, value).
  using MinMaxByMeasurement = std::map<int, std::pair<long, double>>;
  // Condition (0 minimum, 1 maximum) -> extremes by measurement.
  using TraceCharMinMax = std::map<int, MinMaxByMeasurement>;

  // A plot of type 26 gets an empty composite measurement.
  EyeCurveGroupData(ICartesianCurveGroupImpl* group, IPlotDoc* doc);
  ~EyeCurveGroupData();
  EyeCurveGroupData(const EyeCurveGroupData&) = delete;
  EyeCurveGroupData& operator=(const EyeCurveGroupData&) = delete;

  // A drawing that is no eye curve drawing is refused; an entry of the same id is replaced.
  void AddCurveDrawing(ICurveDrawing* drawing);
  bool RemoveCurveDrawing(const ICurveDrawing& drawing, bool resyncAxes);
  void RemoveAllCurveDrawings(bool resyncAxes);
  // Rebuilds the out-of-date measurements; the context and server are not used.
  void SynchronizeCurveAggregates(const void* context, const PlotAttributeServer* server,
                                  IProgressMonitor* monitor);
  // A one-off transient measurement with the mask checked.
  bool BuildMeasurementDataWithMask(EyeMeasurementData& data, long dataSourceId) const;

  int GetNumCurves() const { return static_cast<int>(m_curveDetails.size()); }
  const CurveDetailsMap& GetCurveDetails() const { return m_curveDetails; }
  const EyeMeasurementData* GetEyeData(long drawingID) const;
  const EyeMeasurementData* GetEyeDataForSource(long dataSourceID) const;
  IEyeCurveDrawing* GetCurveDrawing(long drawingID) const;
  IEyeCurveDrawing* GetCurveDrawingForSource(long dataSourceID) const;
  // In drawing-id order; the vector is emptied first. Their number.
  int GetCurveDrawings(std::vector<IEyeCurveDrawing*>& out) const;
  int GetCurveDrawings(std::vector<const ICurveDrawing*>& out) const;
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const;
  // The unit a measurement on the axis reads in: the axis's data unit, and a time in seconds also
  // where the host gave the time axis no unit (the eye folds its waveform at a unit interval in
  // seconds, and an eye width says so).
  Units::FullUnitType GetMeasurementUnit(CartesianAxisType axis) const;
  int GetNumCurvesOnAxis(CartesianAxisType axis) const;
  const EyeMeasurementData* GetCompositeMeasurement() const {
    return m_pCompositeEyeMeasurement.get();
  }
  EyeMeasurementData* GetCompositeMeasurementForEdit() { return m_pCompositeEyeMeasurement.get(); }
  // The measurement of every entry that has one, for edits that keep it valid.
  int GetMeasurementsForEdit(std::vector<EyeMeasurementData*>& out);
  const TraceCharMinMax& GetTraceCharMinMax() const { return m_traceCharMinMax; }

  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit);
  void SetAxisRange(CartesianAxisType axis, double min, double max);
  void SetAxisName(CartesianAxisType axis, const AString& name);
  void SynchronizeAxisDetails();

  // SI time: one or two unit intervals (in unit intervals for a statistical eye plot).
  bool GetXRangeOfCurve(const ICurveDrawing& drawing, double& min, double& max) const;
  void GetAggregateXRange(double& min, double& max) const;
  // The curve's ranges in the units of the X and Y1 axes.
  bool GetCurveDataRange(long drawingID, CartesianCurveAggregate& out) const;
  bool GetCurveDataRangeForSource(long dataSourceID, CartesianCurveAggregate& out) const;

  long GetFilteredCurveDrawingID(int condition, int index) const;
  bool GetFilteredMeasurement(double& value, const ICurveDrawing*& drawing, bool& hasUnit,
                              int& axis, int condition, int index) const;
  static void GetAxisAssociationOfFunction(bool& hasUnit, int& axis, int index);

 private:
  void SynchronizeTransient();
  void SynchronizePMF(IProgressMonitor* monitor);
  bool NeedsRebuild() const;
  bool GetPMFLimits(double& xMin, double& xMax, double& yMin, double& yMax) const;
  void BuildComposite(double yMin, double yMax, IProgressMonitor* monitor);
  void RebuildFilteredCurves(double yMin, double yMax);
  void DoSynchronizeTraceCharMinMaxData();
  void ResetTraceCharMinMax();
  void UpdateTraceCharMinMax(int index, double value, long drawingID);
  std::array<Units::FullUnitType, 5> ComputeAxisUnits() const;
  const LineAxisRenderAttribute* GetAxisAttribute(CartesianAxisType axis) const;
  const EyeCurveDetail* FindDetailForSource(long dataSourceID) const;
  static const EyeDiagramPMFDataSource* PMFSourceOf(const EyeCurveDetail& detail);

  ICartesianCurveGroupImpl* m_pGroup;
  IPlotDoc* m_pDoc;
  AxisDetailsMap m_axisDetailsMap;
  CurveDetailsMap m_curveDetails;
  TraceCharMinMax m_traceCharMinMax;
  std::array<CartesianAxisOverride, 5> m_axisOverrides;
  std::unique_ptr<EyeMeasurementData> m_pCompositeEyeMeasurement;
};
