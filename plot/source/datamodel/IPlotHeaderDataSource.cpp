/*
 * Defines the header interface's destructor, which derived header sources call.
 */
#include "datamodel/IPlotHeaderDataSource.h"

IPlotHeaderDataSource::~IPlotHeaderDataSource() = default;
