#pragma once
// The host's context of a paste of a whole report: the trace ids it gives in the target.
class ITracePasteContext {
 public:
  virtual ~ITracePasteContext() = default;
  virtual void RecordTraceIDPair(long oldTraceID, long newTraceID) = 0;
  // The new trace id; a trace without a pair keeps its id.
  virtual long MapTraceID(long oldTraceID) const = 0;
};
