#include "engine/CurveBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/CurveBuildComponentExtractor.h"
#include "engine/CurveBuildContext.h"
#include "engine/CurveBuildCurveBuilder.h"
#include "engine/CurveBuildDataReducer.h"
#include "engine/CurveBuildRunJoiner.h"
#include "engine/CurveBuildScaler.h"
#include "engine/CurveBuildScreenTransformer.h"
#include "engine/DataReductionResult.h"
#include "engine/DataUtil.h"
#include "engine/PlotDataReducer.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxpost/column/ArcColumn.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/RegionColumn.h"
#include "plot/CurveProbe.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"

CurveBuilder::CurveBuilder()
    : m_reductionScratch(std::make_unique<DataReductionResult>()),
      m_joiner(std::make_unique<CurveBuildRunJoiner>()) {}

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

// Circle, region and arc records reach the drawing in its units, centre and radius divided
// alike so that a figure keeps its shape: by the X range when normalisation is on, and on a
// polar chart (the polar transform, magnitudes from 0) by the largest magnitude shown, the
// divisor of every curve point's magnitude. So a figure given in the data's units (a stability
// circle in reflection units) stays where the curves and the Smith grid are at every rho range.
template <class Records, class Normalize, class Hand>
bool CurveBuilder::RunGeometricPath(const Records& records, Normalize normalize, Hand hand) {
  CurveBuildContext& ctx = *m_context;
  if (ctx.m_boundsOnly) return KX_FAIL("bounds of record columns come from their own records");
  const CurveBuildNormalizationConfig& n = ctx.m_normalization;
  const ScreenTransformConfig& t = ctx.m_screenTransform;
  const bool polar = t.m_transformType == TRANSFORM_POLAR && std::isfinite(t.m_maxMag) &&
                     t.m_maxMag > 0.0 && t.m_maxMag != 1.0;
  if (!n.m_enabled && !polar) {
    hand(ctx, records);
    return true;
  }
  Records copy = records;
  if (n.m_enabled) normalize(copy, n.m_xMax - n.m_xMin);
  if (polar) normalize(copy, t.m_maxMag);
  hand(ctx, copy);
  return true;
}

namespace {

// The plotted component of one value, as the extractor gives it for a whole run.
inline double ComponentOf(int code, double v) {
  return code == 0 ? v : DataUtil::ExtractRealComponent(code, v);
}
inline double ComponentOf(int code, const AComplex<double>& v) {
  return code == 0 ? v.re : code == 1 ? v.im : DataUtil::ExtractComplexComponent(code, v);
}
inline bool IsDefined(double v) { return !std::isnan(v); }
inline bool IsDefined(const AComplex<double>& v) { return !std::isnan(v.re) && !std::isnan(v.im); }

// One axis's value as the pipeline makes it before scaling: component, display unit, clamp.
struct AxisValue {
  int m_component;
  bool m_fromY;
  const UnitDefinition* m_unit;  // null: no conversion
  bool m_clamp;
  double m_clampValue;

  template <class YValue>
  double operator()(double x, const YValue& y) const {
    double v = m_fromY ? ComponentOf(m_component, y) : ComponentOf(m_component, x);
    if (m_unit != nullptr) v = m_unit->ConvertFromSI(v);
    if (m_clamp && std::isinf(v)) v = v > 0 ? m_clampValue : -m_clampValue;
    return v;
  }
};

// The smallest, the smallest positive and the largest of the finite values added.
struct AxisBounds {
  double m_min = HUGE_VAL, m_minPositive = HUGE_VAL, m_max = -HUGE_VAL;
  void Add(double v) {
    m_min = std::min(m_min, v);
    m_max = std::max(m_max, v);
    if (v > 0) m_minPositive = std::min(m_minPositive, v);
  }
  void Merge(const AxisBounds& other) {
    m_min = std::min(m_min, other.m_min);
    m_max = std::max(m_max, other.m_max);
    m_minPositive = std::min(m_minPositive, other.m_minPositive);
  }
  // NaN where no value (no positive value) was added.
  double Min() const { return m_min <= m_max ? m_min : std::nan(""); }
  double Max() const { return m_min <= m_max ? m_max : std::nan(""); }
  double MinPositive() const { return m_minPositive < HUGE_VAL ? m_minPositive : std::nan(""); }
};

// Whether all n values are finite.
bool AllFinite(const double* v, std::size_t n) {
  std::size_t i = 0;
  bool finite = true;
#if defined(__SSE2__)
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
  const __m128d largest = _mm_set1_pd(std::numeric_limits<double>::max());
  __m128d notFinite = _mm_setzero_pd();
  for (; i + 4 <= n; i += 4) {
    const __m128d a = _mm_and_pd(_mm_loadu_pd(v + i), magnitude);
    const __m128d b = _mm_and_pd(_mm_loadu_pd(v + i + 2), magnitude);
    notFinite =
        _mm_or_pd(notFinite, _mm_or_pd(_mm_cmpnle_pd(a, largest), _mm_cmpnle_pd(b, largest)));
  }
  finite = _mm_movemask_pd(notFinite) == 0;
#endif
  for (; i < n; ++i) finite = finite && std::isfinite(v[i]);
  return finite;
}

// The bounds of the points x[i], y[i] (i < n) whose values are both finite, without a branch
// per point and in four independent lanes.
void ExactBounds(const double* x, const double* y, std::size_t n, AxisBounds& xb, AxisBounds& yb) {
  constexpr std::size_t kLanes = 4;
  AxisBounds xl[kLanes], yl[kLanes];
  auto add = [](AxisBounds& b, double v, bool ok) {
    b.m_min = std::min(b.m_min, ok ? v : HUGE_VAL);
    b.m_max = std::max(b.m_max, ok ? v : -HUGE_VAL);
    b.m_minPositive = std::min(b.m_minPositive, ok && v > 0 ? v : HUGE_VAL);
  };
  std::size_t i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    for (std::size_t l = 0; l < kLanes; ++l) {
      const double a = x[i + l], b = y[i + l];
      const bool ok = std::isfinite(a) && std::isfinite(b);
      add(xl[l], a, ok);
      add(yl[l], b, ok);
    }
  }
  for (; i < n; ++i) {
    const bool ok = std::isfinite(x[i]) && std::isfinite(y[i]);
    add(xl[0], x[i], ok);
    add(yl[0], y[i], ok);
  }
  for (std::size_t l = 0; l < kLanes; ++l) {
    xb.Merge(xl[l]);
    yb.Merge(yl[l]);
  }
}

// Whether x[i] <= x[i + 1] for every i < n - 1 (a NaN fails it).
bool NeverFalls(const double* x, std::size_t n) {
  bool falls = false;
  for (std::size_t i = 0; i + 1 < n; ++i) falls |= !(x[i] <= x[i + 1]);
  return !falls;
}

#if defined(__SSE2__)
// The smallest positive of n values known finite (+inf when none), two at a time.
double MinPositive(const double* v, std::size_t n) {
  const __m128d inf = _mm_set1_pd(HUGE_VAL), zero = _mm_setzero_pd();
  __m128d low = inf;
  std::size_t k = 0;
  for (; k + 2 <= n; k += 2) {
    const __m128d a = _mm_loadu_pd(v + k);
    const __m128d notPositive = _mm_cmple_pd(a, zero);
    low = _mm_min_pd(low, _mm_or_pd(_mm_and_pd(notPositive, inf), _mm_andnot_pd(notPositive, a)));
  }
  double out = std::min(_mm_cvtsd_f64(low), _mm_cvtsd_f64(_mm_unpackhi_pd(low, low)));
  for (; k < n; ++k)
    if (v[k] > 0) out = std::min(out, v[k]);
  return out;
}

// The least and the greatest of each DoubleColumn::kRangeBlock values of y[0..n) into `ranges`
// (pairs), the last block as long as what is left.
void BlockRanges(const double* y, std::size_t n, double* ranges) {
  constexpr std::size_t kRange = DoubleColumn::kRangeBlock;
  for (std::size_t i = 0; i < n; i += kRange, ranges += 2) {
    const std::size_t end = std::min(n, i + kRange);
    double low = y[i], high = y[i];
    for (std::size_t k = i + 1; k < end; ++k) {
      low = y[k] < low ? y[k] : low;
      high = y[k] > high ? y[k] : high;
    }
    ranges[0] = low;
    ranges[1] = high;
  }
}

// The same bounds, and whether X ever falls (x[i] > x[i + 1], or a NaN) between the n values,
// in one pass two values at a time. A block is first measured as if every value in it were
// finite, which is a plain min/max; a block that turns out to hold a NaN or an infinity (its
// flag, or a bound that is not finite) is measured again value by value. The smallest positive
// value is the smallest value where that is positive, and none where the largest is not: only a
// block that crosses zero is looked at again for it. The bounds are the same as ExactBounds's.
// With `ranges`, the same pass also writes the least and the greatest Y of every
// DoubleColumn::kRangeBlock values (right where Y holds no NaN), so that the curve's reduction
// need not read Y again.
void PlainBounds(const double* x, const double* y, std::size_t n, AxisBounds& xb, AxisBounds& yb,
                 bool& xFalls, bool& yFinite, double* ranges) {
  constexpr std::size_t kBlock = 512, kRange = DoubleColumn::kRangeBlock;
  static_assert(kBlock % kRange == 0, "a block holds whole ranges");
  const __m128d inf = _mm_set1_pd(HUGE_VAL), negInf = _mm_set1_pd(-HUGE_VAL);
  auto low = [](__m128d v) {
    return std::min(_mm_cvtsd_f64(v), _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)));
  };
  auto high = [](__m128d v) {
    return std::max(_mm_cvtsd_f64(v), _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)));
  };
  auto positive = [](const double* v, const AxisBounds& b) {
    return b.m_min > 0 ? b.m_min : b.m_max > 0 ? MinPositive(v, kBlock) : HUGE_VAL;
  };
  std::size_t i = 0;
  __m128d falls = _mm_setzero_pd();
  // Each block with the value after it, which the order of its last pair needs.
  for (; i + kBlock < n; i += kBlock) {
    __m128d xMin = inf, xMax = negInf, yMin = inf, yMax = negInf, nan = _mm_setzero_pd();
    if (ranges == nullptr) {
      for (std::size_t k = i; k < i + kBlock; k += 2) {
        const __m128d a = _mm_loadu_pd(x + k), b = _mm_loadu_pd(y + k);
        nan = _mm_or_pd(nan, _mm_cmpunord_pd(a, b));
        falls = _mm_or_pd(falls, _mm_cmpnle_pd(a, _mm_loadu_pd(x + k + 1)));
        xMin = _mm_min_pd(xMin, a);
        xMax = _mm_max_pd(xMax, a);
        yMin = _mm_min_pd(yMin, b);
        yMax = _mm_max_pd(yMax, b);
      }
    } else {
      for (std::size_t r = i; r < i + kBlock; r += kRange, ranges += 2) {
        __m128d rMin = inf, rMax = negInf;
        for (std::size_t k = r; k < r + kRange; k += 2) {
          const __m128d a = _mm_loadu_pd(x + k), b = _mm_loadu_pd(y + k);
          nan = _mm_or_pd(nan, _mm_cmpunord_pd(a, b));
          falls = _mm_or_pd(falls, _mm_cmpnle_pd(a, _mm_loadu_pd(x + k + 1)));
          xMin = _mm_min_pd(xMin, a);
          xMax = _mm_max_pd(xMax, a);
          rMin = _mm_min_pd(rMin, b);
          rMax = _mm_max_pd(rMax, b);
        }
        ranges[0] = low(rMin);
        ranges[1] = high(rMax);
        yMin = _mm_min_pd(yMin, rMin);
        yMax = _mm_max_pd(yMax, rMax);
      }
    }
    AxisBounds bx{low(xMin), HUGE_VAL, high(xMax)}, by{low(yMin), HUGE_VAL, high(yMax)};
    if (_mm_movemask_pd(nan) != 0 || !std::isfinite(bx.m_min) || !std::isfinite(bx.m_max) ||
        !std::isfinite(by.m_min) || !std::isfinite(by.m_max)) {
      ExactBounds(x + i, y + i, kBlock, xb, yb);
      yFinite = yFinite && AllFinite(y + i, kBlock);
      continue;
    }
    bx.m_minPositive = positive(x + i, bx);
    by.m_minPositive = positive(y + i, by);
    xb.Merge(bx);
    yb.Merge(by);
  }
  xFalls = xFalls || _mm_movemask_pd(falls) != 0 || !NeverFalls(x + i, n - i);
  ExactBounds(x + i, y + i, n - i, xb, yb);
  yFinite = yFinite && AllFinite(y + i, n - i);
  if (ranges != nullptr) BlockRanges(y + i, n - i, ranges);
}
#else
void PlainBounds(const double* x, const double* y, std::size_t n, AxisBounds& xb, AxisBounds& yb,
                 bool& xFalls, bool& yFinite, double* ranges) {
  ExactBounds(x, y, n, xb, yb);
  xFalls = xFalls || !NeverFalls(x, n);
  yFinite = yFinite && AllFinite(y, n);
  if (ranges != nullptr) BlockRanges(y, n, ranges);
}
#endif

// Columns shorter than this are read whole by their reduction: no extremes are kept for them.
constexpr std::size_t kRangesFrom = 1 << 16;

// Whether the source's Y column holds `values` and was found all finite by a pass that read
// them anyway (the bounds of the same values).
bool KnownFinite(const CurveBuildContext& ctx, const std::vector<double>& values) {
  const auto* column = dynamic_cast<const DoubleColumn*>(ctx.m_source.GetYColumn());
  return column != nullptr && &column->GetValues() == &values && column->IsKnownFinite();
}

}  // namespace

template <class YValues>
bool CurveBuilder::CollectBoundsInPlace(const DoubleColumn& xColumn, const YValues& yValues) {
  const std::vector<double>& xValues = xColumn.GetValues();
  CurveBuildContext& ctx = *m_context;
  if (!ctx.m_clamp.m_split || m_xSource.m_component == 4 || m_ySource.m_component == 4)
    return false;
  auto axis = [&](const ComponentSource& source, bool convert, Units::FullUnitType unit, bool clamp,
                  double clampValue) {
    const UnitDefinition* def = nullptr;
    if (convert && unit != Units::knone) {
      def = Units::GetUnitDef(unit);
      KX_ASSERT(def != nullptr && "the display unit has a definition");
    }
    return AxisValue{source.m_component, source.m_column == 1, def, clamp, std::fabs(clampValue)};
  };
  const bool convert = ctx.m_units.m_convertUnits;
  const AxisValue xOf = axis(m_xSource, convert, ctx.m_units.m_xUnit, ctx.m_clamp.m_clampX,
                             ctx.m_clamp.m_xClampValue);
  const AxisValue yOf = axis(m_ySource, convert, ctx.m_units.m_yUnit, ctx.m_clamp.m_clampY,
                             ctx.m_clamp.m_yClampValue);
  // A point counts when its input is defined and both values it gives are finite: exactly the
  // points of the finite runs that the copying path would measure.
  AxisBounds xb, yb;
  const std::size_t n = xValues.size();
  // The plain case (the values as they are, no units, no clamping) in a loop of its own.
  bool plain = false;
  if constexpr (std::is_same_v<YValues, std::vector<double>>) {
    plain = m_xSource.m_component == 0 && m_xSource.m_column == 0 && m_ySource.m_component == 0 &&
            m_ySource.m_column == 1 && xOf.m_unit == nullptr && yOf.m_unit == nullptr &&
            !xOf.m_clamp && !yOf.m_clamp;
  }
  // The plain pass also tells whether X ever falls, which the column would otherwise learn in
  // a pass of its own when the curve is built.
  bool xFalls = false;
  // And whether every Y is finite, which spares the build a check of its own.
  bool yFinite = true;
  // And the extremes of Y block by block, which the reduction then reads in place of Y.
  const DoubleColumn* yColumn = nullptr;
  if constexpr (std::is_same_v<YValues, std::vector<double>>) {
    yColumn = dynamic_cast<const DoubleColumn*>(ctx.m_source.GetYColumn());
    if (yColumn != nullptr && &yColumn->GetValues() != &yValues) yColumn = nullptr;
  }
  double* ranges =
      plain && yColumn != nullptr && n >= kRangesFrom ? yColumn->BlockRangesToFill() : nullptr;
  constexpr std::size_t kTick = 1 << 20;
  static_assert(kTick % DoubleColumn::kRangeBlock == 0, "ticks start at a block's start");
  for (std::size_t from = 0; from < n; from += kTick) {
    ctx.Tick();
    const std::size_t to = std::min(n, from + kTick);
    if constexpr (std::is_same_v<YValues, std::vector<double>>) {
      if (plain) {
        xFalls = xFalls || (from > 0 && !(xValues[from - 1] <= xValues[from]));
        PlainBounds(xValues.data() + from, yValues.data() + from, to - from, xb, yb, xFalls,
                    yFinite,
                    ranges != nullptr ? ranges + 2 * (from / DoubleColumn::kRangeBlock) : nullptr);
        continue;
      }
    }
    for (std::size_t i = from; i < to; ++i) {
      const double xi = xValues[i];
      const auto& yi = yValues[i];
      if (!IsDefined(xi) || !IsDefined(yi)) continue;
      const double x = xOf(xi, yi), y = yOf(xi, yi);
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      xb.Add(x);
      yb.Add(y);
    }
  }
  if (plain) {
    xColumn.NoteAscending(!xFalls && (n == 0 || !std::isnan(xValues.front())));
    if (yColumn != nullptr) yColumn->NoteFinite(yFinite);
    if (ranges != nullptr) yColumn->NoteBlockRanges(yFinite);
  }
  ctx.WidenBounds(xb.Min(), xb.MinPositive(), xb.Max(), yb.Min(), yb.MinPositive(), yb.Max());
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
  if (ctx.m_boundsOnly && CollectBoundsInPlace(*xColumn, yValues)) return true;
  const bool split = ctx.m_clamp.m_split;
  // A long reduced curve is reduced across its runs; unless a component needs the values
  // before it (the continuous angle), it is also built in pieces, so that the build's vectors
  // stay small whatever the length of the trace.
  // A zoomed view needs only the samples inside it.
  std::size_t start = 0, end = SIZE_MAX, first = 0, last = 0;
  const bool plainX = m_xSource.m_column == 0 && m_xSource.m_component == 0;
  const std::size_t count =
      CurveBuildDataReducer::FindVisibleSamples(ctx, *xColumn, plainX, start, end) ? end - start + 1
                                                                                   : xValues.size();
  const bool joined =
      !ctx.m_boundsOnly && CurveBuildDataReducer::StartJoining(ctx, *m_joiner, count);
  const std::size_t piece = joined && m_xSource.m_component != 4 && m_ySource.m_component != 4
                                ? kPiecePoints
                                : xValues.size() + 1;
  // The plain values of real columns are undefined exactly where they are not a number, and
  // such values end the finite runs of each piece as well: a curve built in pieces needs no
  // search for defined runs first.
  const bool plain = joined && !kComplex && split && m_xSource.m_component == 0 &&
                     m_xSource.m_column == 0 && m_ySource.m_component == 0 &&
                     m_ySource.m_column == 1;
  const std::size_t lastSample = std::min(end, xValues.size() - 1);
  for (;;) {
    ctx.Tick();
    if (plain) {
      if (xValues.empty() || start > lastSample) break;
      first = start;
      last = lastSample;
    } else if (!DataUtil::GetNextDefinedRun(start, end, xValues, yValues, true, split, first,
                                            last)) {
      break;
    }
    for (std::size_t a = first;;) {
      const std::size_t b = last - a < piece ? last : a + piece - 1;
      if (joined) m_joiner->SetPieceEnd(b < last ? b : CurveBuildRunJoiner::kNone);
      RunPiece(xValues, yReal, yComplex, a, b);
      if (b == last) break;
      // The next piece starts where the reduction cut this one, else at its last sample: the
      // line runs on.
      const std::size_t resume = joined ? m_joiner->GetResumeSample() : CurveBuildRunJoiner::kNone;
      a = resume > a && resume <= b ? resume : b;
    }
    start = last + 1;
  }
  if (joined) {
    m_joiner->Finish(ctx);
    ctx.m_joiner = nullptr;
  }
  return true;
}

bool CurveBuilder::RunPlainPiece(const std::vector<double>& xValues,
                                 const std::vector<double>& yValues, std::size_t first,
                                 std::size_t last) {
  CurveBuildContext& ctx = *m_context;
  const CurveBuildNormalizationConfig& norm = ctx.m_normalization;
  const bool converted = ctx.m_units.m_convertUnits && (ctx.m_units.m_xUnit != Units::knone ||
                                                        ctx.m_units.m_yUnit != Units::knone);
  if (ctx.m_boundsOnly || converted || !norm.m_enabled || m_xSource.m_component != 0 ||
      m_xSource.m_column != 0 || m_ySource.m_component != 0 || m_ySource.m_column != 1 ||
      ctx.m_scaling.m_xType != CurveBuildScalingConfig::kLinear ||
      ctx.m_scaling.m_yType != CurveBuildScalingConfig::kLinear || first > last ||
      last >= xValues.size() || last >= yValues.size())
    return false;
  // The spans the normaliser divides by; one it would leave alone, or halve first, is left to it.
  const double xSpan = norm.m_xMax - norm.m_xMin, ySpan = norm.m_yMax - norm.m_yMin;
  auto divides = [](double span) {
    return std::isfinite(span) && !(std::fabs(span) < std::numeric_limits<double>::min());
  };
  if (!divides(xSpan) || !divides(ySpan)) return false;
  const double factor = CurveBuildScaler::GetYMultiplier(ctx);
  if (std::fabs(factor - 1.0) > 1e-14 * std::max(1.0, std::fabs(factor))) return false;
  const std::size_t n = last - first + 1;
  // Grown once to a piece's length; a shorter last piece uses the front of it.
  for (std::vector<double>* v : {&m_x, &m_y}) {
    if (v->capacity() < n) v->clear();
    v->resize(n);
  }
  // A piece reduced along the X grid from its own values: only the points kept are divided,
  // and the piece is normalised whole only when a step of the reduction needs every value.
  const DoubleColumn* xColumn = ctx.m_source.GetXColumn();
  if (ctx.m_joiner != nullptr && ctx.m_reduction.m_enabled &&
      ctx.m_screenTransform.m_transformType == TRANSFORM_NONE && xSpan > 0 && ySpan > 0 &&
      std::isfinite(xValues[first]) && std::isfinite(xValues[last]) && xColumn != nullptr &&
      &xColumn->GetValues() == &xValues && xColumn->IsAscending() &&
      (KnownFinite(ctx, yValues) || AllFinite(yValues.data() + first, n))) {
    PlotDataReducer::Unnormalised values;
    values.x = xValues.data() + first;
    values.y = yValues.data() + first;
    if (KnownFinite(ctx, yValues)) {
      const auto* yColumn = static_cast<const DoubleColumn*>(ctx.m_source.GetYColumn());
      values.ranges = yColumn->KnownBlockRanges();
      values.origin = first;
      values.rangeBlock = DoubleColumn::kRangeBlock;
    }
    values.xMin = norm.m_xMin;
    values.xSpan = xSpan;
    values.yMin = norm.m_yMin;
    values.ySpan = ySpan;
    values.fill = [&] {
      DataUtil::NormalizeFinite(xValues.data() + first, m_x.data(), n, norm.m_xMin, xSpan);
      DataUtil::NormalizeFinite(yValues.data() + first, m_y.data(), n, norm.m_yMin, ySpan);
    };
    for (std::size_t k : {std::size_t{0}, n - 1}) {
      m_x[k] = values.X(k);
      m_y[k] = values.Y(k);
    }
    ctx.m_joiner->Add(ctx, static_cast<long>(first), 0, n - 1, m_x, m_y, &values);
    return true;
  }
  if (!DataUtil::NormalizeFinite(xValues.data() + first, m_x.data(), n, norm.m_xMin, xSpan) ||
      !DataUtil::NormalizeFinite(yValues.data() + first, m_y.data(), n, norm.m_yMin, ySpan))
    return false;
  CurveBuildScreenTransformer::Transform(ctx, static_cast<long>(first), 0, n - 1, m_x, m_y);
  return true;
}

void CurveBuilder::RunPiece(const std::vector<double>& xValues, const std::vector<double>* yReal,
                            const std::vector<AComplex<double>>* yComplex, std::size_t first,
                            std::size_t last) {
  CurveBuildContext& ctx = *m_context;
  if (yReal != nullptr && RunPlainPiece(xValues, *yReal, first, last)) return;
  const bool split = ctx.m_clamp.m_split;
  const bool xFinite =
      CurveBuildComponentExtractor::Extract(m_xSource, xValues, yReal, yComplex, first, last, m_x);
  const bool yFinite =
      CurveBuildComponentExtractor::Extract(m_ySource, xValues, yReal, yComplex, first, last, m_y);
  CurveBuildComponentExtractor::ConvertUnits(ctx, m_x, m_y);
  CurveBuildComponentExtractor::Clamp(ctx, m_x, m_y);
  const long offset = static_cast<long>(first);
  // Values known finite (and not converted since: no conversion, or to no unit, which leaves
  // them as they are) form one finite run; clamping changes only infinite values.
  const bool converted = ctx.m_units.m_convertUnits && (ctx.m_units.m_xUnit != Units::knone ||
                                                        ctx.m_units.m_yUnit != Units::knone);
  const bool oneRun = xFinite && yFinite && !converted;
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
  MemoryTimeProfilerScope scope(L"CurveBuilder::Build");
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
  const bool found = m_context->m_boundsFound;
  if (found)
    DataUtil::CopyToOutputs(m_context->GetBounds(), xMin, xMinPositive, xMax, yMin, yMinPositive,
                            yMax);
  m_context.reset();
  return found;
}

bool CurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax,
                             double& yMin, double& yMax, IProgressMonitor* monitor) {
  double xMinPositive = 0, yMinPositive = 0;
  return GetMinMax(source, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax, monitor);
}
