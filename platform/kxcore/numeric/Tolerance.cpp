/*
 * Keeps the assertion out of the header, whose inline comparisons then need only <cmath>.
 */
#include "kxcore/numeric/Tolerance.h"

#include "kxcore/diag/Assert.h"

namespace core::detail {

void ReportNonPositiveTolerance(double tol) { KX_ASSERT(tol > 0.0); }

}  // namespace core::detail
