#pragma once
// The host's context of a pasted report: recorded pairs of old and new trace ids; a trace
// without a pair keeps its id.
#include <map>

#include "plot/ITracePasteContext.h"

class FakeTracePasteContext : public ITracePasteContext {
 public:
  void RecordTraceIDPair(long oldTraceID, long newTraceID) override {
    m_traceIDs[oldTraceID] = newTraceID;
  }
  long MapTraceID(long oldTraceID) const override {
    auto it = m_traceIDs.find(oldTraceID);
    return it == m_traceIDs.end() ? oldTraceID : it->second;
  }

 private:
  std::map<long, long> m_traceIDs;
};
