/*
 * Gives the interface's virtual destructor its single definition outside the header.
 */
#include "polar/IPolarPlotDataSourceVisitor.h"

IPolarPlotDataSourceVisitor::~IPolarPlotDataSourceVisitor() = default;
