/*
 * Records begin and end events in a bounded queue and times scopes through a list of the open
 * ones. BeginScope adds a start time there; EndScope takes the newest entry of the same name, adds
 * the elapsed time to that name's totals and removes the entry.
 */
#include "kxcore/diag/MemoryTimeProfiler.h"

#include <chrono>

namespace diag {
namespace {
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

MemoryTimeProfiler& MemoryTimeProfiler::Recorder() {
  static MemoryTimeProfiler s;
  return s;
}

void MemoryTimeProfiler::BeginScope(const AString& name) {
  if (m_events.size() == kMaxEvents) m_events.pop_front();
  m_events.push_back({true, name});
  ++m_totals[name].begun;
  // The clock is read last, so the bookkeeping above is not counted in the scope's time.
  m_open.push_back({name, Now()});
}

void MemoryTimeProfiler::EndScope(const AString& name) {
  if (m_events.size() == kMaxEvents) m_events.pop_front();
  m_events.push_back({false, name});
  Totals& t = m_totals[name];
  // The innermost open scope of that name ends.
  for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
    if (it->name == name) {
      ++t.ended;
      // Nested scopes of one name each add their full time: 10 ns inside 30 ns gives 40.
      t.nanoseconds += Now() - it->start;
      // The base of a reverse iterator lies one past its element, so stepping on once first makes
      // it point at the matched scope.
      m_open.erase(std::next(it).base());
      return;
    }
  }
  ++t.unmatchedEnds;
}

MemoryTimeProfiler::Totals MemoryTimeProfiler::GetTotals(const AString& name) const {
  auto it = m_totals.find(name);
  return it == m_totals.end() ? Totals() : it->second;
}

std::size_t MemoryTimeProfiler::OpenScopes() const { return m_open.size(); }

void MemoryTimeProfiler::Reset() {
  m_events.clear();
  m_totals.clear();
  m_open.clear();
}

}  // namespace diag

IMemoryTimeProfiler& IMemoryTimeProfiler::Instance() {
  return diag::MemoryTimeProfiler::Recorder();
}
