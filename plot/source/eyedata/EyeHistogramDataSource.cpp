/*
 * Represents the histogram in visitor dispatch: AcceptEye forwards to VisitHistogram, and no state
 * is added to the base.
 */
#include "eyedata/EyeHistogramDataSource.h"

#include "eyedata/IEyeDiagramDataSourceVisitor.h"

EyeHistogramDataSource::EyeHistogramDataSource(long id)
    : BaseEyeDiagramDataSource(id, L"Unnamed") {}

EyeHistogramDataSource::~EyeHistogramDataSource() = default;

void EyeHistogramDataSource::AcceptEye(IEyeDiagramDataSourceVisitor& visitor) {
  visitor.VisitHistogram(*this);
}
