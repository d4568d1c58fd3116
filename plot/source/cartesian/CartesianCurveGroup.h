#pragma once
// The curves of one Cartesian sub-view that share one X axis and up to four Y axes. The group
// owns the stock sources of its axes, grid and range mask (with ids the document keeps per
// stock name, so their attributes are found again after a reload), its curve probe and
// normally its curve builder; it keeps axis details and built curves in step with its curves
// through two-phase synchronisation and the change flags of host commands, and takes the
// host's axis settings. It persists nothing itself.
#include <array>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "cartesian/CartesianCurveGroupData.h"
#include "cartesian/ICartesianCurveGroupImpl.h"
#include "cartesian/ICartesianGroupDisplayPolicy.h"
#include "engine/CurveSampleReader.h"
#include "engine/ICartesianYAxisOverrider.h"
#include "kxcore/string/AString.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveGroup.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class BaseCurveBuilder;
class BaseDisplayTypeManager;
class CartesianScreenDataTransform;
class CartesianRangeMaskDataSource;
class CurveBuilder;
class CurveProbe;
class CartesianGridDescAttribute;
class ICurveDataSource;
class ISubViewRenderController;
class IPlotDoc;
class IViewSubViewProvider;
class StackRow;
class Value;

class PLOT_API CartesianCurveGroup : public ICartesianCurveGroup,
                                     public ICartesianCurveGroupImpl,
                                     public ICartesianAxisGridController,
                                     public ICartesianYAxisOverrider,
                                     public ICartesianGroupDisplayPolicy {
 public:
  static constexpr int kNumAxes = 5;
  // (flag, kind): kind 0 nothing, 1 re-scale the axes, 2 resynchronise, 3 reset.
  using UpdateKind = std::pair<int, int>;

  // With a builder of its own, set up for Cartesian curves.
  CartesianCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc,
                      IViewSubViewProvider* subViewOwner, long subViewID, int groupTag,
                      const AString& name);
  // With the caller's builder, which the group does not own.
  CartesianCurveGroup(BaseDisplayTypeManager* manager, IPlotDoc* doc, BaseCurveBuilder& builder,
                      IViewSubViewProvider* subViewOwner, long subViewID, int groupTag,
                      const AString& name);
  ~CartesianCurveGroup() override;
  CartesianCurveGroup(const CartesianCurveGroup&) = delete;
  CartesianCurveGroup& operator=(const CartesianCurveGroup&) = delete;

  // --- ICurveGroup
  long GetSubViewID() const override { return m_subViewID; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const override;
  // The current camera of the group's controller in the view; the whole unit square while the
  // view has no controller yet (before its first paint).
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext& view) const override;
  const CurveProbe* GetCurveProbe() const override;
  CurveProbe* GetCurveProbeForEdit() override;
  bool Synchronize(IVelmarCommand* command) override;
  bool UpdateForDisplayType(IVelmarCommand* command) override;
  int GetNumCurves() const override { return m_data.GetNumCurves(); }
  void AddCurve(ICurveDrawing* curve) override;
  void RemoveCurve(ICurveDrawing* curve) override;
  void AddCurveToData(ICurveDrawing* curve) override;
  void EnsureValid(int rebuildOption) override;
  int GetCurveDrawings(std::list<const ICurveDrawing*>& out) const override;
  int GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) override;
  ICurveDrawing* GetCurveDrawing(long drawingID) const override;
  ICurveDrawing* GetCurveDrawingForSource(long sourceID) const override;
  bool IsCurveValid(const ICurveDrawing& curve) const override;
  bool IsMarkerValid(const IMarkerDataSource& marker) const override;
  bool IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                      const IDraw3DDevice* device) const override;
  void BeginInteractiveDrag(const IPlotRefreshContext&) override {}
  // A camera that changed (also at the end of a drag, which changes it without notice) has its
  // view-dependent curves reduced again from the data inside it.
  void EndInteractiveDrag(const IPlotRefreshContext& view) override { RefreshCurvesForView(view); }
  void OnCameraChanged(const IPlotRefreshContext& view, long) override {
    RefreshCurvesForView(view);
  }
  void InitializeSubViewController(IPlotSubViewRenderController& controller) override;
  void RefreshCurvesForView(const IPlotRefreshContext& view) override;
  void OnViewLayoutChanged(const IPlotRefreshContext& view) override;
  void BuildCurvesLeftForLayout() override;
  void RefreshCurvesForView(const IPlotRefreshContext& view, const bool* changed) override;
  void ResetVisualScaling() override;

  // --- ICartesianCurveGroup
  const ICartesianYAxisOverrider* GetYAxisOverrider() const override { return this; }
  const CurveProbe* GetCurveProbeNoCheck() const override { return m_pProbe.get(); }
  const ICurveVisualYScalingContext* GetVisualYScalingContext() const override;
  void BestVerticalFit(int unused) override;
  void ClearVisualYScaling() override { m_data.ClearVisualScaling(); }
  bool HasVisualYScaling() const override { return m_data.GetVisualScaling().HasScaling(); }
  bool GetCurveData(long drawingID, CartesianCurveAggregate& out) const override;
  bool GetCurveDataForSource(long sourceID, CartesianCurveAggregate& out) const override;
  bool GetTickValues(CartesianAxisType axis, const IPlotRefreshContext& view,
                     std::vector<double>& minors, std::vector<double>& majors) const override;
  bool GetTickLabels(CartesianAxisType axis, const IPlotRefreshContext& view,
                     std::vector<double>& valuesSI, std::vector<AString>& labels) const override;
  bool GetTickLabelFormat(CartesianAxisType axis, const IPlotRefreshContext& view,
                          TickLabelFormat& out) const override;
  void GetGroupLayoutRect(CRect& rect, const IPlotRefreshContext& view) const override;
  void MoveXMarker(int marker, double value, int flags) override;
  void DrawXMarkerIntersections(IDraw3DDevice* device,
                                const std::list<const IPlotDrawing*>& xMarkers,
                                IPlotRefreshContext* view, Plot2DProbe* probe, int flags) override;
  CartesianGridDataSource* GetGridSource() const override { return m_pGridDS.get(); }
  CartesianLineAxisDataSource* GetAxisSource(CartesianAxisType axis) const override;
  int GetCurveYAxis(const ICurveDrawing& curve) const override;
  const LineAxisRenderAttribute* GetAxisAttribute(CartesianAxisType axis) const override;
  LineAxisRenderAttribute* GetAxisAttributeForEdit(CartesianAxisType axis) override;
  void RebuildCurves(CurvesByAxis& curves) override;

  // --- ICartesianCurveGroupImpl: axes kept as the data fill them, but on a constellation plot:
  // there the data keep a margin inside the frame (a cloud on the range's end is not cut in
  // half by the frame), and the X axis without a name of its own takes the name of the column
  // the points' in-phase part comes from; its X and Y1 axes show a symbol's in-phase and
  // quadrature parts, which read in one unit where they are of one kind.
  void AdjustAxisRange(double& currentMin, double& currentMax) override;
  void AdjustAxisDetails(CartesianAxisDetails& details) override;
  bool ShowsComplexParts() const override;
  IPlotSubViewRenderController* GetSubViewRenderController() const override;

  // --- ICartesianAxisValueService (each asserts that the aggregates are valid)
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const override;
  void FormatAxisValue(AString& out, CartesianAxisType axis, double si,
                       bool withUnits) const override;
  bool ScreenToSI(int pixel, CartesianAxisType axis, const IDraw3DDevice* device,
                  const IPlotRefreshContext& view, double& si) const override;
  bool SIToScreen(double si, CartesianAxisType axis, const IDraw3DDevice* device,
                  const IPlotRefreshContext& view, double& pixel) const override;
  double NormalizedToSI(CartesianAxisType axis, double normalized) const override;
  double NormalizedToAxis(CartesianAxisType axis, double normalized) const override;
  double SIToNormalized(CartesianAxisType axis, double si) const override;
  double AxisToNormalized(CartesianAxisType axis, double value) const override;
  int CollectXValues(std::set<double>& out) const override;
  // Without that check: the record as last synchronised.
  const CartesianAxisDetails* GetShownAxisDetails(CartesianAxisType axis) const override;

  // --- ICartesianAxisGridController
  void SetAxisTitle(CartesianAxisType axis, const AString& title, bool refresh) override;
  void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) override;
  void SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format, bool refresh) override;
  void SetAxisAutoUnits(CartesianAxisType axis, bool refresh) override;
  void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) override;
  void SetAxisNumberFormatFields(CartesianAxisType axis, int width, int precision,
                                 bool refresh) override;
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void SetAxisDivisions(CartesianAxisType axis, long first, long second) override;
  void SetAxisAutoRange(CartesianAxisType axis, bool refresh) override;
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  bool GetAxisRange(CartesianAxisType axis, double& min, double& max) const override;

  // --- ICartesianYAxisOverrider: visual factors are kept per curve, not per axis.
  double GetAxisScaleFactor(int) const override { return 1.0; }
  int OverrideYAxis(int axis) const override { return axis; }

  // --- ICartesianGroupDisplayPolicy
  int GetPrimaryYAxis() const override { return OverrideYAxis(AXIS_Y1); }
  bool ShowsGrid() const override { return true; }
  bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const override;

  // --- Own virtual operations
  // The data unit of the curve's Y axis; 90 without one.
  virtual Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const;
  virtual void ApplyFitAllWindow(ISubViewRenderController* controller);
  virtual void CreateStockSources();
  virtual UpdateKind GetUpdateKind(IVelmarCommand* command) const;
  virtual void OnGridSourceCreated(CartesianGridDataSource*, CartesianGridDescAttribute*, IPlotDoc*,
                                   bool) {}
  virtual void OnAxisSourceCreated(CartesianLineAxisDataSource*, IPlotDoc*,
                                   LineAxisRenderAttribute*, bool) {}
  virtual void OnRangeMaskSourceCreated(CartesianRangeMaskDataSource*) {}
  bool GetFitAllWindow(float& x0, float& x1, float& y0, float& y1) const override;
  virtual bool NeedsRebuildOnViewChange(const ICurveDataSource& source, int screenWidth) const;
  // The stack behaviour of a row of a stack-type plot (stacked or digital); null for a group
  // that is no such row.
  virtual const StackRow* GetStackRow() const { return nullptr; }

  // --- IProbeHitProvider: the first curve record under the point (4-pixel box) of a curve
  // shown in the view; null when the group is hidden there.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& view) override;
  // --- IPlotSnapEngine: the nearest curve point within 100 pixels (40-pixel box), else a
  // point interpolated on a curve line under the pointer; the x-only form never interpolates.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;
  // --- IPlotCoordinate
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;

  // --- Coordinates and read-out.
  // Hidden when the grid has no drawing in the view or the view does not show it.
  bool IsHiddenInView(const IPlotRefreshContext& view) const;
  virtual bool GetPlotCoordinateText(std::vector<AString>& out, int x, int y,
                                     const IPlotRefreshContext& view, bool allowOutside) const;
  bool GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  virtual bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                         long drawingID, const IPlotRefreshContext& view) const;
  virtual int GetCurveDataValues(std::vector<std::pair<Value, Value>>& out, long drawingID) const;
  virtual bool GetCurveValuesAtSweepIndex(std::vector<Value>& out, int index, long drawingID) const;
  virtual bool GetCurveValuesAtSweepValue(std::vector<Value>& out, const Value& sweep,
                                          long drawingID) const;
  virtual int GetCoordinateNames(std::vector<AString>& out) const;
  virtual int GetCoordinateIndicesForCurve(std::vector<int>& out, long drawingID) const;
  virtual bool GetNormalizedOrigin(double& x, double& y, long drawingID) const;
  virtual int GetNumCoordinateSpaces() const { return 1; }
  virtual int GetCoordinateSpaceKind() const { return 0; }
  virtual long GetSubViewIDOfCurve(long drawingID) const;
  virtual long GetSubViewIDAtScreen(int x, int y, const IPlotRefreshContext& view) const;
  virtual int GetCoordinateFormats(std::vector<AString>& out, long subViewID) const;
  bool GetSweepValueAtPoint(Value& out, long drawingID,
                            const std::vector<Value>& point) const override;
  // The built points as (x, y) records; the curve's value is component 1.
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long drawingID) const override;
  // The snap fallback: the curve's values at x, read from the samples between the pair of
  // built points nearest yRef.
  bool InterpolateCurveAtX(std::vector<Value>& out, double x, double yRef, long drawingID) const;
  // The values of a built point read from its sample (the built values where it has none).
  bool GetSnappedPointValues(std::vector<Value>& out, const ICurveDrawing& curve,
                             unsigned segmentIndex, unsigned pointIndex) const;
  // The curve's (x, y) at a place of its samples: SI values with the axes' nice units.
  bool GetSampleValues(std::vector<Value>& out, const ICurveDrawing& curve,
                       const CurveSampleReader::Place& place) const;
  // Where a sweep value lies among the samples of the source's curve.
  bool FindSamplePlace(CurveSampleReader::Place& out, const Value& sweep, long sourceID) const;
  // The unit a curve's value on the axis reads in: the axis's nice unit, or, on an axis that
  // holds unlike units and so has none, the curve's own.
  Units::FullUnitType CurveValueUnit(const CartesianAxisDetails& details,
                                     const ICurveDrawing& curve, bool yAxis) const;
  // The curve's own unit of the values on the X axis: its sweep's, where the X axis is the
  // sweep.
  virtual Units::FullUnitType CurveOwnXUnit(const ICurveDataSource& source) const;
  // The SI values of a built point with the axes' nice units.
  bool GetBuiltPointValues(std::vector<Value>& out, const ICurveDrawing& curve,
                           unsigned segmentIndex, unsigned pointIndex) const;
  // The pixel must lie in the group's range on that axis; false on any conversion error.
  bool DeviceToSI(int pixel, CartesianAxisType axis, const CartesianScreenDataTransform& transform,
                  double& si) const;
  bool SIToDevice(double si, CartesianAxisType axis, const CartesianScreenDataTransform& transform,
                  double& pixel) const;

  // --- Synchronisation
  int ApplyUpdateKind(const UpdateKind& kind, IVelmarCommand* command, bool& curveRefreshed);
  void GetSyncData(CartesianGroupSyncData& out, bool rebuild, int rebuildOption) const;
  // 0 after rebuilding, else the curve-build flag that stopped it.
  int ApplySyncData(const CartesianGroupSyncData& syncData, bool force, int rebuildOption);
  void RecomputeAggregates(int rebuildOption);
  void Resync(bool reset, int rebuildOption);
  // Synchronises the group now (`apply`) or at the next synchronisation.
  void AfterAxisFormatChange(bool apply);
  void ShowOrHideAxes();
  void ApplyFitAllWindowToSubView();
  void BuildCurves(const CurvesByAxis& curves, int rebuildOption);
  void RebuildAllCurves(int rebuildOption);
  void RebuildDirtyCurves();
  // The view-dependent curves, added to the map.
  void CollectViewDependentCurves(CurvesByAxis& curves) const;

  // --- Y axes in use
  int GetNumUsedYAxes(bool& severalOnOne) const;
  AString GetCurveAxisName(const ICurveDataSource& source) const;

  // --- State
  bool AreAxisAggregatesValid() const { return m_validity.m_aggregates; }
  bool IsCurveBuildValid() const { return m_validity.m_curveBuild; }
  bool IsValid() const { return m_validity.IsValid(); }
  const AString& GetName() const { return m_name; }
  int GetGroupTag() const { return m_groupTag; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  BaseCurveBuilder& GetCurveBuilder() const { return *m_pCurveBuilder; }
  CartesianRangeMaskDataSource* GetRangeMaskSource() const { return m_pRangeMaskDS.get(); }
  const CartesianCurveGroupData& GetGroupData() const { return m_data; }
  CartesianCurveGroupData& GetGroupDataForEdit() { return m_data; }
  // The stock name of an item ("AxisX" .. "AxisY4", "Grid"), prefixed "<name>_" when the
  // group has a name.
  AString GetStockSourceName(const AString& itemName) const;

 protected:
  struct Validity {
    bool m_aggregates = true;
    bool m_curveBuild = true;
    bool IsValid() const { return m_aggregates && m_curveBuild; }
    bool AreAxisAggregatesValid() const { return m_aggregates; }
    bool IsCurveBuildValid() const { return m_curveBuild; }
    void Clear() { m_aggregates = m_curveBuild = false; }
  };

  struct BracketingPair {
    std::vector<Value> p0, p1;
    long sweep0 = -1, sweep1 = -1;
  };

  void Invalidate() { m_validity.Clear(); }
  // The document's primary sweep data of a curve source; tests replace them.
  virtual bool GetPrimarySweepValue(Value& out, unsigned index, long sourceID) const;
  virtual bool FindPrimarySweepIndex(unsigned& index, const Value& sweep, long sourceID,
                                     bool nearest) const;
  bool ReadOut(std::vector<Value>& out, int x, int y, const IPlotRefreshContext& view,
               bool allowOutside) const;
  CPlotSnappedData DoSnap(int x, int y, IPlotRefreshContext& view, bool xOnly, bool fallback) const;
  // The consecutive built points whose x range holds x (tol absolute or 1e-14 relative) and
  // whose y ends are nearest yRef.
  bool FindBracketingPair(BracketingPair& best, const ICurveDrawing& curve, double x, double yRef,
                          double tol) const;
  // The screen's width in pixels.
  static int GetScreenWidth();

  const long m_subViewID;
  IViewSubViewProvider* const m_pSubViewOwner;
  AString m_name;
  IPlotDoc* m_pDoc;
  BaseDisplayTypeManager* m_pManager;
  std::unique_ptr<CurveProbe> m_pProbe;
  std::unique_ptr<CurveBuilder> m_ownedBuilder;
  BaseCurveBuilder* m_pCurveBuilder;
  std::unique_ptr<CartesianGridDataSource> m_pGridDS;
  std::array<std::unique_ptr<CartesianLineAxisDataSource>, kNumAxes> m_axisDs;
  std::unique_ptr<CartesianRangeMaskDataSource> m_pRangeMaskDS;
  Validity m_validity;
  // Whether a build left view-dependent curves unbuilt for the view's first layout, which
  // reduces them on its pixel columns.
  bool m_curvesLeftForLayout = false;
  int m_groupTag;
  CartesianCurveGroupData m_data;
};
