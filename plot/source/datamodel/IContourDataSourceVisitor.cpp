/*
 * Defines the destructor that derived contour source visitors call.
 */
#include "plot/IContourDataSourceVisitor.h"

IContourDataSourceVisitor::~IContourDataSourceVisitor() = default;
