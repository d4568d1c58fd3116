/*
 * Gives ILegendDataSource its out-of-line destructor, which does no work of its own.
 */
#include "plot/ILegendDataSource.h"

ILegendDataSource::~ILegendDataSource() = default;
