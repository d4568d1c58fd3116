/*
 * Joins the parts in a fixed order under one heading, with a placeholder for each unset part.
 */
#include "kxpost/datadump/PlotInfoDataDump.h"

AString PlotInfoDataDump::ToText() const {
  const AString in(L"  ");
  AString t(L"PlotInfoDataDump\n");
  t += m_dataTable ? m_dataTable->ToText(in) : in + L"DataTable: none\n";
  t += m_traceChars ? m_traceChars->ToText(in) : in + L"TraceChars: none\n";
  t += m_markers ? m_markers->ToText(in) : in + L"Markers: none\n";
  if (!m_curves) {
    t += in + L"CurveAttributes: none\n";
  } else {
    // A list that was set but is empty gives this heading alone, not "none".
    t += in + L"CurveAttributes\n";
    for (const auto& c : *m_curves) t += in + L"  " + c.ToText() + L"\n";
  }
  return t;
}
