#pragma once
// The curve group of the eye sub-view: every eye curve of the plot (and for statistical eye
// plots the composite cloud) lives in it. It presents itself as a Cartesian curve group with an
// X and a Y1 axis so the Cartesian axis, grid and layout code draws its axes and grid, but its
// data, ranges, measurements and probing are eye-specific and live in its EyeCurveGroupData.
// The sub-view works in a normalised square, 0 to 1 both ways, mapped linearly onto the axes.
//
// It owns the stock sources of its axes (X, Y1, Y2), grid, histogram, mask and, for plot type
// 26, the composite, each with the id the document keeps for its stock name.
#include <array>
#include <list>
#include <memory>
#include <vector>

#include "cartesian/ICartesianCurveGroupImpl.h"
#include "eye/EyeCurveGroupData.h"
#include "mfc/core/CRect.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveGroup.h"
#include "plot/PlotApi.h"

class CartesianGridDataSource;
class CartesianLineAxisDataSource;
class CurveProbe;
class EyeDiagramCompositePMFCurveDrawing;
class EyeDiagramCompositePMFDataSource;
class EyeDisplayTypeAttribute;
class EyeHistogramDataSource;
class EyeMaskDataSource;
class IDisplayTypeManager;
class IPlotDataSource;
class IPlotDoc;
class IProgressMonitor;
class IViewSubViewProvider;
class Value;

class PLOT_API EyeDiagramEyeCurveGroup : public ICartesianCurveGroup,
                                         public ICartesianCurveGroupImpl,
                                         public ICartesianAxisGridController {
 public:
  static constexpr int kNumAxes = 5;
  // Change flags of a host command: an axis source's (range, units, scale, name) and the owner's.
  static constexpr unsigned long kAxisInvalidatingFlags = 0x1 | 0x4 | 0x8 | 0x10;
  static constexpr unsigned long kOwnerInvalidatingFlag = 0x800;
  static constexpr unsigned long kHistogramDisplayFlag = 0x100;
  static constexpr unsigned long kMaskDisplayFlag = 0x80;

  EyeDiagramEyeCurveGroup(IDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                          IPlotDoc* doc, long subViewID);
  ~EyeDiagramEyeCurveGroup() override;
  EyeDiagramEyeCurveGroup(const EyeDiagramEyeCurveGroup&) = delete;
  EyeDiagramEyeCurveGroup& operator=(const EyeDiagramEyeCurveGroup&) = delete;

  // Makes the stock sources not made yet, then synchronises the curves.
  void CreateStockSources();
  // Measurements, then (once per invalidation) the axis details and which axes are shown, then
  // every curve's display lists.
  void SynchronizeCurves(IProgressMonitor* monitor);
  // Forgets the axis details, probe geometry and every eye drawing's cloud.
  void Invalidate();

  // --- ICurveGroup
  long GetSubViewID() const override { return m_subViewID; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const override;
  // The current camera of the group's controller in the view; the whole unit square while the
  // view has no controller yet (before its first paint).
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext& view) const override;
  const CurveProbe* GetCurveProbe() const override { return m_pProbe.get(); }
  CurveProbe* GetCurveProbeForEdit() override { return m_pProbe.get(); }
  // Invalidating change flags, the unit-interval mode of the measurements, then the curves.
  bool Synchronize(IVelmarCommand* command) override;
  // Links or unlinks the histogram and mask sources as their display flags changed.
  bool UpdateForDisplayType(IVelmarCommand* command) override;
  int GetNumCurves() const override { return m_data.GetNumCurves(); }
  // Membership; making the group valid synchronises its curves (without a progress monitor).
  void AddCurve(ICurveDrawing* curve) override;
  void RemoveCurve(ICurveDrawing* curve) override;
  void AddCurveToData(ICurveDrawing* curve) override;
  void EnsureValid(int rebuildOption) override;
  int GetCurveDrawings(std::list<const ICurveDrawing*>& out) const override;
  int GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) override;
  ICurveDrawing* GetCurveDrawing(long drawingID) const override;
  ICurveDrawing* GetCurveDrawingForSource(long sourceID) const override;
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  // Markers are not placed on eye curves.
  bool IsMarkerValid(const IMarkerDataSource& marker) const override;
  bool IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                      const IDraw3DDevice* device) const override;
  void BeginInteractiveDrag(const IPlotRefreshContext&) override {}
  void EndInteractiveDrag(const IPlotRefreshContext&) override {}
  void OnCameraChanged(const IPlotRefreshContext&, long) override {}
  void InitializeSubViewController(IPlotSubViewRenderController&) override {}
  // The first known, unfiltered curve shown in the view under a 4-pixel box at the point.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& view) override;
  // The eye sub-view does not snap.
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& view) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& view) override;

  // --- ICartesianCurveGroup
  const ICartesianYAxisOverrider* GetYAxisOverrider() const override { return nullptr; }
  const CurveProbe* GetCurveProbeNoCheck() const override { return m_pProbe.get(); }
  bool GetCurveData(long drawingID, CartesianCurveAggregate& out) const override;
  bool GetCurveDataForSource(long sourceID, CartesianCurveAggregate& out) const override;
  // Normalised ticks from the axis minimum at the Cartesian step for the view.
  bool GetTickValues(CartesianAxisType axis, const IPlotRefreshContext& view,
                     std::vector<double>& minors, std::vector<double>& majors) const override;
  // The grid drawing's layout rectangle in the view; empty when there is none.
  void GetGroupLayoutRect(CRect& rect, const IPlotRefreshContext& view) const override;
  CartesianGridDataSource* GetGridSource() const override { return m_pGridDS.get(); }
  CartesianLineAxisDataSource* GetAxisSource(CartesianAxisType axis) const override;
  int GetCurveYAxis(const ICurveDrawing&) const override { return AXIS_Y1; }
  const LineAxisRenderAttribute* GetAxisAttribute(CartesianAxisType axis) const override;
  LineAxisRenderAttribute* GetAxisAttributeForEdit(CartesianAxisType axis) override;

  // --- ICartesianCurveGroupImpl: axes kept as the data fill them.
  void AdjustAxisRange(double&, double&) override {}
  void AdjustAxisDetails(CartesianAxisDetails&) override {}
  IPlotSubViewRenderController* GetSubViewRenderController() const override;

  // --- ICartesianAxisValueService (each checks that the axis details are synchronised).
  // Screens are the grid rectangle's pixels (y down). Normalised positions convert to and from
  // SI values on X and Y1 only, over the axes' SI ranges, and to and from axis values on any
  // axis with details, over its range in the axis unit.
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

  // --- ICartesianAxisGridController: eye axes stay linear; ranges, automatic or manual, are
  // taken for Y axes only (a request for X is ignored).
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

  // --- Coordinates
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  bool GetPlotCoordinateByScreen(std::vector<Value>& out, int x, int y,
                                 const IPlotRefreshContext& view) const;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values, long drawingID,
                                 const IPlotRefreshContext& view) const override;
  // "X" and "Y1".
  int GetCoordinateNames(std::vector<AString>& out) const;
  int GetCoordinateIndicesForCurve(std::vector<int>& out, long drawingID) const override;
  long GetSubViewIDOfCurve(long drawingID) const;
  long GetSubViewIDAtScreen(int x, int y, const IPlotRefreshContext& view) const;
  int GetCoordinateFormats(std::vector<AString>& out, long subViewID) const;

  // --- Parts
  const EyeCurveGroupData& GetGroupData() const { return m_data; }
  EyeCurveGroupData& GetGroupDataForEdit() { return m_data; }
  bool IsAxisSynchronized() const { return m_bAxisSynchronized; }
  EyeHistogramDataSource* GetHistogramSource() const { return m_pHistDS.get(); }
  EyeMaskDataSource* GetMaskSource() const { return m_pMaskDS.get(); }
  EyeDiagramCompositePMFDataSource* GetCompositeSource() const { return m_pCompositeDS.get(); }
  // The X value (SI time; unit intervals in a statistical eye plot) of a position in unit
  // intervals: the X range spans one unit interval, or two on the front panel.
  double UnitIntervalToX(double unitIntervals) const;
  // The grid rectangle in screen pixels; false without one.
  bool GetPixelGridRect(CRect& rect, const IPlotRefreshContext& view) const;
  // A screen pixel of the grid rectangle and a normalised coordinate, both ways; 0 (reported)
  // without a grid rectangle of at least two pixels each way.
  double ScreenToNormalized(int pixel, bool vertical, const IPlotRefreshContext& view) const;
  double NormalizedToScreen(double normalized, bool vertical,
                            const IPlotRefreshContext& view) const;

 private:
  // Whether a statistical eye's cloud is drawn: the composite or the filtered trace's own, shown
  // and not fully transparent.
  bool IsStatisticalCloudShown() const;
  void SynchronizeAxes(IProgressMonitor* monitor);
  void ApplyUnitIntervalMode();
  // Links a source that is shown and not linked, unlinks one linked and hidden; `linked`
  // follows.
  void LinkWhenShown(IPlotDataSource* source, bool shown, bool& linked);
  // The histogram and mask sources linked or not as their show flags say, for the owner flags
  // of a change record that switched them.
  void FollowShowFlags(unsigned long ownerFlags);
  const EyeDisplayTypeAttribute* GetDisplayTypeAttribute() const;
  // The composite cloud's drawing of a statistical plot; null without one.
  EyeDiagramCompositePMFCurveDrawing* GetCompositeDrawing() const;
  // Synchronises the axes when asked, else invalidates.
  void AfterAxisChange(bool apply);
  void AfterAxisFormatChange(bool apply);
  bool GenerateTicks(double origin, double step, int positions, std::vector<double>& minors,
                     std::vector<double>& majors, double w0, double w1) const;
  // The axis's range the coordinate conversions read, once the axes are synchronised: in SI for
  // X and Y1 only, else in the axis unit for any axis with details (a missing one is reported).
  bool ConversionRange(CartesianAxisType axis, bool si, double& min, double& max) const;
  // A normalised coordinate over that range and back; NaN without the range.
  double FromNormalized(CartesianAxisType axis, bool si, double normalized) const;
  double ToNormalized(CartesianAxisType axis, bool si, double value) const;

  const long m_subViewID;
  IViewSubViewProvider* const m_pSubViewOwner;
  IPlotDoc* m_pDoc;
  IDisplayTypeManager* m_pManager;
  bool m_bAxisSynchronized = false;
  std::unique_ptr<CurveProbe> m_pProbe;
  EyeCurveGroupData m_data;
  std::unique_ptr<EyeMaskDataSource> m_pMaskDS;
  std::unique_ptr<EyeHistogramDataSource> m_pHistDS;
  // Whether the histogram and mask sources are linked now: their show flags can change back
  // (undo) after they were switched.
  bool m_bHistLinked = false;
  bool m_bMaskLinked = false;
  std::unique_ptr<CartesianGridDataSource> m_pGridDS;
  std::array<std::unique_ptr<CartesianLineAxisDataSource>, kNumAxes> m_axisDs;
  std::unique_ptr<EyeDiagramCompositePMFDataSource> m_pCompositeDS;
};
