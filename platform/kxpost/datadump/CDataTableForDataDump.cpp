/*
 * Writes the table as a header line, then its parts two spaces deeper, each on a line of its own.
 */
#include "kxpost/datadump/CDataTableForDataDump.h"

#include "kxpost/datadump/DataDumpText.h"

using namespace datadump_text;

AString CDataTableForDataDump::ToText(const AString& indent) const {
  AString t =
      indent + L"DataTable rows=" + Int(m_numRows) + L" columns=" + Int(m_numColumns) + L"\n";
  const AString in2 = indent + L"  ";
  t += in2 + m_attribute.ToText() + L"\n";
  t += in2 + L"PlotInfo " + List(m_plotInfo) + L"\n";
  t += in2 + L"PrimarySweep " + Quote(m_sweepName) + L" " + List(m_sweep) + L"\n";
  // Attributes and lines have no heading, so an empty list leaves no trace in the text.
  for (const auto& a : m_dataAttributes) t += in2 + a.ToText() + L"\n";
  for (const auto& line : m_lines) t += in2 + L"Line " + List(line) + L"\n";
  return t;
}
