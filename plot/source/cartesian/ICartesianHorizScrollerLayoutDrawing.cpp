/*
 * Keeps the scroller layout face's defaulted destructor out of its header.
 */
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"

ICartesianHorizScrollerLayoutDrawing::~ICartesianHorizScrollerLayoutDrawing() = default;
