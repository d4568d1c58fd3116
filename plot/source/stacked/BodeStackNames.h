#pragma once
// The names under which a Bode plot keeps its axis settings: each curve group names its axis
// stock sources after itself, so the magnitude Y axes are found by the magnitude group's name,
// and the one shared X axis, with the phase half's Y axes, by the phase group's name.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

PLOT_API AString GetBodeMagYAxisStackName();
PLOT_API AString GetBodePhaseYAxisStackName();
PLOT_API AString GetBodeXAxisStackName();
