#include "plot/ICartesianAxisLayoutDrawing.h"

ICartesianAxisLayoutDrawing::~ICartesianAxisLayoutDrawing() = default;
