#pragma once
// The layouts a drawing that measures text keeps, one per screen view, and the steps that use
// them. The layout depends on the view, so it is computed once per screen view and kept;
// printing and other devices reuse the screen layout of the view, scaled by the device's factor,
// and probes search the geometry of the last layout.
//
// The owner is a BasePlotDrawing that supplies ComputeLayout, ApplyLayout, HasPlaceInView,
// CreateDrawContext, MakeProbeHit and its own LayoutForScreen (the step here, and whatever the
// drawing adds to it). TLayout: default construction, copying, Reset(global plot scale factor)
// and Scale(factor).
#include <list>
#include <map>
#include <memory>

#include "engine/PlotSubViewContext.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/probe/ProbeInfo.h"
#include "kxscene/view/IVelContext.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/Plot2DProbe.h"

// Pixels around a probe point within which a laid-out drawing's geometry counts as hit.
inline constexpr int kLaidOutProbeTolerance = 3;

// The drawing context a laid-out drawing keeps alive while it answers a probe: a sub-view
// context of the device; none (reported) without a device.
inline std::unique_ptr<IVelContext> MakeLaidOutDrawContext(IDraw3DDevice* device) {
  if (!device) {
    KX_ASSERT(!ACHAR("3DDevice is not available"));
    return nullptr;
  }
  return std::make_unique<PlotSubViewContext>(device, nullptr);
}

template <class TLayout, class TOwner>
class ViewLayoutCache {
 public:
  explicit ViewLayoutCache(TOwner& owner) : m_owner(owner) {}
  ViewLayoutCache(const ViewLayoutCache&) = delete;
  ViewLayoutCache& operator=(const ViewLayoutCache&) = delete;

  // Measures the view's layout, starting from its previous one when there is one, keeps it and
  // registers its geometry in the view's cleared probe record; false (the kept layout
  // unchanged) when the measuring fails.
  bool LayoutForScreen(IDraw3DDevice* device, IPlotRefreshContext* context) {
    CheckScreenDevice(device);
    if (!context) return false;
    const long viewID = context->GetViewID();
    TLayout layout;
    if (auto it = m_layouts.find(viewID); it != m_layouts.end()) layout = it->second;
    if (!m_owner.ComputeLayout(device, context, layout)) return false;
    Store(viewID, layout);
    Plot2DProbe* probe = m_owner.GetViewProbeData(context);
    probe->Clear();
    m_owner.ApplyLayout(m_layouts.at(viewID), probe);
    return true;
  }

  // The view's screen layout for a device: laid out first (by the owner) when the view has
  // none, scaled by the device's factor off the screen; false when the view gave the drawing no
  // place, and reported without a device.
  bool GetLayoutForDevice(IDraw3DDevice* device, IPlotRefreshContext* context, TLayout& out) {
    if (!device) return KX_FAIL("A drawing's layout is asked for a device");
    if (!m_owner.HasPlaceInView(context)) return false;
    out.Reset(m_owner.GetGlobalPlotScaleFactor());
    const long viewID = context->GetViewID();
    auto it = m_layouts.find(viewID);
    if (it == m_layouts.end()) {
      const bool bOk = m_owner.LayoutForScreen(context->GetScreenDevice(), context);
      KX_ASSERT(bOk);
      it = m_layouts.find(viewID);
      if (it == m_layouts.end()) {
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

  // A drawing pass with the device's layout: draw(layout); nothing, and success, without a
  // context or without a layout.
  template <class DrawFn>
  bool DrawWithLayout(IDraw3DDevice* device, IPlotRefreshContext* context, DrawFn draw) {
    if (!context) return true;
    TLayout layout;
    if (!GetLayoutForDevice(device, context, layout)) return true;
    return draw(layout);
  }

  // The owner's hit for the geometry the view's probe record finds around a screen point; none
  // where nothing lies.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) {
    CheckScreenDevice(device);
    const std::unique_ptr<IVelContext> drawContext = m_owner.CreateDrawContext(device, &context);
    // Layouts, and so the geometry registered from them, are in bottom-up device pixels.
    int deviceX = x;
    int deviceY = y;
    context.ScreenToDevice(device, deviceX, deviceY);
    std::list<ProbeInfo> hits;
    if (m_owner.GetViewProbeData(&context)->ProbeScreenCoordinates(device, deviceX, deviceY,
                                                                   kLaidOutProbeTolerance, hits)) {
      if (!KX_ASSERT(hits.size() > 0)) return nullptr;
      return m_owner.MakeProbeHit(x, y, device, hits, &context);
    }
    KX_ASSERT(hits.size() == 0);
    return nullptr;
  }

  // The view's kept layout, or null before the view was laid out.
  const TLayout* Find(long viewID) const {
    auto it = m_layouts.find(viewID);
    return it == m_layouts.end() ? nullptr : &it->second;
  }
  void Store(long viewID, const TLayout& layout) {
    m_layouts.erase(viewID);
    m_layouts.emplace(viewID, layout);
  }
  void Clear() { m_layouts.clear(); }

 private:
  static void CheckScreenDevice(const IDraw3DDevice* device) {
    if (!device || device->GetDeviceType() != IDraw3DDevice::kScreenDevice)
      KX_FAIL("dev.GetDeviceType() == IDraw3DDevice::kScreenDevice");
  }

  TOwner& m_owner;
  std::map<long, TLayout> m_layouts;
};
