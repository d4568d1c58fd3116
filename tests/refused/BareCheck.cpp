// Compiled only by the refused-build tests: REFUSED_FORM picks a check that gives no reason,
// which must not build; without it the same check says why and builds.
#include "kxcore/diag/Assert.h"

bool CheckWithoutManager() {
#if REFUSED_FORM == 1
  return KX_ASSERT(0);
#elif REFUSED_FORM == 2
  return KX_ASSERT(false);
#elif REFUSED_FORM == 3
  return KX_FAIL("0");
#else
  return KX_FAIL("No manager to ask");
#endif
}
