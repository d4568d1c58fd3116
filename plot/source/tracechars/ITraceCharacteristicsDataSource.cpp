/*
 * Gives the interface's destructor its one out-of-line definition.
 */
#include "plot/ITraceCharacteristicsDataSource.h"

ITraceCharacteristicsDataSource::~ITraceCharacteristicsDataSource() = default;
