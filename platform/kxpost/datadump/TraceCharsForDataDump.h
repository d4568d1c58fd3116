#pragma once
// Trace characteristics: their names, and per curve name the value texts in name order.
#include <map>
#include <vector>

#include "kxcore/string/AString.h"

class TraceCharsForDataDump {
 public:
  void SetTraceCharNames(const std::vector<AString>& names) { m_names = names; }
  void SetTraceCharsValsPerCurve(const std::map<AString, std::vector<AString>>& vals) {
    m_vals = vals;
  }

  const std::vector<AString>& GetTraceCharNames() const { return m_names; }
  const std::map<AString, std::vector<AString>>& GetTraceCharsValsPerCurve() const {
    return m_vals;
  }

  AString ToText(const AString& indent) const;

 private:
  std::vector<AString> m_names;
  std::map<AString, std::vector<AString>> m_vals;
};
