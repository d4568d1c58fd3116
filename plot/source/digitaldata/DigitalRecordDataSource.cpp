/*
 * Stands for one record in the plot: it keeps the record's name, two trace texts and a tag beside
 * a pair of columns made in the constructor. Units are answered from those columns, X in seconds
 * and Y unitless text. Requests for points, X values or interpolation are reported as failures but
 * still get an answer.
 */
#include "plot/DigitalRecordDataSource.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/ReadError.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/TextMatrixColumn.h"
#include "plot/IPlotDataSourceVisitor.h"

// The tag stays id::invalidID until SetTraceInfo supplies one.
DigitalRecordDataSource::DigitalRecordDataSource(long id, const AString& recordName,
                                                 DigitalHeirarchyMgr* manager)
    : BasePlotDataSource(id, recordName),
      m_pDigitalMgr(manager),
      m_pXCol(std::make_unique<DoubleColumn>(Units::kSecond)),
      m_pYCol(std::make_unique<TextMatrixColumn>(Units::knone)),
      m_tag(id::invalidID),
      m_recordName(recordName) {}

DigitalRecordDataSource::~DigitalRecordDataSource() = default;

void DigitalRecordDataSource::SetTraceInfo(const AString& firstText, const AString& secondText,
                                           long tag) {
  m_firstText = firstText;
  m_secondText = secondText;
  m_tag = tag;
}

// Does nothing while no invalidator is set. The callback receives this source, so one function can
// serve several records.
void DigitalRecordDataSource::InvalidateComposite() {
  if (m_invalidator) m_invalidator(*this);
}

Units::FullUnitType DigitalRecordDataSource::GetYUnits() const { return m_pYCol->GetUnits(); }

Units::FullUnitType DigitalRecordDataSource::GetXUnits() const { return m_pXCol->GetUnits(); }

unsigned DigitalRecordDataSource::GetPointCount() const {
  KX_FAIL("A record has no points of its own");
  // After the report the caller still gets the length of the column that GetXColumn hands out.
  return static_cast<unsigned>(m_pXCol->GetCount());
}

const DoubleColumn* DigitalRecordDataSource::GetXColumn() const {
  KX_FAIL("A record has no X values of its own");
  return m_pXCol.get();
}

const Column* DigitalRecordDataSource::GetYColumn() const { return m_pYCol.get(); }

const CharColumn* DigitalRecordDataSource::GetInterpolationColumn() const {
  KX_FAIL("Please implement fetch of the interpolationOrderColumn!!");
  return nullptr;
}

void DigitalRecordDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitCurve(*this); }

// Nothing is read or written in either direction, and the answer is success.
io::ReadError DigitalRecordDataSource::DoDataExchange(io::CBlock&, bool) { return io::kReadOK; }
