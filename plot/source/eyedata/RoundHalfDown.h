#pragma once
// The eye core's rounding of a fractional bin position: the nearest integer, an exact half
// rounded toward minus infinity (2.5 -> 2, 2.6 -> 3, -2.4 -> -2, -2.5 -> -3).
#include "plot/PlotApi.h"

PLOT_API int RoundHalfDown(double value);
