#pragma once
// The base of drawings that must measure text before they can draw or answer probes (notes, the
// plot header): the drawing keeps one layout per screen view (ViewLayoutCache) and draws and
// answers probes with it.
//
// TLayout: default construction, copying, Reset(global plot scale factor) and Scale(factor).
#include <list>
#include <memory>

#include "engine/ViewLayoutCache.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/probe/ProbeInfo.h"
#include "kxscene/view/IVelContext.h"
#include "plot/BasePlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IProbeHitProvider.h"
#include "probes/Plot2DProbe.h"

template <class TLayout>
class BasePlotDrawing2 : public BasePlotDrawing, public IProbeHitProvider {
 public:
  // Pixels around a probe point within which geometry counts as hit.
  static constexpr int kProbeTolerance = kLaidOutProbeTolerance;

  BasePlotDrawing2(long drawingID, IPlotDoc* doc, std::unique_ptr<IPlotPropertyServer> server)
      : BasePlotDrawing(drawingID, doc, std::move(server)), m_screenLayouts(*this) {}
  ~BasePlotDrawing2() override = default;

  // --- What the drawing supplies.
  // A drawing context that stays alive while a probe is answered: a sub-view context of the
  // device; none (reported) without a device.
  virtual std::unique_ptr<IVelContext> CreateDrawContext(IDraw3DDevice* device,
                                                         IPlotRefreshContext*) {
    return MakeLaidOutDrawContext(device);
  }
  // Measures and fills the layout; it starts as the view's previous layout, when there is one.
  virtual bool ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                             TLayout& layout) = 0;
  // Registers the geometry of the layout that probes must find in the view's (cleared) record,
  // in the layout's bottom-up device pixels.
  virtual void ApplyLayout(const TLayout& layout, Plot2DProbe* probe) = 0;
  // The drawing's hit for the geometry hits at a screen point.
  virtual std::unique_ptr<IPlotProbeHit> MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                      const std::list<ProbeInfo>& hits,
                                                      IPlotRefreshContext* context) = 0;
  // The opaque and transparent passes: nothing, these drawings draw in the overlay pass.
  virtual bool DrawWithLayout(IDraw3DDevice*, const TLayout&, IPlotRefreshContext*, bool) {
    return true;
  }
  // The overlay pass, where these drawings do their drawing.
  virtual bool DrawOverlayWithLayout(IDraw3DDevice* device, const TLayout& layout,
                                     IPlotRefreshContext* context) = 0;
  // Whether the view's layout manager gave the drawing a place to lay itself out in. A kind may
  // give some drawings none (one that shows no header, say): such a drawing is not drawn in that
  // view, which is no fault. A drawing that has its place must lay itself out.
  virtual bool HasPlaceInView(IPlotRefreshContext* /*context*/) const { return true; }

  // --- IPlotDrawing
  bool LayoutForScreen(IDraw3DDevice* device, IPlotRefreshContext* context) override {
    return m_screenLayouts.LayoutForScreen(device, context);
  }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override {
    return m_screenLayouts.DrawWithLayout(device, context, [&](const TLayout& layout) {
      return DrawWithLayout(device, layout, context, opaquePass);
    });
  }
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override {
    return m_screenLayouts.DrawWithLayout(device, context, [&](const TLayout& layout) {
      return DrawOverlayWithLayout(device, layout, context);
    });
  }
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  void SetNeedsRebuild() override { m_screenLayouts.Clear(); }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }

  // --- IProbeHitProvider
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override {
    return m_screenLayouts.ProbeForScreen(x, y, device, context);
  }

  // The layout of the view kept for the screen, or null before the view was laid out.
  const TLayout* GetScreenLayout(long viewID) const { return m_screenLayouts.Find(viewID); }
  // Replaces the view's kept screen layout (a scroll or a column change made outside a layout).
  void StoreScreenLayout(long viewID, const TLayout& layout) {
    m_screenLayouts.Store(viewID, layout);
  }

 protected:
  // The view's screen layout for a device: laid out first when the view has none, scaled by the
  // device's factor off the screen.
  bool GetLayoutForDevice(IDraw3DDevice* device, IPlotRefreshContext* context, TLayout& out) {
    return m_screenLayouts.GetLayoutForDevice(device, context, out);
  }

 private:
  ViewLayoutCache<TLayout, BasePlotDrawing2> m_screenLayouts;
};
