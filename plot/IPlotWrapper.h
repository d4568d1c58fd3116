#pragma once
// The host's first plot interface; IPlotWrapperV2 extends it.
#include "plot/IInterfaceQueriable.h"

class IPlotWrapper : public IInterfaceQueriable {};
