/*
 * Defines the visitor face's destructor out of line, with default behaviour.
 */
#include "cartesian/ICartesianDrawingVisitor.h"

ICartesianDrawingVisitor::~ICartesianDrawingVisitor() = default;
