/*
 * Gives the composite trace its fixed name, sends a visitor to the call meant for this kind of
 * source, and exchanges its block through one routine for both reading and writing.
 */
#include "eyedata/EyeDiagramCompositePMFDataSource.h"

#include "eyedata/IEyeDiagramDataSourceVisitor.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"

EyeDiagramCompositePMFDataSource::EyeDiagramCompositePMFDataSource(long id)
    : BaseEyeDiagramDataSource(id, L"CompositePMF") {}

EyeDiagramCompositePMFDataSource::~EyeDiagramCompositePMFDataSource() = default;

void EyeDiagramCompositePMFDataSource::AcceptEye(IEyeDiagramDataSourceVisitor& visitor) {
  visitor.VisitCompositePMF(*this);
}

io::ReadError EyeDiagramCompositePMFDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    // A read lands in this local, which ends with the lambda.
    long savedID = GetID();
    return io::DoDataExchange(sub, reading, L"SrcID", savedID);
  });
}
