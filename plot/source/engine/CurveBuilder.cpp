#include "plot/CurveBuilder.h"

#include <cstdint>

#include "engine/CurveBuildComponentExtractor.h"
#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildCurveBuilder.h"
#include "engine/CurveBuildDataReducer.h"
#include "engine/CurveBuildScaler.h"
#include "engine/DataReductionResult.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/ArcColumn.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/RegionColumn.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"

CurveBuilder::CurveBuilder() : m_reductionScratch(std::make_unique<DataReductionResult>()) {}

CurveBuilder::~CurveBuilder() = default;

bool CurveBuilder::VisitDoubleMatrixColumn(const DoubleMatrixColumn&) { return false; }
bool CurveBuilder::VisitTextMatrixColumn(const TextMatrixColumn&) { return false; }
bool CurveBuilder::VisitTextColumn(const TextColumn&) { return false; }

bool CurveBuilder::VisitOtherColumn(const Column&) {
  return KX_FAIL("the curve builder knows no column of this kind");
}

bool CurveBuilder::VisitDoubleColumn(const DoubleColumn& col) {
  return RunSampledPath(col.GetValues());
}

bool CurveBuilder::VisitComplexColumn(const ComplexColumn& col) {
  return RunSampledPath(col.GetValues());
}

bool CurveBuilder::VisitRegionColumn(const RegionColumn& col) {
  return RunGeometricPath(col.GetValues(), &DataUtil::NormalizeRegionParams,
                          &CurveBuildCurveBuilder::AddRegionData);
}

bool CurveBuilder::VisitArcColumn(const ArcColumn& col) {
  return RunGeometricPath(col.GetValues(), &DataUtil::NormalizeArcParams,
                          &CurveBuildCurveBuilder::AddArcData);
}

bool CurveBuilder::VisitCircleColumn(const CircleColumn& col) {
  return RunGeometricPath(col.GetValues(), &DataUtil::NormalizeCircleParams,
                          &CurveBuildCurveBuilder::AddCircleData);
}

template <class Records, class Normalize, class Hand>
bool CurveBuilder::RunGeometricPath(const Records& records, Normalize normalize, Hand hand) {
  CurveBuildContext& ctx = *m_context;
  if (ctx.m_boundsOnly) return KX_FAIL("bounds of record columns come from their own records");
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  if (!n.m_enabled) {
    hand(ctx, records);
    return true;
  }
  Records copy = records;
  normalize(copy, n.m_xMax - n.m_xMin);
  hand(ctx, copy);
  return true;
}

template <class YValues>
bool CurveBuilder::RunSampledPath(const YValues& yValues) {
  CurveBuildContext& ctx = *m_context;
  const DoubleColumn* xColumn = ctx.m_source.GetXColumn();
  if (!KX_ASSERT(xColumn != nullptr && "a sampled curve has an X column")) return false;
  const std::vector<double>& xValues = xColumn->GetValues();
  if (!KX_ASSERT(xValues.size() == yValues.size() && "X and Y columns hold as many values"))
    return false;
  constexpr bool kComplex = !std::is_same_v<YValues, std::vector<double>>;
  const std::vector<double>* yReal = nullptr;
  const std::vector<AComplex<double>>* yComplex = nullptr;
  if constexpr (kComplex)
    yComplex = &yValues;
  else
    yReal = &yValues;
  const bool split = ctx.m_clamp.m_split;
  std::size_t start = 0, end = SIZE_MAX, first = 0, last = 0;
  // A zoomed view needs only the samples inside it.
  const bool plainX = m_xSource.m_column == 0 && m_xSource.m_component == 0;
  CurveBuildDataReducer::FindVisibleSamples(ctx, *xColumn, plainX, start, end);
  for (;;) {
    ctx.Tick();
    if (!DataUtil::GetNextDefinedRun(start, end, xValues, yValues, true, split, first, last)) break;
    const bool xFinite = CurveBuildComponentExtractor::Extract(m_xSource, xValues, yReal, yComplex,
                                                               first, last, m_x);
    const bool yFinite = CurveBuildComponentExtractor::Extract(m_ySource, xValues, yReal, yComplex,
                                                               first, last, m_y);
    CurveBuildComponentExtractor::ConvertUnits(ctx, m_x, m_y);
    CurveBuildComponentExtractor::Clamp(ctx, m_x, m_y);
    const long offset = static_cast<long>(first);
    // Values known finite (and not converted since) form one finite run.
    const bool oneRun = xFinite && yFinite && !ctx.m_units.m_convertUnits;
    std::size_t from = 0, s = 0, e = 0;
    auto nextRun = [&] {
      if (!oneRun) return DataUtil::GetNextDefinedRun(from, m_x, m_y, false, split, s, e);
      s = 0;
      e = m_x.size() - 1;
      return from == 0;
    };
    while (!m_x.empty() && m_x.size() == m_y.size() && nextRun()) {
      if (ctx.m_boundsOnly)
        ctx.CollectBounds(m_x, m_y, s, e);
      else
        CurveBuildScaler::Scale(ctx, offset, s, e, m_x, m_y);
      from = e + 1;
    }
    start = last + 1;
  }
  return true;
}

bool CurveBuilder::LoadAndVisit() {
  if (!m_context) return KX_FAIL("a build has its context");
  const ICurveDataSource& source = m_context->m_source;
  if (!AcceptsSource(source)) return false;
  const Column* y = source.GetYColumn();
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope({source.GetXColumn(), y},
                                                       m_context->m_monitor);
  return y->Accept(*this);
}

bool CurveBuilder::Build(ICurveDrawing& drawing, CurveProbe* probe, IProgressMonitor* monitor) {
  drawing.ClearRenderData();
  if (probe != nullptr) probe->RemoveProbeDataForPart(drawing.GetDrawingID());
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  if (!KX_ASSERT(source != nullptr && "the curve drawing has a data source")) return false;
  m_context = std::make_unique<CurveBuildContext>(*source, false, &drawing, probe, monitor);
  m_context->m_scaling = m_scaling;
  m_context->m_clamp = m_clamp;
  m_context->m_normalization = m_normalization;
  m_context->m_reduction = m_reduction;
  m_context->m_screenTransform = m_screenTransform;
  m_context->m_units = m_units;
  m_context->m_reductionOption = m_reductionOption;
  m_context->m_reductionScratch = m_reductionScratch.get();
  const bool built = LoadAndVisit();
  m_context.reset();
  return built;
}

bool CurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMinPositive,
                             double& xMax, double& yMin, double& yMinPositive, double& yMax,
                             IProgressMonitor* monitor) {
  m_context = std::make_unique<CurveBuildContext>(source, true, nullptr, nullptr, monitor);
  m_context->m_units = m_units;
  m_context->m_clamp = m_clamp;
  LoadAndVisit();
  const CurveBuildContext& ctx = *m_context;
  const bool found = ctx.m_boundsFound;
  if (found) {
    xMin = ctx.m_xMin;
    xMax = ctx.m_xMax;
    yMin = ctx.m_yMin;
    yMax = ctx.m_yMax;
    xMinPositive = ctx.m_xMinPositive;
    yMinPositive = ctx.m_yMinPositive;
  }
  m_context.reset();
  return found;
}

bool CurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax,
                             double& yMin, double& yMax, IProgressMonitor* monitor) {
  double xMinPositive = 0, yMinPositive = 0;
  return GetMinMax(source, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax, monitor);
}
