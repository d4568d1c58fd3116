#pragma once
// The host's first plot interface; IPlotWrapperV2 extends it.
#include "plot/IInterfaceQueriable.h"
#include "plot/PlotApi.h"

class PLOT_API IPlotWrapper : public IInterfaceQueriable {};
