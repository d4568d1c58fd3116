#include "kxcore/units/UnitDefinition.h"

#include <cmath>

namespace {

// value * times / by, rounding twice as a scale by exact powers of ten must; where the product
// alone overflows (1.7e308 degrees times pi) the quotient goes first, so a result a double holds
// is never lost on the way.
double Scale(double value, double times, double by) {
  double v = value;
  if (times != 1.0) v *= times;
  if (by != 1.0) v /= by;
  if (std::isinf(v) && std::isfinite(value)) v = value / by * times;
  return v;
}

}  // namespace

double UnitDefinition::ConvertToSI(double value) const {
  return Scale(value, m_num, m_den) + m_offset;
}

double UnitDefinition::ConvertFromSI(double si) const { return Scale(si - m_offset, m_den, m_num); }

void UnitDefinition::ConvertToSI(std::vector<double>& values) const {
  for (double& v : values) v = ConvertToSI(v);
}

void UnitDefinition::ConvertFromSI(std::vector<double>& values) const {
  for (double& v : values) v = ConvertFromSI(v);
}
