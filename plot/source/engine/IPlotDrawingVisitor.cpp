/*
 * Defines the destructor in one source, shared by all derived visitors.
 */
#include "plot/IPlotDrawingVisitor.h"

IPlotDrawingVisitor::~IPlotDrawingVisitor() = default;
