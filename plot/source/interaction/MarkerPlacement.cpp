/*
 * Turns a snapped position into what placing a marker needs: a caret at its screen point, its
 * primary sweep value, and the curve and sweep settings of the marker itself. No state is kept
 * between calls; the document supplies the coordinate mapping and the sweep lookup, and the caller
 * owns the caret bitmap and the marker. GetSnappedSweepValue is the common step, since both the
 * tooltip text and the attachment to a curve get their value from it. Failure is reported by the
 * return value, and outputs are written late so that callers can go on using what they passed in.
 */
#include "interaction/MarkerPlacement.h"

#include "cartesian/ConstellationCurveDrawing.h"
#include "engine/PlotUtils.h"
#include "kxcore/id/Ids.h"
#include "kxscene/view/CView3D.h"
#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CBitmap.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "win32/WinInput.h"

namespace marker_placement {

namespace {

constexpr UINT kCaretBitmap = 45525;
constexpr int kCaretSide = 12;
// The caret sits this far up and left of the point, so that its box surrounds it.
constexpr int kCaretOffset = 5;

HWND WindowHandle(CView3D* window) { return window ? window->GetSafeHwnd() : nullptr; }

}  // namespace

bool LoadCaretBitmap(CBitmap& bitmap) {
  // Switches to this module's state for the length of the call, so that the bitmap is looked up in
  // this module's resources and not in those of the calling program.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  return bitmap.LoadBitmap(kCaretBitmap) != FALSE;
}

void ShowCaretAt(CView3D* window, CBitmap& bitmap, int x, int y) {
  const HWND hwnd = WindowHandle(window);
  if (!hwnd) return;
  // A newly created caret is hidden, so it is positioned first and then appears directly at its
  // final place.
  CreateCaret(hwnd, bitmap, kCaretSide, kCaretSide);
  // For a point at x = 100 the box starts at 95 and covers the columns 95 to 106.
  SetCaretPos(x - kCaretOffset, y - kCaretOffset);
  ShowCaret(hwnd);
}

void HideCaretOf(CView3D* window) {
  if (const HWND hwnd = WindowHandle(window)) HideCaret(hwnd);
}

bool IsCurvePoint(const CPlotSnappedData& snap) {
  return snap.m_kind == CPlotSnappedData::kCurveDataPoint ||
         snap.m_kind == CPlotSnappedData::kCurvePosition;
}

bool MoveToSnappedPoint(const IPlotDoc& doc, const CPlotSnappedData& snap,
                        const IPlotRefreshContext& context, int& x, int& y) {
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  if (!coordinate) return false;
  const long curve = snap.m_pCurveDrawing ? snap.m_pCurveDrawing->GetDrawingID() : id::invalidID;
  // The mapper writes into copies, so the caller's point survives even if the mapping fails after
  // changing one of them.
  int sx = x;
  int sy = y;
  if (!coordinate->GetScreenCoordinateByPlot(sx, sy, snap.m_values, curve, context)) return false;
  x = sx;
  y = sy;
  return true;
}

bool GetSnappedSweepValue(const IPlotDoc& doc, const CPlotSnappedData& snap, Value& value) {
  const ICurveDrawing* curve = snap.m_pCurveDrawing;
  const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
  if (!source) return false;
  if (snap.m_kind == CPlotSnappedData::kCurveDataPoint) {
    // A constellation's symbol point lies on its sample, or between two at its instant.
    const auto* symbols = dynamic_cast<const ConstellationCurveDrawing*>(curve);
    CurveSampleReader::Place place;
    // For a constellation m_index1 is the symbol's number. It is tested for a negative value
    // before the cast, which would turn -1 into a huge index.
    if (symbols != nullptr && snap.m_index1 >= 0 &&
        symbols->GetSymbolPlace(place, static_cast<unsigned>(snap.m_index1))) {
      if (!doc.GetPrimarySweepValueFromDataIndex(value, static_cast<unsigned>(place.m_index),
                                                 source->GetID()))
        return false;
      // Between two samples the instant itself replaces the looked-up value. The lookup still has
      // to come first, because it supplies the units.
      if (!place.IsOnSample()) value = Value(place.m_sweep, value.GetUnits());
      return true;
    }
    // Other curves use m_index3 as the data index. A constellation whose symbol has no place ends
    // up here too.
    return snap.m_index3 >= 0 && doc.GetPrimarySweepValueFromDataIndex(
                                     value, static_cast<unsigned>(snap.m_index3), source->GetID());
  }
  // A position between data points has no index to look up, so its sweep value is computed from
  // the snapped plot values. The curve is known to exist here, because a source was obtained from
  // it.
  if (snap.m_kind != CPlotSnappedData::kCurvePosition) return false;
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  return coordinate &&
         coordinate->GetSweepValueAtPoint(value, curve->GetDrawingID(), snap.m_values);
}

void AddSweepTooltip(const IPlotDoc& doc, CPlotSnappedData& snap) {
  Value sweep;
  // Lines already present are left as they are, so a second call on the same snap adds nothing.
  if (!snap.m_texts.empty() || !IsCurvePoint(snap) || !GetSnappedSweepValue(doc, snap, sweep))
    return;
  snap.m_texts.push_back(PlotUtils::ReadoutValueText(sweep, &doc, true));
}

bool AttachToSnappedCurve(IMarkerDataSource& marker, const IPlotDoc& doc,
                          const CPlotSnappedData& snap) {
  Value sweep;
  // Success also proves that the snap has a curve with a data source, which the unchecked
  // dereferences below rely on. Nothing is set on the marker before this point.
  if (!GetSnappedSweepValue(doc, snap, sweep)) return false;
  const ICurveDrawing* curve = snap.m_pCurveDrawing;
  const ICurveManager* curves = doc.GetCurveManager();
  marker.SetCurveID(curve->GetCurveDataSource()->GetID());
  marker.SetCurveDefinition(static_cast<int>(curves ? curves->CheckCurve(curve->GetDrawingID())
                                                    : ICurveManager::kNoCurveDefinition));
  marker.SetPrimarySweepValue(sweep);
  return true;
}

bool PlaceFree(IMarkerDataSource& marker, const std::vector<Value>& values) {
  // Values after the second are ignored.
  if (values.size() < 2) return false;
  marker.SetPrimarySweepValue(values[0]);
  marker.SetSecondarySweepValue(values[1]);
  return true;
}

std::vector<Value> AxisValuesAt(const IPlotDoc& doc, int x, int y,
                                const IPlotRefreshContext& context) {
  std::vector<Value> values;
  const IPlotCoordinate* coordinate = doc.GetPlotCoordinate();
  // Whatever a failed mapping may have left in the list is dropped, so an empty result is the one
  // sign of failure.
  if (!coordinate || !coordinate->GetPlotCoordinateByScreen(values, x, y, context)) values.clear();
  return values;
}

}  // namespace marker_placement
