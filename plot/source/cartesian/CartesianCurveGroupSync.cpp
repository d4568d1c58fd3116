// The synchronisation half of CartesianCurveGroup: update kinds of host commands, the two
// phases, resynchronisation, axis display and curve rebuilding.
#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <map>
#include <vector>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "engine/BaseCurveBuilder.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/DataReductionConfig.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/CharColumn.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeStore.h"
#include "plot/PlotCommandInfoLookup.h"

namespace Util = CartesianCurveGroupUtil;

namespace {

// The ids of the drawings that show a source, which its unlinking destroys.
std::vector<long> DrawingIDsOf(const BaseDisplayTypeManager* manager,
                               const IPlotDataSource& source) {
  // IDs are collected rather than pointers because the caller uses them after the unlinking, when
  // the drawings no longer exist. Without a manager the list is empty, and ForgetPlacesOf then has
  // nothing to remove.
  std::vector<long> ids;
  std::list<const IPlotDrawing*> drawings;
  if (manager) manager->GetDrawings(source.GetID(), drawings);
  for (const IPlotDrawing* drawing : drawings)
    if (drawing) ids.push_back(drawing->GetDrawingID());
  return ids;
}

// The places the views keep for an axis or grid that is hidden: results of the layout that
// showed it, which no later layout renews. They go with its drawings, as the plot never shown
// with them has none; a layout that shows it again places it anew.
void ForgetPlacesOf(IPlotDoc& doc, const std::vector<long>& drawingIDs) {
  PlotAttributeManager& attributes = doc.GetAttributeManager();
  for (long viewID : attributes.GetViewIDs()) {
    PlotAttributeStore* store = attributes.FindViewAttribStore(viewID);
    if (!store) continue;
    for (long id : drawingIDs) {
      // Both kinds of layout are removed for each ID, as axis and grid drawings come through here
      // alike.
      store->RemoveAttrib<CartesianAxisLayoutAttribute>(id);
      store->RemoveAttrib<BasicLayoutAttribute>(id);
    }
  }
}

// The kind an axis's change flags call for: re-scale, resynchronise or reset.
int KindOfAxisFlags(const IPlotVelmarCommandInfo::AxisChangeFlags& flags) {
  // The groups are tested from the strongest kind down, so mixed flags get the one that does the
  // most work: 0x1 together with 0x4 gives 2, and adding 0x40 makes it 3. The order of the tests
  // matters, and GetUpdateKind relies on a larger number meaning more work when it takes the
  // maximum.
  const unsigned long bits = flags.to_ulong();
  if (bits & (0x40 | 0x80 | 0x100 | 0x200)) return 3;
  if (bits & (0x1 | 0x2 | 0x10)) return 2;
  if (bits & (0x4 | 0x8 | 0x20 | 0x400 | 0x800)) return 1;
  return 0;
}

// What a built curve's points depend on of one axis: its unit and the range its values are
// normalised over (linear ends, or the decades of a logarithmic axis).
struct BuildFrame {
  // Stays false for an axis without details, so an axis that gains or loses them compares as
  // changed even if its numbers happen to agree.
  bool known = false;
  Units::FullUnitType unit = Units::knone;
  double min = 0, max = 0, logMin = 0, logMax = 0;

  // Ends that are no number (an axis without data) are the same ends.
  bool operator==(const BuildFrame& o) const {
    // NaN is unequal to itself in C++. Without the second half, an axis without data would look
    // changed at each comparison, and ApplySyncData would rebuild the curves each time.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return known == o.known && unit == o.unit && same(min, o.min) && same(max, o.max) &&
           same(logMin, o.logMin) && same(logMax, o.logMax);
  }
};
using BuildFrames = std::array<BuildFrame, CartesianCurveGroup::kNumAxes>;

BuildFrames BuildFramesOf(const CartesianCurveGroupData& data) {
  BuildFrames frames;
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    const CartesianAxisDetails* details = data.GetAxisDetails(static_cast<CartesianAxisType>(axis));
    if (!details) continue;
    // The braces fill BuildFrame by position, so this order must follow the order of its fields.
    // The four ends are all doubles, and a swap would compile without complaint.
    frames[static_cast<std::size_t>(axis)] = {true,
                                              details->m_dataFut,
                                              details->m_dataMinUN,
                                              details->m_dataMaxUN,
                                              details->m_logMin,
                                              details->m_logMax};
  }
  return frames;
}

}  // namespace

// The deciding half of a synchronisation: it reads the command's change record and alters nothing,
// leaving the work to ApplyUpdateKind. The strongest change among the group's axes wins, so a
// re-scale on X and a reset on Y2 give 3. Without a record the second number is 0; the first is 1
// in either case, which makes ApplyUpdateKind check validity at its end.
CartesianCurveGroup::UpdateKind CartesianCurveGroup::GetUpdateKind(IVelmarCommand* command) const {
  long ownerID = 0;
  const CPlotVelmarCommandInfo* record = Util::GetOwnersChangeRecord(m_pDoc, command, ownerID);
  if (record == nullptr) return {1, 0};
  std::map<long, IPlotVelmarCommandInfo::AxisChangeFlags> edited;
  record->GetEditedAxesWithFlags(edited, ownerID);
  int kind = 0;
  for (const auto& [id, flags] : edited) {
    for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
      // The record lists edited axes by source ID and may name axes that are not this group's;
      // those match nothing here and leave the kind as it is.
      if (!m_axisDs[axis] || m_axisDs[axis]->GetID() != id) continue;
      const LineAxisRenderAttribute* pLARA = GetAxisAttribute(static_cast<CartesianAxisType>(axis));
      if (!KX_ASSERT(pLARA)) continue;
      kind = std::max(kind, KindOfAxisFlags(flags));
    }
  }
  return {1, kind};
}

// The acting half. The axes are brought up to date first, then the curves marked for rebuilding,
// as points are normalised over the axis ranges. After that the output is refreshed, and finally
// anything still invalid is resynchronised. curveRefreshed reports the output refresh alone, not
// whether curves were rebuilt.
int CartesianCurveGroup::ApplyUpdateKind(const UpdateKind& kind, IVelmarCommand* command,
                                         bool& curveRefreshed) {
  curveRefreshed = false;
  long ownerID = 0;
  const CPlotVelmarCommandInfo* record = Util::GetOwnersChangeRecord(m_pDoc, command, ownerID);
  switch (kind.second) {
    case 1: {
      // Decided before either part's axis changes its range.
      const Units::FullUnitType shared = m_data.PartUnit(AXIS_X);
      for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
        const auto type = static_cast<CartesianAxisType>(axis);
        CartesianAxisDetails* det = m_data.GetAxisDetailsForEdit(type);
        if (det == nullptr) continue;
        LineAxisRenderAttribute* pLARA = GetAxisAttributeForEdit(type);
        if (!KX_ASSERT(pLARA)) continue;
        // X and Y1 both get the unit read before the loop. Read in here, it could already reflect
        // the new range of X by the time Y1 has its turn.
        Util::ComputeAxisScaling(*det, *pLARA, GetSubViewRenderController(),
                                 axis == AXIS_X || axis == AXIS_Y1 ? shared : Units::knone);
      }
      // Follows the loop, so that the camera window is set once, with all axes re-scaled.
      ApplyFitAllWindowToSubView();
      break;
    }
    case 2:
      // Keeps the group's data and renews what is derived from it, while kind 3 clears the data
      // first.
      Resync(false, 0);
      break;
    case 3:
      Resync(true, 0);
      break;
    default:
      break;
  }
  RebuildDirtyCurves();
  if (record != nullptr && m_pDoc != nullptr) {
    std::vector<long> ids, more;
    // Deleted sources are searched after the edited ones. The first ID that still leads to a curve
    // of this group with a source has its output refreshed, and the search ends there.
    record->GetAllEditedSources(ids, ownerID);
    record->GetAllDeletedSources(more, ownerID);
    ids.insert(ids.end(), more.begin(), more.end());
    for (long id : ids) {
      const ICurveDrawing* curve = m_data.FindCurveBySource(id);
      const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
      if (source == nullptr) continue;
      m_pDoc->RefreshOutput(*source, false);
      curveRefreshed = true;
      break;
    }
  }
  // Holds for whatever GetUpdateKind returns, since its first number is 1. EnsureValid does
  // nothing for a group that is already valid.
  if (kind.first != 0 || kind.second != 0) EnsureValid(0);
  return kind.second;
}

// Runs both phases in one go. The result tells whether a curve's output was refreshed, not whether
// the synchronisation succeeded.
bool CartesianCurveGroup::Synchronize(IVelmarCommand* command) {
  bool curveRefreshed = false;
  ApplyUpdateKind(GetUpdateKind(command), command, curveRefreshed);
  return curveRefreshed;
}

// The gathering phase: it fills out and leaves the storing to ApplySyncData. out is reset first,
// so nothing from an earlier use of the same object is carried over.
void CartesianCurveGroup::GetSyncData(CartesianGroupSyncData& out, bool rebuild,
                                      int rebuildOption) const {
  out = CartesianGroupSyncData();
  m_data.FillSyncData(out, *m_pCurveBuilder, rebuild, rebuildOption);
}

// The storing phase. Returns 1 when the built curves could be kept and 0 when they were rebuilt.
int CartesianCurveGroup::ApplySyncData(const CartesianGroupSyncData& syncData, bool force,
                                       int rebuildOption) {
  // Curves built over axes whose range has since changed are stale although their own data is
  // not: a group whose X axis follows another's (the stacks of a stacked plot, the halves of a
  // Bode plot) gets a new X range when a curve of another group changes.
  const BuildFrames builtOver = BuildFramesOf(m_data);
  m_data.ApplySyncData(syncData);
  ApplyFitAllWindowToSubView();
  // Must be set before the curves are rebuilt, as BuildCurves asserts it.
  m_validity.m_aggregates = true;
  ShowOrHideAxes();
  // Curves are kept only if no rebuild is forced, they were built before and no axis has a new
  // unit or range. If X goes from 0 to 10 to 0 to 20, a point at 5 belongs at 0.25 instead of 0.5,
  // so its stored position is wrong although its data is the same.
  if (!force && m_validity.m_curveBuild && builtOver == BuildFramesOf(m_data)) return 1;
  RebuildAllCurves(rebuildOption);
  return 0;
}

// Gathers and stores in one step, without the comparison of ranges that ApplySyncData makes. The
// curves are not touched, so a caller that changes ranges this way has to rebuild them, as Resync
// does.
void CartesianCurveGroup::RecomputeAggregates(int rebuildOption) {
  CartesianGroupSyncData syncData;
  GetSyncData(syncData, false, rebuildOption);
  m_data.ApplySyncData(syncData);
  ApplyFitAllWindowToSubView();
  m_validity.m_aggregates = true;
  ShowOrHideAxes();
}

// Aggregates come before curves because the builder is prepared with the axis ranges. With reset,
// the data is cleared and the validity dropped first; without it, the new sync data is applied to
// what the group already holds.
void CartesianCurveGroup::Resync(bool reset, int rebuildOption) {
  if (reset) {
    m_data.Clear();
    Invalidate();
  }
  RecomputeAggregates(rebuildOption);
  RebuildAllCurves(rebuildOption);
}

void CartesianCurveGroup::EnsureValid(int rebuildOption) {
  if (!m_validity.IsValid()) Resync(false, rebuildOption);
}

bool CartesianCurveGroup::ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const {
  if (axis == AXIS_X) return true;
  if (axisHasCurves) {
    const bool bPlotHasCurves = groupHasCurves;
    KX_ASSERT(bPlotHasCurves);
    return true;
  }
  return !groupHasCurves && axis == GetPrimaryYAxis();
}

// Decides for all axes first and changes the display afterwards, so no decision is made halfway
// through the unlinking. The grid follows at the end by its own rule, ShowsGrid, and needs a
// document to be handled at all.
void CartesianCurveGroup::ShowOrHideAxes() {
  const bool groupHasCurves = m_data.GetNumCurves() > 0;
  bool displayed[kNumAxes] = {};
  for (int axisIdx = AXIS_X; axisIdx <= AXIS_Y4; ++axisIdx) {
    const bool axisHasCurves =
        axisIdx == AXIS_X ? groupHasCurves
                          : m_data.GetNumCurvesOnAxis(static_cast<CartesianAxisType>(axisIdx)) > 0;
    displayed[axisIdx] = ShouldDisplay(axisIdx, axisHasCurves, groupHasCurves);
    if (displayed[axisIdx]) KX_ASSERT(m_axisDs[axisIdx]);
  }
  for (int axisIdx = AXIS_X; axisIdx <= AXIS_Y4; ++axisIdx) {
    // A missing source is reported and skipped: there is nothing to refresh or unlink.
    if (!KX_ASSERT(m_axisDs[axisIdx])) continue;
    if (displayed[axisIdx]) {
      if (m_pDoc != nullptr) m_pDoc->RefreshOutput(*m_axisDs[axisIdx], true);
    } else if (m_pManager != nullptr) {
      // Must come before the unlinking, which destroys the drawings that are listed here.
      const std::vector<long> hidden = DrawingIDsOf(m_pManager, *m_axisDs[axisIdx]);
      m_pManager->UnlinkDataSource(*m_axisDs[axisIdx]);
      if (m_pDoc != nullptr) ForgetPlacesOf(*m_pDoc, hidden);
    }
  }
  if (!m_pGridDS || m_pDoc == nullptr) return;
  if (ShowsGrid()) {
    m_pDoc->RefreshOutput(*m_pGridDS, true);
    return;
  }
  const std::vector<long> hidden = DrawingIDsOf(m_pManager, *m_pGridDS);
  m_pDoc->UnlinkDataSource(*m_pGridDS);
  ForgetPlacesOf(*m_pDoc, hidden);
}

void CartesianCurveGroup::ApplyFitAllWindow(ISubViewRenderController* controller) {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  // All four ends are set again, as a failed call may have changed some of them. The fallback is
  // the whole range from 0 to 1.
  if (!GetFitAllWindow(x0, x1, y0, y1)) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  auto* svrc = dynamic_cast<IPlotSubViewRenderController*>(controller);
  // A null controller, or one that is not a plot's, fails the cast and is passed over.
  if (svrc != nullptr) svrc->SetFitAllCameraSettings(x0, x1, y0, y1, false);
}

// Several controllers can belong to the one sub view, and each of them gets the window.
void CartesianCurveGroup::ApplyFitAllWindowToSubView() {
  if (m_pSubViewOwner == nullptr) return;
  std::list<IPlotSubViewRenderController*> controllers;
  m_pSubViewOwner->GetSubViewControllerList(controllers, m_subViewID);
  for (IPlotSubViewRenderController* c : controllers) ApplyFitAllWindow(c);
}

// The builder holds the ranges it was last prepared with: X is set once for the whole run, then
// each Y axis just before its own curves. That is why the curves come grouped by axis; building
// one out of turn would normalise it over another axis's range. Requires valid aggregates.
void CartesianCurveGroup::BuildCurves(const CurvesByAxis& curves, int /*rebuildOption*/) {
  KX_ASSERT(m_validity.AreAxisAggregatesValid());
  BaseCurveBuilder& builder = *m_pCurveBuilder;
  // Before the view's first layout a curve reduced on pixel columns would be reduced on none,
  // and again on the layout's: when the layout is to follow, such a curve waits for it.
  bool leaveForLayout = false;
  if (m_pManager != nullptr && m_pManager->SupportsDataReduction() && m_pSubViewOwner != nullptr) {
    // Comes before the configuration is read and before any curve is built, as both depend on it.
    builder.SetupDataReduction(*m_pSubViewOwner, m_subViewID);
    leaveForLayout = builder.GetDataReductionConfig().m_awaitsLayout && m_pDoc != nullptr &&
                     m_pDoc->LayoutFollowsCurveSync();
  }
  // The width is asked for only when it will be used; otherwise the test of leaveForLayout below
  // ends before it reads the 0.
  const int screenWidth = leaveForLayout ? GetScreenWidth() : 0;
  const CartesianAxisDetails* pAxisDet = m_data.GetAxisDetails(AXIS_X);
  KX_ASSERT(pAxisDet);
  const LineAxisRenderAttribute* xAttr = GetAxisAttribute(AXIS_X);
  if (pAxisDet != nullptr && xAttr != nullptr)
    Util::PrepareCurveBuilderForRange(AXIS_X, builder, *pAxisDet, *xAttr);
  for (const auto& [axis, drawings] : curves) {
    if (axis < AXIS_Y1 || axis > AXIS_Y4) {
      KX_FAIL("Curves are built on Y axes 1 to 4 only");
      continue;
    }
    if (drawings.empty()) continue;
    const auto type = static_cast<CartesianAxisType>(axis);
    const CartesianAxisDetails* yDet = m_data.GetAxisDetails(type);
    const LineAxisRenderAttribute* yAttr = GetAxisAttribute(type);
    // The curves of such an axis are skipped and keep the render data they had.
    if (yDet == nullptr || yAttr == nullptr) continue;
    Util::PrepareCurveBuilderForRange(type, builder, *yDet, *yAttr);
    for (ICurveDrawing* drawing : drawings) {
      if (drawing == nullptr) continue;
      const ICurveDataSource* source = drawing->GetCurveDataSource();
      // Only curves whose points depend on the view wait. A short curve without interpolation data
      // is built now, since the layout would not change it.
      if (leaveForLayout && source != nullptr && IsCurveValid(*drawing) &&
          NeedsRebuildOnViewChange(*source, screenWidth)) {
        drawing->ClearRenderData();
        // The probe data goes with the render data, so that nothing can be probed on a curve that
        // is not drawn.
        if (m_pProbe) m_pProbe->RemoveProbeDataForPart(drawing->GetDrawingID());
        m_curvesLeftForLayout = true;
        continue;
      }
      if (IsCurveValid(*drawing))
        builder.Build(*drawing, m_pProbe.get(), nullptr);
      else
        KX_ASSERT(!"Internal inconsistency. Invalid curves should not be listed");
    }
  }
  // Invalid curves are not in the lists to build, so they are cleared here; otherwise they would
  // go on showing their last points.
  std::list<ICurveDrawing*> invalid;
  m_data.GetInvalidCurves(invalid);
  for (ICurveDrawing* curve : invalid)
    if (curve != nullptr) curve->ClearRenderData();
  // Set even if curves were left for the layout. Those are recorded by m_curvesLeftForLayout
  // alone, so a validity check does not bring them back.
  m_validity.m_curveBuild = true;
}

void CartesianCurveGroup::RebuildAllCurves(int rebuildOption) {
  // Reset before building, because BuildCurves sets it again if curves have to wait for the
  // layout.
  m_curvesLeftForLayout = false;
  CurvesByAxis curves;
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    std::vector<const ICurveDrawing*> shown;
    m_data.GetCurvesShown(static_cast<CartesianAxisType>(axis), shown);
    for (const ICurveDrawing* c : shown) curves[axis].push_back(const_cast<ICurveDrawing*>(c));
  }
  // Called even with no curve to build: BuildCurves also clears the invalid curves and marks the
  // build as done.
  BuildCurves(curves, rebuildOption);
}

void CartesianCurveGroup::RebuildDirtyCurves() {
  CurvesByAxis curves;
  bool any = false;
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    std::vector<const ICurveDrawing*> shown;
    m_data.GetCurvesShown(static_cast<CartesianAxisType>(axis), shown);
    for (const ICurveDrawing* c : shown) {
      if (!c->NeedsRebuilding()) continue;
      curves[axis].push_back(const_cast<ICurveDrawing*>(c));
      any = true;
    }
  }
  // With nothing to rebuild, BuildCurves is not entered, so invalid curves are not cleared and the
  // build flag stays as it was.
  if (any) BuildCurves(curves, 0);
}

// A curve depends on the view if it has more points than the screen has pixel columns, or if it
// has interpolation data. At a width of 1920, a curve with 1920 points and no such data does not,
// one with 1921 does.
bool CartesianCurveGroup::NeedsRebuildOnViewChange(const ICurveDataSource& source,
                                                   int screenWidth) const {
  // A negative width is raised to 0 before the cast, which would otherwise turn it into a huge
  // number that no point count exceeds.
  if (source.GetPointCount() > static_cast<unsigned>(std::max(screenWidth, 0))) return true;
  const CharColumn* extra = source.GetInterpolationColumn();
  return extra != nullptr && extra->GetCount() != 0;
}

int CartesianCurveGroup::GetScreenWidth() { return PlotUtils::GetScreenWidthInPixels(); }

// Adds to the given lists without emptying them, so a caller can pass curves of its own. Without
// data reduction it adds nothing.
void CartesianCurveGroup::CollectViewDependentCurves(CurvesByAxis& curves) const {
  if (m_pManager == nullptr || !m_pManager->SupportsDataReduction()) return;
  const int screenWidth = GetScreenWidth();
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
    std::vector<const ICurveDrawing*> shown;
    m_data.GetCurvesShown(static_cast<CartesianAxisType>(axis), shown);
    for (const ICurveDrawing* c : shown) {
      const ICurveDataSource* source = c->GetCurveDataSource();
      if (source == nullptr || !NeedsRebuildOnViewChange(*source, screenWidth)) continue;
      std::list<ICurveDrawing*>& list = curves[axis];
      auto* curve = const_cast<ICurveDrawing*>(c);
      // RebuildCurves passes lists that are already filled; the search keeps a curve from being
      // built twice.
      if (std::find(list.begin(), list.end(), curve) == list.end()) list.push_back(curve);
    }
  }
}

void CartesianCurveGroup::RefreshCurvesForView(const IPlotRefreshContext& view) {
  RefreshCurvesForView(view, nullptr);
}

void CartesianCurveGroup::OnViewLayoutChanged(const IPlotRefreshContext& view) {
  if (m_pManager == nullptr || !m_pManager->SupportsDataReduction() || m_pSubViewOwner == nullptr)
    return;
  DataReductionConfig now;
  // Worked out in a local, so the builder keeps the configuration of its last build for the
  // comparison below. BuildCurves sets up the new one itself.
  now.Compute(*m_pSubViewOwner, m_subViewID);
  // The curves are built again when the number of pixel columns has changed or when some are still
  // waiting, even at an unchanged size.
  if (!m_curvesLeftForLayout &&
      now.m_pixelColumns == m_pCurveBuilder->GetDataReductionConfig().m_pixelColumns)
    return;
  RefreshCurvesForView(view);
}

void CartesianCurveGroup::BuildCurvesLeftForLayout() {
  if (!m_curvesLeftForLayout) return;
  // Cleared before the build, which may set it again if the layout is still awaited.
  m_curvesLeftForLayout = false;
  CurvesByAxis curves;
  // Collects all shown curves that depend on the view, not just those left waiting; no list of the
  // waiting ones is kept.
  CollectViewDependentCurves(curves);
  BuildCurves(curves, 0);
}

void CartesianCurveGroup::RefreshCurvesForView(const IPlotRefreshContext& view,
                                               const bool* changed) {
  // A null pointer means that the caller does not know, and counts as changed.
  if (changed != nullptr && !*changed) return;
  if (GetSubViewRenderController(view) == nullptr) return;
  // Before the first synchronisation there is nothing built to refresh: it builds everything.
  if (!m_validity.AreAxisAggregatesValid()) return;
  // Stands after the early returns, so that curves keep waiting when this view cannot build them.
  m_curvesLeftForLayout = false;
  CurvesByAxis curves;
  CollectViewDependentCurves(curves);
  bool any = false;
  for (const auto& [axis, list] : curves) any = any || !list.empty();
  if (any) BuildCurves(curves, 0);
}

// Builds the caller's curves together with those that depend on the view. The additions are made
// in the caller's own map and are there after the call.
void CartesianCurveGroup::RebuildCurves(CurvesByAxis& curves) {
  CollectViewDependentCurves(curves);
  bool any = false;
  for (const auto& [axis, list] : curves) any = any || !list.empty();
  if (any) BuildCurves(curves, 0);
  // The legend and the markers are brought up to date after the curves, and also when there was no
  // curve to build.
  if (m_pDoc == nullptr) return;
  m_pDoc->SynchronizeLegend();
  m_pDoc->GetDataModel().GetMarkerMgrForEdit().RefreshOutput(*m_pDoc);
}
