#include "plot/ICartesianDrawing.h"

ICartesianDrawing::~ICartesianDrawing() = default;
