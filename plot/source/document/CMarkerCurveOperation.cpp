/*
 * Finds the point of a curve that a marker should move to next and reports it as an index and a
 * sweep value, without moving the marker. Each move first runs Prepare, which fills the members
 * with the marker's position, the curve's points and the values to search. The move then picks a
 * candidate index, by stepping or by a search over finite values, and Choose turns it into a sweep
 * value. A failure at any stage ends in -1.
 */
#include "document/CMarkerCurveOperation.h"

#include <cmath>
#include <cstddef>
#include <list>

#include "engine/DataUtil.h"
#include "kxcore/id/Ids.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

using Search = bool (*)(std::size_t, const std::vector<double>&, double, std::size_t&, double&);

// Runs a peak or minimum search over the finite values only, so that a non-finite value
// neither ends the walk nor is chosen: the step is taken between its finite neighbours. The
// search starts where the point `position` lies among the finite values; the answer is an
// index into the full values, or -1.
int SearchFinite(Search search, const std::vector<Value>& values, int position, double tolerance) {
  // The finite values are packed together, with indexOf leading back to the full list. For 1, NaN,
  // 3, 2 and position 2, start becomes 1 and indexOf holds 0, 2, 3, so a hit at 1 is answered as
  // 2. If the value at position is itself not finite, start denotes the next finite one, or the
  // end of the list when none follows.
  std::vector<double> finite;
  std::vector<int> indexOf;
  std::size_t start = 0;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const double v = values[i].GetValue();
    if (!std::isfinite(v)) continue;
    if (i < position) ++start;
    finite.push_back(v);
    indexOf.push_back(i);
  }
  std::size_t found = 0;
  double value = 0.0;
  // The range check also covers a list with no finite values: indexOf is then empty and every
  // found index is rejected.
  if (!search(start, finite, tolerance, found, value) || found >= indexOf.size()) return -1;
  return indexOf[found];
}

// The curve drawing of that drawing id among the drawings of the curve's source.
const ICurveDrawing* FindCurveDrawing(const IPlotDoc& doc, long curveID, long drawingID) {
  const IDisplayTypeManager* mgr = doc.GetDisplayTypeManager();
  std::list<const IPlotDrawing*> drawings;
  if (!mgr || drawingID == id::invalidID) return nullptr;
  mgr->GetDrawings(curveID, drawings);
  for (const IPlotDrawing* drawing : drawings) {
    // The list holds drawings of several kinds, so those that are not curve drawings are passed
    // over before ids are compared.
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    if (curve && curve->GetDrawingID() == drawingID) return curve;
  }
  return nullptr;
}

}  // namespace

CMarkerCurveOperation::CMarkerCurveOperation(long markerID, IPlotDoc& doc, double tolerance)
    : m_doc(doc),
      m_markerID(markerID),
      m_tolerance(tolerance),
      m_curveID(id::invalidID),
      m_curveDrawingID(id::invalidID) {}

bool CMarkerCurveOperation::Prepare() {
  // The object can be used for several moves, so results of the previous one are cleared before
  // any early return.
  m_position = 0;
  m_curveID = id::invalidID;
  m_curveDrawingID = id::invalidID;
  m_bBetweenPoints = false;
  m_dataPoints.clear();
  m_values.clear();

  const auto* marker = dynamic_cast<const IMarkerDataSource*>(
      m_doc.GetDisplayDataManager().GetPlotDataSource(m_markerID));
  // A free marker belongs to no curve, so no move is possible for it.
  if (!marker || !marker->IsAttachedToDrawing()) return false;
  m_curveID = marker->GetCurveID();

  unsigned sweepIndex = 0;
  const Value sweep = marker->GetPrimarySweepValue();
  // The first lookup must fail before the second, with the flag set, is tried; only then is the
  // marker taken to lie between two points, which MoveToPreviousDataPoint depends on.
  if (!m_doc.GetDataIndexFromPrimarySweepValue(sweepIndex, sweep, m_curveID, false)) {
    if (!m_doc.GetDataIndexFromPrimarySweepValue(sweepIndex, sweep, m_curveID, true)) return false;
    m_bBetweenPoints = true;
  }

  const ICurveManager* curves = m_doc.GetCurveManager();
  if (!curves) return false;
  m_curveDrawingID = curves->GetCurveDrawingID(m_curveID, marker->GetCurveDefinition());
  const ICurveDrawing* drawing = FindCurveDrawing(m_doc, m_curveID, m_curveDrawingID);
  unsigned vertex = 0;
  unsigned segment = 0;
  if (!drawing || !drawing->GetSegmentAndVertex(vertex, segment, static_cast<long>(sweepIndex)))
    return false;
  std::size_t position = vertex;
  // The vertex counts within its own segment, while the point list is indexed over the whole
  // curve, so the sizes of the earlier segments are added. With segments of 4 and 3 points, vertex
  // 1 of segment 2 is position 8. A segment without render data adds nothing.
  for (unsigned s = 0; s < segment; ++s) {
    const CurveSegmentRenderData* run = nullptr;
    if (drawing->GetSegmentRenderData(run, s) && run) position += run->GetNumPoints();
  }
  m_position = static_cast<int>(position);

  const IPlotCoordinate* coordinate = m_doc.GetPlotCoordinate();
  unsigned component = 0;
  if (!coordinate || !coordinate->GetCurveDataPoints(m_dataPoints, component, m_curveDrawingID))
    return false;
  for (const std::vector<Value>& point : m_dataPoints) {
    // Stops at the first point that lacks the component instead of skipping it, so that
    // m_values[i] always belongs to m_dataPoints[i]. The value list may therefore be shorter than
    // the point list.
    if (component >= point.size()) break;
    m_values.push_back(point[component]);
  }
  return true;
}

// Accepts the -1 of a failed search like any other index out of range. The caller's sweep is
// written only on success.
int CMarkerCurveOperation::Choose(int index, Value& sweep) const {
  if (index < 0 || index >= static_cast<int>(m_dataPoints.size())) return -1;
  const IPlotCoordinate* coordinate = m_doc.GetPlotCoordinate();
  Value found;
  if (!coordinate ||
      !coordinate->GetSweepValueAtPoint(found, m_curveDrawingID, m_dataPoints[index]))
    return -1;
  sweep = found;
  return index;
}

int CMarkerCurveOperation::MoveToNextDataPoint(Value& sweep) {
  if (!Prepare() || m_dataPoints.empty()) return -1;
  // With 5 points, position 4 goes to 0. Between two points m_position is the lower one, so adding
  // 1 gives the upper one and needs no special case.
  const int next = m_position + 1;
  return Choose(next >= static_cast<int>(m_dataPoints.size()) ? 0 : next, sweep);
}

int CMarkerCurveOperation::MoveToPreviousDataPoint(Value& sweep) {
  if (!Prepare() || m_dataPoints.empty()) return -1;
  // The lower neighbour is already the previous point here; subtracting 1 would jump over it.
  if (m_bBetweenPoints) return Choose(m_position, sweep);
  return Choose(m_position == 0 ? static_cast<int>(m_dataPoints.size()) - 1 : m_position - 1,
                sweep);
}

int CMarkerCurveOperation::MoveToLastDataPoint(Value& sweep) {
  if (!Prepare() || m_dataPoints.empty()) return -1;
  return Choose(static_cast<int>(m_dataPoints.size()) - 1, sweep);
}

// The peak and minimum moves need no test for an empty curve, since SearchFinite answers -1 for it
// and Choose passes that on.
int CMarkerCurveOperation::MoveToNextPeak(Value& sweep) {
  if (!Prepare()) return -1;
  return Choose(SearchFinite(&DataUtil::FindNextMaximum, m_values, m_position, m_tolerance), sweep);
}

int CMarkerCurveOperation::MoveToNextMinimum(Value& sweep) {
  if (!Prepare()) return -1;
  return Choose(SearchFinite(&DataUtil::FindNextMinimum, m_values, m_position, m_tolerance), sweep);
}

int CMarkerCurveOperation::MoveToPreviousPeak(Value& sweep) {
  if (!Prepare()) return -1;
  return Choose(SearchFinite(&DataUtil::FindPreviousMaximum, m_values, m_position, m_tolerance),
                sweep);
}

int CMarkerCurveOperation::MoveToPreviousMinimum(Value& sweep) {
  if (!Prepare()) return -1;
  return Choose(SearchFinite(&DataUtil::FindPreviousMinimum, m_values, m_position, m_tolerance),
                sweep);
}
