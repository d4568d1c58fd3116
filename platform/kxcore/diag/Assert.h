#pragma once
// Internal checks. A failed check reports its source file, line and expression text once per
// site to the assertion sink (AssertSink) and execution goes on; nothing aborts. While
// IgnoreAllAsserts_G is set, failed checks report nothing.
//
//   if (!KX_ASSERT(pDoc != nullptr)) return false;
//   KX_ASSERT(!"Can not recognize saved attribute!!!");   // records !"Can not ..."
//   KX_ASSERT(0);                                          // records 0

namespace diag {
// The per-site flag: remembers that its site has reported (until AssertSink::Reset).
struct AssertSite {
  unsigned m_reportedIn = 0;  // generation of the sink in which the site reported; 0 never
};
}  // namespace diag

// Reports a failed check unless its site already reported or all asserts are ignored.
void ProcessAssertFailure_G(const char* file, int line, const char* expression,
                            diag::AssertSite& site);
bool IgnoreAllAsserts_G();
// Returns the previous setting.
bool SetIgnoreAllAsserts_G(bool ignore);

// Narrow literal marker of report-only texts: KX_ASSERT(!ACHAR("Unimplemented plot type"))
// records !ACHAR("Unimplemented plot type").
#ifndef ACHAR
#define ACHAR(text) text
#endif

// Evaluates to the check's truth, so call sites can take the neutral path on failure.
#define KX_ASSERT(expr)                                                        \
  ([&]() -> bool {                                                             \
    if (static_cast<bool>(expr)) return true;                                  \
    static ::diag::AssertSite kx_assert_site;                                  \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, #expr, kx_assert_site);       \
    return false;                                                              \
  }())
