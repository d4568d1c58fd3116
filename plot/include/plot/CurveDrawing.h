#pragma once
// The drawing of one curve of one trace: its points in screen-normalised coordinates, split
// into segments, drawn as the curve's trace type with symbols and direction arrows, and
// registered for probing. The geometry is recorded once into a display list at the first draw
// after a build and replayed on every later draw. It is the base of every curve-like drawing.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plot/BaseCurveGroupDrawing.h"
#include "plot/BasePlotDrawing.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDrawing.h"
#include "plot/PlotApi.h"

class CurveProbe;
class CurveRenderAttribute;
class ICurveMediator;
class VKIRenderContext;
class vgl_DList;
class vgl_DrawFun;

// The curve face is a virtual base: the digital row drawings also offer it through their own
// interface.
class PLOT_API CurveDrawing : public BasePlotDrawing,
                              public BaseCurveGroupDrawing,
                              public virtual ICurveDrawing {
 public:
  // The mediator is the plot's curve mediator (the probe-hit provider of its curves); the
  // curve unregisters from it when it goes.
  CurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
               ICurveDataSource* source, float depth, IPlotDoc* doc);
  CurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
               ICurveDataSource* source, float depth, IPlotDoc* doc,
               std::unique_ptr<IPlotPropertyServer> server);
  ~CurveDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override;
  AString GetTypeName() const override { return L"curve"; }
  bool HasLegendFlag() const override { return m_legendFlag; }
  void SetLegendFlag(bool show) override { m_legendFlag = show; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  int GetDrawingCategory() const override { return kTracesCategory; }
  void SetNeedsRebuild() override { m_needsRebuild = true; }
  void Invalidate(bool notify) override;
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override;
  IPlotSnapEngine* GetSnapEngine() override;
  bool CanDelete() const override { return true; }

  // --- BasePlotDrawing
  void InvalidateProbeGeometry() override;

  // --- ICurveDrawing
  ICurveDataSource* GetCurveDataSource() const override { return m_pDataSource; }
  void ClearRenderData() override;
  bool NeedsRebuilding() const override;
  void AddReducedSegment(CurveBuildContext* context, const ReducedIndexMap& indexMap,
                         unsigned first, unsigned last, const std::vector<double>& xVals,
                         const std::vector<double>& yVals) override;
  void AddSegment(CurveBuildContext* context, long offset, unsigned first, unsigned last,
                  const std::vector<double>& xVals, const std::vector<double>& yVals) override;
  unsigned GetNumSegments() const override { return static_cast<unsigned>(m_segments.size()); }
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const override;
  bool GetSegmentAndVertex(unsigned& vertex, unsigned& segment, long sweepIndex) const override;
  bool GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                             bool exact) const override;
  bool ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const override;
  unsigned GetAllPoints(std::vector<double>& xVals, std::vector<double>& yVals) const override;
  float GetDepth() const override { return m_depth; }
  TraceType GetCurveAttributeValue() const override;
  AString GetCurveName() const override;
  void GetTooltipText(std::vector<AString>& lines) const override;
  bool IsBuilt() const override { return true; }
  bool SetSecondaryFlag(bool flag) override { return m_splitByReduction = flag; }
  bool GetTraceStateFlag() const override { return m_traceState; }
  bool SetTraceStateFlag(bool flag) override { return m_traceState = flag; }

  // --- Own operations
  // The trace types the curve may be switched to; on a Nyquist plot only three.
  virtual void GetAllowedTraceTypeNames(std::vector<AString>& names) const;
  // Bar Infinity, Stick Infinity and Histogram hang from the bottom of the view.
  virtual bool DependsOnViewLimits() const;
  virtual bool UseDLIstForCurve() const { return true; }
  virtual void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context);
  // Immediate drawing of derived drawings that keep no display list.
  virtual void RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df, IPlotRefreshContext* context,
                            bool highlight, bool emphasise, bool transparent, float transparency);
  virtual void DrawArrows(IDraw3DDevice* device, IPlotRefreshContext* context);
  virtual void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context);
  virtual void SetupLineRendering(VKIRenderContext& rc, IDraw3DDevice* device,
                                  IPlotRefreshContext* context, float transparency, bool highlight,
                                  bool emphasise);
  virtual void DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df, IDraw3DDevice* device,
                           IPlotRefreshContext* context);
  // Derived drawings drop their own render data here.
  virtual void OnClearRenderData() {}

  // One arrow at a position, pointing along the direction in the plot plane.
  void DrawArrowGlyph(IDraw3DDevice* device, IPlotRefreshContext* context, double x, double y,
                      double dx, double dy);
  // For derived drawings that record their own geometry: the list is erased (or begun) and the
  // recording draw function attached to it.
  void RecordDisplayList(vgl_DrawFun* recorder);
  // The curve group's probe; null when the group keeps none.
  CurveProbe* GetGroupProbe() const;
  const std::vector<CurveSegmentRenderData>& GetSegments() const { return m_segments; }
  // Whether the data reducer split the curve in the last build.
  bool GetSecondaryFlag() const { return m_splitByReduction; }
  // The recorded geometry; null before the first draw after a build.
  const vgl_DList* GetDisplayList() const { return m_pDList.get(); }
  vgl_DList* GetDisplayListForEdit() { return m_pDList.get(); }
  // The number of points handed to the renderers; 0.4 divided by it is the bar width.
  std::size_t GetNumPoints() const;

 protected:
  const CurveRenderAttribute* GetCurveRenderAttribute() const;
  ICurveMediator* GetMediator() const { return m_pMediator; }

 private:
  void AddSegmentData(unsigned first, unsigned last, const std::vector<double>& xVals,
                      const std::vector<double>& yVals, int offset,
                      const ReducedIndexMap* indexMap);
  bool Render(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass, bool highlight);
  // True when the camera window's bottom or top moved since the last recording in that view.
  bool ViewLimitsChanged(IPlotRefreshContext* context);
  double GetScreenYOfZero() const;
  double GetViewBottom(IPlotRefreshContext* context) const;

  bool m_legendFlag = true;
  ICurveMediator* m_pMediator;
  ICurveDataSource* m_pDataSource;
  float m_depth;
  std::unique_ptr<vgl_DList> m_pDList;
  std::vector<CurveSegmentRenderData> m_segments;
  double m_xMin = 0.0, m_xMax = 1.0, m_yMin = 0.0, m_yMax = 1.0;
  bool m_needsRebuild = true;
  std::map<long, std::pair<float, float>> m_viewLimitCache;
  bool m_traceState = false;
  bool m_splitByReduction = false;
};
