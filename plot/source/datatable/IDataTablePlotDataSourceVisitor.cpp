/*
 * Defines the source visitor's destructor out of line, apart from the header.
 */
#include "datatable/IDataTablePlotDataSourceVisitor.h"

IDataTablePlotDataSourceVisitor::~IDataTablePlotDataSourceVisitor() = default;
