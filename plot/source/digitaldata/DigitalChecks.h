#pragma once
// A check reported under the exact text the host's logs know it by (KX_ASSERT would report the
// expression as the code spells it), once per site; evaluates to the condition.
#include "kxcore/diag/Assert.h"

#define DIGITAL_CHECK(cond, text)                                           \
  ([&]() -> bool {                                                          \
    if (cond) return true;                                                  \
    static ::diag::AssertSite digital_check_site;                           \
    ::ProcessAssertFailure_G(__FILE__, __LINE__, text, digital_check_site); \
    return false;                                                           \
  }())
