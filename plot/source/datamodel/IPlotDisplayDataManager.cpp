/*
 * Defines the destructor that derived display data managers call.
 */
#include "plot/IPlotDisplayDataManager.h"

IPlotDisplayDataManager::~IPlotDisplayDataManager() = default;
