/*
 * Gives the Cartesian visitor its destructor and a fallback visit that only reports a failure.
 */
#include "datamodel/ICartesianPlotDataSourceVisitor.h"

#include "kxcore/diag/Assert.h"

ICartesianPlotDataSourceVisitor::~ICartesianPlotDataSourceVisitor() = default;

void ICartesianPlotDataSourceVisitor::VisitCartesianSource(BaseCartesianPlotDataSource&) {
  KX_FAIL("Calling No-Op base cartesiansource visit method");
}
