/*
 * Holds one curve of a plot as an X column, a Y column and a separate column of interpolation
 * characters, with the names, units and texts that go with them. The Y column's type varies with
 * the data, and a curve setter fills it only if the type already fits, so
 * ColumnTypeModifier::EnsureColumn has to run before data of another kind is set. The curve
 * setters first pass through TakeTexts, which stores the texts and checks the columns, and then
 * put in the new values. The trace name is not stored here but looked up through the owner.
 */
#include "plot/CurveDataSource.h"

#include <algorithm>
#include <array>
#include <variant>

#include "kxcore/diag/Assert.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/io/SubBlockExchange.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/ParameterType.h"
#include "kxcore/records/RegionParam.h"
#include "kxpost/column/CharColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/EnumColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/TypedColumn_T.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDisplayDataManager.h"

ICurveDataSource::~ICurveDataSource() = default;

const AString& ICurveDataSource::GetVariationText() const {
  // The method returns a reference, so the empty text must outlive the call; a function-local
  // static does.
  static const AString kNone;
  return kNone;
}

const AString& ICurveDataSource::GetSolutionName() const {
  static const AString kNone;
  return kNone;
}

namespace {

std::unique_ptr<Column> NewColumn(val::ParameterType kind) {
  return Column::CreateColumn2(kind, Units::knone, nullptr, AString(), AString(), true, true);
}

// The kind of Y column for each alternative of CurveDataSource::YValues, in its order.
constexpr std::array<val::ParameterType, std::variant_size_v<CurveDataSource::YValues>>
    kYValueKinds{val::kDoubleParam, val::kComplexParam, val::kCircleParam, val::kArcParam,
                 val::kRegionParam, val::kIntParam,     val::kCharParam};

template <class ColumnT>
std::unique_ptr<ColumnT> NewTypedColumn(val::ParameterType kind) {
  std::unique_ptr<Column> col = NewColumn(kind);
  auto* typed = dynamic_cast<ColumnT*>(col.get());
  if (!typed) return nullptr;
  // Ownership moves from one pointer to the other: without the release both would delete the same
  // column.
  col.release();
  return std::unique_ptr<ColumnT>(typed);
}

}  // namespace

CurveDataSource::CurveDataSource(const long& id, PlotDisplayDataManager* owner)
    : m_id(id),
      m_pXCol(NewTypedColumn<DoubleColumn>(val::kDoubleParam)),
      m_pYCol(NewColumn(val::kDoubleParam)),
      m_pInterpCol(NewTypedColumn<CharColumn>(val::kCharParam)),
      m_yName(L"y"),
      m_xName(L"x"),
      m_traceTag(-1),
      m_pOwner(owner) {
  KX_ASSERT(m_pInterpCol);
}

CurveDataSource::~CurveDataSource() = default;

// The owner maps this source's id to a trace, whose name the plot owner supplies; with no owner,
// no mapping or no plot owner the name is empty.
AString CurveDataSource::GetTraceName() const {
  if (!m_pOwner) return AString();
  long traceID = 0;
  long curveID = 0;
  if (!m_pOwner->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, m_id)) return AString();
  IPlotOwner* plotOwner = m_pOwner->GetIPlotOwner();
  return plotOwner ? plotOwner->GetTraceName(traceID) : AString();
}

Units::FullUnitType CurveDataSource::GetYUnits() const {
  return m_pYCol ? m_pYCol->GetUnits() : Units::knone;
}

Units::FullUnitType CurveDataSource::GetXUnits() const {
  return m_pXCol ? m_pXCol->GetUnits() : Units::knone;
}

// Readers walk both columns together, so only the points both hold count.
unsigned CurveDataSource::GetPointCount() const {
  if (!m_pXCol || !m_pYCol) return 0;
  const std::size_t nX = m_pXCol->GetCount();
  const std::size_t nY = m_pYCol->GetCount();
  KX_ASSERT(m_pXCol->GetCount() == m_pYCol->GetCount());
  return static_cast<unsigned>(std::min(nX, nY));
}

AString CurveDataSource::GetItemName() const { return L"CurveDataSource"; }

void CurveDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitCurve(*this); }

io::ReadError CurveDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // Just the id is exchanged, in both directions; names, texts and column values do not pass
  // through this block.
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return io::DoDataExchange(sub, reading, L"CurveID", m_id);
  });
}

template <class ColumnT>
ColumnT* CurveDataSource::TakeTexts(val::ParameterType kind, const AString& xName,
                                    const AString& yName, const AString& text1, long tag,
                                    const AString& text2) {
  m_xName = xName;
  m_yName = yName;
  m_firstTraceText = text1;
  m_traceTag = tag;
  m_secondTraceText = text2;
  auto* yCol = dynamic_cast<ColumnT*>(m_pYCol.get());
  // The cast checks the value type of the column, the kind what the values mean: an enum column is
  // filled through 32-bit integers, and its kind tells it from another column of that value type.
  // On a null result DoSetCurveData and ShareCurveData return with the columns unchanged.
  if (!m_pXCol || !yCol || m_pYCol->GetParameterType() != kind) {
    KX_ASSERT(!"Incompatible types. Call ColumnTypeModifier::EnsureColumn...");
    return nullptr;
  }
  return yCol;
}

template <class T>
void CurveDataSource::DoSetCurveData(val::ParameterType kind, unsigned count, const double* x,
                                     const AString& xName, Units::FullUnitType xUnit, const T* y,
                                     const AString& yName, Units::FullUnitType yUnit,
                                     const AString& text1, long tag, const AString& text2,
                                     IProgressMonitor* monitor) {
  auto* yCol = TakeTexts<TypedColumn_T<T>>(kind, xName, yName, text1, tag, text2);
  if (!yCol) return;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pXCol, *m_pYCol, monitor);
  // Append adds to what is there, so each column is emptied first. For that reason x and y must
  // not point into these columns, and each must hold count values.
  m_pXCol->Clear();
  m_pXCol->SetUnits(xUnit);
  m_pXCol->Append(x, count);
  yCol->SetUnits(yUnit);
  yCol->Clear();
  yCol->Append(y, count);
}

void CurveDataSource::SetCurveData(unsigned count, const double* x, const AString& xName,
                                   Units::FullUnitType xUnit, YValues y, const AString& yName,
                                   Units::FullUnitType yUnit, const AString& text1, long tag,
                                   const AString& text2, IProgressMonitor* monitor) {
  // The position of the pointer type in YValues picks the kind: index 0 gives kDoubleParam, index
  // 1 kComplexParam. A new alternative needs its own entry in kYValueKinds; the array takes its
  // size from the variant, so a forgotten entry would still compile and hold zero.
  const val::ParameterType kind = kYValueKinds[y.index()];
  std::visit(
      [&](const auto* values) {
        DoSetCurveData(kind, count, x, xName, xUnit, values, yName, yUnit, text1, tag, text2,
                       monitor);
      },
      y);
}

void CurveDataSource::ShareCurveData(std::shared_ptr<const std::vector<double>> x,
                                     const AString& xName, Units::FullUnitType xUnit,
                                     std::shared_ptr<const std::vector<double>> y,
                                     const AString& yName, Units::FullUnitType yUnit,
                                     const AString& text1, long tag, const AString& text2,
                                     IProgressMonitor* monitor) {
  auto* yCol = TakeTexts<DoubleColumn>(val::kDoubleParam, xName, yName, text1, tag, text2);
  if (!yCol) return;
  // This test has to precede the moves below, which leave x and y empty. GetPointCount expects
  // both columns to be of equal length.
  if (!KX_ASSERT(x && y && x->size() == y->size() && "shared columns of one size")) return;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pXCol, *m_pYCol, monitor);
  m_pXCol->SetUnits(xUnit);
  m_pXCol->ShareValues(std::move(x));
  yCol->SetUnits(yUnit);
  yCol->ShareValues(std::move(y));
}

void CurveDataSource::SetEnumCurveData(unsigned count, const double* x, const AString& xName,
                                       Units::FullUnitType xUnit, const std::int32_t* y,
                                       const AString& yName, Units::FullUnitType yUnit,
                                       const AString& text1, const AString& enumName, long tag,
                                       const AString& text2, IProgressMonitor* monitor) {
  KX_ASSERT(enumName.length() > 0);
  DoSetCurveData(val::kEnumParam, count, x, xName, xUnit, y, yName, yUnit, text1, tag, text2,
                 monitor);
  // If the data was refused because the Y column is no enum column, this cast fails as well and no
  // name is set.
  auto* pEnumCol = dynamic_cast<EnumColumn*>(m_pYCol.get());
  if (!KX_ASSERT(pEnumCol)) return;
  pEnumCol->InitializeEnumName(enumName);
}

void CurveDataSource::SetInterpolationData(unsigned count, const char* values) {
  if (!m_pInterpCol) return;
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*m_pInterpCol);
  m_pInterpCol->Clear();
  // A count of 0 just empties the column, and values may then be null. The count is not compared
  // with the number of curve points.
  if (count != 0) m_pInterpCol->Append(values, count);
}

void CurveDataSource::ClearInterpolationData() {
  if (m_pInterpCol) m_pInterpCol->Clear();
}

// Makes both columns fit the kinds the next setter call needs. A column of the right kind is kept
// with its values; otherwise a new one takes its place and the old values are lost.
void ColumnTypeModifier::EnsureColumn(CurveDataSource& ds, val::ParameterType xKind,
                                      val::ParameterType yKind) {
  KX_ASSERT(ds.m_pXCol != 0);
  KX_ASSERT(ds.m_pYCol != 0);
  if (!ds.m_pXCol || ds.m_pXCol->GetParameterType() != xKind) {
    // The X column is always real.
    std::unique_ptr<DoubleColumn> col = NewTypedColumn<DoubleColumn>(xKind);
    if (KX_ASSERT(col != 0)) ds.m_pXCol = std::move(col);
  }
  if (!ds.m_pYCol || ds.m_pYCol->GetParameterType() != yKind) {
    std::unique_ptr<Column> col = NewColumn(yKind);
    // If no column can be created for the kind, the old one stays, and a setter called with that
    // kind is then refused in TakeTexts.
    if (col) ds.m_pYCol = std::move(col);
  }
}
