#pragma once
// The recorder behind IMemoryTimeProfiler::Instance(): per scope name, how often it began and
// ended and the time spent inside; and the latest kMaxEvents begin/end events in order.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "kxcore/diag/IMemoryTimeProfiler.h"

namespace diag {

class MemoryTimeProfiler : public IMemoryTimeProfiler {
 public:
  static constexpr std::size_t kMaxEvents = 10000;

  struct Event {
    bool begin = true;
    AString name;
  };
  struct Totals {
    std::size_t begun = 0;
    std::size_t ended = 0;
    std::size_t unmatchedEnds = 0;  // ends without an open scope of that name
    std::int64_t nanoseconds = 0;
  };

  static MemoryTimeProfiler& Recorder();

  void BeginScope(const AString& name) override;
  void EndScope(const AString& name) override;

  const std::deque<Event>& Events() const { return m_events; }
  // Totals of a name (all zero for a name never seen).
  Totals GetTotals(const AString& name) const;
  // Scopes begun and not yet ended.
  std::size_t OpenScopes() const;
  void Reset();

 private:
  struct Open {
    AString name;
    std::int64_t start;
  };
  std::deque<Event> m_events;
  std::map<AString, Totals> m_totals;
  std::deque<Open> m_open;
};

}  // namespace diag
