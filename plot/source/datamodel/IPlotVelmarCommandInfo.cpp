/*
 * Defines the destructor that derived command info classes call.
 */
#include "plot/IPlotVelmarCommandInfo.h"

IPlotVelmarCommandInfo::~IPlotVelmarCommandInfo() = default;
