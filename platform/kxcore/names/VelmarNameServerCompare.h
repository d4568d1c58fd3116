#pragma once
// The core library's order of names: texts are compared run by run, runs of digits by their
// number ("m2" before "m10", "m02" and "m2" next to each other) and other runs without regard to
// case. Names equal in that order are ordered by plain comparison, so the order is total.
#include "kxcore/string/AString.h"

struct VelmarNameServerCompare {
  bool operator()(const AString& a, const AString& b) const { return Compare(a, b) < 0; }
  static int Compare(const AString& a, const AString& b);  // <0, 0, >0
};
