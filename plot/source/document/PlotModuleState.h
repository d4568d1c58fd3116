#pragma once
// The module's process-wide state as the host and the tests see it.
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

// The registry root set through the factory (empty until set).
PLOT_API const AString& GetPlotRegistryRoot();
// Whether the factory has given the UI resources library the host's desktop.
PLOT_API bool IsPlotUIResourcesInitialised();
// Tests: empty registry root, the UI resources library not yet given the desktop, no plot-kind
// overrides. The factory itself stays (it lives as long as the module).
PLOT_API void ResetPlotModuleStateForTests();
// Tests: the plot's property tab types count as not yet registered with the host (the host's
// registry is reset with the desktop library).
PLOT_API void ResetPropertyTabTypesForTests();
