#pragma once
// The host's context of a paste of traces: recorded pairs of old and new ids, names and trace
// ids. Anything without a pair maps to itself.
#include <map>

#include "plot/IPlotTracePasteContext.h"

class FakePlotTracePasteContext : public IPlotTracePasteContext {
 public:
  void RecordIDPair(long oldID, long newID) override { m_ids[oldID] = newID; }
  long MapID(long oldID) const override;
  void RecordNamePair(const AString& oldName, const AString& newName) override {
    m_names[oldName] = newName;
  }
  AString MapName(const AString& oldName) const override;
  long MapTraceID(long oldTraceID) const override;

  void RecordTraceIDPair(long oldTraceID, long newTraceID) { m_traceIDs[oldTraceID] = newTraceID; }
  const std::map<long, long>& IDPairs() const { return m_ids; }
  const std::map<AString, AString>& NamePairs() const { return m_names; }

 private:
  std::map<long, long> m_ids;
  std::map<AString, AString> m_names;
  std::map<long, long> m_traceIDs;
};
