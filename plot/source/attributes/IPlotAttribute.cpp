/*
 * Gives the plot attribute interface's destructor its out-of-line definition.
 */
#include "plot/IPlotAttribute.h"

IPlotAttribute::~IPlotAttribute() = default;
