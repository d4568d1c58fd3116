#include "plot/IStageDataSource.h"

IStageDataSource::~IStageDataSource() = default;
