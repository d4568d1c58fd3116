/*
 * Sends a general visitor to VisitOther, from where a Cartesian visitor can ask the source for its
 * own kind of visit.
 */
#include "plot/BaseCartesianPlotDataSource.h"

#include "plot/IPlotDataSourceVisitor.h"

BaseCartesianPlotDataSource::BaseCartesianPlotDataSource(long id, const AString& name)
    : BasePlotDataSource(id, name) {}

BaseCartesianPlotDataSource::~BaseCartesianPlotDataSource() = default;

void BaseCartesianPlotDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitOther(*this);
}
