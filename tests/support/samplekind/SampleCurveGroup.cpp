/*
 * Normalises a set of curves to their joint data range, builds them and records what the mediator
 * asks of the group. BuildCurves measures the curves, sets up the builder and then builds into the
 * drawings; it also keeps the range so that Normalize can place values later. Cameras are found
 * per view, through the provider if there is one and otherwise among the controllers set by hand.
 */
#include "support/samplekind/SampleCurveGroup.h"

#include <algorithm>

#include "engine/CurveBuilder.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"

SampleCurveGroup::SampleCurveGroup(long subViewID, IViewSubViewProvider* provider)
    : m_subViewID(subViewID),
      m_provider(provider),
      m_builder(std::make_unique<CurveBuilder>()),
      m_probe(std::make_unique<CurveProbe>()) {}

SampleCurveGroup::~SampleCurveGroup() = default;

IPlotSubViewRenderController* SampleCurveGroup::GetSubViewRenderController(
    const IPlotRefreshContext& view) const {
  // Works on a copy, so the provider's answer does not overwrite m_controllers. With a provider
  // the controllers set by hand are ignored.
  std::map<long, IPlotSubViewRenderController*> byView = m_controllers;
  if (m_provider != nullptr) {
    byView.clear();
    m_provider->GetSubViewControllersBySubView(byView, m_subViewID);
  }
  auto it = byView.find(view.GetViewID());
  return it != byView.end() ? it->second : nullptr;
}

void SampleCurveGroup::BeginInteractiveDrag(const IPlotRefreshContext& view) {
  m_dragsBegun.push_back(view.GetViewID());
}

void SampleCurveGroup::EndInteractiveDrag(const IPlotRefreshContext& view) {
  m_dragsEnded.push_back(view.GetViewID());
}

void SampleCurveGroup::OnCameraChanged(const IPlotRefreshContext& view, long argument) {
  m_cameraNotices.emplace_back(view.GetViewID(), argument);
}

void SampleCurveGroup::InitializeSubViewController(IPlotSubViewRenderController& controller) {
  ++m_initialized;
  controller.SetFitAllCameraSettings(0.0f, 1.0f, 0.0f, 1.0f, true);
}

// Falls back to the full 0 .. 1 window when the view has no controller. The depth limits are
// fetched because the call requires them, then dropped.
void SampleCurveGroup::GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                                     const IPlotRefreshContext& view) const {
  x0 = 0.0f;
  x1 = 1.0f;
  y0 = 0.0f;
  y1 = 1.0f;
  if (IPlotSubViewRenderController* c = GetSubViewRenderController(view)) {
    float z0 = 0.0f, z1 = 1.0f;
    c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  }
}

int SampleCurveGroup::BuildCurves(const std::list<ICurveDrawing*>& curves, bool supportsReduction,
                                  IProgressMonitor* monitor) {
  CurveBuilder& b = *m_builder;
  // Clears both axes, x for false and y for true, so that nothing from the previous build affects
  // the ranges measured next.
  b.ResetScaling(false);
  b.ResetScaling(true);
  b.ResetNormalization();
  bool any = false;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (ICurveDrawing* curve : curves) {
    const ICurveDataSource* source = curve->GetCurveDataSource();
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // A curve without a source or a range does not widen the joint range, but the second loop
    // still hands it to the builder.
    if (source == nullptr || !b.GetMinMax(*source, x0, x1, y0, y1, monitor)) continue;
    // The first range is taken as it is, so the zero starting values cannot stretch the result: 5
    // .. 8 and 6 .. 12 give 5 .. 12, not 0 .. 12.
    xMin = any ? std::min(xMin, x0) : x0;
    xMax = any ? std::max(xMax, x1) : x1;
    yMin = any ? std::min(yMin, y0) : y0;
    yMax = any ? std::max(yMax, y1) : y1;
    any = true;
  }
  if (any) {
    b.SetNormalization(false, xMin, xMax);
    b.SetNormalization(true, yMin, yMax);
    // For y from -2 to 6 this is 0.25. It is not clamped: 2 .. 6 gives -0.5, below the range. A
    // flat range gives 0.
    m_yOfZero = yMax > yMin ? (0.0 - yMin) / (yMax - yMin) : 0.0;
    m_normalized = true;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
  }
  // Needs the provider, whose cameras drive the reduction, and must come before the first Build.
  if (supportsReduction && m_provider != nullptr) b.SetupDataReduction(*m_provider, m_subViewID);
  int built = 0;
  for (ICurveDrawing* curve : curves)
    if (b.Build(*curve, m_probe.get(), monitor)) ++built;
  return built;
}

// Values outside the range are not clamped: with x from 5 to 12, 8.5 gives 0.5 and 19 gives 2. An
// axis without extent gives 0 in place of a division by zero.
bool SampleCurveGroup::Normalize(double x, double y, double& nx, double& ny) const {
  if (!m_normalized) return false;
  nx = m_xMax > m_xMin ? (x - m_xMin) / (m_xMax - m_xMin) : 0.0;
  ny = m_yMax > m_yMin ? (y - m_yMin) / (m_yMax - m_yMin) : 0.0;
  return true;
}

bool SampleCurveGroup::IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                                      const IDraw3DDevice* device) const {
  // A copy, because the conversion to screen units changes the rectangle in place. All four edges
  // count as inside.
  CRect area = kLayoutRect;
  view.LogicalToScreenRect(device, area);
  return area.left <= x && x <= area.right && area.top <= y && y <= area.bottom;
}
