/*
 * Defines the destructor that derived marker table sources call.
 */
#include "plot/IMarkerLegendDataSource.h"

IMarkerLegendDataSource::~IMarkerLegendDataSource() = default;
