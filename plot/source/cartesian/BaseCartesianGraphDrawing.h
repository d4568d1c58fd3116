#pragma once
// The base of the drawings that make up a Cartesian curve group's graph around its curves (its
// axes and its grid): drawn at a fixed depth in the opaque pass only, listed as graph drawings,
// never in the legend, nothing to rebuild, and answering probes on what they recorded while
// drawing, within the clip of the group's sub-view where there is one.
#include <memory>

#include "cartesian/BaseCartesianCurveGroupDrawing.h"
#include "cartesian/ICartesianDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCartesianGraphDrawing : public BaseCartesianCurveGroupDrawing,
                                           public ICartesianDrawing,
                                           public IProbeHitProvider {
 public:
  BaseCartesianGraphDrawing(long drawingID, float depth, IPlotDoc* doc, ICartesianCurveGroup* group,
                            std::unique_ptr<IPlotPropertyServer> server);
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
