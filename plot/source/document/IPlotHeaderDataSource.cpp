/*
 * Gives IPlotHeaderDataSource its out-of-line destructor, which does no work of its own.
 */
#include "plot/IPlotHeaderDataSource.h"

IPlotHeaderDataSource::~IPlotHeaderDataSource() = default;
