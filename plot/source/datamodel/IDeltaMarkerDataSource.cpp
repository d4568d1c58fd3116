/*
 * Defines the destructor that derived delta-marker sources call.
 */
#include "plot/IDeltaMarkerDataSource.h"

IDeltaMarkerDataSource::~IDeltaMarkerDataSource() = default;
