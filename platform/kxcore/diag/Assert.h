#pragma once
// Internal checks. A failed check reports its source file, line and expression text once per
// site to the assertion sink (AssertSink) and execution goes on; nothing aborts. While
// IgnoreAllAsserts_G is set, failed checks report nothing. Every check says why it failed: a
// path that is wrong whenever it is reached uses KX_FAIL with the reason, never a bare 0.
//
//   if (!KX_ASSERT(pDoc != nullptr)) return false;
//   KX_ASSERT(!"Can not recognize saved attribute!!!");   // records !"Can not ..."
//   return KX_FAIL("No display manager to link to");       // records No display manager ...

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

namespace diag {
// True for a check text that gives no reason ("0", "false", "FALSE").
consteval bool IsBareCheckText(const char* text) {
  auto same = [](const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
  };
  return same(text, "0") || same(text, "false") || same(text, "FALSE");
}
}  // namespace diag

// Evaluates to the check's truth, so call sites can take the neutral path on failure. A bare
// KX_ASSERT(0) does not compile: it would report only "0".
#define KX_ASSERT(expr)                                                                   \
  ([&]() -> bool {                                                                        \
    static_assert(!::diag::IsBareCheckText(#expr), "a check says why: KX_FAIL(\"why\")"); \
    if (static_cast<bool>(expr)) return true;                                             \
    static ::diag::AssertSite kx_assert_site;                                             \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, #expr, kx_assert_site);                  \
    return false;                                                                         \
  }())

// A check that fails wherever it is reached: reports `why` (a string literal, at least two
// characters) as its text, once per site, and evaluates to false.
#define KX_FAIL(why)                                                      \
  ([]() -> bool {                                                         \
    static_assert(sizeof(why) > 2, "a check says why");                   \
    static ::diag::AssertSite kx_assert_site;                             \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, "" why, kx_assert_site); \
    return false;                                                         \
  }())

// A check that the host's logs know by a fixed text (such as "0") rather than by its
// expression: reports `text` when `expr` is false, once per site, and evaluates to the truth.
// The expression says why; the text is what is recorded.
#define KX_ASSERT_TEXT(expr, text)                                         \
  ([&]() -> bool {                                                         \
    if (static_cast<bool>(expr)) return true;                              \
    static ::diag::AssertSite kx_assert_site;                              \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, "" text, kx_assert_site); \
    return false;                                                          \
  }())
