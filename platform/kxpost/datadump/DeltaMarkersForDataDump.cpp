/*
 * Writes the headers on one line and the rows below, two spaces deeper, in the order added.
 */
#include "kxpost/datadump/DeltaMarkersForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString DeltaMarkersForDataDump::ToText(const AString& indent) const {
  AString t = indent + L"DeltaMarkers " + List(m_headers) + L"\n";
  for (const auto& row : m_rows) t += indent + L"  " + List(row) + L"\n";
  return t;
}
