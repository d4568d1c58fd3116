#include "plot/BaseEyeDiagramDataSource.h"

#include "plot/IPlotDataSourceVisitor.h"

BaseEyeDiagramDataSource::BaseEyeDiagramDataSource(long id, const AString& name)
    : BasePlotDataSource(id, name) {}

BaseEyeDiagramDataSource::~BaseEyeDiagramDataSource() = default;

void BaseEyeDiagramDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitOther(*this);
}
