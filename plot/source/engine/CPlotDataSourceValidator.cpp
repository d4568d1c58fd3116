#include "engine/CPlotDataSourceValidator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datamodel/PlotMessagePoster.h"
#include "engine/PlotUtils.h"
#include "kxcore/names/VelmarNameServer.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

CPlotDataSourceValidator::CPlotDataSourceValidator(VelmarNameServer* nameServer,
                                                   bool checkUniqueness)
    : m_bCheckUniqueness(checkUniqueness), m_pNameServer(nameServer) {}

CPlotDataSourceValidator::CPlotDataSourceValidator() = default;

CPlotDataSourceValidator::CPlotDataSourceValidator(VelmarNameServer* nameServer,
                                                   const IPlotCoordinate* coordinate,
                                                   const ICurveManager* curveManager,
                                                   IPlotDisplayDataManager* dataMgr,
                                                   bool checkUniqueness)
    : m_bCheckUniqueness(checkUniqueness),
      m_pNameServer(nameServer),
      m_pCoordinate(coordinate),
      m_pCurveManager(curveManager),
      m_pDataMgr(dataMgr) {}

CPlotDataSourceValidator::~CPlotDataSourceValidator() = default;

void CPlotDataSourceValidator::Fail(int messageID, const AString& arg0, const AString& arg1,
                                    int numArgs) {
  Fail(messageID, numArgs > 1 ? std::vector<AString>{arg0, arg1} : std::vector<AString>{arg0});
}

void CPlotDataSourceValidator::Fail(int messageID, const std::vector<AString>& args) {
  m_bValid = false;
  PlotUtils::PostMessage(1, messageID, -1, args, nullptr);
}

void CPlotDataSourceValidator::VisitMarker(IMarkerDataSource& source) {
  if (!m_pFirstMarker)
    m_pFirstMarker = &source;
  else
    m_pSecondMarker = &source;

  const AString name = source.GetName();
  if (m_pNameServer) {
    if (m_bCheckUniqueness && !m_pNameServer->IsNameUnique(name)) Fail(45112, name, {}, 1);
    AString reason;
    if (!m_pNameServer->IsNameValid(name, reason)) Fail(45113, name, reason, 2);
  }
  if (!source.IsAttachedToDrawing()) return;
  const AString curve =
      m_pCurveManager ? m_pCurveManager->GetCurveName(source.GetCurveID()) : AString();
  // A curve the plot does not know has no name: the message gives its id.
  if (m_pCurveManager && curve.empty())
    Fail(45114, AString::Format(L"curve id %ld", source.GetCurveID()));
  if (m_pDataMgr && !m_pDataMgr->GetManagedPlotDocs().empty() &&
      m_pDataMgr->GetManagedPlotDocs().front()->IsAccumulateCurve(source.GetCurveID()))
    Fail(45125, curve.empty() ? AString::Format(L"curve id %ld", source.GetCurveID()) : curve);
  if (!curve.empty()) CheckSweepValue(source, curve);
}

namespace {

// The extent of the sweep a curve's markers stand on: its trace's primary sweep over the
// curve's points (a constellation's X column holds its in-phase part, not its instants), else
// its X column; false while the curve has no finite value there.
bool SweepExtent(double& lo, double& hi, const IPlotDoc* doc, const ICurveDataSource& source) {
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  long trace = 0, curve = 0, sub = 0, start = 0, count = 0;
  const DoubleColumn* sweep = nullptr;
  if (owner && doc->GetTraceAndCurveIDFromCurveDataSourceID(trace, curve, sub, source.GetID()) &&
      owner->GetCurveRange(trace, curve, start, count) && start >= 0 && count > 0)
    sweep = dynamic_cast<const DoubleColumn*>(owner->GetPrimarySweepColumn(trace));
  if (!sweep) {
    const DoubleColumn* x = source.GetXColumn();
    if (!x) return false;
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*x);
    return x->GetRange(lo, hi);
  }
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*sweep);
  const std::vector<double>& values = sweep->GetValues();
  const std::size_t first = std::min(values.size(), static_cast<std::size_t>(start));
  const std::size_t last = std::min(values.size(), first + static_cast<std::size_t>(count));
  bool found = false;
  for (std::size_t i = first; i < last; ++i) {
    const double v = values[i];
    if (!std::isfinite(v)) continue;
    lo = found ? std::min(lo, v) : v;
    hi = found ? std::max(hi, v) : v;
    found = true;
  }
  return found;
}

}  // namespace

// An attached marker stands at a value of its curve's sweep: a value of another unit family,
// or one beyond the sweep's data, names no point of the curve and every read-out would say
// N/A. A number without a unit is read in the sweep's own unit.
void CPlotDataSourceValidator::CheckSweepValue(const IMarkerDataSource& marker,
                                               const AString& curve) {
  const ICurveDataSource* source = m_pCurveManager->GetCurveSource(marker.GetCurveID());
  if (!source) return;
  const Value& sweep = marker.GetPrimarySweepValue();
  const Units::FullUnitType xUnits = source->GetXUnits();
  const Units::UnitType family = Units::ConvertToUnitType(sweep.GetUnits());
  const Units::UnitType xFamily = Units::ConvertToUnitType(xUnits);
  const auto unitless = [](Units::UnitType type) {
    return type == Units::kNoneType || type == Units::kNumberType;
  };
  // Every value the message names reads as the plot's read-outs do, in its unit with its
  // prefix (100.0000MHz, not 1e+05kHz).
  const IPlotDoc* doc = m_pDataMgr && !m_pDataMgr->GetManagedPlotDocs().empty()
                            ? m_pDataMgr->GetManagedPlotDocs().front()
                            : nullptr;
  const auto text = [doc](const Value& value) {
    return PlotUtils::ReadoutValueText(value, doc, true);
  };
  if (!unitless(family) && !unitless(xFamily) && family != xFamily) {
    Fail(kMarkerValueNotOnSweep,
         {marker.GetName(), text(sweep), curve, Units::GetUnitTypeString(xFamily)});
    return;
  }
  double lo = 0.0;
  double hi = 0.0;
  // A curve whose data has not come yet (a plot just loaded) has no extent to hold to.
  if (!SweepExtent(lo, hi, doc, *source)) return;
  const double v = sweep.GetValue();
  // Halves: the span of data at both ends of the double range stays finite.
  const double slack = 1e-9 * (hi / 2 - lo / 2) * 2;
  if (std::isfinite(v) && v >= lo - slack && v <= hi + slack) return;
  // Each end in the family of the unit the value was given in, else in the sweep's, with the
  // prefix that suits it ("0.0000s to 2.0000ns").
  const Units::FullUnitType shown = unitless(family) ? xUnits : sweep.GetUnits();
  Fail(kMarkerValueNotOnSweep, {marker.GetName(), text(sweep), curve,
                                text(Value(lo, shown)) + L" to " + text(Value(hi, shown))});
}

void CPlotDataSourceValidator::VisitDeltaMarker(IDeltaMarkerDataSource& source) {
  if (!m_pFirstMarker || !m_pSecondMarker) return;
  long first = 0;
  long second = 0;
  source.GetMarkerIDs(first, second);
  // One marker at both ends: the message names it.
  if (first == second) Fail(45118, m_pFirstMarker->GetName());
  if (m_pFirstMarker->IsAttachedToDrawing() && m_pSecondMarker->IsAttachedToDrawing()) {
    CheckUnits(*m_pFirstMarker, *m_pSecondMarker);
  } else if (m_pFirstMarker->GetPrimarySweepValue().GetUnits() !=
                 m_pSecondMarker->GetPrimarySweepValue().GetUnits() ||
             m_pFirstMarker->GetSecondarySweepValue().GetUnits() !=
                 m_pSecondMarker->GetSecondarySweepValue().GetUnits()) {
    // A free marker keeps the units of the axes it was placed on (none before any data came):
    // values of other units have no difference.
    Fail(45116, m_pFirstMarker->GetName(), m_pSecondMarker->GetName(), 2);
  }
  m_pFirstMarker = nullptr;
  m_pSecondMarker = nullptr;
}

void CPlotDataSourceValidator::CheckUnits(const IMarkerDataSource& first,
                                          const IMarkerDataSource& second) {
  if (!m_pCurveManager || !m_pCoordinate) return;
  auto valuesOf = [&](const IMarkerDataSource& marker) {
    std::vector<Value> values;
    const long drawing =
        m_pCurveManager->GetCurveDrawingID(marker.GetCurveID(), marker.GetCurveDefinition());
    m_pCoordinate->GetValuesAtSweep(values, marker.GetPrimarySweepValue(), drawing);
    return values;
  };
  const std::vector<Value> a = valuesOf(first);
  const std::vector<Value> b = valuesOf(second);
  if (a.size() != b.size()) return;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].GetUnits() == b[i].GetUnits()) continue;
    Fail(45116, m_pCurveManager->GetCurveName(first.GetCurveID()),
         m_pCurveManager->GetCurveName(second.GetCurveID()), 2);
    return;
  }
}
