/*
 * Defines the drawing visitor's destructor out of line, apart from the header.
 */
#include "datatable/IDataTableDrawingVisitor.h"

IDataTableDrawingVisitor::~IDataTableDrawingVisitor() = default;
