/*
 * Fills two columns of its own from the coordinate lists, then answers the curve build's queries
 * from them. The point count comes from the X column alone, so the two lists must be of equal
 * length.
 */
#include "contour/ContourBuildSource.h"

#include "kxcore/id/Ids.h"
#include "kxcore/io/CReadError.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"

ContourBuildSource::ContourBuildSource(const std::vector<double>& x, Units::FullUnitType xUnit,
                                       const std::vector<double>& y, Units::FullUnitType yUnit)
    : m_pXCol(std::make_unique<DoubleColumn>(xUnit)),
      m_pYCol(std::make_unique<DoubleColumn>(yUnit)) {
  // Opened before the appends and held until the constructor ends, so both columns are filled
  // inside one loading scope.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pXCol, *m_pYCol);
  m_pXCol->Append(x.data(), x.size());
  m_pYCol->Append(y.data(), y.size());
}

ContourBuildSource::~ContourBuildSource() = default;

Units::FullUnitType ContourBuildSource::GetYUnits() const { return m_pYCol->GetUnits(); }

Units::FullUnitType ContourBuildSource::GetXUnits() const { return m_pXCol->GetUnits(); }

unsigned ContourBuildSource::GetPointCount() const {
  return static_cast<unsigned>(m_pXCol->GetCount());
}

const Column* ContourBuildSource::GetYColumn() const { return m_pYCol.get(); }

long ContourBuildSource::GetID() const { return id::invalidID; }

// Leaves the block untouched and reports success, whether reading or writing.
io::ReadError ContourBuildSource::DoDataExchange(io::CBlock&, bool) { return io::kReadOK; }
