#include "plot/IPlotPropServerFactory.h"

IPlotPropServerFactory::~IPlotPropServerFactory() = default;
