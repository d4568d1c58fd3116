/*
 * Turns a waveform source into drawing data or into six limits, choosing the path by the source's
 * class and the type of its Y column. Integer, character and enum columns run through a context
 * held in m_pCtxt for one call: LoadAndVisit calls Accept, and the matching Visit method hands the
 * column to m_traceTypeBuilder. Real and complex columns skip that context and go to m_pAnalog, so
 * most setters forward to both builders. MakeContext takes the settings over at the start of a
 * call, so they must be set before Build or GetMinMax. Record limits are merged from the
 * children's aggregates, which must be gathered first.
 */
#include "digital/DigitalCurveBuilder.h"

#include <cmath>
#include <list>
#include <map>
#include <vector>

#include "cartesian/CartesianMediatorSyncData.h"
#include "digital/IDigitalCurveDrawing.h"
#include "digitaldata/DigitalChecks.h"
#include "engine/CurveBuildContext.h"
#include "engine/CurveBuilder.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CurveProbe.h"
#include "plot/DigitalHeirarchyMgr.h"
#include "plot/DigitalRecordDataSource.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/ISourceDrawingMapper.h"

namespace {

constexpr int kRealParam = 1;
constexpr int kComplexParam = 2;

bool IsDigitalParam(int type) {
  return type == val::kIntParam || type == val::kCharParam || type == val::kEnumParam;
}

// Gives -1 for a source without a Y column, which matches no supported type, so callers need no
// null test of their own.
int YParamOf(const ICurveDataSource& source) {
  const Column* y = source.GetYColumn();
  return y ? static_cast<int>(y->GetParameterType()) : -1;
}

}  // namespace

DigitalCurveBuilder::DigitalCurveBuilder(bool ownedByCreator)
    : m_pAnalog(std::make_unique<CurveBuilder>()), m_bOwnedByCreator(ownedByCreator) {
  for (bool yAxis : {false, true}) {
    // The base version is named because this class's own ResetScaling and SetClamp do nothing; a
    // plain call would leave the base settings unset.
    BaseCurveBuilder::ResetScaling(yAxis);
    m_pAnalog->ResetScaling(yAxis);
    BaseCurveBuilder::SetClamp(yAxis, false, 0.0);
    m_pAnalog->SetClamp(yAxis, false, 0.0);
  }
  // A virtual call in a constructor resolves to this class's own version, which needs m_pAnalog to
  // exist already.
  AddDefaultColumnKinds();
}

// Defined here because the unique_ptr members need the full CurveBuilder and CurveBuildContext
// types to delete them, and the header only declares those classes.
DigitalCurveBuilder::~DigitalCurveBuilder() = default;

// --- Column visits

bool DigitalCurveBuilder::VisitEnumColumn(const EnumColumn& col) {
  // The context lives only while Build or GetMinMax runs, so a visit started from elsewhere ends
  // here with false.
  if (!m_pCtxt) return false;
  const DoubleColumn* x = m_pCtxt->m_source.GetXColumn();
  return x && m_traceTypeBuilder.BuildEnumColumn(*m_pCtxt, *x, col, m_dataContextID);
}

bool DigitalCurveBuilder::VisitCharColumn(const CharColumn& col) {
  if (!m_pCtxt) return false;
  const DoubleColumn* x = m_pCtxt->m_source.GetXColumn();
  return x && m_traceTypeBuilder.BuildCharColumn(*m_pCtxt, *x, col);
}

bool DigitalCurveBuilder::VisitIntColumn(const IntColumn& col) {
  if (!m_pCtxt) return false;
  const DoubleColumn* x = m_pCtxt->m_source.GetXColumn();
  return x && m_traceTypeBuilder.BuildIntColumn(*m_pCtxt, *x, col);
}

// Build and GetMinMax visit only columns whose type passes IsDigitalParam, so this and the
// refusals below catch a column whose class does not fit that type.
bool DigitalCurveBuilder::VisitComplexMatrixColumn(const ComplexMatrixColumn&) {
  return KX_FAIL("ComplexMatrixColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitDoubleMatrixColumn(const DoubleMatrixColumn&) {
  return KX_FAIL("DoubleMatrixColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitTextMatrixColumn(const TextMatrixColumn&) {
  return KX_FAIL("TextMatrixColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitTextColumn(const TextColumn&) {
  return KX_FAIL("TextColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitRegionColumn(const RegionColumn&) {
  return KX_FAIL("RegionColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitArcColumn(const ArcColumn&) {
  return KX_FAIL("ArcColumn processing is not supported in digital");
}
bool DigitalCurveBuilder::VisitCircleColumn(const CircleColumn&) {
  return KX_FAIL("CircleColumn processing is not supported in digital");
}
// Both entry points hand Y types 1 and 2 to m_pAnalog before any visit, so neither this method nor
// the next is part of their normal path.
bool DigitalCurveBuilder::VisitComplexColumn(const ComplexColumn&) {
  return KX_FAIL("ComplexColumn processing to be handled by CurveBuidler");
}
bool DigitalCurveBuilder::VisitDoubleColumn(const DoubleColumn&) {
  return KX_FAIL("DoubleColumn processing to be handled by CurveBuidler");
}
bool DigitalCurveBuilder::VisitOtherColumn(const Column&) { return DIGITAL_CHECK(false, "0"); }

// --- Settings, for both builders

void DigitalCurveBuilder::SetComponentSources(const ComponentSource& x, const ComponentSource& y) {
  DIGITAL_CHECK(x.m_column == 0, "xConfig.m_sourceColumn == X_COLUMN");
  DIGITAL_CHECK(x.m_component == 0, "xConfig.m_mapType == RE_COMP");
  DIGITAL_CHECK(y.m_column == 1, "yConfig.m_sourceColumn == Y_COLUMN");
  DIGITAL_CHECK(y.m_component == 0, "yConfig.m_mapType == RE_COMP");
  BaseCurveBuilder::SetComponentSources(x, y);
  m_pAnalog->SetComponentSources(x, y);
}

void DigitalCurveBuilder::ClearColumnKinds() {
  BaseCurveBuilder::ClearColumnKinds();
  m_pAnalog->ClearColumnKinds();
}

// The digital kinds go into this builder's own set and the analog defaults stay in m_pAnalog;
// AddColumnKind keeps the same split.
void DigitalCurveBuilder::AddDefaultColumnKinds() {
  m_pAnalog->AddDefaultColumnKinds();
  for (int kind : {val::kIntParam, val::kCharParam, val::kEnumParam}) m_columnKinds.insert(kind);
}

void DigitalCurveBuilder::AddColumnKind(int kind) {
  if (kind == kRealParam || kind == kComplexParam)
    m_pAnalog->AddColumnKind(kind);
  else if (IsDigitalParam(kind))
    m_columnKinds.insert(kind);
  else
    KX_FAIL("Not adding illegal param types for Y");
}

// With the kinds split between two builders, one acceptance is enough; which builder does the work
// is then decided by the Y type alone.
bool DigitalCurveBuilder::AcceptsSource(const ICurveDataSource& source) const {
  return BaseCurveBuilder::AcceptsSource(source) || m_pAnalog->AcceptsSource(source);
}

// Does nothing, so a call cannot disturb the scaling that the constructor reset in both builders.
void DigitalCurveBuilder::ResetScaling(bool) {}

void DigitalCurveBuilder::SetLogScaling(bool, double, double) {
  KX_FAIL("Scaling to log is never allowed for digital");
}

// Does nothing either: clamping stays off on both axes, as the constructor set it.
void DigitalCurveBuilder::SetClamp(bool, bool, double) {}

void DigitalCurveBuilder::ResetNormalization() {
  BaseCurveBuilder::ResetNormalization();
  m_pAnalog->ResetNormalization();
}

// Both builders need the same limits, or analog and digital rows of one plot would be normalized
// against different ranges.
void DigitalCurveBuilder::SetNormalization(bool yAxis, double min, double max) {
  BaseCurveBuilder::SetNormalization(yAxis, min, max);
  m_pAnalog->SetNormalization(yAxis, min, max);
}

void DigitalCurveBuilder::SetConvertUnits(bool convert) {
  BaseCurveBuilder::SetConvertUnits(convert);
  m_pAnalog->SetConvertUnits(convert);
}

void DigitalCurveBuilder::SetXUnit(Units::FullUnitType unit) {
  BaseCurveBuilder::SetXUnit(unit);
  m_pAnalog->SetXUnit(unit);
}

void DigitalCurveBuilder::SetYUnit(Units::FullUnitType unit) {
  BaseCurveBuilder::SetYUnit(unit);
  m_pAnalog->SetYUnit(unit);
}

void DigitalCurveBuilder::ResetScreenTransform() {
  KX_FAIL("Screen transform setups not expceted in digital");
}
void DigitalCurveBuilder::SetPolarTransform(double) {
  KX_FAIL("Screen transform setups not expceted in digital");
}
void DigitalCurveBuilder::SetPolarSliceTransform(double, double) {
  KX_FAIL("Screen transform setups not expceted in digital");
}

void DigitalCurveBuilder::ClearDataReduction() {
  BaseCurveBuilder::ClearDataReduction();
  m_pAnalog->ClearDataReduction();
}

void DigitalCurveBuilder::SetupDataReduction(IViewSubViewProvider& provider, long subViewID) {
  BaseCurveBuilder::SetupDataReduction(provider, subViewID);
  m_pAnalog->SetupDataReduction(provider, subViewID);
}

// --- Builds and bounds

void DigitalCurveBuilder::MakeContext(const ICurveDataSource& source, ICurveDrawing* drawing,
                                      CurveProbe* probe, IProgressMonitor* monitor) {
  // Only one context may exist at a time; Build and GetMinMax each reset theirs before they
  // return.
  KX_ASSERT(m_pCtxt == 0);
  m_pCtxt =
      std::make_unique<CurveBuildContext>(source, drawing == nullptr, drawing, probe, monitor);
  // Later stages, such as DigitalCurveBuildNormalizer, read their settings from the context and
  // not from this builder, so a new setting must be passed on here to reach them.
  m_pCtxt->m_scaling = m_scaling;
  m_pCtxt->m_normalization = m_normalization;
  m_pCtxt->m_reduction = m_reduction;
  m_pCtxt->m_units = m_units;
  m_pCtxt->m_reductionOption = m_reductionOption;
}

bool DigitalCurveBuilder::LoadAndVisit(const ICurveDataSource& source, IProgressMonitor* monitor) {
  // Not null here: both callers have first matched the Y type through YParamOf.
  const Column* y = source.GetYColumn();
  // Must stay in scope until Accept returns, because the visit reads the loaded columns.
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope({source.GetXColumn(), y}, monitor);
  // Calls back the Visit method for the column's class; that method finds the context in m_pCtxt,
  // since the visitor interface has no parameter for it.
  return y->Accept(*this);
}

bool DigitalCurveBuilder::Build(ICurveDrawing& drawing, CurveProbe* probe,
                                IProgressMonitor* monitor) {
  // Old render and probe data go before any check, so a build that fails leaves no stale curve
  // behind.
  drawing.ClearRenderData();
  if (probe != nullptr) probe->RemoveProbeDataForPart(drawing.GetDrawingID());
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  if (!KX_ASSERT(source != nullptr && "A digital row has a data source")) return false;
  // May be null; such a drawing is still built, only without a literal cache.
  auto* digital = dynamic_cast<IDigitalCurveDrawing*>(&drawing);
  bool built = false;
  // A record is recognised by its class, before AcceptsSource and the Y type are asked.
  if (dynamic_cast<const DigitalRecordDataSource*>(source) != nullptr) {
    MakeContext(*source, &drawing, probe, monitor);
    built = m_traceTypeBuilder.BuildRecord(*m_pCtxt);
  } else {
    if (!AcceptsSource(*source)) return false;
    const int type = YParamOf(*source);
    // The analog result is returned as it is: no context is made and the literal cache is not
    // touched.
    if (type == kRealParam || type == kComplexParam)
      return m_pAnalog->Build(drawing, probe, monitor);
    if (!IsDigitalParam(type)) return KX_FAIL("Unsupported param type for digitalDisplay");
    MakeContext(*source, &drawing, probe, monitor);
    built = LoadAndVisit(*source, monitor);
  }
  m_pCtxt.reset();
  // Runs only after a successful build, once the drawing has its new data.
  if (built && digital) {
    digital->ClearLiteralCache();
    digital->UpdateLiteralCache();
  }
  return built;
}

bool DigitalCurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin,
                                    double& xMinPositive, double& xMax, double& yMin,
                                    double& yMinPositive, double& yMax, IProgressMonitor* monitor) {
  // Starts from the caller's values, so a source that is not accepted, or a record without
  // children, gives them back unchanged.
  Bounds bounds = {xMin, xMinPositive, xMax, yMin, yMinPositive, yMax};
  bool found = false;
  if (dynamic_cast<const DigitalRecordDataSource*>(&source) != nullptr) {
    found = GetRecordMinMax(source, bounds);
  } else if (AcceptsSource(source)) {
    const int type = YParamOf(source);
    if (type == kRealParam || type == kComplexParam)
      return m_pAnalog->GetMinMax(source, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax,
                                  monitor);
    if (IsDigitalParam(type)) {
      KX_ASSERT(source.GetYColumn()->GetUnits() == Units::knone);
      MakeContext(source, nullptr, nullptr, monitor);
      // A visit can succeed and still find no bounds: for an empty row, Normalize returns before
      // it widens them.
      found = LoadAndVisit(source, monitor) && m_pCtxt->m_boundsFound;
      // Must be read before the reset below destroys the context.
      if (found) bounds = m_pCtxt->GetBounds();
      m_pCtxt.reset();
    } else {
      for (double& b : bounds) b = std::nan("");
      KX_FAIL("Unsupported param type for digitalDisplay");
    }
  }
  DataUtil::CopyToOutputs(bounds, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax);
  return found;
}

bool DigitalCurveBuilder::GetMinMax(const ICurveDataSource& source, double& xMin, double& xMax,
                                    double& yMin, double& yMax, IProgressMonitor* monitor) {
  // The smallest positive values are still worked out, but end in these locals for callers that do
  // not want them.
  double xMinPositive = std::nan(""), yMinPositive = std::nan("");
  return GetMinMax(source, xMin, xMinPositive, xMax, yMin, yMinPositive, yMax, monitor);
}

bool DigitalCurveBuilder::GetRecordMinMax(const ICurveDataSource& source, Bounds& bounds) const {
  if (m_pSyncDataBeingBuilt == nullptr)
    return KX_FAIL("Must have dataBeingBuilt for digital record min/max calcs");
  const auto& record = dynamic_cast<const DigitalRecordDataSource&>(source);
  const DigitalHeirarchyMgr* mgr = record.GetDigitalMgr();
  std::vector<long> children;
  // Without a manager the list stays empty and the method returns below, which is why mgr can be
  // used unchecked further on.
  if (mgr) mgr->GetChildIDs(children, record.GetID(), false);
  // A record the host has added before its signals has no bounds yet: it spans nothing.
  if (children.empty()) return false;
  // The gathered aggregates are kept by drawing id; each child has its one drawing.
  std::map<long, const CartesianCurveAggregate*> byDrawing;
  // Flattens the subview groups into one lookup. The pointers refer into the synchronisation data
  // and are used only within this call; a drawing found in several groups keeps the last one.
  for (const auto& [subView, group] : m_pSyncDataBeingBuilt->m_subViewIDGroupSyncData)
    for (const auto& [drawingID, aggregate] : group.m_curveAggregateData)
      byDrawing[drawingID] = &aggregate;
  // If the document is not a mapper, no child finds a drawing and the first one ends the method
  // with false.
  const auto* mapper = dynamic_cast<const ISourceDrawingMapper*>(mgr->GetPlotDoc());
  // NaN marks a limit that no child has supplied yet; it remains, even with a true result, where
  // no child has a finite value.
  for (double& b : bounds) b = std::nan("");
  for (long childID : children) {
    std::list<const IPlotDrawing*> drawings;
    if (mapper) mapper->GetDrawings(childID, drawings);
    const CartesianCurveAggregate* aggregate = nullptr;
    for (const IPlotDrawing* drawing : drawings) {
      auto it = drawing ? byDrawing.find(drawing->GetDrawingID()) : byDrawing.end();
      if (it != byDrawing.end()) aggregate = it->second;
    }
    // One child without an aggregate fails the whole record. The bounds may by then be NaN or
    // partly merged, so callers must go by the result.
    if (aggregate == nullptr) return false;
    const double child[6] = {aggregate->m_xMin, aggregate->m_xSmallestPositive, aggregate->m_xMax,
                             aggregate->m_yMin, aggregate->m_ySmallestPositive, aggregate->m_yMax};
    for (int i = 0; i < 6; ++i) {
      // Skips limits a child does not have, so that one NaN or infinite value cannot spoil the
      // others.
      if (!std::isfinite(child[i])) continue;
      // Indices 2 and 5 are the maxima; the other four, smallest positives included, keep the
      // lower value.
      const bool isMax = i == 2 || i == 5;
      // The first finite value replaces NaN, later ones only widen. Children spanning x 0 to 5 and
      // 2 to 9 give 0 to 9: 2 is not below 0, but 9 is above 5.
      if (std::isnan(bounds[i]) || (isMax ? child[i] > bounds[i] : child[i] < bounds[i]))
        bounds[i] = child[i];
    }
  }
  return true;
}
