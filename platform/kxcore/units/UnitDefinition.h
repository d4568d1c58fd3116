#pragma once
// One row of the unit table: SI = value * numerator / denominator + offset. Prefixes below one
// divide by an exact power of ten, so "2.5" mm is exactly the double nearest 0.0025 m.
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"

class UnitDefinition {
 public:
  UnitDefinition(Units::FullUnitType unit, Units::UnitType type, const wchar_t* text,
                 double numerator, double denominator, double offset, bool metric, int qualifier)
      : m_unit(unit),
        m_type(type),
        m_text(text),
        m_num(numerator),
        m_den(denominator),
        m_offset(offset),
        m_metric(metric),
        m_qualifier(qualifier) {}

  Units::FullUnitType GetFullUnitType() const { return m_unit; }
  Units::UnitType GetUnitType() const { return m_type; }
  AString GetUnitString() const { return AString(m_text); }

  double ConvertToSI(double value) const;
  double ConvertFromSI(double si) const;
  // In place, element by element.
  void ConvertToSI(std::vector<double>& values) const;
  void ConvertFromSI(std::vector<double>& values) const;

  // False for offset units (degC, degF): their differences do not convert like their values.
  bool HasSimpleFactorConversion() const { return m_offset == 0.0; }
  bool UsesStandardMetricQualifier() const { return m_metric; }
  // Power of ten of the metric prefix (-3 milli, 9 giga); 0 for none.
  int GetQualifier() const { return m_qualifier; }
  double GetFactor() const { return m_num / m_den; }
  double GetOffset() const { return m_offset; }

 private:
  Units::FullUnitType m_unit;
  Units::UnitType m_type;
  const wchar_t* m_text;
  double m_num;
  double m_den;
  double m_offset;
  bool m_metric;
  int m_qualifier;
};
