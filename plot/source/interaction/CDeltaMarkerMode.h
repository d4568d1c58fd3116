#pragma once
// The mode that places a delta marker by two clicks, its two ends: the first end shows a band
// from its point to the pointer until the second end is chosen elsewhere; then both ends become
// one undoable add-delta-marker command.
#include <memory>

#include "interaction/CBaseMarkerMode.h"
#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class CDeltaMarkerRubberBand;
class IMarkerDataSource;

class PLOT_API CDeltaMarkerMode : public CBaseMarkerMode {
 public:
  CDeltaMarkerMode(IUIFSM& machine, IPlotView& view);
  ~CDeltaMarkerMode() override;

  // Forgets a first end placed: step 0, the band removed.
  void Reset() override;
  bool Snap(int& x, int& y) override;
  // Uses the snap of the last mouse move for the end being placed.
  bool PlaceMarker(int x, int y, UINT flags) override;

  // The drawings changed under the mode: the snaps may name ones that are gone, so a half-placed
  // delta marker is forgotten too.
  void ForgetSnaps();
  // The number of ends placed: 0, or 1 while the second end is chosen.
  int GetStep() const { return m_step; }
  const CDeltaMarkerRubberBand* GetRubberBand() const { return m_pRubberBand.get(); }

 private:
  // One end of the delta marker from its snap: false when no marker can be made of it.
  bool BuildEnd(IMarkerDataSource& marker, const CPlotSnappedData& snap, int mode) const;

  CPlotSnappedData m_snapped[2];
  int m_step = 0;
  std::unique_ptr<CDeltaMarkerRubberBand> m_pRubberBand;
};
