/*
 * Defines the interface's destructor out of line, in one translation unit.
 */
#include "tracechardata/ITraceCharacteristicsDataSource.h"

ITraceCharacteristicsDataSource::~ITraceCharacteristicsDataSource() = default;
