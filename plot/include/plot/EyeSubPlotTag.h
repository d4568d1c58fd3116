#pragma once
// The eye sub-plot tag of a drawing or source id: which sub-view of an eye plot it belongs to.
#include "plot/PlotApi.h"

class PlotAttributeServer;

// "eye.subplot" of the id's map attribute: 0 the eye sub-view, 1 the full-waveform (Cartesian)
// sub-view, 2 when the id has no such value.
PLOT_API int GetEyeSubPlot(const PlotAttributeServer& server, long id);
// Gives the id a map attribute holding only "eye.subplot" = value (its other values go); an id
// keeps its sub-view, so another value read from a file is said when it is replaced.
PLOT_API void SetEyeSubPlot(PlotAttributeServer& server, long id, int value);
