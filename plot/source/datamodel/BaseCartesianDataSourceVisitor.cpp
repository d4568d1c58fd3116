/*
 * Turns a general visit into a Cartesian one by a second Accept call on the source.
 */
#include "datamodel/BaseCartesianDataSourceVisitor.h"

#include "plot/BaseCartesianPlotDataSource.h"

BaseCartesianDataSourceVisitor::~BaseCartesianDataSourceVisitor() = default;

void BaseCartesianDataSourceVisitor::VisitOther(IPlotDataSource& source) {
  // The cast picks the Cartesian Accept overload; the general one would lead back to VisitOther.
  if (auto* cartesian = dynamic_cast<BaseCartesianPlotDataSource*>(&source))
    cartesian->Accept(static_cast<ICartesianPlotDataSourceVisitor&>(*this));
}
