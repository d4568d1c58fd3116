#include "plot/ICartesianHorizScrollerLayoutDrawing.h"

ICartesianHorizScrollerLayoutDrawing::~ICartesianHorizScrollerLayoutDrawing() = default;
