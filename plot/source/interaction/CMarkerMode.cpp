/*
 * Turns pointer moves and clicks into new markers. Snap stores what it finds in m_lastSnap, and
 * PlaceMarker reads that result instead of snapping again, so a click on a curve depends on the
 * move before it. Both ask GetSnapModeAt which kinds of target the position accepts, as a set of
 * bits.
 */
#include "interaction/CMarkerMode.h"

#include <memory>

#include "interaction/MarkerPlacement.h"
#include "plot/BasePlotView.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotView.h"

using namespace marker_placement;

namespace {

constexpr int kFree = 1;
constexpr int kCurves = BasePlotView::kSnapToCurveData;
constexpr int kMarkers = BasePlotView::kSnapToMarkers;

// The command layer reports its refusals to the host itself.
void AddMarker(IPlotDoc& doc, IMarkerDataSource& marker) {
  AString error;
  doc.GetDataModel().ExecuteAddMarker(error, marker);
}

}  // namespace

bool CMarkerMode::Snap(int& x, int& y) {
  const int mode = GetSnapModeAt(x, y);
  // An equality and not a bit test: when free placement is the sole bit there is nothing to snap
  // to, and m_lastSnap keeps its earlier value.
  if (mode == kFree) return true;
  IPlotRefreshContext* context = GetRefreshContext();
  if (!context) return (mode & kFree) != 0;
  m_lastSnap = m_pView->Snap(x, y, *context);
  if (m_lastSnap.m_kind == CPlotSnappedData::kNothing) return (mode & kFree) != 0;
  if ((mode & kMarkers) && m_lastSnap.m_kind == CPlotSnappedData::kMarker) {
    ShowSnapTooltip(x, y, m_lastSnap.m_texts);
    const IMarkerDataSource* marker = m_lastSnap.m_pMarkerSource;
    // A free marker stays where it is: the point is not moved onto a curve.
    if (marker && !marker->IsAttachedToDrawing()) return true;
  }
  // A snap to an attached marker also arrives here, and is then handled like a snap to a curve.
  if (mode & kCurves) {
    AddSweepTooltip(GetDoc(), m_lastSnap);
    ShowSnapTooltip(x, y, m_lastSnap.m_texts);
    MoveToSnappedPoint(GetDoc(), m_lastSnap, *context, x, y);
    return true;
  }
  return (mode & kFree) != 0;
}

bool CMarkerMode::PlaceMarker(int x, int y, UINT) {
  if (!CanPlace()) return false;
  const int mode = GetSnapModeAt(x, y);
  // The curve bit is tested first, so with both bits set a click needs a curve point in the last
  // snap and is otherwise refused.
  if (mode & kCurves) {
    if (!IsCurvePoint(m_lastSnap)) return false;
    AddMarkerAtSnappedPoint();
    return true;
  }
  if (mode & kFree) {
    IPlotRefreshContext* context = GetRefreshContext();
    if (context) AddMarkerAtCoordinates(AxisValuesAt(GetDoc(), x, y, *context));
    return true;
  }
  return false;
}

void CMarkerMode::AddMarkerAtSnappedPoint() {
  IPlotDoc& doc = GetDoc();
  std::unique_ptr<IMarkerDataSource> marker = doc.GetDataModel().CreateMarker(nullptr);
  if (!AttachToSnappedCurve(*marker, doc, m_lastSnap)) return;
  AddMarker(doc, *marker);
}

void CMarkerMode::AddMarkerAtCoordinates(const std::vector<Value>& values) {
  IPlotDoc& doc = GetDoc();
  std::unique_ptr<IMarkerDataSource> marker = doc.GetDataModel().CreateMarker(nullptr);
  if (PlaceFree(*marker, values)) AddMarker(doc, *marker);
}
