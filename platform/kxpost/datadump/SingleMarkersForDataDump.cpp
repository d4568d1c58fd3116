/*
 * Writes one line per entry below a heading, with the four texts quoted separately; without
 * entries the heading stands alone.
 */
#include "kxpost/datadump/SingleMarkersForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString SingleMarkersForDataDump::ToText(const AString& indent) const {
  AString t = indent + L"SingleMarkers\n";
  for (const Entry& e : m_entries)
    t += indent + L"  " + Quote(e.marker) + L" " + Quote(e.curve) + L" " + Quote(e.axis) + L" " +
         Quote(e.value) + L"\n";
  return t;
}
