#include "engine/CurveBuildComponentExtractor.h"

#include <algorithm>
#include <cmath>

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
    bool finite = true;
    double* to = out.data();
    for (std::size_t i = 0; i < kept; ++i) {
      const double v = from[i];
      to[i] = v;
      finite &= std::isfinite(v);
    }
    // The tail in pieces small enough to be checked while still in the cache.
    constexpr std::size_t kPiece = 4096;
    for (std::size_t i = kept; i < n; i += kPiece) {
      const std::size_t m = std::min(kPiece, n - i);
      out.insert(out.end(), from + i, from + i + m);
      const double* added = out.data() + i;
      for (std::size_t k = 0; k < m; ++k) finite &= std::isfinite(added[k]);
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
