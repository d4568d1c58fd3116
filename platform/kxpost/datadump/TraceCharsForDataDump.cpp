/*
 * Writes the names on one line, then each curve's values; the map keeps the curves sorted by name.
 */
#include "kxpost/datadump/TraceCharsForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString TraceCharsForDataDump::ToText(const AString& indent) const {
  AString t = indent + L"TraceChars " + List(m_names) + L"\n";
  for (const auto& [curve, vals] : m_vals)
    t += indent + L"  " + Quote(curve) + L" " + List(vals) + L"\n";
  return t;
}
