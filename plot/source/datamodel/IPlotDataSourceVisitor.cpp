/*
 * Gives visitors a VisitOther that ignores the source unless a derived visitor overrides it.
 */
#include "plot/IPlotDataSourceVisitor.h"

IPlotDataSourceVisitor::~IPlotDataSourceVisitor() = default;

void IPlotDataSourceVisitor::VisitOther(IPlotDataSource&) {}
