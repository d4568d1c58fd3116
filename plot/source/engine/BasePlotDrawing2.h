#pragma once
// The base of drawings that must measure text before they can draw or answer probes (tables and
// legends, notes, the plot header). The measured layout depends on the view, so it is computed
// once per screen view and kept; printing and other devices reuse the screen layout of the
// view, scaled by the device's factor, and probes search the geometry of the last layout.
//
// TLayout: default construction, copying, Reset(global plot scale factor) and Scale(factor).
#include <list>
#include <map>
#include <memory>

#include "engine/PlotSubViewContext.h"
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
  static constexpr int kProbeTolerance = 3;

  BasePlotDrawing2(long drawingID, IPlotDoc* doc, std::unique_ptr<IPlotPropertyServer> server)
      : BasePlotDrawing(drawingID, doc, std::move(server)) {}
  ~BasePlotDrawing2() override = default;

  // --- What the drawing supplies.
  // A drawing context that stays alive while a probe is answered: a sub-view context of the
  // device; none (reported) without a device.
  virtual std::unique_ptr<IVelContext> CreateDrawContext(IDraw3DDevice* device,
                                                         IPlotRefreshContext*) {
    if (!device) {
      KX_ASSERT(!ACHAR("3DDevice is not available"));
      return nullptr;
    }
    return std::make_unique<PlotSubViewContext>(device, nullptr);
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
    CheckScreenDevice(device);
    if (!context) return false;
    const long viewID = context->GetViewID();
    TLayout layout;
    if (auto it = m_screenDrLayout.find(viewID); it != m_screenDrLayout.end()) layout = it->second;
    if (!ComputeLayout(device, context, layout)) return false;
    m_screenDrLayout.erase(viewID);
    m_screenDrLayout.emplace(viewID, layout);
    Plot2DProbe* probe = GetViewProbeData(context);
    probe->Clear();
    ApplyLayout(m_screenDrLayout.at(viewID), probe);
    return true;
  }
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override {
    if (!context) return true;
    TLayout layout;
    if (!GetLayoutForDevice(device, context, layout)) return true;
    return DrawWithLayout(device, layout, context, opaquePass);
  }
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override {
    if (!context) return true;
    TLayout layout;
    if (!GetLayoutForDevice(device, context, layout)) return true;
    return DrawOverlayWithLayout(device, layout, context);
  }
  IProbeHitProvider* GetProbeHitProvider() override { return this; }
  void SetNeedsRebuild() override { m_screenDrLayout.clear(); }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }

  // --- IProbeHitProvider
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override {
    CheckScreenDevice(device);
    const std::unique_ptr<IVelContext> drawContext = CreateDrawContext(device, &context);
    // Layouts, and so the geometry registered from them, are in bottom-up device pixels.
    int deviceX = x;
    int deviceY = y;
    context.ScreenToDevice(device, deviceX, deviceY);
    std::list<ProbeInfo> hits;
    if (GetViewProbeData(&context)->ProbeScreenCoordinates(device, deviceX, deviceY,
                                                           kProbeTolerance, hits)) {
      if (!KX_ASSERT(hits.size() > 0)) return nullptr;
      return MakeProbeHit(x, y, device, hits, &context);
    }
    KX_ASSERT(hits.size() == 0);
    return nullptr;
  }

  // The layout of the view kept for the screen, or null before the view was laid out.
  const TLayout* GetScreenLayout(long viewID) const {
    auto it = m_screenDrLayout.find(viewID);
    return it == m_screenDrLayout.end() ? nullptr : &it->second;
  }
  // Replaces the view's kept screen layout (a scroll or a column change made outside a layout).
  void StoreScreenLayout(long viewID, const TLayout& layout) {
    m_screenDrLayout.erase(viewID);
    m_screenDrLayout.emplace(viewID, layout);
  }

 protected:
  // The view's screen layout for a device: laid out first when the view has none, scaled by the
  // device's factor off the screen.
  bool GetLayoutForDevice(IDraw3DDevice* device, IPlotRefreshContext* context, TLayout& out) {
    if (!device) return KX_FAIL("A drawing's layout is asked for a device");
    if (!HasPlaceInView(context)) return false;
    out.Reset(GetGlobalPlotScaleFactor());
    const long viewID = context->GetViewID();
    auto it = m_screenDrLayout.find(viewID);
    if (it == m_screenDrLayout.end()) {
      const bool bOk = LayoutForScreen(context->GetScreenDevice(), context);
      KX_ASSERT(bOk);
      it = m_screenDrLayout.find(viewID);
      if (it == m_screenDrLayout.end()) {
        KX_FAIL("ltIter != m_screenDrLayout.end()");
        KX_FAIL("A drawing without a screen layout draws with an empty one");
        return true;
      }
    }
    out = it->second;
    if (device->GetDeviceType() != IDraw3DDevice::kScreenDevice)
      out.Scale(device->GetScaleFactor());
    return true;
  }

 private:
  static void CheckScreenDevice(const IDraw3DDevice* device) {
    if (!device || device->GetDeviceType() != IDraw3DDevice::kScreenDevice)
      KX_FAIL("dev.GetDeviceType() == IDraw3DDevice::kScreenDevice");
  }

  std::map<long, TLayout> m_screenDrLayout;
};
