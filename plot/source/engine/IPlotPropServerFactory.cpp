/*
 * Defines the virtual destructor, so a factory can be deleted through this interface.
 */
#include "engine/IPlotPropServerFactory.h"

IPlotPropServerFactory::~IPlotPropServerFactory() = default;
