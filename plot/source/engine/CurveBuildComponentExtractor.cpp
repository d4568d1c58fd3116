#include "engine/CurveBuildComponentExtractor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/CurveBuildContext.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/UnitDefinition.h"

namespace {

void Convert(Units::FullUnitType unit, std::vector<double>& values) {
  if (unit == Units::knone) return;
  const UnitDefinition* def = Units::GetUnitDef(unit);
  if (!KX_ASSERT(def != nullptr && "the display unit has a definition")) return;
  def->ConvertFromSI(values);
}

void ClampInfinities(double value, std::vector<double>& values) {
  const double v = std::fabs(value);
  for (double& d : values) {
    if (d == HUGE_VAL)
      d = v;
    else if (d == -HUGE_VAL)
      d = -v;
  }
}

// Copies n values from `from` to `to` (which may be the same place) and tells whether all are
// finite, two at a time where the processor can.
bool CopyFinite(const double* from, double* to, std::size_t n) {
  std::size_t i = 0;
  bool finite = true;
#if defined(__SSE2__)
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
  const __m128d largest = _mm_set1_pd(std::numeric_limits<double>::max());
  __m128d notFinite = _mm_setzero_pd();
  for (; i + 2 <= n; i += 2) {
    const __m128d v = _mm_loadu_pd(from + i);
    _mm_storeu_pd(to + i, v);
    // Not at most the largest finite magnitude: infinite, or not a number.
    notFinite = _mm_or_pd(notFinite, _mm_cmpnle_pd(_mm_and_pd(v, magnitude), largest));
  }
  finite = _mm_movemask_pd(notFinite) == 0;
#endif
  for (; i < n; ++i) {
    const double v = from[i];
    to[i] = v;
    finite &= std::isfinite(v);
  }
  return finite;
}

}  // namespace

bool CurveBuildComponentExtractor::Extract(const BaseCurveBuilder::ComponentSource& source,
                                           const std::vector<double>& xColumn,
                                           const std::vector<double>* yReal,
                                           const std::vector<AComplex<double>>* yComplex,
                                           std::size_t first, std::size_t last,
                                           std::vector<double>& out) {
  if (source.m_column == 1 && yComplex != nullptr) {
    DataUtil::ExtractComplexComponent(source.m_component, *yComplex, first, last, out);
    return false;
  }
  const std::vector<double>* values = source.m_column == 1 ? yReal : &xColumn;
  if (!KX_ASSERT(values != nullptr && "the source column has real values")) {
    out.clear();
    return false;
  }
  if (source.m_component == 0 && last < values->size() && first <= last) {
    // The plain values: one copy into the kept storage, noting on the way whether all are
    // finite, which spares the pipeline a search for runs of finite values. The storage is
    // overwritten where it already has values and extended by copying, never by first filling
    // it with zeros: runs of different lengths alternate, and zero-filling a grown tail would
    // cost a pass of its own.
    const std::size_t n = last - first + 1;
    const double* from = values->data() + first;
    if (out.capacity() < n) {
      out.clear();  // nothing kept worth copying into the larger storage
      out.reserve(n);
    }
    const std::size_t kept = std::min(out.size(), n);
    out.resize(kept);
    bool finite = CopyFinite(from, out.data(), kept);
    // The tail in pieces small enough to be checked while still in the cache.
    constexpr std::size_t kPiece = 4096;
    for (std::size_t i = kept; i < n; i += kPiece) {
      const std::size_t m = std::min(kPiece, n - i);
      out.insert(out.end(), from + i, from + i + m);
      double* added = out.data() + i;
      finite &= CopyFinite(added, added, m);
    }
    return finite;
  }
  DataUtil::ExtractRealComponent(source.m_component, *values, first, last, out);
  return false;
}

void CurveBuildComponentExtractor::ConvertUnits(const CurveBuildContext& ctx,
                                                std::vector<double>& x, std::vector<double>& y) {
  if (!ctx.m_units.m_convertUnits) return;
  Convert(ctx.m_units.m_xUnit, x);
  Convert(ctx.m_units.m_yUnit, y);
}

void CurveBuildComponentExtractor::Clamp(const CurveBuildContext& ctx, std::vector<double>& x,
                                         std::vector<double>& y) {
  if (ctx.m_clamp.m_clampX) ClampInfinities(ctx.m_clamp.m_xClampValue, x);
  if (ctx.m_clamp.m_clampY) ClampInfinities(ctx.m_clamp.m_yClampValue, y);
}
