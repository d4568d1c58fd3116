/*
 * Holds the reports, the current generation and the ignore flag in one static state, which the
 * sink shares with the global ignore functions. A reset starts a new generation instead of
 * visiting the sites.
 */
#include "kxcore/diag/AssertSink.h"

#include "kxcore/diag/Assert.h"

namespace diag {
namespace {
struct State {
  std::vector<AssertSink::Report> reports;
  // Starts at 1 because a fresh site holds 0, which must differ for its first claim to succeed.
  unsigned generation = 1;
  bool ignoreAll = false;
};
State& Get() {
  static State s;
  return s;
}
}  // namespace

const std::vector<AssertSink::Report>& AssertSink::Reports() { return Get().reports; }
std::size_t AssertSink::Count() { return Get().reports.size(); }

std::size_t AssertSink::Count(std::string_view expression) {
  std::size_t n = 0;
  for (const Report& r : Get().reports)
    if (r.expression == expression) ++n;
  return n;
}

void AssertSink::Reset() {
  State& s = Get();
  s.reports.clear();
  ++s.generation;  // every site's flag is now stale
  s.ignoreAll = false;
}

bool AssertSink::Claim(AssertSite& site) {
  State& s = Get();
  // A site that reported in generation 1 is refused until Reset makes it 2, then may report once
  // more.
  if (site.m_reportedIn == s.generation) return false;
  site.m_reportedIn = s.generation;
  return true;
}

void AssertSink::Record(const char* file, int line, const char* expression) {
  Get().reports.push_back({file ? file : "", line, expression ? expression : ""});
}

}  // namespace diag

bool IgnoreAllAsserts_G() { return diag::Get().ignoreAll; }

bool SetIgnoreAllAsserts_G(bool ignore) {
  bool old = diag::Get().ignoreAll;
  diag::Get().ignoreAll = ignore;
  return old;
}
