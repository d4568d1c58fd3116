#pragma once
// The curve data of one Cartesian curve group: an entry per curve (its Y axis and data
// aggregate), the details of the axes in use, the overrides the group's interface sets and the
// visual Y scaling context. Synchronisation fills a CartesianGroupSyncData from the curves and
// the curve builder, then applies it. Missing pieces are reported and answered neutrally.
#include <array>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "cartesian/CartesianAxisOverride.h"
#include "cartesian/CartesianBestVerticalFitCtxt.h"
#include "cartesian/CartesianCurveDetails.h"
#include "cartesian/CartesianGroupSyncData.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/PlotApi.h"

class BaseCurveBuilder;
class ICartesianCurveGroupImpl;
class ICartesianGroupDisplayPolicy;
class ICurveDrawing;
class IPlotDoc;
class LineAxisRenderAttribute;

class PLOT_API CartesianCurveGroupData {
 public:
  using AxisDetailsMap = std::map<CartesianAxisType, CartesianAxisDetails>;
  using CurveDetailsMap = std::map<long, CartesianCurveDetails>;

  CartesianCurveGroupData(ICartesianCurveGroupImpl* group, ICartesianGroupDisplayPolicy* policy,
                          IPlotDoc* doc);
  ~CartesianCurveGroupData();
  CartesianCurveGroupData(const CartesianCurveGroupData&) = delete;
  CartesianCurveGroupData& operator=(const CartesianCurveGroupData&) = delete;

  // Replaces any entry of the drawing's id (an axis of 0 is AXIS_Y1) and forgets its factor.
  void AddCurve(ICurveDrawing* curve, CartesianAxisType yAxis);
  bool RemoveCurve(const ICurveDrawing& curve);
  int GetNumCurves() const { return static_cast<int>(m_curveDetailsMap.size()); }
  CartesianAxisType GetCurveYAxis(const ICurveDrawing& curve) const;
  ICurveDrawing* GetCurve(long drawingID) const;
  ICurveDrawing* FindCurveBySource(long sourceID) const;
  bool GetCurveAggregate(long drawingID, CartesianCurveAggregate& out) const;
  bool IsCurveValid(const ICurveDrawing& curve) const;
  // Curves whose aggregate does not suit their axes.
  int GetInvalidCurves(std::list<ICurveDrawing*>& out) const;

  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const;
  CartesianAxisDetails* GetAxisDetailsForEdit(CartesianAxisType axis);
  CartesianAxisDetails& GetOrCreateAxisDetails(CartesianAxisType axis, bool& created);
  int GetNumCurvesShown(CartesianAxisType axis) const;
  int GetNumCurvesOnAxis(CartesianAxisType axis) const;
  // The curves shown on the axis in drawing id order, so that what is built from them never
  // depends on where the drawings live.
  int GetCurvesShown(CartesianAxisType yAxis, std::vector<const ICurveDrawing*>& out) const;

  void SetAxisUnitOverride(CartesianAxisType axis, Units::FullUnitType unit);
  // The axis takes its curves' unit again from the next synchronisation.
  void ClearAxisUnitOverride(CartesianAxisType axis);
  void SetAxisNameOverride(CartesianAxisType axis, const AString& name);
  void SetAxisRangeOverride(CartesianAxisType axis, double min, double max);
  const CartesianAxisOverride& GetAxisOverride(CartesianAxisType axis) const {
    return m_overrides[axis];
  }
  void RecomputeAxisScaling();
  // The unit `axis` is read in where the group shows a complex value's real and imaginary parts
  // on X and Y1: one for both (CartesianCurveGroupUtil::SharedPartUnit of the two records given,
  // else of the kept ones). None for other axes and groups, whose axes each take their own.
  Units::FullUnitType PartUnit(CartesianAxisType axis, const CartesianAxisDetails* real,
                               const CartesianAxisDetails* imaginary) const;
  Units::FullUnitType PartUnit(CartesianAxisType axis) const;

  // The two phases of synchronisation and the one-phase form.
  void FillSyncData(CartesianGroupSyncData& syncData, BaseCurveBuilder& builder, bool rebuild,
                    int rebuildOption) const;
  void ApplySyncData(const CartesianGroupSyncData& syncData);
  void Synchronize(BaseCurveBuilder& builder);

  // Deletes every aggregate and axis record and the visual scaling.
  void Clear();
  void ClearVisualScaling() { m_visualScaling.ClearScales(); }
  int CollectXValues(std::set<double>& out) const;

  CartesianBestVerticalFitCtxt& GetVisualScaling() { return m_visualScaling; }
  const CartesianBestVerticalFitCtxt& GetVisualScaling() const { return m_visualScaling; }
  const AxisDetailsMap& GetAxisDetailsMap() const { return m_axisDetailsMap; }
  const CurveDetailsMap& GetCurveDetailsMap() const { return m_curveDetailsMap; }

 private:
  const LineAxisRenderAttribute* GetAxisAttribute(int axis) const;
  bool IsAggregateValid(const CartesianCurveAggregate& aggregate) const;
  // Each axis's unit: the curves' (merged), or the user's. The X axis takes the unit of the
  // column xColumn the builder draws along it: the sweep's (0), or the values' (1), whose real
  // part a Nyquist plot draws there.
  void ComputeUnits(std::array<Units::FullUnitType, 5>& units, int xColumn) const;

  IPlotDoc* m_pDoc;
  ICartesianCurveGroupImpl* m_pGroup;
  ICartesianGroupDisplayPolicy* m_pPolicy;
  AxisDetailsMap m_axisDetailsMap;
  CurveDetailsMap m_curveDetailsMap;
  std::array<CartesianAxisOverride, 5> m_overrides;
  CartesianBestVerticalFitCtxt m_visualScaling;
};
