/*
 * Files the drawings handed to its Visit methods into maps keyed by curve group, with x-markers
 * keyed by drawing id, and answers lookups from them. The Visit methods fill the maps and the
 * getters read them, so an answer reflects the drawings visited since OnClear last emptied them.
 * The axis getters return a single drawing and give null when several groups would qualify; code
 * that handles several groups reads the maps themselves.
 */
#include "cartesian/CartesianDrawingStats.h"

#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICurveGroupMember.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDrawing.h"

namespace {

// A drawing that is no group member, or has no group, gives null. Null is then an ordinary map
// key, so two ungrouped X axes count as duplicates of each other.
const ICurveGroup* GroupOf(const IPlotDrawing& drawing) {
  const auto* member = dynamic_cast<const ICurveGroupMember*>(&drawing);
  return member ? member->GetCurveGroup() : nullptr;
}

}  // namespace

CartesianDrawingStats::CartesianDrawingStats() = default;

CartesianDrawingStats::~CartesianDrawingStats() = default;

const IPlotDrawing* CartesianDrawingStats::GetXAxisDrawing() const {
  if (m_groupXAxisMap.empty()) return nullptr;
  // KX_ASSERT yields its condition, so one call both reports the failure and steers the branch.
  if (!KX_ASSERT(m_groupXAxisMap.size() <= 1)) {
    KX_ASSERT(!ACHAR("Cannot return one XAxis when multiple are defined!!!"));
    return nullptr;
  }
  return m_groupXAxisMap.begin()->second;
}

const IPlotDrawing* CartesianDrawingStats::GetYAxisDrawing(CartesianAxisType yType) const {
  if (!KX_ASSERT(yType != AXIS_X)) {
    KX_ASSERT(!ACHAR("Internal error. Asking for Y with X identifier"));
    return nullptr;
  }
  KX_ASSERT(m_groupYAxisMapMap.size() <= 1);
  const IPlotDrawing* found = nullptr;
  // The search goes on after a match so that a second group with the same type is noticed. With Y1
  // in one group and Y2 in another, asking for Y2 still finds its drawing, after the check above
  // has reported the second group.
  for (const auto& [group, yMap] : m_groupYAxisMapMap) {
    auto it = yMap.find(yType);
    if (it == yMap.end()) continue;
    if (found) {
      KX_ASSERT(!ACHAR("Internal limitation hit. Multiple yAxisInstances. Returning 0"));
      return nullptr;
    }
    found = it->second;
  }
  return found;
}

int CartesianDrawingStats::GetNumYAxisDrawings() const {
  int count = 0;
  for (const auto& [group, yMap] : m_groupYAxisMapMap) count += static_cast<int>(yMap.size());
  return count;
}

void CartesianDrawingStats::GetXMarkerDrawings(std::list<const IPlotDrawing*>& drawings) const {
  drawings.clear();
  for (const auto& [id, drawing] : m_xMarkers) drawings.push_back(drawing);
}

// Collects into a local object, so no existing statistics change. The returned pointers outlive it
// because it owns none of the drawings.
std::list<const IPlotDrawing*> CartesianDrawingStats::CollectXMarkerDrawings(
    const IDisplayTypeManager& manager) {
  ISourceDrawingMapper::DrawingMap all;
  manager.GetAllDrawings(all);
  CartesianDrawingStats stats;
  stats.CollectStatsFromMap(all);
  std::list<const IPlotDrawing*> drawings;
  stats.GetXMarkerDrawings(drawings);
  return drawings;
}

void CartesianDrawingStats::OnClear() {
  m_groupGridMap.clear();
  m_groupXAxisMap.clear();
  m_groupYAxisMapMap.clear();
  m_xMarkers.clear();
  m_pHScroller = nullptr;
}

void CartesianDrawingStats::VisitHorizScrollerDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_pHScroller == 0);
  m_pHScroller = &drawing;
}

void CartesianDrawingStats::VisitXMarkerDrawing(const IPlotDrawing& drawing) {
  // emplace keeps the first drawing if an id comes twice.
  m_xMarkers.emplace(drawing.GetDrawingID(), &drawing);
}

void CartesianDrawingStats::VisitYAxisDrawing(const IPlotDrawing& drawing) {
  const auto* yAxisDwg = dynamic_cast<const ICartesianAxisLayoutDrawing*>(&drawing);
  if (!KX_ASSERT(yAxisDwg && "a Y axis drawing tells its axis type")) return;
  // The subscript makes an empty map for a new group. No type can be in it yet, so the duplicate
  // check passes and the map gets its first entry below.
  YAxisMap& yMap = m_groupYAxisMapMap[GroupOf(drawing)];
  if (!KX_ASSERT(yMap.find(yAxisDwg->GetAxisType()) == yMap.end())) return;
  yMap.emplace(yAxisDwg->GetAxisType(), &drawing);
}

void CartesianDrawingStats::VisitXAxisDrawing(const IPlotDrawing& drawing) {
  const ICurveGroup* pGrp = GroupOf(drawing);
  if (!KX_ASSERT(m_groupXAxisMap.find(pGrp) == m_groupXAxisMap.end())) return;
  m_groupXAxisMap.emplace(pGrp, &drawing);
}

void CartesianDrawingStats::VisitGridDrawing(const IPlotDrawing& drawing) {
  const ICurveGroup* pGrp = GroupOf(drawing);
  if (!KX_ASSERT(m_groupGridMap.find(pGrp) == m_groupGridMap.end())) return;
  m_groupGridMap.emplace(pGrp, &drawing);
}
