#pragma once
// The host's context of a paste of traces from one plot into another: pairs of old and new
// ids and names. A map answers its argument's new form; an id or name without a pair maps to
// itself, so references to things that were not pasted stay as they are.
#include "kxcore/string/AString.h"

class IPlotTracePasteContext {
 public:
  virtual ~IPlotTracePasteContext() = default;
  virtual void RecordIDPair(long oldID, long newID) = 0;
  virtual long MapID(long oldID) const = 0;
  virtual void RecordNamePair(const AString& oldName, const AString& newName) = 0;
  virtual AString MapName(const AString& oldName) const = 0;
  // The trace id pasted data has in the target.
  virtual long MapTraceID(long oldTraceID) const = 0;
};
