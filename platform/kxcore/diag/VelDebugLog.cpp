/*
 * Keeps the debug entries and a running total in one static state.
 */
#include "kxcore/diag/VelDebugLog.h"

namespace diag {
namespace {
struct State {
  std::deque<VelDebugLog::Entry> entries;
  std::size_t total = 0;
};
State& Get() {
  static State s;
  return s;
}
}  // namespace

const std::deque<VelDebugLog::Entry>& VelDebugLog::Entries() { return Get().entries; }
std::size_t VelDebugLog::Total() { return Get().total; }

// Only kept entries are searched, so a text already dropped is not found.
bool VelDebugLog::Has(const AString& text, bool contains) {
  for (const Entry& e : Get().entries)
    if (contains ? e.text.Find(text) >= 0 : e.text == text) return true;
  return false;
}

void VelDebugLog::Reset() {
  Get().entries.clear();
  Get().total = 0;
}

void VelDebugLog::Add(int channel, int level, AString text) {
  State& s = Get();
  // Drops the oldest entry before appending: after 10001 calls, 10000 entries remain and the total
  // is 10001.
  if (s.entries.size() == kMaxEntries) s.entries.pop_front();
  s.entries.push_back({channel, level, std::move(text)});
  ++s.total;
}

}  // namespace diag
