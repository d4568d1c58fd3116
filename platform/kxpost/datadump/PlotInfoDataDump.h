#pragma once
// A plot's contents for the host's regression output: the data table (data table plots only),
// trace characteristics, markers and curve looks. ToText gives a deterministic text form.
#include <optional>
#include <vector>

#include "kxpost/datadump/CDataTableForDataDump.h"
#include "kxpost/datadump/CurveAttributesForDataDump.h"
#include "kxpost/datadump/MarkersForDataDump.h"
#include "kxpost/datadump/TraceCharsForDataDump.h"

class PlotInfoDataDump {
 public:
  void SetDataTableForDataDump(const CDataTableForDataDump& t) { m_dataTable = t; }
  void SetTraceCharsForDataDump(const TraceCharsForDataDump& t) { m_traceChars = t; }
  void SetMarkersForDataDump(const MarkersForDataDump& m) { m_markers = m; }
  void SetCurveAttributesForDataDump(const std::vector<CurveAttributesForDataDump>& c) {
    m_curves = c;
  }

  // Null until set.
  const CDataTableForDataDump* GetDataTable() const {
    return m_dataTable ? &*m_dataTable : nullptr;
  }
  const TraceCharsForDataDump* GetTraceChars() const {
    return m_traceChars ? &*m_traceChars : nullptr;
  }
  const MarkersForDataDump* GetMarkers() const { return m_markers ? &*m_markers : nullptr; }
  const std::vector<CurveAttributesForDataDump>* GetCurveAttributes() const {
    return m_curves ? &*m_curves : nullptr;
  }

  // "PlotInfoDataDump" then each part that was set, in the order above, indented; a part
  // never set shows as "<Part>: none".
  AString ToText() const;

 private:
  std::optional<CDataTableForDataDump> m_dataTable;
  std::optional<TraceCharsForDataDump> m_traceChars;
  std::optional<MarkersForDataDump> m_markers;
  std::optional<std::vector<CurveAttributesForDataDump>> m_curves;
};
