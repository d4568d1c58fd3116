#pragma once
// The one curve group of a polar, radiation-pattern or Smith chart (and of the Smith contour
// plot, as a Smith chart). It keeps the chart's curves with their data ranges, builds them onto
// the unit disc (centre (0, 0), rim radius 1: the rho maximum on the rim; the centre is 0, or
// the rho minimum on a radiation pattern), owns the chart's two stock sources (circle axis and
// grid), chooses the automatic rho range and gives the radii of the rho circles.
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "plot/ICartesianAxisGridController.h"
#include "plot/ICurveGroup.h"
#include "plot/PlotApi.h"
#include "polar/PolarCurveDetails.h"

class BaseCurveBuilder;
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
  // Not yet: the plot-area test of the chart comes with its coordinates («polar charts drawn»).
  bool IsPointInGroup(int, int, const IPlotRefreshContext&, const IDraw3DDevice*) const override {
    return false;
  }
  const CurveProbe* GetCurveProbe() const override;
  CurveProbe* GetCurveProbeForEdit() override;
  // Adds (or replaces) the curve, marks the group for rebuilding and drops the probe geometry.
  void AddCurve(ICurveDrawing* curve) override;
  // A member leaves (rebuild marked, probe geometry dropped); anything else changes nothing.
  void RemoveCurve(ICurveDrawing* curve) override;
  // A record for the curve, measured unless it is circle, region or arc data (0..1 then).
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
  void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) override;
  void SetXAxisViewWindow(EViewWindowMode mode, double width) override;
  void SetAxisDivisions(CartesianAxisType axis, long first, long second) override;

  // The circle axis source first, then the grid source, each linked; a second call reports
  // and keeps the first sources.
  void CreateStockSources();
  // The rho axis attribute of the grid source (reported when either is missing).
  const PolarRhoAxisAttribute* GetRhoAxisAttribute() const;
  PolarRhoAxisAttribute* GetRhoAxisAttributeForEdit();
  const PolarCircleAxisAttribute* GetCircleAxisAttribute() const;
  // The radii on the unit disc of the minor and major rho circles, the last major on the rim;
  // false (both empty) when the range or spacing is not positive and finite or the spacing
  // would give more than kMaxRhoRadii circles.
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

 private:
  void SetUpBuilder();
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
  long m_subViewID;
  IViewSubViewProvider* m_pSubViewProvider;
};
