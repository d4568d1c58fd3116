#pragma once
// A check whose report the host's logs know by the bare text "0" (a refusal or a misuse the
// caller repairs), once per site; it evaluates to false so the caller takes the neutral path.
#include "kxcore/diag/Assert.h"

#define PLOT_CHECK_ZERO()                                         \
  ([]() -> bool {                                                 \
    static ::diag::AssertSite zero_site;                          \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, "0", zero_site); \
    return false;                                                 \
  }())
