#pragma once
// The drawing of a trace whose points are figures on a polar-family chart (stability and noise
// circles, for instance): circles, regions (a circle with short ticks on its inside or outside)
// and circular arcs, in the chart's units (the unit disc shows the rho range), each with the
// curve's centre symbol when symbols are shown, probed like a curve.
#include <vector>

#include "engine/VKIDrawUtil.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "plot/CurveDrawing.h"
#include "plot/ECurveSymbol.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class PLOT_API PolarCirRegArcDrawing : public CurveDrawing {
 public:
  static constexpr int kCircleSegments = 160;
  static constexpr int kArcSegments = 100;
  // The ticks of a region: 18 per chart unit of radius, at least 3 and, so that a region about
  // a far centre (a stability circle near a straight line) stays drawable, at most one per
  // degree.
  static constexpr int kTicksPerUnit = 18;
  static constexpr int kMinRegionTicks = 3;
  static constexpr int kMaxRegionTicks = 360;
  static constexpr double kTickLength = 0.04;

  PolarCirRegArcDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                        ICurveDataSource* source, float depth, IPlotDoc* doc, int plotType);
  ~PolarCirRegArcDrawing() override;

  // "Continuous" only.
  void GetAllowedTraceTypeNames(std::vector<AString>& names) const override;
  // Under the chart's context, as a polar curve draws (PolarCurveSteps).
  using CurveDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;

  int GetPlotType() const { return m_plotType; }

  // Each replaces its list with the records given and answers their number.
  int SetCircleData(const std::vector<CircleParam>& records);
  int SetRegionData(const std::vector<RegionParam>& records);
  int SetArcData(const std::vector<ArcParam>& records);
  // What the curve build hands over.
  void AddRegionData(CurveBuildContext* context, const std::vector<RegionParam>& records) override;
  void AddCircleData(CurveBuildContext* context, const std::vector<CircleParam>& records) override;
  void AddArcData(CurveBuildContext* context, const std::vector<ArcParam>& records) override;

  // Records the figures into the display list and registers them with the group's probe.
  void RebuildCurve(IDraw3DDevice* device);

  const std::vector<CircleParam>& GetCircles() const { return m_circles; }
  const std::vector<RegionParam>& GetRegions() const { return m_regions; }
  const std::vector<ArcParam>& GetArcs() const { return m_arcs; }
  // The ticks a region of the radius gets.
  static int RegionTickCount(double radius);

 protected:
  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  // The figures measure no curve extent, so, as a polar curve of no extent, the drawing counts
  // as collapsed and its first built point gets the dot.
  void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) override;

 private:
  // The centre symbol (when one is shown) and the probe polyline of one drawn figure.
  void FinishFigure(IDraw3DDevice* device, vgl_DrawFun* df, const AComplex<double>& centre,
                    ECurveSymbol symbol, COLORREF symbolColor,
                    const std::vector<VKIDrawUtil::PickSegment>& picks) const;

  int m_plotType;
  std::vector<CircleParam> m_circles;
  std::vector<RegionParam> m_regions;
  std::vector<ArcParam> m_arcs;
};
