/*
 * Represents the mask in visitor dispatch: AcceptEye forwards to VisitMask, with no state of its
 * own.
 */
#include "eyedata/EyeMaskDataSource.h"

#include "eyedata/IEyeDiagramDataSourceVisitor.h"

EyeMaskDataSource::EyeMaskDataSource(long id) : BaseEyeDiagramDataSource(id, L"Unnamed") {}

EyeMaskDataSource::~EyeMaskDataSource() = default;

void EyeMaskDataSource::AcceptEye(IEyeDiagramDataSourceVisitor& visitor) {
  visitor.VisitMask(*this);
}
