/*
 * Records, axis by axis, which part of the data a view shows, in normalised and in data terms.
 * Capture reads the sub-view's camera once and combines it with each axis's shown details;
 * GetAxisSetting then hands out copies, so callers cannot alter the records. Capture has to run
 * before the group is synchronised, as the ranges it needs are replaced afterwards.
 */
#include "cartesian/CartesianCamSetting.h"

#include <cmath>
#include <limits>

#include "kxcore/diag/Assert.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotSubViewRenderController.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

CartesianCamSetting::AxisSetting::AxisSetting()
    : m_viewStart(kNaN),
      m_viewEnd(kNaN),
      m_visibleMin(kNaN),
      m_visibleMax(kNaN),
      m_dataMin(kNaN),
      m_dataMax(kNaN),
      m_currentMin(kNaN),
      m_currentMax(kNaN),
      m_unit(Units::knone) {}

bool CartesianCamSetting::AxisSetting::IsValid() const {
  for (double v : {m_viewStart, m_viewEnd, m_visibleMin, m_visibleMax, m_dataMin, m_dataMax,
                   m_currentMin, m_currentMax})
    if (!std::isfinite(v)) return false;
  return true;
}

CartesianCamSetting::CartesianCamSetting() = default;

CartesianCamSetting::~CartesianCamSetting() { Clear(); }

void CartesianCamSetting::Clear() {
  for (auto& record : m_ppAxisSettings) record.reset();
}

void CartesianCamSetting::Capture(const ICartesianCurveGroup& group,
                                  const IPlotRefreshContext& view) {
  // Clearing first means that a capture without a controller leaves no records from an earlier
  // one.
  Clear();
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  IPlotSubViewRenderController* controller = group.GetSubViewRenderController(view);
  if (!KX_ASSERT(controller != nullptr && "the group has a controller in the view")) return;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  // The index doubles as the CartesianAxisType: 0 is X and takes the horizontal window, while 1 to
  // 4 are the Y axes and share the vertical one.
  for (int i = 0; i < kNumAxes; ++i) {
    KX_ASSERT(m_ppAxisSettings[i] == nullptr && "m_ppAxisSettings[i] == 0");
    // The camera's single precision is what the view shows.
    const double start = static_cast<float>(i == 0 ? x0 : y0);
    const double end = static_cast<float>(i == 0 ? x1 : y1);
    // The axes as the view shows them now: the group may be out of date (a trace was deleted
    // or updated), and is synchronised after the capture.
    const CartesianAxisDetails* det = group.GetShownAxisDetails(static_cast<CartesianAxisType>(i));
    if (det == nullptr) continue;
    auto record = std::make_unique<AxisSetting>();
    const double span = det->m_dataMaxUN - det->m_dataMinUN;
    record->m_viewStart = start;
    record->m_viewEnd = end;
    // The window is a fraction of the axis range: with a range of 10 to 30 and a window of 0.25 to
    // 0.75, the span is 20 and the visible part 15 to 25.
    record->m_visibleMin = det->m_dataMinUN + start * span;
    record->m_visibleMax = det->m_dataMinUN + end * span;
    record->m_dataMin = det->m_dataMin;
    record->m_dataMax = det->m_dataMax;
    record->m_currentMin = det->m_dataMinUN;
    record->m_currentMax = det->m_dataMaxUN;
    record->m_unit = det->m_dataFut;
    m_ppAxisSettings[i] = std::move(record);
  }
}

bool CartesianCamSetting::GetAxisSetting(int axis, AxisSetting& out) const {
  out = AxisSetting();
  if (axis < 0 || axis >= kNumAxes || !m_ppAxisSettings[axis]) return false;
  out = *m_ppAxisSettings[axis];
  return true;
}

// One record with a non-finite value fails the whole setting, whereas a missing Y record is
// skipped: X with Y2 alone is complete, X alone is not.
bool CartesianCamSetting::IsComplete() const {
  bool anyY = false;
  for (int i = 0; i < kNumAxes; ++i) {
    if (!m_ppAxisSettings[i]) continue;
    if (!m_ppAxisSettings[i]->IsValid()) return false;
    if (i > 0) anyY = true;
  }
  return m_ppAxisSettings[0] != nullptr && anyY;
}
