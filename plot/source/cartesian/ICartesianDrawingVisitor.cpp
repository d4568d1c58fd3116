#include "plot/ICartesianDrawingVisitor.h"

ICartesianDrawingVisitor::~ICartesianDrawingVisitor() = default;
