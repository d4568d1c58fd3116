/*
 * Supplies the destructor that runs after a derived layout manager's own.
 */
#include "plot/IPlotDrawingLayoutManager.h"

IPlotDrawingLayoutManager::~IPlotDrawingLayoutManager() = default;
