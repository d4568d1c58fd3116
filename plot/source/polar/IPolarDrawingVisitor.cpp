/*
 * Gives the interface's virtual destructor its single definition outside the header.
 */
#include "polar/IPolarDrawingVisitor.h"

IPolarDrawingVisitor::~IPolarDrawingVisitor() = default;
