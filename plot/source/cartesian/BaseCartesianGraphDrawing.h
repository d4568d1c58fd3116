#pragma once
// What the drawings that make up a Cartesian curve group's graph around its curves (its axes and
// its grid) share: drawn at a fixed depth in the opaque pass only, listed as graph drawings,
// never in the legend, nothing to rebuild, and answering probes on what they recorded while
// drawing, within the clip of the group's sub-view where there is one. A drawing holds it beside
// BasePlotDrawing (both stand on the drawing interface, which is a virtual base of each), so
// that these answers add no level to the drawing's chain of bases.
#include "cartesian/BaseCartesianCurveGroupDrawing.h"
#include "cartesian/ICartesianDrawing.h"
#include "plot/IPlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCartesianGraphDrawing : public virtual IPlotDrawing,
                                           public BaseCartesianCurveGroupDrawing,
                                           public ICartesianDrawing,
                                           public IProbeHitProvider {
 public:
  BaseCartesianGraphDrawing(float depth, ICartesianCurveGroup* group);
  ~BaseCartesianGraphDrawing() override;

  // --- INamedDrawing3D
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  int GetDrawingCategory() const override { return kGraphDrawingsCategory; }
  void SetNeedsRebuild() override {}
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  using ICartesianDrawing::Accept;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }

  float GetDepth() const { return m_depth; }

 protected:
  // The clip rectangle of the group's sub-view in the view (logical); false when the sub-view
  // does not clip (or clips to nothing).
  bool GetGroupClip(const IPlotRefreshContext& context, RECT& clip) const;
  // Whether the screen point lies outside the clip of the group's sub-view.
  bool IsOutsideGroupClip(int x, int y, CScreen3DDevice* device,
                          const IPlotRefreshContext& context) const;

 private:
  float m_depth;
};
