/*
 * Defines the destructor that derived contour sources run last.
 */
#include "plot/IContourDataSource.h"

IContourDataSource::~IContourDataSource() = default;
