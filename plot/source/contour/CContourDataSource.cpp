/*
 * Holds one contour trace as three columns plus texts. SetContourData replaces the contents in one
 * go, and the getters read units and counts straight from the columns, so there are no separate
 * copies to keep in step. Saving and reading touch only the ID, so a source that has just been
 * created and read has empty columns until SetContourData is called.
 */
#include "contour/CContourDataSource.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/IContourDataSourceVisitor.h"
#include "plot/IPlotDataSourceVisitor.h"

namespace {

// Replaces the contents of a column: Clear must come before Append, which would otherwise add to
// the old values. An empty vector leaves the column empty.
void RefillContourColumn(DoubleColumn& column, Units::FullUnitType unit,
                         const std::vector<double>& values) {
  column.SetUnits(unit);
  column.Clear();
  column.Append(values.data(), static_cast<unsigned>(values.size()));
}

}  // namespace

CContourDataSource::CContourDataSource(long id)
    : m_id(id),
      m_pXCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_pYCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_pValueCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_xName(L"x"),
      m_curveName(L"y"),
      m_valueName(L"z"),
      m_hostValue(-1) {}

CContourDataSource::~CContourDataSource() = default;

// The value name is stored twice, as the second trace text and as the name of the values. The X
// name is not touched; it has its own setter. The sizes are not compared here, so callers may pass
// a grid whose counts disagree, and those who walk it must check.
void CContourDataSource::SetContourData(const AString& firstText, const AString& curveName,
                                        const AString& valueName, const std::vector<double>& x,
                                        const std::vector<double>& y,
                                        const std::vector<double>& values,
                                        Units::FullUnitType yUnit, Units::FullUnitType valueUnit,
                                        long hostValue, IProgressMonitor* monitor) {
  m_firstText = firstText;
  m_curveName = curveName;
  m_thirdText = valueName;
  m_hostValue = hostValue;
  {
    // All three columns are refilled within one scope, and the block ends it as soon as the last
    // one is done.
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pXCol, *m_pYCol, *m_pValueCol, monitor);
    RefillContourColumn(*m_pXCol, Units::knone, x);
    RefillContourColumn(*m_pYCol, yUnit, y);
    RefillContourColumn(*m_pValueCol, valueUnit, values);
  }
  m_valueName = valueName;
}

Units::FullUnitType CContourDataSource::GetYUnits() const { return m_pYCol->GetUnits(); }

Units::FullUnitType CContourDataSource::GetXUnits() const { return m_pXCol->GetUnits(); }

const Column* CContourDataSource::GetYColumn() const { return m_pYCol.get(); }

const CharColumn* CContourDataSource::GetInterpolationColumn() const {
  KX_ASSERT(!"Please implement fetch of the interpolationOrderColumn!!");
  return nullptr;
}

Units::FullUnitType CContourDataSource::GetValueUnits() const { return m_pValueCol->GetUnits(); }

unsigned CContourDataSource::GetNx() const { return static_cast<unsigned>(m_pXCol->GetCount()); }

unsigned CContourDataSource::GetNy() const { return static_cast<unsigned>(m_pYCol->GetCount()); }

unsigned CContourDataSource::GetNz() const {
  return static_cast<unsigned>(m_pValueCol->GetCount());
}

void CContourDataSource::Accept(IContourDataSourceVisitor& visitor) { visitor.VisitContour(*this); }

// A general source visitor sees a contour as a curve; the overload above is the one that tells it
// apart.
void CContourDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitCurve(*this); }

io::ReadError CContourDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // The same call reads or writes the ID depending on the flag. The result is both recorded in the
  // source and returned to the caller.
  const io::ReadError result = io::DoDataExchangeSubBlock(
      block, reading, *this,
      [&](io::CBlock& sub) { return io::DoDataExchange(sub, reading, L"CurveID", m_id); });
  RecordError(result);
  return result;
}
