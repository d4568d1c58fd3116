#pragma once
// How one column of the data-table plot shows its numbers (format, field width, precision,
// complex form, digital representation, display unit) and its optional minimum, maximum and
// pare-to marks. The data table and its property server use the fields directly. Saved as
// "DataTableDataAttribute"; the formats are saved by name, and a missing or unknown name reads
// as the first name of its list ("ASCII" for the digital representation).
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "plot/BasePlotDocAttribute.h"
#include "plot/DataRepresentationType.h"
#include "plot/ENumberFormat.h"
#include "plot/PlotApi.h"
#include "plot/PlotAttributeImpl.h"

class PLOT_API CDataTableDataAttribute
    : public PlotAttributeImpl<CDataTableDataAttribute, BasePlotDocAttribute,
                               L"DataTableDataAttribute", PlotAttributeDefault::kNeverFreed> {
 public:
  // Pare-to types, saved as "No", "Min", "Max", "Value".
  enum EParetoType : int { kParetoNo = 0, kParetoMin = 1, kParetoMax = 2, kParetoValue = 3 };
  // Complex forms, saved as "Real Imaginary", "Mag Angle".
  enum EComplexFormat : int { kRealImaginary = 0, kMagAngle = 1 };

  // Decimal 8.6, real and imaginary, default representation, no unit chosen (knone: the
  // column's own), no marks.
  CDataTableDataAttribute();
  ~CDataTableDataAttribute() override;

  Value GetMin() const { return m_minValue; }
  Value GetMax() const { return m_maxValue; }
  Value GetPareToValue() const { return m_pareToValue; }

  // A limit switched off forgets its value too: its "given" flag clears with it.
  void SetSpecifyMin(bool on) {
    m_specifyMin = on;
    if (!on) m_minSpecified = false;
  }
  void SetSpecifyMax(bool on) {
    m_specifyMax = on;
    if (!on) m_maxSpecified = false;
  }

  CDataTableDataAttribute* CloneAttribute() const override { return NewCopy(); }

  bool m_specifyMin;
  Value m_minValue;
  bool m_minSpecified;
  bool m_specifyMax;
  Value m_maxValue;
  bool m_maxSpecified;
  int m_pareToType;  // EParetoType
  Value m_pareToValue;
  bool m_pareToValueSpecified;
  ENumberFormat m_numberFormat;
  int m_decimalFieldWidth;
  int m_decimalFieldPrecision;
  int m_complexFormat;  // EComplexFormat
  DataRepresentationType m_dataRepresentation;
  Units::FullUnitType m_units;

 protected:
  io::ReadError DoDataExchangeFields(io::CBlock& block, bool reading) override;
};
