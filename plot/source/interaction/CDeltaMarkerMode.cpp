/*
 * Places a delta marker with two presses. m_step is the index of the end being placed: each move
 * refreshes m_snapped[m_step], the first press fixes end 0 and adds a rubber band to the
 * document's draw sink, and the second builds two temporary markers for the data model's add
 * command. PlaceMarker does not snap by itself but uses what the last Snap stored. Reset goes back
 * to step 0 and takes the band down.
 */
#include "interaction/CDeltaMarkerMode.h"

#include "engine/CDeltaMarkerRubberBand.h"
#include "interaction/MarkerPlacement.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/drawing/IDocDrawing3DSink.h"
#include "plot/BasePlotView.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"

using namespace marker_placement;

namespace {

constexpr int kFreeEnd = 1;
constexpr int kCurveEnd = BasePlotView::kSnapToCurveData;
constexpr int kMarkerEnd = BasePlotView::kSnapToMarkers;

bool IsMarkerEnd(const CPlotSnappedData& snap, int mode) {
  return (mode & kMarkerEnd) && snap.m_kind == CPlotSnappedData::kMarker;
}

bool IsCurveEnd(const CPlotSnappedData& snap, int mode) {
  return (mode & kCurveEnd) && IsCurvePoint(snap);
}

}  // namespace

CDeltaMarkerMode::CDeltaMarkerMode(IUIFSM& machine, IPlotView& view)
    : CBaseMarkerMode(machine, view) {}

// The draw sink was given a bare pointer to the band, so the band must leave the document before
// it is freed.
CDeltaMarkerMode::~CDeltaMarkerMode() { Reset(); }

void CDeltaMarkerMode::Reset() {
  m_step = 0;
  // Taken first: removing it from the document may reach this mode again.
  std::unique_ptr<CDeltaMarkerRubberBand> band = std::move(m_pRubberBand);
  if (!band) return;
  GetDoc().GetPlotDrawSink().RemoveDrawObject(band.get(), true);
  // A redraw of the view has wiped a hidden band already; erasing it would draw it again.
  IPlotRefreshContext* context = GetRefreshContext();
  if (context && !band->IsHidden()) band->Erase(context->GetScreenDevice(), context);
}

void CDeltaMarkerMode::ForgetSnaps() {
  EndScrollBarClick();
  Reset();
  // A snap can point at a marker source, so it must not be kept once that source may go away.
  m_snapped[0] = CPlotSnappedData();
  m_snapped[1] = CPlotSnappedData();
}

bool CDeltaMarkerMode::Snap(int& x, int& y) {
  const int mode = GetSnapModeAt(x, y);
  IPlotRefreshContext* context = GetRefreshContext();
  if (!context) return false;
  CPlotSnappedData& snap = m_snapped[m_step];
  snap = m_pView->Snap(x, y, *context);
  bool usable = false;
  if (IsMarkerEnd(snap, mode) || IsCurveEnd(snap, mode)) {
    AddSweepTooltip(GetDoc(), snap);
    if (!snap.m_texts.empty()) ShowSnapTooltip(x, y, snap.m_texts);
    MoveToSnappedPoint(GetDoc(), snap, *context, x, y);
    usable = true;
  } else if (mode & kFreeEnd) {
    // A free end has no curve or marker behind it; these axis values are what PlaceFree later
    // works from.
    snap.m_values = AxisValuesAt(GetDoc(), x, y, *context);
    usable = true;
  }
  // With the first end fixed, the band follows the pointer even over points where no end can be
  // placed.
  if (m_step == 1 && m_pRubberBand) m_pRubberBand->SetEndPoint(context, x, y);
  return usable;
}

bool CDeltaMarkerMode::PlaceMarker(int x, int y, UINT) {
  const int mode = GetSnapModeAt(x, y);
  IPlotRefreshContext* context = GetRefreshContext();
  const CPlotSnappedData& snap = m_snapped[m_step];
  if (!context || !((mode & kFreeEnd) || IsCurveEnd(snap, mode) || IsMarkerEnd(snap, mode)))
    return false;
  MoveToSnappedPoint(GetDoc(), snap, *context, x, y);
  // 1 means the first end is fixed, 2 that both are. The value 2 is brief: the same-point branch
  // sets it back to 1, and Reset to 0, before another move can use it as an index.
  ++m_step;
  if (m_step == 1) {
    context->ScreenToDevice(context->GetScreenDevice(), x, y);
    m_pRubberBand = std::make_unique<CDeltaMarkerRubberBand>(x, y);
    GetDoc().GetPlotDrawSink().AddDrawObject(m_pRubberBand.get(), true);
    return true;
  }
  if (m_snapped[0] == m_snapped[1]) {
    // The same point again: the first end and its band stay.
    m_step = 1;
    return true;
  }
  // Copied first: removing the band may make the mode forget its snaps.
  const CPlotSnappedData first = m_snapped[0];
  const CPlotSnappedData second = m_snapped[1];
  Reset();
  // Checked after Reset, so a refused delta marker also starts over at the first end.
  if (!CanPlace()) return false;
  IPlotDisplayDataManager& data = GetDoc().GetDataModel();
  std::unique_ptr<IMarkerDataSource> a = data.CreateMarker(nullptr);
  std::unique_ptr<IMarkerDataSource> b = data.CreateMarker(nullptr);
  if (!BuildEnd(*a, first, mode) || !BuildEnd(*b, second, mode)) return false;
  AString error;
  data.ExecuteAddDeltaMarker(error, *a, *b);
  return true;
}

bool CDeltaMarkerMode::BuildEnd(IMarkerDataSource& marker, const CPlotSnappedData& snap,
                                int mode) const {
  if (IsCurveEnd(snap, mode)) return AttachToSnappedCurve(marker, GetDoc(), snap);
  if (IsMarkerEnd(snap, mode) && snap.m_pMarkerSource) {
    const IMarkerDataSource& existing = *snap.m_pMarkerSource;
    // The new end copies the existing marker's place: the sweep value plus the curve if that
    // marker is attached, or plus the secondary sweep value if it stands free.
    marker.SetPrimarySweepValue(existing.GetPrimarySweepValue());
    if (existing.IsAttachedToDrawing()) {
      marker.SetCurveID(existing.GetCurveID());
      marker.SetCurveDefinition(existing.GetCurveDefinition());
    } else {
      marker.SetSecondarySweepValue(existing.GetSecondarySweepValue());
    }
    return true;
  }
  // Also reached by a marker snap without a source, which then succeeds only where free ends are
  // allowed.
  return (mode & kFreeEnd) && PlaceFree(marker, snap.m_values);
}
