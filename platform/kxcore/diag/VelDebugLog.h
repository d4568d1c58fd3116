#pragma once
// The record of VelDebug calls, for tests. It keeps the latest kMaxEntries entries.
#include <cstddef>
#include <deque>

#include "kxcore/string/AString.h"

namespace diag {

class VelDebugLog {
 public:
  static constexpr std::size_t kMaxEntries = 10000;

  struct Entry {
    int channel = 0;
    int level = 0;
    AString text;
  };

  static const std::deque<Entry>& Entries();
  // Calls recorded since the last reset, including those dropped from Entries.
  static std::size_t Total();
  // Whether some entry's text equals `text` or, with `contains`, holds it.
  static bool Has(const AString& text, bool contains = false);
  static void Reset();

  static void Add(int channel, int level, AString text);
};

}  // namespace diag
