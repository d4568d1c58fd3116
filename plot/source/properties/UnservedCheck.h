#pragma once
// A server asked for a tab or an attribute it does not serve reports it under the text the
// host's logs know such refusals by ("0"), once per site, and takes the neutral path.
#include "kxcore/diag/Assert.h"

#define PLOT_REPORT_UNSERVED()                                        \
  ([]() -> bool {                                                     \
    static ::diag::AssertSite unserved_site;                          \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, "0", unserved_site); \
    return false;                                                     \
  }())
