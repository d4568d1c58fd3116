/*
 * Defines the virtual destructor, so a source can be deleted through this interface.
 */
#include "engine/IStageDataSource.h"

IStageDataSource::~IStageDataSource() = default;
