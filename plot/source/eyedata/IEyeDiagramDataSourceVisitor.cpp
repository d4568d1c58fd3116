/*
 * Defines the visitor's virtual destructor out of line, in one source file.
 */
#include "eyedata/IEyeDiagramDataSourceVisitor.h"

IEyeDiagramDataSourceVisitor::~IEyeDiagramDataSourceVisitor() = default;
