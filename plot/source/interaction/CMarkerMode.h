#pragma once
// The mode that places one marker per click: on the curve point the pointer snapped to, or,
// where the plot allows free placement, at the axis values under the mouse. Each placement is
// one undoable command.
#include <vector>

#include "interaction/CBaseMarkerMode.h"
#include "kxcore/units/Value.h"
#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class PLOT_API CMarkerMode : public CBaseMarkerMode {
 public:
  using CBaseMarkerMode::CBaseMarkerMode;

  bool Snap(int& x, int& y) override;
  // Uses the snap of the last mouse move.
  bool PlaceMarker(int x, int y, UINT flags) override;

  // Adds a marker attached to the curve of the last snap at its primary sweep value.
  void AddMarkerAtSnappedPoint();
  // Adds a free marker at the first two values; nothing for fewer.
  void AddMarkerAtCoordinates(const std::vector<Value>& values);

  // The drawings changed under the mode: the last snap may name one that is gone.
  void ForgetSnaps() { m_lastSnap = CPlotSnappedData(); }
  const CPlotSnappedData& GetLastSnap() const { return m_lastSnap; }

 private:
  CPlotSnappedData m_lastSnap;
};
