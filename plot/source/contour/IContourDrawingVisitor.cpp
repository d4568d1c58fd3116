/*
 * Defines the interface's virtual destructor out of line, in one source file.
 */
#include "contour/IContourDrawingVisitor.h"

IContourDrawingVisitor::~IContourDrawingVisitor() = default;
