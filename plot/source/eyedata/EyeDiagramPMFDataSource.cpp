/*
 * Holds an eye given as probabilities over an x and a y axis, in three columns owned by the
 * source. SetPMFData replaces the names, axis ranges and column contents together, and the unit
 * getters read from the columns, so they report no unit until it has run. Two separate visitor
 * entries hand the source out: AcceptEye for eye visitors and Accept for general plot visitors.
 * DoDataExchange passes the curve ID through one routine for both reading and writing.
 */
#include "plot/EyeDiagramPMFDataSource.h"

#include <limits>

#include "eyedata/IEyeDiagramDataSourceVisitor.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/IPlotDataSourceVisitor.h"

namespace {

// NaN compares unequal even to itself, so an unset range has to be detected with an isnan test.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

void Refill(DoubleColumn& column, Units::FullUnitType unit, const double* values, unsigned count) {
  column.SetUnits(unit);
  column.Clear();
  column.Append(values, count);
}

}  // namespace

EyeDiagramPMFDataSource::EyeDiagramPMFDataSource(long id)
    : BaseEyeDiagramDataSource(id, L"Unnamed"),
      m_curveID(id::invalidID),
      m_xMin(kNoValue),
      m_xMax(kNoValue),
      m_yMin(kNoValue),
      m_yMax(kNoValue),
      m_pXCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_pYCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_pProbCol(std::make_unique<DoubleColumn>(Units::knone)),
      m_xName(L"x"),
      m_curveName(L"y"),
      m_value(-1) {}

EyeDiagramPMFDataSource::~EyeDiagramPMFDataSource() = default;

// The ranges come from the first and last elements without a search, so both axes must be sorted
// in ascending order: {0, 0.5, 1} gives 0 to 1. An empty or null axis resets its range to NaN.
void EyeDiagramPMFDataSource::SetPMFData(const AString& firstName, const AString& curveName,
                                         const AString& thirdName, const double* x, unsigned xCount,
                                         const double* y, unsigned yCount,
                                         const double* probabilities, unsigned pCount,
                                         Units::FullUnitType yUnit, long value, IProgressMonitor*) {
  m_curveName = curveName;
  m_firstName = firstName;
  m_thirdName = thirdName;
  m_value = value;
  const bool hasX = xCount > 0 && x;
  const bool hasY = yCount > 0 && y;
  m_xMin = hasX ? x[0] : kNoValue;
  m_xMax = hasX ? x[xCount - 1] : kNoValue;
  m_yMin = hasY ? y[0] : kNoValue;
  m_yMax = hasY ? y[yCount - 1] : kNoValue;

  // Declared ahead of the refills so that it spans all three of them.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pXCol, *m_pYCol, *m_pProbCol);
  Refill(*m_pXCol, Units::knone, x, xCount);
  Refill(*m_pYCol, yUnit, y, yCount);
  Refill(*m_pProbCol, Units::knone, probabilities, pCount);
}

Units::FullUnitType EyeDiagramPMFDataSource::GetYUnits() const { return m_pYCol->GetUnits(); }

Units::FullUnitType EyeDiagramPMFDataSource::GetXUnits() const { return m_pXCol->GetUnits(); }

// The negated literal is always false, so each call trips the assertion; 0 is the answer if
// execution continues.
unsigned EyeDiagramPMFDataSource::GetPointCount() const {
  KX_ASSERT(!"NumPoints not implementable in PMFTrace. Use NumX etc.");
  return 0;
}

const Column* EyeDiagramPMFDataSource::GetYColumn() const { return m_pYCol.get(); }

void EyeDiagramPMFDataSource::AcceptEye(IEyeDiagramDataSourceVisitor& visitor) {
  visitor.VisitPMF(*this);
}

// The cast asks whether this plot visitor also implements the eye interface. Such a visitor gets
// VisitOther here, and any other sees the source as a curve.
void EyeDiagramPMFDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  if (dynamic_cast<IEyeDiagramDataSourceVisitor*>(&visitor))
    visitor.VisitOther(*this);
  else
    visitor.VisitCurve(*this);
}

io::ReadError EyeDiagramPMFDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  const io::ReadError result = io::DoDataExchangeSubBlock(
      block, reading, *this,
      [&](io::CBlock& sub) { return io::DoDataExchange(sub, reading, L"CurveID", m_curveID); });
  // The result is both recorded on the source and returned, so a failure stays known even if the
  // caller drops it.
  RecordError(result);
  return result;
}
