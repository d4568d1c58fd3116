#pragma once
// The one curve group of a polar, radiation-pattern or Smith chart (and of the Smith contour
// plot, as a Smith chart). It keeps the chart's curves with their data ranges, builds them onto
// the unit disc (centre (0, 0), rim radius 1: the rho maximum on the rim; the centre is 0, or
// the rho minimum on a radiation pattern), owns the chart's two stock sources (circle axis and
// grid), chooses the automatic rho range and gives the radii of the rho circles.
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/CurveSampleReader.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveGroup.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "polar/PolarCurveDetails.h"

class BaseCurveBuilder;
class CScreen3DDevice;
class ICurveDataSource;
class IPlotProbeHit;
class IDraw3DDevice;
class IVelContext;
class IDisplayTypeManager;
class IPlotDoc;
class IViewSubViewProvider;
class PolarCircleAxisAttribute;
class PolarCircleAxisDataSource;
class PolarGridDataSource;
class PolarRhoAxisAttribute;

class PLOT_API PolarCurveGroup : public ICurveGroup, public ICartesianAxisGridController {
 public:
  // The most rho circles (major and minor) a range is drawn with; a finer spacing draws none.
  static constexpr int kMaxRhoRadii = 10000;

  // With a curve builder of its own, set up for the plot type.
  PolarCurveGroup(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                  IViewSubViewProvider* subViews, long subViewID);
  // With the given builder (a derived group sets it up), owned from now on.
  PolarCurveGroup(IDisplayTypeManager* manager, IPlotDoc* doc, int plotType,
                  IViewSubViewProvider* subViews, long subViewID,
                  std::unique_ptr<BaseCurveBuilder> builder);
  PolarCurveGroup(const PolarCurveGroup&) = delete;
  PolarCurveGroup& operator=(const PolarCurveGroup&) = delete;
  ~PolarCurveGroup() override;

  // --- ICurveGroup
  long GetSubViewID() const override { return m_subViewID; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const override;
  void BeginInteractiveDrag(const IPlotRefreshContext&) override {}
  void EndInteractiveDrag(const IPlotRefreshContext&) override {}
  void OnCameraChanged(const IPlotRefreshContext&, long) override {}
  // Rebuilds on the owner's change flags 0x01 or 0x10, refreshes the first curve of every
  // listed source (then true) and rebuilds when still needed.
  bool Synchronize(IVelmarCommand* command) override;
  int GetNumCurves() const override { return static_cast<int>(m_curveDetails.size()); }
  void InitializeSubViewController(IPlotSubViewRenderController&) override {}
  // The view's current camera; -1, 1, -1, 1 (reported) without a controller.
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext& view) const override;
  // Whether the screen point lies in the chart's laid-out square.
  bool IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                      const IDraw3DDevice* device) const override;
  const CurveProbe* GetCurveProbe() const override;
  CurveProbe* GetCurveProbeForEdit() override;
  // Adding a curve (or replacing it) and a member leaving mark the group for rebuilding and
  // drop the probe geometry; removing anything else changes nothing. A curve's record is
  // measured unless it is circle, region or arc data (0..1 then).
  void AddCurve(ICurveDrawing* curve) override;
  void RemoveCurve(ICurveDrawing* curve) override;
  void AddCurveToData(ICurveDrawing* curve) override;
  void EnsureValid(int rebuildOption) override;
  int GetCurveDrawings(std::list<const ICurveDrawing*>& out) const override;
  int GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) override;
  ICurveDrawing* GetCurveDrawing(long drawingID) const override;
  ICurveDrawing* GetCurveDrawingForSource(long sourceID) const override;
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsMarkerValid(const IMarkerDataSource&) const override { return true; }
  void GetDefaultViewWindow(double& x0, double& x1, double& y0, double& y1) const override;

  // --- ICartesianAxisGridController: a polar chart has no Cartesian axes; nothing happens.
  void SetAxisTitle(CartesianAxisType, const AString&, bool) override {}
  void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) override;
  void SetAxisNumberFormat(CartesianAxisType, ENumberFormat, bool) override {}
  void SetAxisAutoUnits(CartesianAxisType, bool) override {}
  void SetAxisUnits(CartesianAxisType, Units::FullUnitType, bool) override {}
  void SetAxisNumberFormatFields(CartesianAxisType, int, int, bool) override {}
  void SetAxisAutoRange(CartesianAxisType, bool) override {}
  // A polar chart has no Cartesian axis: a range is refused with a message.
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  bool TakesAxisRange(CartesianAxisType) const override { return false; }
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void SetAxisDivisions(CartesianAxisType axis, long first, long second) override;

  // The context the chart draws under in the view: the square viewport of the chart's laid-out
  // square showing the view's camera, in chart units (curves) or in the logical units of the
  // square (the chart's own drawings). Null before the grid is drawn and laid out.
  std::unique_ptr<IVelContext> CreateSubViewContext(IDraw3DDevice* device,
                                                    const IPlotRefreshContext& view,
                                                    bool chartUnits) const;

  // --- IProbeHitProvider: the first vertex or line of a curve shown in the view within a
  // 4-pixel box.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& view) override;
  // --- IPlotSnapEngine: the nearest vertex within 100 pixels (40-pixel box).
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;

  // --- IPlotCoordinate: angle and magnitude (and on a Smith chart RX, GB, Q and VSWR).
  // The read-out kind of a polar chart of a plot type: a Smith chart reads out in its own
  // coordinates (kind 2), the other polar charts in angle and magnitude (kind 1).
  static int CoordinateKindOf(int plotType) { return plotType == kPTSmithChartPlot ? 2 : 1; }
  int GetCoordinateKind() const override { return CoordinateKindOf(m_plotType); }
  bool GetPlotCoordinateText(std::vector<AString>& texts, int x, int y,
                             const IPlotRefreshContext& view, bool allowOutside) const override;
  bool GetScreenCoordinateByPlot(int& x, int& y, const std::vector<Value>& values,
                                 long curveDrawingID,
                                 const IPlotRefreshContext& view) const override;
  bool GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                        long curveDrawingID) const override;
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long curveDrawingID) const override;
  int GetCoordinateNames(std::vector<CartesianCoordinateName>& names) const override;
  // Plot type 4: every read-out; otherwise angle and magnitude.
  int GetCoordinateIndicesForCurve(std::vector<int>& indices, long curveDrawingID) const override;

  // The read-out values at a screen point of the view, whatever curve is there.
  bool GetPlotCoordinateByScreen(std::vector<Value>& values, int x, int y,
                                 const IPlotRefreshContext& view) const override;
  // The values of every built point of the curve; their number (0 for a foreign id).
  int GetCurveDataValues(std::vector<std::vector<Value>>& out, long curveDrawingID) const;
  // The values of the curve's sample at a primary-sweep index.
  virtual bool GetCurveValuesAtSweepIndex(std::vector<Value>& values, long sweepIndex,
                                          long curveDrawingID) const;
  // One printf format per read-out for the graph sub-view; none for another.
  int GetCoordinateFormats(std::vector<AString>& formats, long subViewID) const;
  long GetSubViewIDOfCurve(long curveDrawingID) const;
  int GetNumCoordinateSpaces() const { return m_plotType == kPTSmithChartPlot ? 3 : 1; }
  int GetCoordinateSpaceKind() const { return GetCoordinateKind(); }

  // Angle (degrees) and magnitude to the unit disc; false (no position) without a usable rho
  // range.
  bool DataToChart(double angle, double magnitude, double& x, double& y) const;
  // A point of the chart to angle and magnitude; false without a usable rho range.
  bool ChartToData(double x, double y, double& angle, double& magnitude) const;
  // The read-out values of a chart point: of the curve's point where `curve` is given, else of
  // the chart's.
  void ChartPointValues(std::vector<Value>& values, double x, double y,
                        const ICurveDataSource* curve = nullptr) const;
  // The read-out values of an angle (degrees, in the range the chart reads) and a magnitude (SI),
  // the magnitude read in `magnitudeUnit`.
  void DataPointValues(std::vector<Value>& values, double angle, double magnitude,
                       Units::FullUnitType magnitudeUnit) const;
  // The read-out values of the curve at a place of its samples.
  bool GetSampleValues(std::vector<Value>& values, const ICurveDrawing& curve,
                       const CurveSampleReader::Place& place) const;
  // Chart point to screen pixels (y down) of the view, and back.
  bool ChartToScreen(double x, double y, int& sx, int& sy, const IPlotRefreshContext& view) const;
  bool ScreenToChart(int sx, int sy, double& x, double& y, const IPlotRefreshContext& view) const;

  // The circle axis source first, then the grid source, each linked; a second call reports
  // and keeps the first sources.
  void CreateStockSources();
  // The rho axis attribute of the grid source (reported when either is missing), with the range
  // of this chart's own curves as its data range. The plots of one report share the grid
  // source's id and so its settings, but each chart shows the range of the curves it draws:
  // the read form is a copy the group keeps, the edit form the shared settings given this
  // chart's data range first (so that "as shown" edits take what this chart shows).
  const PolarRhoAxisAttribute* GetRhoAxisAttribute() const;
  // The unit the rings name (a radiation pattern's gains' unit where they share one that keeps
  // SI values); none before the first curves.
  Units::FullUnitType GetMagnitudeUnit() const {
    return m_rhoData ? m_rhoData->unit : Units::knone;
  }
  // The unit a magnitude of `curve` reads in wherever it is shown (marker tables, legends,
  // characteristics, tooltips): the unit the user chose for the rings, else the curve's own
  // (a reflection has none). Without a curve, the chart's: the unit its curves share, else none.
  Units::FullUnitType GetCurveMagnitudeUnit(const ICurveDataSource* curve) const;
  PolarRhoAxisAttribute* GetRhoAxisAttributeForEdit();
  const PolarCircleAxisAttribute* GetCircleAxisAttribute() const;
  // The radii on the unit disc of the minor and major rho circles, the last major on the rim;
  // false (both empty) when the range or spacing is not positive and finite or the spacing
  // would give more than kMaxRhoRadii major circles (with more minor ones, the minors are left
  // out).
  bool GetRhoGridRadii(std::vector<double>& minor, std::vector<double>& major) const;
  // The automatic rho range (unless the range is manual), then every curve built.
  void Rebuild();
  bool NeedsRebuild() const { return m_bNeedsCurveRebuild; }

  int GetPlotType() const { return m_plotType; }
  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  const PolarCircleAxisDataSource* GetCircleAxisDataSource() const { return m_pCicAxisDS.get(); }
  const PolarGridDataSource* GetGridDataSource() const { return m_pGridDS.get(); }
  const BaseCurveBuilder* GetCurveBuilder() const { return m_curveBuilder.get(); }
  // The records in ascending drawing id.
  const std::map<long, PolarCurveDetails>& GetCurveDetails() const { return m_curveDetails; }

 protected:
  // A derived group that supplied the builder sets it up through here.
  BaseCurveBuilder* GetCurveBuilderForEdit() { return m_curveBuilder.get(); }

 private:
  // The rho range in force; false (reported) without the rho attribute.
  bool GetRhoRangeInForce(double& min, double& max) const;
  // The built point's values.
  bool GetBuiltPointValues(std::vector<Value>& values, const ICurveDrawing& curve,
                           unsigned segmentIndex, unsigned pointIndex) const;
  // Whether the Smith read-outs show impedance and admittance; both false (reported) without
  // the plot's polar render settings.
  void GetSmithReadouts(bool& impedance, bool& admittance) const;
  void SetUpBuilder();
  // A radiation pattern's angle is the imaginary part as its file gives it, in radians: the
  // part is held in SI of the trace's unit, which a gain in mV scales. The builder reads it back
  // in the trace's unit; the factor that turns such a part into radians.
  void ReadAnglesOf(const ICurveDataSource& source);
  double AngleScaleOf(const ICurveDataSource& source) const;
  void ComputeAutoRhoRange();
  void BuildCurves();

  int m_plotType;
  IPlotDoc* m_pDoc;
  IDisplayTypeManager* m_pDispMgr;
  std::unique_ptr<CurveProbe> m_pProbe;
  std::map<long, PolarCurveDetails> m_curveDetails;
  std::unique_ptr<BaseCurveBuilder> m_curveBuilder;
  std::unique_ptr<PolarCircleAxisDataSource> m_pCicAxisDS;
  std::unique_ptr<PolarGridDataSource> m_pGridDS;
  bool m_bNeedsCurveRebuild = false;
  // The data range this chart's curves last gave the rho axis (none before its first curves).
  struct RhoDataRange {
    double min;
    double max;
    Units::FullUnitType unit;
    int divisions;
  };
  std::optional<RhoDataRange> m_rhoData;
  void ApplyRhoDataRange(PolarRhoAxisAttribute& rho) const;
  mutable std::unique_ptr<PolarRhoAxisAttribute> m_rhoShown;
  long m_subViewID;
  IViewSubViewProvider* m_pSubViewProvider;
};
