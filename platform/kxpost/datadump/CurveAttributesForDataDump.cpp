/*
 * Renders one curve's look as a single line. The name is quoted, the two flags show as 1 or 0,
 * colours as hex, and the other values as plain decimal numbers.
 */
#include "kxpost/datadump/CurveAttributesForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString CurveAttributesForDataDump::ToText() const {
  return AString(L"Curve ") + Quote(m_name) + L" lineStyle=" + Int(m_lineStyle) + L" lineWidth=" +
         Int(m_lineWidth) + L" lineColor=" + Color(m_lineColor) + L" traceType=" +
         Int(m_traceType) + L" symbol=" + Int(m_symbol) + L" symbolColor=" + Color(m_symbolColor) +
         L" symbolFrequency=" + Bool(m_hasSymbolFrequency) + L" showSymbols=" + Int(m_showSymbols) +
         L" showArrows=" + Bool(m_showArrows);
}
