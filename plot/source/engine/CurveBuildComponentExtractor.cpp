#include "engine/CurveBuildComponentExtractor.h"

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
    // finite, which spares the pipeline a search for runs of finite values.
    const std::size_t n = last - first + 1;
    out.resize(n);
    const double* from = values->data() + first;
    double* to = out.data();
    bool finite = true;
    for (std::size_t i = 0; i < n; ++i) {
      const double v = from[i];
      to[i] = v;
      finite &= std::isfinite(v);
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
