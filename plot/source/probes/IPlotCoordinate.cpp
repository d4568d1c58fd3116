#include "plot/IPlotCoordinate.h"

IPlotCoordinate::~IPlotCoordinate() = default;
