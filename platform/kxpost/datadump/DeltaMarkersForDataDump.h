#pragma once
// The delta-marker table: its column headers and its rows of cell texts.
#include <vector>

#include "kxcore/string/AString.h"

class DeltaMarkersForDataDump {
 public:
  void SetColumnHeaders(const std::vector<AString>& headers) { m_headers = headers; }
  void AddRow(const std::vector<AString>& cells) { m_rows.push_back(cells); }

  const std::vector<AString>& GetColumnHeaders() const { return m_headers; }
  const std::vector<std::vector<AString>>& GetRows() const { return m_rows; }

  AString ToText(const AString& indent) const;

 private:
  std::vector<AString> m_headers;
  std::vector<std::vector<AString>> m_rows;
};
