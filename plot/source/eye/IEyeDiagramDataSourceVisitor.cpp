/*
 * Supplies the defaulted destructor of the eye data source visitor.
 */
#include "plot/IEyeDiagramDataSourceVisitor.h"

IEyeDiagramDataSourceVisitor::~IEyeDiagramDataSourceVisitor() = default;
