/*
 * Filters failed checks for the sink; the ignore setting is tested before Claim, so an ignored
 * failure does not use up its site's report.
 */
#include "kxcore/diag/Assert.h"

#include "kxcore/diag/AssertSink.h"

void ProcessAssertFailure_G(const char* file, int line, const char* expression,
                            diag::AssertSite& site) {
  if (IgnoreAllAsserts_G()) return;
  if (!diag::AssertSink::Claim(site)) return;
  diag::AssertSink::Record(file, line, expression);
}
