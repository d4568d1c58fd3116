/*
 * Turns the columns of one digital row into the points to draw. The three column entries differ
 * mainly in how a sample becomes a double and share BuildSteps, which picks the samples, converts
 * units and hands the result to the normaliser. BuildRecord reads no column: it collects times
 * from the finished drawings of the record's children and adds the segment itself. m_x and m_y are
 * scratch buffers that BuildSteps clears and refills, so one builder object cannot serve two
 * builds at the same time.
 */
#include "digital/DigitalCurveTraceTypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>

#include "digital/DigitalCurveBuildNormalizer.h"
#include "digitaldata/DigitalChecks.h"
#include "engine/CurveBuildContext.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/IntColumn.h"
#include "kxpost/enum/EnumTypeInfo.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotAttributeServer.h"

namespace {

// SI to the display unit in place; no unit (90) and unknown units leave the values alone.
void ConvertStepsFromSI(std::vector<double>& values, Units::FullUnitType unit) {
  if (unit == Units::knone) return;
  const UnitDefinition* pUdef = Units::GetUnitDef(unit);
  if (!KX_ASSERT(pUdef)) return;
  for (auto vStart = values.begin(); vStart != values.end(); ++vStart) {
    *vStart = pUdef->ConvertFromSI(*vStart);
    DIGITAL_CHECK(std::isfinite(*vStart), "core::IsValid(*vStart)");
  }
}

}  // namespace

// Finds the attribute by the source's id, then asks it about this particular drawing. Without a
// drawing there is no document to query and the failure is reported, so a caller that can run
// without one must test m_callback first, as BuildSteps does.
DigitalTraceType DigitalCurveTraceTypeBuilder::GetTraceType(const CurveBuildContext& ctx) {
  const ICurveDrawing* drawing = ctx.m_callback;
  const IPlotDoc* doc = drawing ? drawing->GetPlotDoc() : nullptr;
  const CurveDigitalAttribute* cda = nullptr;
  if (doc == nullptr || !doc->GetDocAttribServer().GetAttribute(&cda, ctx.m_source.GetID()) ||
      cda == nullptr) {
    KX_FAIL("Internal error! No CurveDigitalAttribute");
    return kDTT_EVENT;
  }
  return cda->GetDigitalTraceType(*drawing);
}

template <class Values, class ToDouble>
bool DigitalCurveTraceTypeBuilder::BuildSteps(CurveBuildContext& ctx, const DoubleColumn& xCol,
                                              const Values& yValues, ToDouble toDouble) {
  // A bounds query has no drawing to ask; the trace type changes no step, only refuses.
  if (ctx.m_callback != nullptr) {
    const int traceType = GetTraceType(ctx);
    if (traceType < kDTT_DIGITAL || traceType > kDTT_ENUM) return DIGITAL_CHECK(false, "0");
  }
  const std::vector<double>& xValues = xCol.GetValues();
  // A lone sample at a non-finite time is refused, whereas empty columns are not: they reach the
  // normaliser as empty buffers.
  if (xValues.size() == 1 && !std::isfinite(xValues[0])) return false;
  // Columns of different lengths build what both hold.
  const std::size_t n = std::min(xValues.size(), yValues.size());
  m_x.clear();
  m_y.clear();
  if (n > 0) {
    // For samples 0, 0, 1, 1, 1 at times 0 to 4 the reduction leaves times 0, 2, 4 with values 0,
    // 1, 1. The last sample stays although it is unchanged, so that the row reaches its end time.
    // With fewer than three samples there is nothing between first and last to drop.
    const bool changesOnly = n >= 3 && ctx.m_reduction.m_digital;
    m_x.reserve(changesOnly ? 64 : n);
    m_y.reserve(changesOnly ? 64 : n);
    m_x.push_back(xValues[0]);
    m_y.push_back(toDouble(yValues[0]));
    auto last = yValues[0];
    for (std::size_t i = 1; i < n; ++i) {
      if (changesOnly && yValues[i] == last && i != n - 1) continue;
      last = yValues[i];
      m_x.push_back(xValues[i]);
      m_y.push_back(toDouble(yValues[i]));
    }
  }
  // Runs after the reduction, so dropped samples are never converted. With conversion off the
  // steps go on in the units they came in.
  if (DIGITAL_CHECK(ctx.m_units.m_convertUnits, "unitConvCfg.m_bUnitConversionOn")) {
    ConvertStepsFromSI(m_x, ctx.m_units.m_xUnit);
    ConvertStepsFromSI(m_y, ctx.m_units.m_yUnit);
  }
  DigitalCurveBuildNormalizer::Normalize(ctx, m_x, m_y);
  return true;
}

bool DigitalCurveTraceTypeBuilder::BuildIntColumn(CurveBuildContext& ctx, const DoubleColumn& xCol,
                                                  const IntColumn& yCol) {
  return BuildSteps(ctx, xCol, yCol.GetValues(),
                    [](std::int32_t v) { return static_cast<double>(v); });
}

// The cast through unsigned char matters where char is signed: byte 200 would otherwise become
// -56.
bool DigitalCurveTraceTypeBuilder::BuildCharColumn(CurveBuildContext& ctx, const DoubleColumn& xCol,
                                                   const CharColumn& yCol) {
  // Characters are 0 to 255.
  return BuildSteps(ctx, xCol, yCol.GetValues(),
                    [](char v) { return static_cast<double>(static_cast<unsigned char>(v)); });
}

bool DigitalCurveTraceTypeBuilder::BuildEnumColumn(CurveBuildContext& ctx, const DoubleColumn& xCol,
                                                   const EnumColumn& yCol, long dataContextID) {
  if (!BuildSteps(ctx, xCol, yCol.GetValues(),
                  [](std::int32_t v) { return static_cast<double>(v); }))
    return false;
  if (!ctx.m_boundsOnly) return true;
  // An enum row spans its type's whole value range, whatever values it uses.
  std::vector<int> enumValues;
  if (const postp::EnumTypeInfo* type = yCol.GetEnumTypeInfo(dataContextID))
    type->GetEnumValueParams(enumValues);
  if (!KX_ASSERT(enumValues.size() > 0)) return false;
  int enumDefMin = std::numeric_limits<int>::max(), enumDefMax = 0;
  // Starts as NaN because a comparison with NaN is false, so the first positive value is taken
  // without a special case. Enum values 0, 4, 2 give first 4, then 2, with a maximum of 4; a type
  // with no positive value leaves NaN.
  double smallestPositive = std::nan("");
  for (int enumVal : enumValues) {
    KX_ASSERT(enumVal >= 0);
    enumDefMin = std::min(enumDefMin, enumVal);
    enumDefMax = std::max(enumDefMax, enumVal);
    if (enumVal > 0 && !(smallestPositive <= enumVal)) smallestPositive = enumVal;
  }
  KX_ASSERT(enumDefMin == 0);
  // The context's own X bounds are passed back, so that only the Y range can grow. If the samples
  // gave no bounds there is no X range to pair with the enum's, and nothing is widened.
  if (ctx.m_boundsFound)
    ctx.WidenBounds(ctx.m_xMin, ctx.m_xMinPositive, ctx.m_xMax, 0.0, smallestPositive,
                    static_cast<double>(enumDefMax));
  return true;
}

bool DigitalCurveTraceTypeBuilder::BuildRecord(CurveBuildContext& ctx) {
  const DigitalTraceType type = GetTraceType(ctx);
  switch (type) {
    case kDTT_EVENT:
    case kDTT_LITERAL:
      break;
    case kDTT_DIGITAL:
    case kDTT_ENUM:
      return KX_FAIL(
          "Digital and Enum trace types are not supported for digital composite drawings");
  }
  // A value outside the enum.
  if (type != kDTT_EVENT && type != kDTT_LITERAL) return DIGITAL_CHECK(false, "0");
  // A source that is no record, or a record without a hierarchy manager, leaves the child list
  // empty and ends in the same failure as a childless record.
  const auto* record = dynamic_cast<const DigitalRecordDataSource*>(&ctx.m_source);
  const DigitalHeirarchyMgr* mgr = record ? record->GetDigitalMgr() : nullptr;
  std::vector<long> children;
  if (mgr) mgr->GetChildIDs(children, record->GetID(), false);
  if (children.empty()) return KX_FAIL("Record has no children. Cannot build!");
  const IPlotDoc* doc = ctx.m_callback ? ctx.m_callback->GetPlotDoc() : nullptr;
  const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(doc);
  // Each child's times, merged pairwise afterwards: log2(children) passes over the times rather
  // than one pass per child.
  std::vector<std::vector<double>> childTimes;
  for (long childID : children) {
    std::list<const IPlotDrawing*> drList;
    if (mapper) mapper->GetDrawings(childID, drList);
    KX_ASSERT(drList.size() <= 1);
    const auto* pChildDwg =
        drList.empty() ? nullptr : dynamic_cast<const ICurveDrawing*>(drList.front());
    if (!KX_ASSERT(pChildDwg)) continue;
    const unsigned numSeg = pChildDwg->GetNumSegments();
    KX_ASSERT(numSeg <= 1);
    for (unsigned s = 0; s < numSeg; ++s) {
      const CurveSegmentRenderData* segment = nullptr;
      if (!pChildDwg->GetSegmentRenderData(segment, s) || segment == nullptr) continue;
      childTimes.push_back(segment->m_xVec);
    }
  }
  // Each pass merges neighbours into the left list and carries an odd last list over unmerged, so
  // five lists become three, then two, then one.
  while (childTimes.size() > 1) {
    std::vector<std::vector<double>> merged;
    for (std::size_t i = 0; i + 1 < childTimes.size(); i += 2) {
      DataUtil::MergeSortedUnique(childTimes[i], childTimes[i + 1]);
      merged.push_back(std::move(childTimes[i]));
    }
    if (childTimes.size() % 2 == 1) merged.push_back(std::move(childTimes.back()));
    childTimes.swap(merged);
  }
  std::vector<double> times;
  if (!childTimes.empty()) times = std::move(childTimes.front());
  // This return also protects the call below: size() - 1 would wrap around for an empty list, and
  // without a drawing in m_callback no mapper is found, no times are collected and the null
  // pointer is not reached.
  if (times.empty()) return false;
  // The children's times are normalised to the X axis all rows share already.
  const std::vector<double> zeros(times.size(), 0.0);
  ctx.m_callback->AddSegment(&ctx, 0, 0, static_cast<unsigned>(times.size() - 1), times, zeros);
  return true;
}
