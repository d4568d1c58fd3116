/*
 * Defines the destructor that the destructors of derived marker sources call.
 */
#include "plot/IBaseMarkerDataSource.h"

IBaseMarkerDataSource::~IBaseMarkerDataSource() = default;
