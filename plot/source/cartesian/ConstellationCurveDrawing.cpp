#include "cartesian/ConstellationCurveDrawing.h"

#include <vector>

#include "kxcore/diag/Assert.h"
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

  const FileColumnManager::LoadAndOptionallyUnloadCtxt loaded(*column);
  std::vector<double> values;
  column->GetDoubleValues(values);
  // A sweep column shorter than the curve would be read past its end.
  const bool shortColumn = values.size() < GetNumPoints();
  if (shortColumn) KX_FAIL("nSize >= nPnts");
  if (shortColumn || values.size() <= 2 || !(values[1] - values[0] < period)) {
    CurveDrawing::BuildDisplayList(device, context);
    return;
  }
  const std::vector<CurveSegmentRenderData>& segments = GetSegments();
  for (const CurveSegmentRenderData& segment : segments) {
    for (unsigned i = 0; i < segment.GetNumPoints(); ++i) {
      long index = 0;
      if (segment.GetPrimarySweepIndex(index, i) &&
          (index < 0 || static_cast<std::size_t>(index) >= values.size())) {
        KX_FAIL("a vertex's sweep index lies inside the sweep column");
        CurveDrawing::BuildDisplayList(device, context);
        return;
      }
    }
  }

  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  RecordDisplayList(recorder);
  recorder->PointSize(3);
  const float depth = GetDepth();
  std::vector<double> keptX, keptY;
  double k = 1.0;
  for (const CurveSegmentRenderData& segment : segments) {
    for (unsigned i = 0; i < segment.GetNumPoints(); ++i) {
      long o = 0;
      if (!segment.GetPrimarySweepIndex(o, i)) continue;
      bool keep = i == 0;
      if (!keep && values[o] - start >= k * period) {
        long previous = 0;
        if (segment.GetPrimarySweepIndex(previous, i - 1) && values[o] != values[previous]) {
          keep = true;
          k += 1.0;
        }
      }
      if (!keep) continue;
      const double x = segment.m_xVec[i];
      const double y = segment.m_yVec[i];
      const float point[1][3] = {{static_cast<float>(x), static_cast<float>(y), depth}};
      recorder->PolyPoint(1, point);
      keptX.push_back(x);
      keptY.push_back(y);
    }
  }
  if (CurveProbe* probe = GetGroupProbe())
    probe->AddCurveVertices(GetDrawingID(), keptX, keptY, depth);
  vgl_DrawFunEnd(recorder);
}
