/*
 * Defines the virtual destructor out of line for the drawing face.
 */
#include "cartesian/ICartesianDrawing.h"

ICartesianDrawing::~ICartesianDrawing() = default;
