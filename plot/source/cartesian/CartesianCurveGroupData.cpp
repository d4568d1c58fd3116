/*
 * Turns the curves of a group into axis records that hold names, units, ranges and scaling. Curves
 * enter through AddCurve; FillSyncData then works out the axis units, measures through the builder
 * those curves whose kept aggregate does not fit, and merges the results by axis, and
 * ApplySyncData swaps them in. The queries on axes and validity read what that last step stored,
 * so they need a synchronisation first. Overrides live apart from the axis records, which is why
 * they survive Clear and are applied again at the next fill.
 */
#include "cartesian/CartesianCurveGroupData.h"

#include <algorithm>
#include <vector>

#include "cartesian/CartesianCurveGroupUtil.h"
#include "cartesian/ICartesianCurveGroupImpl.h"
#include "cartesian/ICartesianGroupDisplayPolicy.h"
#include "engine/BaseCurveBuilder.h"
#include "kxcore/diag/Assert.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"

namespace Util = CartesianCurveGroupUtil;

namespace {

bool IsYAxis(int axis) { return axis >= AXIS_Y1 && axis <= AXIS_Y4; }

// An attribute stand-in for axes that have none: linear, automatic.
const LineAxisRenderAttribute& DefaultAxisAttribute() {
  // Built on first use and kept for the life of the program, so callers may hold the reference.
  static const LineAxisRenderAttribute kDefault;
  return kDefault;
}

}  // namespace

// The three pointers are kept but not deleted here, so what they point to must outlive this
// object.
CartesianCurveGroupData::CartesianCurveGroupData(ICartesianCurveGroupImpl* group,
                                                 ICartesianGroupDisplayPolicy* policy,
                                                 IPlotDoc* doc)
    : m_pDoc(doc), m_pGroup(group), m_pPolicy(policy), m_visualScaling(doc) {}

CartesianCurveGroupData::~CartesianCurveGroupData() = default;

// Takes an int so that the loops over axis indexes can call it directly. The answer is null
// without a group as well as for an axis without an attribute, and callers either assert on it or
// fall back to DefaultAxisAttribute.
const LineAxisRenderAttribute* CartesianCurveGroupData::GetAxisAttribute(int axis) const {
  return m_pGroup != nullptr ? m_pGroup->GetAxisAttribute(static_cast<CartesianAxisType>(axis))
                             : nullptr;
}

void CartesianCurveGroupData::AddCurve(ICurveDrawing* curve, CartesianAxisType yAxis) {
  if (!KX_ASSERT(curve)) return;
  const long id = curve->GetDrawingID();
  // emplace leaves an existing key alone, so the old entry has to go first; its aggregate goes
  // with it. The axis records are not touched: the curve is counted on its axis only after the
  // next synchronisation.
  m_curveDetailsMap.erase(id);
  m_curveDetailsMap.emplace(id, CartesianCurveDetails(curve, yAxis));
  m_visualScaling.EraseScale(id);
}

// Returns whether the drawing's id had an entry. The ranges, names and units the curve gave its
// axes stay in the records until the next synchronisation.
bool CartesianCurveGroupData::RemoveCurve(const ICurveDrawing& curve) {
  // The axis records forget it too: a removed drawing may be deleted before the next
  // synchronisation, and the dirty-curve rebuild walks these sets.
  for (auto& [axis, det] : m_axisDetailsMap) {
    det.m_curvesShown.erase(&curve);
    det.m_curvesNotShown.erase(&curve);
  }
  return m_curveDetailsMap.erase(curve.GetDrawingID()) != 0;
}

// A curve outside the group also gets AXIS_Y1, so this cannot be used to test membership.
CartesianAxisType CartesianCurveGroupData::GetCurveYAxis(const ICurveDrawing& curve) const {
  auto it = m_curveDetailsMap.find(curve.GetDrawingID());
  return it != m_curveDetailsMap.end() ? it->second.m_yAxis : AXIS_Y1;
}

ICurveDrawing* CartesianCurveGroupData::GetCurve(long drawingID) const {
  auto it = m_curveDetailsMap.find(drawingID);
  return it != m_curveDetailsMap.end() ? it->second.m_pCurve : nullptr;
}

// Goes through the curves in rising drawing id order; when several draw the same source, the
// lowest id wins.
ICurveDrawing* CartesianCurveGroupData::FindCurveBySource(long sourceID) const {
  for (const auto& [id, det] : m_curveDetailsMap) {
    const ICurveDataSource* source = det.m_pCurve ? det.m_pCurve->GetCurveDataSource() : nullptr;
    if (source != nullptr && source->GetID() == sourceID) return det.m_pCurve;
  }
  return nullptr;
}

// Copies the aggregate out. On false, for an unknown id or a curve not yet measured, out is left
// as it was.
bool CartesianCurveGroupData::GetCurveAggregate(long drawingID,
                                                CartesianCurveAggregate& out) const {
  auto it = m_curveDetailsMap.find(drawingID);
  if (it == m_curveDetailsMap.end() || !it->second.m_pDerivedData) return false;
  out = *it->second.m_pDerivedData;
  return true;
}

bool CartesianCurveGroupData::IsAggregateValid(const CartesianCurveAggregate& aggregate) const {
  const LineAxisRenderAttribute* x = GetAxisAttribute(AXIS_X);
  // The Y axis comes from the aggregate and not from the curve's entry, because FillSyncData also
  // asks about aggregates that are not stored yet.
  const LineAxisRenderAttribute* y = GetAxisAttribute(aggregate.m_yAxis);
  return aggregate.IsValid(x ? *x : DefaultAxisAttribute(), y ? *y : DefaultAxisAttribute());
}

bool CartesianCurveGroupData::IsCurveValid(const ICurveDrawing& curve) const {
  auto it = m_curveDetailsMap.find(curve.GetDrawingID());
  if (it == m_curveDetailsMap.end()) return KX_FAIL("The curve is not in the group");
  const CartesianCurveDetails& cDet = it->second;
  // An entry has no aggregate before its first synchronisation or after Clear; that is reported
  // and answered as not valid.
  if (!KX_ASSERT(cDet.m_pDerivedData)) return false;
  return IsAggregateValid(*cDet.m_pDerivedData);
}

int CartesianCurveGroupData::GetInvalidCurves(std::list<ICurveDrawing*>& out) const {
  out.clear();
  for (const auto& [id, details] : m_curveDetailsMap) {
    // A curve that has not been measured is reported but not listed, so the count covers measured
    // curves only.
    if (!KX_ASSERT(details.m_pDerivedData)) continue;
    if (!IsAggregateValid(*details.m_pDerivedData)) out.push_back(details.m_pCurve);
  }
  return static_cast<int>(out.size());
}

// The pointer leads into m_axisDetailsMap. Adding another axis leaves it good, but ApplySyncData
// and Clear empty the map, so do not keep it across either.
const CartesianAxisDetails* CartesianCurveGroupData::GetAxisDetails(CartesianAxisType axis) const {
  auto it = m_axisDetailsMap.find(axis);
  return it != m_axisDetailsMap.end() ? &it->second : nullptr;
}

CartesianAxisDetails* CartesianCurveGroupData::GetAxisDetailsForEdit(CartesianAxisType axis) {
  auto it = m_axisDetailsMap.find(axis);
  return it != m_axisDetailsMap.end() ? &it->second : nullptr;
}

CartesianAxisDetails& CartesianCurveGroupData::GetOrCreateAxisDetails(CartesianAxisType axis,
                                                                      bool& created) {
  // try_emplace leaves an existing record as it is, so only a new one is reset for its axis.
  auto [it, inserted] = m_axisDetailsMap.try_emplace(axis);
  created = inserted;
  if (inserted) Util::ResetAxisDetails(it->second, axis);
  return it->second;
}

int CartesianCurveGroupData::GetNumCurvesShown(CartesianAxisType axis) const {
  const CartesianAxisDetails* det = GetAxisDetails(axis);
  return det ? static_cast<int>(det->m_curvesShown.size()) : 0;
}

// A plain sum is enough, since FillSyncData puts a curve in one of the two sets and not in both.
int CartesianCurveGroupData::GetNumCurvesOnAxis(CartesianAxisType axis) const {
  const CartesianAxisDetails* det = GetAxisDetails(axis);
  return det ? static_cast<int>(det->m_curvesShown.size() + det->m_curvesNotShown.size()) : 0;
}

int CartesianCurveGroupData::GetCurvesShown(CartesianAxisType axisType,
                                            std::vector<const ICurveDrawing*>& out) const {
  out.clear();
  // FillSyncData files a curve under its Y axis alone, so the X record has no curves to list.
  if (!KX_ASSERT(axisType != AXIS_X)) return 0;
  if (const CartesianAxisDetails* det = GetAxisDetails(axisType))
    out.assign(det->m_curvesShown.begin(), det->m_curvesShown.end());
  std::sort(out.begin(), out.end(), [](const ICurveDrawing* a, const ICurveDrawing* b) {
    return a->GetDrawingID() < b->GetDrawingID();
  });
  return static_cast<int>(out.size());
}

void CartesianCurveGroupData::SetAxisUnitOverride(CartesianAxisType axis,
                                                  Units::FullUnitType unit) {
  // Stored ahead of the early returns, so that an axis without a record yet still gets the unit
  // when ComputeUnits next runs.
  m_overrides[axis].m_unit = unit;
  m_overrides[axis].m_hasUnit = true;
  CartesianAxisDetails* det = GetAxisDetailsForEdit(axis);
  if (det == nullptr) return;
  const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
  if (!KX_ASSERT(pLARA)) return;
  // A unit the user chose on the axis holds over the host's, as when the axis is synchronised
  // (a loaded plot gets the host's unit before its traces).
  Units::FullUnitType manual = Units::knone;
  det->ChangeDataUnit(pLARA->GetManualUnits(manual) ? manual : unit);
  // Asked after ChangeDataUnit, because the decision is made from the kept records and this axis's
  // record is one of them.
  const Units::FullUnitType shared = PartUnit(axis);
  Util::ComputeAxisScaling(*det, *pLARA, m_pGroup->GetSubViewRenderController(), shared);
  // PartUnit gives knone for axes other than X and Y1, so past this point the axis is one of that
  // pair.
  if (shared == Units::knone) return;
  // The other part's axis reads in the unit the two now share.
  const CartesianAxisType other = axis == AXIS_X ? AXIS_Y1 : AXIS_X;
  CartesianAxisDetails* otherDet = GetAxisDetailsForEdit(other);
  const LineAxisRenderAttribute* otherAttribute = GetAxisAttribute(other);
  // An axis that already reads in the shared unit is not scaled again.
  if (otherDet != nullptr && otherAttribute != nullptr && otherDet->m_niceFut != shared)
    Util::ComputeAxisScaling(*otherDet, *otherAttribute, m_pGroup->GetSubViewRenderController(),
                             shared);
}

void CartesianCurveGroupData::ClearAxisUnitOverride(CartesianAxisType axis) {
  // Only the flag is dropped. ComputeUnits reads m_unit only while the flag is set, so the old
  // value may stay.
  m_overrides[axis].m_hasUnit = false;
}

void CartesianCurveGroupData::SetAxisNameOverride(CartesianAxisType axis, const AString& name) {
  // An empty name is ignored and does not clear an earlier override.
  if (name.empty()) return;
  if (CartesianAxisDetails* det = GetAxisDetailsForEdit(axis)) det->m_name = name;
  m_overrides[axis].m_name = name;
  m_overrides[axis].m_hasName = true;
}

// Unlike the unit and the name, the range is only stored here. The current axis record keeps its
// range, and FillSyncData passes the override to ApplyAxisOverride.
void CartesianCurveGroupData::SetAxisRangeOverride(CartesianAxisType axis, double min, double max) {
  m_overrides[axis].m_rangeMin = min;
  m_overrides[axis].m_rangeMax = max;
  m_overrides[axis].m_hasRange = true;
}

void CartesianCurveGroupData::RecomputeAxisScaling() {
  // Decided before either part's axis changes its range.
  const Units::FullUnitType shared = PartUnit(AXIS_X);
  for (auto& [axis, det] : m_axisDetailsMap) {
    const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
    if (!KX_ASSERT(pLARA)) continue;
    Util::ComputeAxisScaling(det, *pLARA, m_pGroup->GetSubViewRenderController(),
                             axis == AXIS_X || axis == AXIS_Y1 ? shared : Units::knone);
  }
}

// Takes the records as arguments so that FillSyncData can ask about the ones it is still filling.
// X carries the real part and Y1 the imaginary one; if either record or attribute is missing there
// is nothing to share.
Units::FullUnitType CartesianCurveGroupData::PartUnit(CartesianAxisType axis,
                                                      const CartesianAxisDetails* real,
                                                      const CartesianAxisDetails* imaginary) const {
  if (m_pGroup == nullptr || !m_pGroup->ShowsComplexParts() || real == nullptr ||
      imaginary == nullptr || (axis != AXIS_X && axis != AXIS_Y1))
    return Units::knone;
  const LineAxisRenderAttribute* realAttribute = GetAxisAttribute(AXIS_X);
  const LineAxisRenderAttribute* imaginaryAttribute = GetAxisAttribute(AXIS_Y1);
  if (realAttribute == nullptr || imaginaryAttribute == nullptr) return Units::knone;
  return Util::SharedPartUnit(*real, *realAttribute, *imaginary, *imaginaryAttribute);
}

Units::FullUnitType CartesianCurveGroupData::PartUnit(CartesianAxisType axis) const {
  return PartUnit(axis, GetAxisDetails(AXIS_X), GetAxisDetails(AXIS_Y1));
}

void CartesianCurveGroupData::ComputeUnits(std::array<Units::FullUnitType, 5>& units,
                                           int xColumn) const {
  units.fill(Units::knone);
  // Tells an axis no curve has reached from one whose unit is knone. The first curve on an axis
  // sets the unit outright and later ones merge into it; without the flag the first would be
  // merged with the knone the array was filled with.
  std::array<bool, 5> marked{};
  for (const auto& [id, det] : m_curveDetailsMap) {
    const ICurveDataSource* source = det.m_pCurve ? det.m_pCurve->GetCurveDataSource() : nullptr;
    if (source == nullptr) continue;
    const int y = det.m_yAxis;
    const Units::FullUnitType x = xColumn == 1 ? source->GetYUnits() : source->GetXUnits();
    units[AXIS_X] = marked[AXIS_X] ? Util::MergeUnits(units[AXIS_X], x) : x;
    units[y] = marked[y] ? Util::MergeUnits(units[y], source->GetYUnits()) : source->GetYUnits();
    marked[AXIS_X] = marked[y] = true;
  }
  // With no curves to mark them, X and the primary Y axis are marked by hand so that the loop
  // below still considers their manual and override units.
  if (m_curveDetailsMap.empty()) {
    marked[AXIS_X] = true;
    marked[m_pPolicy->GetPrimaryYAxis()] = true;
  }
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    if (!marked[axis]) continue;
    Units::FullUnitType manual = Units::knone;
    const LineAxisRenderAttribute* attr = GetAxisAttribute(axis);
    // The user's manual unit comes first, then the override, then the unit merged from the curves.
    // With curves in one unit, an override in a second and a manual unit in a third, the third is
    // used.
    if (attr != nullptr && attr->GetManualUnits(manual))
      units[axis] = manual;
    else if (m_overrides[axis].m_hasUnit)
      units[axis] = m_overrides[axis].m_unit;
  }
}

// Writes only to syncData, so the group is unchanged until ApplySyncData runs. Pass in a fresh
// syncData: the check after measuring expects one aggregate for each curve and nothing left from
// before. With rebuild set, kept aggregates are ignored and measured again.
void CartesianCurveGroupData::FillSyncData(CartesianGroupSyncData& syncData,
                                           BaseCurveBuilder& builder, bool rebuild,
                                           int /*rebuildOption*/) const {
  std::array<Units::FullUnitType, 5> units{};
  ComputeUnits(units, builder.GetXSource().m_column);

  // Aggregates: measure the curves that have none (or all of them when rebuilding).
  if (!m_curveDetailsMap.empty()) {
    // Grouped by Y axis so that the builder is set up once per axis and not once per curve. If
    // curves 3 and 7 on Y1 and curve 5 on Y2 need measuring, the builder is prepared for Y1,
    // measures 3 and 7, is prepared for Y2 and measures 5.
    std::array<std::vector<long>, 5> queued;
    for (const auto& [id, det] : m_curveDetailsMap) {
      // A curve measured while its axes had other units (a curve of another unit shared the
      // axis, and has since gone) is measured again: its range is in those units.
      const CartesianCurveAggregate* kept = det.m_pDerivedData.get();
      if (rebuild || kept == nullptr || kept->m_yAxis != det.m_yAxis ||
          kept->m_xUnit != units[AXIS_X] || kept->m_yUnit != units[det.m_yAxis])
        queued[det.m_yAxis].push_back(id);
      else
        syncData.m_curveAggregateData[id] = *det.m_pDerivedData;
    }
    // The curves share the X axis, so its setup is done once, before the loop over the Y axes.
    const LineAxisRenderAttribute* xAttr = GetAxisAttribute(AXIS_X);
    Util::PrepareCurveBuilderForUnits(AXIS_X, builder, xAttr ? *xAttr : DefaultAxisAttribute(),
                                      units[AXIS_X]);
    for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis) {
      if (queued[axis].empty()) continue;
      const LineAxisRenderAttribute* attr = GetAxisAttribute(axis);
      Util::PrepareCurveBuilderForUnits(static_cast<CartesianAxisType>(axis), builder,
                                        attr ? *attr : DefaultAxisAttribute(), units[axis]);
      for (long id : queued[axis]) {
        // The ids were taken from this same map just above and nothing changes it in between, so
        // the lookup finds its entry.
        auto cDetIter = m_curveDetailsMap.find(id);
        const ICurveDrawing* pDwg = cDetIter->second.m_pCurve;
        // A skipped curve gets no aggregate, so the size check below reports it as well.
        if (!KX_ASSERT(pDwg)) continue;
        const BaseCurveBuilder* bldr = &builder;
        // Ranges of curves on one axis are merged as plain numbers, so the builder has to convert
        // them to the axis's unit. If it does not, this is reported and measuring goes on.
        KX_ASSERT(bldr->GetConvertUnits());
        CartesianCurveAggregate aggregate;
        aggregate.m_yAxis = static_cast<CartesianAxisType>(axis);
        // The units are read back from the builder, so the aggregate records what it was measured
        // in. The next fill compares them with the axis units to decide whether it can be kept.
        aggregate.m_xUnit = builder.GetXUnit();
        aggregate.m_yUnit = builder.GetYUnit();
        // A curve without a source still gets an aggregate, with its ranges as constructed, so the
        // number of aggregates matches the number of curves.
        if (const ICurveDataSource* source = pDwg->GetCurveDataSource()) {
          builder.GetMinMax(*source, aggregate.m_xMin, aggregate.m_xSmallestPositive,
                            aggregate.m_xMax, aggregate.m_yMin, aggregate.m_ySmallestPositive,
                            aggregate.m_yMax, nullptr);
        }
        syncData.m_curveAggregateData[id] = aggregate;
      }
    }
  }

  // Axis details from the aggregates.
  KX_ASSERT(m_curveDetailsMap.size() == syncData.m_curveAggregateData.size());
  auto& init = syncData.m_bInitializedAxisDet;
  auto& details = syncData.m_axisDetails;
  if (!syncData.m_curveAggregateData.empty()) {
    // Marks axes whose first curve was not valid and so gave no range. Say Y1 meets curve 3, not
    // valid, then curve 7 with 2 to 5, then curve 9 with 1 to 4. Curve 3 resets the record and
    // sets the flag; curve 7 finds it set, so 2 to 5 goes in as a first range and the flag is
    // cleared; curve 9 is merged as a later one. Without the flag, curve 7 would be merged with
    // the reset record's range.
    std::array<bool, 5> pendingFirstRange{};
    for (const auto& [id, aggregate] : syncData.m_curveAggregateData) {
      auto cDetIter = m_curveDetailsMap.find(id);
      if (!KX_ASSERT(cDetIter != m_curveDetailsMap.end())) {
        KX_ASSERT(!"Internal error");
        continue;
      }
      const ICurveDrawing* curve = cDetIter->second.m_pCurve;
      const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
      // One verdict serves both axes: a curve that is not valid adds no range to X or to its Y
      // axis, though its names and units are still merged and it is listed in m_curvesNotShown.
      const bool valid = IsAggregateValid(aggregate);
      auto merge = [&](int axis, const AString& name, Units::FullUnitType unit, double min,
                       double max, double smallestPositive) {
        const auto type = static_cast<CartesianAxisType>(axis);
        bool first = false;
        if (!init[axis]) {
          Util::ResetAxisDetails(details[axis], type);
          init[axis] = true;
          first = true;
          pendingFirstRange[axis] = !valid;
        }
        Util::MergeAxisName(type, details[axis], name, first);
        Util::MergeAxisUnits(type, details[axis], unit, first);
        if (!valid) return;
        const bool firstRange = first || pendingFirstRange[axis];
        pendingFirstRange[axis] = false;
        Util::MergeAxisDataRange(type, details[axis], min, max, firstRange);
        Util::MergeSmallestPositive(type, details[axis], smallestPositive, firstRange);
      };
      merge(AXIS_X, source ? source->GetXName() : AString(), aggregate.m_xUnit, aggregate.m_xMin,
            aggregate.m_xMax, aggregate.m_xSmallestPositive);
      // The value becomes an array index, so one outside Y1 to Y4 is counted on Y1.
      const int y = IsYAxis(aggregate.m_yAxis) ? aggregate.m_yAxis : AXIS_Y1;
      merge(y, source ? source->GetTraceName() : AString(), aggregate.m_yUnit, aggregate.m_yMin,
            aggregate.m_yMax, aggregate.m_ySmallestPositive);
      (valid ? details[y].m_curvesShown : details[y].m_curvesNotShown).insert(curve);
    }
    for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
      if (!init[axis]) continue;
      // Runs once the curves are all merged, so the group sees the full range, and before the
      // overrides, which therefore come after its adjustments.
      m_pGroup->AdjustAxisRange(details[axis].m_dataMinUN, details[axis].m_dataMaxUN);
      m_pGroup->AdjustAxisDetails(details[axis]);
    }
  } else {
    // An empty group still gets an X and a primary Y record, which meets the minimum of two axes
    // that ApplySyncData checks.
    const int primary = m_pPolicy->GetPrimaryYAxis();
    Util::ResetAxisDetails(details[AXIS_X], AXIS_X);
    Util::ResetAxisDetails(details[primary], static_cast<CartesianAxisType>(primary));
    init[AXIS_X] = init[primary] = true;
  }
  // A kind's own name for an axis replaces the one the curves gave it; the user's title still
  // overrides both.
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    if (!init[axis] || m_pGroup == nullptr) continue;
    AString title = m_pGroup->GetAxisTitleDefault(static_cast<CartesianAxisType>(axis));
    if (!title.empty()) details[axis].m_name = std::move(title);
  }

  // Overrides, then scaling.
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    if (!init[axis]) continue;
    Util::ApplyAxisOverride(m_overrides[axis], GetAxisAttribute(axis), details[axis]);
  }
  // Uses the records being filled, since the kept ones still describe the previous
  // synchronisation. It comes after the overrides, which may change those records, and before the
  // first axis is scaled. If Y1 is not in use, null is passed and the answer is knone.
  const Units::FullUnitType shared = PartUnit(AXIS_X, init[AXIS_X] ? &details[AXIS_X] : nullptr,
                                              init[AXIS_Y1] ? &details[AXIS_Y1] : nullptr);
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    if (!init[axis]) continue;
    const LineAxisRenderAttribute* pLARA = GetAxisAttribute(axis);
    if (!KX_ASSERT(pLARA)) continue;
    Util::ComputeAxisScaling(details[axis], *pLARA, m_pGroup->GetSubViewRenderController(),
                             axis == AXIS_X || axis == AXIS_Y1 ? shared : Units::knone);
  }
}

// Second phase: the group should hold the same curves as when syncData was filled. An aggregate
// whose curve has gone is reported and dropped.
void CartesianCurveGroupData::ApplySyncData(const CartesianGroupSyncData& syncData) {
  // The records are replaced as a whole, so an axis that no curve uses any more disappears instead
  // of keeping its old range.
  m_axisDetailsMap.clear();
  m_visualScaling.ClearScales();
  for (const auto& [id, aggregate] : syncData.m_curveAggregateData) {
    auto toIter = m_curveDetailsMap.find(id);
    if (!KX_ASSERT(toIter != m_curveDetailsMap.end())) continue;
    toIter->second.m_pDerivedData = std::make_unique<CartesianCurveAggregate>(aggregate);
  }
  for (int axis = AXIS_X; axis <= AXIS_Y4; ++axis) {
    if (syncData.m_bInitializedAxisDet[axis])
      m_axisDetailsMap[static_cast<CartesianAxisType>(axis)] = syncData.m_axisDetails[axis];
  }
  // X and at least one Y axis are expected, with or without curves.
  KX_ASSERT(m_axisDetailsMap.size() >= 2);
}

// Measures only curves whose aggregate is absent or was taken for another axis or unit. To have
// them all measured again, call Clear first or use FillSyncData with rebuild set.
void CartesianCurveGroupData::Synchronize(BaseCurveBuilder& builder) {
  CartesianGroupSyncData syncData;
  FillSyncData(syncData, builder, false, 0);
  ApplySyncData(syncData);
}

// The curve entries and the overrides stay, so the next Synchronize measures the curves anew and
// rebuilds the axes. Until then the validity queries report missing aggregates.
void CartesianCurveGroupData::Clear() {
  for (auto& [id, det] : m_curveDetailsMap) det.m_pDerivedData.reset();
  m_axisDetailsMap.clear();
  m_visualScaling.ClearScales();
}

// Gives the union of the curves' X values in rising order. Curves at 1, 2, 3 and at 2, 4 give 1,
// 2, 3, 4 and a count of 4. Values are matched exactly, so two that differ only by rounding count
// as two.
int CartesianCurveGroupData::CollectXValues(std::set<double>& out) const {
  out.clear();
  std::vector<double> xs, ys;
  for (const auto& [id, det] : m_curveDetailsMap) {
    if (det.m_pCurve == nullptr) continue;
    // Both buffers are reused and emptied for each curve, so no points carry over from the one
    // before.
    xs.clear();
    ys.clear();
    det.m_pCurve->GetAllPoints(xs, ys);
    out.insert(xs.begin(), xs.end());
  }
  return static_cast<int>(out.size());
}
