#include "kxcore/units/UnitDefinition.h"

double UnitDefinition::ConvertToSI(double value) const {
  double v = value;
  if (m_num != 1.0) v *= m_num;
  if (m_den != 1.0) v /= m_den;
  return v + m_offset;
}

double UnitDefinition::ConvertFromSI(double si) const {
  double v = si - m_offset;
  if (m_den != 1.0) v *= m_den;
  if (m_num != 1.0) v /= m_num;
  return v;
}

void UnitDefinition::ConvertToSI(std::vector<double>& values) const {
  for (double& v : values) v = ConvertToSI(v);
}

void UnitDefinition::ConvertFromSI(std::vector<double>& values) const {
  for (double& v : values) v = ConvertFromSI(v);
}
