#pragma once
// A server asked for a tab or an attribute it does not serve reports it under the text the
// host's logs know such refusals by ("0"), once per site, and takes the neutral path.
#include "probes/ZeroCheck.h"

#define PLOT_REPORT_UNSERVED() PLOT_CHECK_ZERO()
