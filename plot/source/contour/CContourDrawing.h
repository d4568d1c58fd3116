#pragma once
// The drawing of one contour trace. It keeps the trace's grid as single-precision arrays (the
// coordinates as the contour builder brought them into the plot's curve space), records the
// trace's level lines into its display list through the contour generator, draws that list with
// the trace's line width and style, registers every recorded piece with the group's probe, lays
// the trace's mask polygon over a rectangular plot, and writes the automatic level range back
// into the trace's contour settings when it is asked to rebuild. On a Smith chart the same trace
// draws its level lines in the chart's units under the polar group's sub-view context, and no
// mask: the chart is a part the drawing is made with, not a kind of its own.
#include <vector>

#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class IContourDataSource;
class IContourDrawingVisitor;
class IVelmarCommand;
class LineRenderAttribute;

// The chart a contour trace is drawn on.
enum class ContourChart {
  // A rectangular plot: the mask polygon, then the level lines.
  kRectangular,
  // A Smith chart: the level lines under the chart's context (without a laid-out grid, without
  // it), no mask.
  kSmith,
};

class PLOT_API CContourDrawing : public CurveDrawing {
 public:
  // With the given property server.
  CContourDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                  ICurveDataSource* source, float depth, IPlotDoc* doc,
                  std::unique_ptr<IPlotPropertyServer> server);
  // With a contour curve property server of its own.
  CContourDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                  ICurveDataSource* source, float depth, IPlotDoc* doc,
                  ContourChart chart = ContourChart::kRectangular);
  ~CContourDrawing() override;

  ContourChart GetChart() const { return m_chart; }

  // --- IPlotDrawing
  // The automatic range of the last build goes into the trace's settings; the grids are
  // refilled at the next build.
  void SetNeedsRebuild() override;
  void Invalidate(bool notify) override;
  // As the chart asks: the mask polygon, then the contour lines; or the lines on a Smith chart.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  using CurveDrawing::Draw;
  // The highlight, under the chart's context on a Smith chart.
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
  // The trace's contour property when the name is its name, else the drawing's own server.
  IPlotPropertyServer* GetPropertyServerByName(const AString& name) override;
  // The drawing's server, then the trace's contour property.
  int ForwardToPropertyServer(PropServerTabs& servers) override;
  // A host command that lists the trace as edited marks the drawing for rebuilding.
  bool OnUpdateCommand(IVelmarCommand* command) override;

  // --- ICurveDrawing
  void ClearRenderData() override;
  bool NeedsRebuilding() const override;
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const override;
  bool GetSegmentAndVertex(unsigned& vertex, unsigned& segment, long sweepIndex) const override;
  bool GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                             bool exact) const override;
  bool ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const override;
  // The built coordinates: nx X and ny Y (or one pair per node); answers the product of the two
  // lengths.
  unsigned GetAllPoints(std::vector<double>& xVals, std::vector<double>& yVals) const override;
  TraceType GetCurveAttributeValue() const override;
  bool IsBuilt() const override { return false; }

  // --- CurveDrawing
  void DrawArrows(IDraw3DDevice*, IPlotRefreshContext*) override {}
  void DrawSymbols(const CurveRenderAttribute&, vgl_DrawFun*, IDraw3DDevice*,
                   IPlotRefreshContext*) override {}
  // The contour build: the level lines of the trace's settings, then the probe replay.
  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  // The trace's line width and style on the display list, wider when selected or highlighted.
  void SetupLineRendering(VKIRenderContext& rc, IDraw3DDevice* device, IPlotRefreshContext* context,
                          float transparency, bool highlight, bool emphasise) override;

  // The coordinates the contour builder made for this drawing. With `closeRows` (a curvilinear
  // grid whose rows go once round the chart) the level lines also cross from the last row back
  // to the first.
  void SetXYCoords(const std::vector<double>& x, const std::vector<double>& y,
                   bool closeRows = false);
  void Accept(IContourDrawingVisitor& visitor);
  using CurveDrawing::Accept;

  // The grid as last refilled, for tests and listings.
  const std::vector<float>& GetXGrid() const { return m_xGrid; }
  const std::vector<float>& GetYGrid() const { return m_yGrid; }
  const std::vector<float>& GetValues() const { return m_values; }
  double GetDataMin() const { return m_dataMin; }
  double GetDataMax() const { return m_dataMax; }
  // The number of probe pieces registered by all contour drawings of the process so far.
  static long GetProbePartCounter();

 protected:
  // The mask polygon of the trace's settings over a rectangular plot, in the pass its
  // transparency asks for.
  void DrawMask(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass);

 private:
  void RefillGrids();
  void ReplayForProbe();
  // The trace's line, adjusted for highlighting, onto the display list.
  void ApplyLineToDisplayList(const IPlotRefreshContext* context, float transparency,
                              bool highlight, bool blend);
  bool FindTraceID(long& traceID) const;
  static void AddProbePolyline(void* obj, int type, int npts, const float x[][3]);

  const IContourDataSource* m_pContourSource;
  ContourChart m_chart = ContourChart::kRectangular;
  std::vector<float> m_xGrid;
  std::vector<float> m_yGrid;
  std::vector<float> m_values;
  bool m_bRebuildGrids = true;
  double m_dataMax = 0.0;
  double m_dataMin = 0.0;
  std::vector<double> m_xCoords;
  std::vector<double> m_yCoords;
  bool m_bCloseRows = false;
  // Whether the refilled grids end with a copy of their first row.
  bool m_bGridsClosed = false;
};
