#pragma once
// The host's name of a curve inside a plot: trace id, curve id and a sub-curve key
// (id::invalidID for ordinary curves). Ordered field by field, with id::invalidID before
// every other value.
#include "kxcore/id/Ids.h"

struct SCurveID {
  long traceID = id::invalidID;
  long curveID = id::invalidID;
  long subID = id::invalidID;

  friend bool operator==(const SCurveID&, const SCurveID&) = default;
  friend bool operator<(const SCurveID& a, const SCurveID& b) {
    if (a.traceID != b.traceID) return Less(a.traceID, b.traceID);
    if (a.curveID != b.curveID) return Less(a.curveID, b.curveID);
    return Less(a.subID, b.subID);
  }

 private:
  static bool Less(long a, long b) {
    if (a == id::invalidID) return b != id::invalidID;
    if (b == id::invalidID) return false;
    return a < b;
  }
};
