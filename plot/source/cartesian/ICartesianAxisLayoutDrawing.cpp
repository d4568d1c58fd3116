#include "cartesian/ICartesianAxisLayoutDrawing.h"

ICartesianAxisLayoutDrawing::~ICartesianAxisLayoutDrawing() = default;
