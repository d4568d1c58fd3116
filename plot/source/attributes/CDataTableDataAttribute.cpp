/*
 * Holds and saves how the numbers of a data table are limited and written: minimum, maximum,
 * Pareto choice, number formats and units. DoDataExchangeFields is one routine for both
 * directions, so a field's key and rules are the same when saving and loading. The results are
 * summed in err and no step returns early, so a failed field does not keep the later ones from
 * being exchanged.
 */
#include "plot/CDataTableDataAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/PlotNameTables.h"
#include "plot/SettingRanges.h"

// Starts with no limits and no Pareto choice; the zero values are unitless placeholders, and the
// flags beside them start false.
CDataTableDataAttribute::CDataTableDataAttribute()
    : m_specifyMin(false),
      m_minValue(0.0, Units::knone),
      m_minSpecified(false),
      m_specifyMax(false),
      m_maxValue(0.0, Units::knone),
      m_maxSpecified(false),
      m_pareToType(kParetoNo),
      m_pareToValue(0.0, Units::knone),
      m_pareToValueSpecified(false),
      m_numberFormat(FORMAT_DECIMAL),
      m_decimalFieldWidth(8),
      m_decimalFieldPrecision(6),
      m_complexFormat(kRealImaginary),
      m_dataRepresentation(kDRT_DEFAULT),
      m_units(Units::knone) {}

CDataTableDataAttribute::~CDataTableDataAttribute() = default;

io::ReadError CDataTableDataAttribute::DoDataExchangeFields(io::CBlock& block, bool reading) {
  using namespace PlotNameTables;
  io::CReadError err;
  // Width and precision are checked separately, each against its own range, not against each
  // other.
  err += DoDataExchangeInRange(block, reading, L"DecimalFieldWidth", m_decimalFieldWidth,
                               SettingRanges::kFieldWidth);
  err += DoDataExchangeInRange(block, reading, L"DecimalFieldPrecision", m_decimalFieldPrecision,
                               SettingRanges::kPrecision);
  err += DoDataExchangeUnits(block, reading, L"Units", m_units);
  // A missing or unknown name gives the list's fallback, not the field's old value.
  err += DoDataExchangeSavedName(block, reading, L"NumberFormat", kDefaultFallback,
                                 kNumNumberFormatNames, NumberFormatNames(), m_numberFormat);
  err += DoDataExchangeSavedName(block, reading, L"ComplexFormat", kDefaultFallback,
                                 kNumComplexFormatNames, ComplexFormatNames(), m_complexFormat);
  // This list passes its own fallback, where the other name lists here use kDefaultFallback.
  err += DoDataExchangeSavedName(block, reading, L"DataRepresentationType",
                                 kDigitalRepresentationFallback, kNumDigitalRepresentationNames,
                                 DigitalRepresentationNames(), m_dataRepresentation);
  err += DoDataExchangeFlag(block, reading, L"SpecifyMin", m_specifyMin);
  err += DoDataExchangeFlag(block, reading, L"MinSpecified", m_minSpecified);
  // The value is exchanged whatever the two flags say, so a minimum that is switched off keeps its
  // number through a save. The maximum and the Pareto value work the same way.
  err += DoDataExchangeSaved(block, reading, L"MinValue", m_minValue);
  err += DoDataExchangeFlag(block, reading, L"SpecifyMax", m_specifyMax);
  err += DoDataExchangeFlag(block, reading, L"MaxSpecified", m_maxSpecified);
  err += DoDataExchangeSaved(block, reading, L"MaxValue", m_maxValue);
  // The type is saved by its name in ParetoTypeNames, so renaming an entry there makes blocks with
  // the old name read as the fallback.
  err += DoDataExchangeSavedName(block, reading, L"PareToType", kDefaultFallback,
                                 kNumParetoTypeNames, ParetoTypeNames(), m_pareToType);
  err += DoDataExchangeFlag(block, reading, L"PareToValueSpecified", m_pareToValueSpecified);
  err += DoDataExchangeSaved(block, reading, L"PareToValue", m_pareToValue);
  return err;
}
