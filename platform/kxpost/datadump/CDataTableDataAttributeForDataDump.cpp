/*
 * Renders one column's value format as a single line. The format names and the units are quoted,
 * so an empty one shows as a pair of quotes and not as a gap.
 */
#include "kxpost/datadump/CDataTableDataAttributeForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString CDataTableDataAttributeForDataDump::ToText() const {
  return AString(L"DataAttribute complex=") + Quote(m_complexFormat) + L" digital=" +
         Quote(m_digitalFormat) + L" number=" + Quote(m_numberFormat) + L"/" + Int(m_fieldWidth) +
         L"/" + Int(m_precision) + L" pareTo=" + Bool(m_pareTo) + L"/" + Num(m_pareToValue) +
         L" max=" + Num(m_maxValue) + L" min=" + Num(m_minValue) + L" units=" + Quote(m_units);
}
