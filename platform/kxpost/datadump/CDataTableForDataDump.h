/*
 * Collects a data table plot's contents piece by piece and gives them out as text through ToText
 * or as references through the getters. The Set methods replace what was there, while the Add
 * methods append, so the order of the Add calls is the order in the output. Sweep values and cells
 * arrive already formatted as text.
 */
#pragma once
// A data table plot's contents, as the plot contents dump reports it.
#include <vector>

#include "kxpost/datadump/CDataTableAttributeForDataDump.h"
#include "kxpost/datadump/CDataTableDataAttributeForDataDump.h"

class CDataTableForDataDump {
 public:
  // Reported as given: the counts are neither derived from the lines nor checked against them, so
  // the caller must keep them in step.
  void SetNumRows(int n) { m_numRows = n; }
  void SetNumColumns(int n) { m_numColumns = n; }
  void SetTableAttribute(const CDataTableAttributeForDataDump& a) { m_attribute = a; }
  // One text per trace: its information texts joined with ";".
  void SetPlotInfoString(const std::vector<AString>& perTrace) { m_plotInfo = perTrace; }
  void SetPrimarySweepName(const AString& name) { m_sweepName = name; }
  void SetPrimarySweep(const std::vector<AString>& values) { m_sweep = values; }
  void AddDataAttribute(const CDataTableDataAttributeForDataDump& a) {
    m_dataAttributes.push_back(a);
  }
  // Each call adds one inner vector, dumped as one "Line" entry; lengths may differ between calls.
  void AddColumnData(const std::vector<AString>& cells) { m_lines.push_back(cells); }

  int GetNumRows() const { return m_numRows; }
  int GetNumColumns() const { return m_numColumns; }
  const CDataTableAttributeForDataDump& GetTableAttribute() const { return m_attribute; }
  const std::vector<AString>& GetPlotInfoStrings() const { return m_plotInfo; }
  const AString& GetPrimarySweepName() const { return m_sweepName; }
  const std::vector<AString>& GetPrimarySweep() const { return m_sweep; }
  // The reference lasts as long as this object, but a later add may move the elements inside.
  const std::vector<CDataTableDataAttributeForDataDump>& GetDataAttributes() const {
    return m_dataAttributes;
  }
  const std::vector<std::vector<AString>>& GetColumnData() const { return m_lines; }

  // Lines, each ending in "\n", indented by `indent`.
  AString ToText(const AString& indent) const;

 private:
  int m_numRows = 0;
  int m_numColumns = 0;
  CDataTableAttributeForDataDump m_attribute;
  std::vector<AString> m_plotInfo;
  AString m_sweepName;
  std::vector<AString> m_sweep;
  std::vector<CDataTableDataAttributeForDataDump> m_dataAttributes;
  std::vector<std::vector<AString>> m_lines;
};
