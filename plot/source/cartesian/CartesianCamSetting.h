#pragma once
// What each axis of a curve group showed in one view when the setting was captured: the view
// window in normalised and in data terms under the axis details of that moment, so that a view
// can be restored in data terms after the axis ranges were recomputed.
#include <array>
#include <memory>

#include "kxcore/units/Units.h"
#include "plot/PlotApi.h"

class ICartesianCurveGroup;
class IPlotRefreshContext;

class PLOT_API CartesianCamSetting {
 public:
  static constexpr int kNumAxes = 5;

  // One axis; every double starts NaN and the unit 90.
  struct AxisSetting {
    double m_viewStart;
    double m_viewEnd;
    double m_visibleMin;
    double m_visibleMax;
    double m_dataMin;
    double m_dataMax;
    double m_currentMin;
    double m_currentMax;
    Units::FullUnitType m_unit;
    AxisSetting();
    // Its eight doubles are finite.
    bool IsValid() const;
  };

  CartesianCamSetting();
  ~CartesianCamSetting();
  CartesianCamSetting(const CartesianCamSetting&) = delete;
  CartesianCamSetting& operator=(const CartesianCamSetting&) = delete;

  // Replaces the records with the camera of the group's sub-view in the view; an axis without
  // details gets no record.
  void Capture(const ICartesianCurveGroup& group, const IPlotRefreshContext& view);
  // The out record is reset first; false when the axis has no record.
  bool GetAxisSetting(int axis, AxisSetting& out) const;
  // Every record valid, one for X and one for at least one Y axis.
  bool IsComplete() const;
  bool IsValid() const { return IsComplete(); }
  void Clear();

 private:
  std::array<std::unique_ptr<AxisSetting>, kNumAxes> m_ppAxisSettings;
};
