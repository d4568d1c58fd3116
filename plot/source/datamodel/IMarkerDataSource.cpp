/*
 * Defines the destructor that derived marker sources call.
 */
#include "plot/IMarkerDataSource.h"

IMarkerDataSource::~IMarkerDataSource() = default;
