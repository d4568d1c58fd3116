/*
 * Defines the legend interface's destructor, which derived legend sources call.
 */
#include "datamodel/ILegendDataSource.h"

ILegendDataSource::~ILegendDataSource() = default;
