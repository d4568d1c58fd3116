/*
 * Holds one data table column's format settings until ToText turns them into one line of the dump.
 * The setters store values unchecked and may be called in any order; an unset value dumps as its
 * default.
 */
#pragma once
// How one data table column shows its values, as the plot contents dump reports it.
#include "kxcore/string/AString.h"

class CDataTableDataAttributeForDataDump {
 public:
  void SetComplexFormat(const AString& name) { m_complexFormat = name; }
  void SetDigitalFormat(const AString& name) { m_digitalFormat = name; }
  // Width and precision are replaced along with the format name; the dump prints the three joined
  // by slashes.
  void SetNumberFormat(const AString& name, int fieldWidth, int precision) {
    m_numberFormat = name;
    m_fieldWidth = fieldWidth;
    m_precision = precision;
  }
  // Independent of the value below, which is dumped even while this flag is false.
  void SetPareTo(bool on) { m_pareTo = on; }
  void SetPareToValue(double v) { m_pareToValue = v; }
  void SetMaxValue(double v) { m_maxValue = v; }
  void SetMinValue(double v) { m_minValue = v; }
  void SetUnits(const AString& unitText) { m_units = unitText; }

  const AString& GetNumberFormat() const { return m_numberFormat; }
  int GetFieldWidth() const { return m_fieldWidth; }
  int GetPrecision() const { return m_precision; }
  const AString& GetUnits() const { return m_units; }

  AString ToText() const;

 private:
  AString m_complexFormat;
  AString m_digitalFormat;
  AString m_numberFormat;
  int m_fieldWidth = 0;
  int m_precision = 0;
  bool m_pareTo = false;
  double m_pareToValue = 0.0;
  double m_maxValue = 0.0;
  double m_minValue = 0.0;
  AString m_units;
};
