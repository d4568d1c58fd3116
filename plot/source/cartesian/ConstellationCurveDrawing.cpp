#include "cartesian/ConstellationCurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianDataTransform.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/units/Value.h"
#include "kxpost/column/Column.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"

namespace {
// The sampling kind of a trace that is sampled once per period.
constexpr int kSampledOncePerPeriod = 1;
}  // namespace

ConstellationCurveDrawing::~ConstellationCurveDrawing() = default;

void ConstellationCurveDrawing::BuildDisplayList(IDraw3DDevice* device,
                                                 IPlotRefreshContext* context) {
  m_showsSymbols = false;
  m_symbolPlaces.clear();
  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  if (cra == nullptr) return;
  IPlotDoc* doc = GetPlotDoc();
  const ICurveDataSource* source = GetCurveDataSource();
  long traceID = 0, curveID = 0;
  const bool bValid =
      doc != nullptr && source != nullptr &&
      doc->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID, source->GetID());
  KX_ASSERT(bValid);
  IPlotOwner* owner = doc != nullptr ? doc->GetPlotOwner() : nullptr;
  const Column* column =
      bValid && owner != nullptr ? owner->GetPrimarySweepColumn(traceID) : nullptr;
  double period = 0.0, start = 0.0;
  int kind = 0;
  const bool sampled =
      bValid && owner != nullptr && owner->GetSampling(traceID, curveID, period, start, kind);
  if (column == nullptr || !sampled || cra->GetTraceType() != TRACE_DISCRETE ||
      kind != kSampledOncePerPeriod) {
    CurveDrawing::BuildDisplayList(device, context);
    return;
  }

  const auto* group = dynamic_cast<const CartesianCurveGroup*>(GetCurveGroup());
  const FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*column);
  std::vector<double> values;
  column->GetDoubleValues(values);
  const CurveSampleReader reader(*source);
  const std::size_t samples = reader.GetSampleCount();
  // A sweep column shorter than the curve would be read past its end.
  const bool shortColumn = values.size() < samples;
  if (shortColumn) KX_FAIL("nSize >= nPnts");
  values.resize(std::min(values.size(), samples));
  if (group == nullptr || shortColumn || values.size() <= 2 || !(values[1] - values[0] < period) ||
      !std::is_sorted(values.begin(), values.end())) {
    CurveDrawing::BuildDisplayList(device, context);
    return;
  }

  // Each symbol instant start + k x period inside the samples, read from the samples there. A
  // period longer than the samples' step gives at most one instant a sample; a start so far
  // from the samples that the instants' count cannot step by one places none of them, and the
  // curve is drawn as its samples.
  const double first = std::floor((values.front() - start) / period) - 1.0;
  const double last = std::ceil((values.back() - start) / period) + 1.0;
  constexpr double kExactCount = 9007199254740992.0;  // 2^53
  if (!(std::fabs(first) < kExactCount && std::fabs(last) < kExactCount &&
        last - first <= static_cast<double>(values.size()) + 4.0)) {
    CurveDrawing::BuildDisplayList(device, context);
    return;
  }

  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  RecordDisplayList(recorder);
  recorder->PointSize(3);
  const float depth = GetDepth();
  const CartesianDataTransform transform(*group);
  const int yAxis = group->GetGroupData().GetCurveYAxis(*this);
  std::vector<double> keptX, keptY;
  // A probed point's sample, where it lies on one: what a marker placed on it attaches to.
  CurveProbe::IndexMap sampleOf;
  for (double k = first; k <= last; k += 1.0) {
    CurveSampleReader::Place place;
    if (!SymbolPlace(place, values, start + k * period)) continue;
    std::vector<Value> point;
    double nx = 0.0, ny = 0.0;
    int err = CartesianDataTransform::NO_TRANSFORM_ERROR;
    if (!group->GetSampleValues(point, *this, place) || point.size() < 2 ||
        !transform.SIPointToNormalized(nx, ny, point[0].GetValue(), point[1].GetValue(), yAxis,
                                       err) ||
        err != CartesianDataTransform::NO_TRANSFORM_ERROR || !std::isfinite(nx) ||
        !std::isfinite(ny))
      continue;
    const float at[1][3] = {{static_cast<float>(nx), static_cast<float>(ny), depth}};
    recorder->PolyPoint(1, at);
    sampleOf[static_cast<unsigned>(keptX.size())] =
        place.IsOnSample() ? static_cast<int>(place.m_index) : -1;
    keptX.push_back(nx);
    keptY.push_back(ny);
    m_symbolPlaces.push_back(place);
  }
  m_showsSymbols = true;
  // The probe answers a point's sample (or -1 between samples), not its order among the points.
  if (CurveProbe* probe = GetGroupProbe())
    probe->AddCurve(GetDrawingID(), 0, &sampleOf, 0, keptX, keptY, depth, true);
  vgl_DrawFunEnd(recorder);
}

bool ConstellationCurveDrawing::GetSymbolPlace(CurveSampleReader::Place& out,
                                               unsigned vertex) const {
  if (!m_showsSymbols || vertex >= m_symbolPlaces.size()) return false;
  out = m_symbolPlaces[vertex];
  return true;
}

bool ConstellationCurveDrawing::SymbolPlace(CurveSampleReader::Place& out,
                                            const std::vector<double>& sweep, double instant) {
  const std::size_t n = sweep.size();
  if (n < 2) return false;
  // The first sample after the instant; the one before it is the last at or before it.
  const auto next = static_cast<std::size_t>(std::upper_bound(sweep.begin(), sweep.end(), instant) -
                                             sweep.begin());
  // The step between sample i and its neighbour towards the other side of the instant.
  auto step = [&](std::size_t i, std::size_t j) { return std::fabs(sweep[j] - sweep[i]); };
  // A sample within a millionth of its step from the instant is the instant's sample: the two
  // differ by rounding only.
  if (next < n && sweep[next] - instant <= kOnSample * step(next, next > 0 ? next - 1 : 1)) {
    out = CurveSampleReader::AtSample(next);
    return true;
  }
  if (next > 0 &&
      instant - sweep[next - 1] <= kOnSample * step(next - 1, next < n ? next : n - 2)) {
    out = CurveSampleReader::AtSample(next - 1);
    return true;
  }
  if (next == 0 || next == n) return false;
  out = CurveSampleReader::Place{.m_index = next - 1,
                                 .m_next = next,
                                 .m_sweep = instant,
                                 .m_sweep0 = sweep[next - 1],
                                 .m_sweep1 = sweep[next]};
  return true;
}
