/*
 * Keeps the list of curve drawings, has the one group build them and answers questions about them
 * by id, by sweep value and by screen position. Markers refer to a curve by its source id and
 * definition, which GetCurveDrawingID maps to a drawing id. GetValuesAtSweep reads values from the
 * source's columns, and GetScreenCoordinateByPlot places such values using the range of the
 * group's build and the view's camera, so it needs a build first.
 */
#include "support/samplekind/SampleCurveMediator.h"

#include <algorithm>

#include "kxcore/id/Ids.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotRefreshContext.h"
#include "support/samplekind/SampleCurveDrawing.h"

SampleCurveMediator::SampleCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc,
                                         IViewSubViewProvider* provider)
    : BaseCurveMediator(manager, doc), m_group(kSubViewID, provider) {}

SampleCurveMediator::~SampleCurveMediator() = default;

void SampleCurveMediator::GetAllCurveGroups(std::vector<ICurveGroup*>& out) const {
  // The interface asks for editable groups from a const method, hence the cast. Earlier contents
  // of the vector are replaced.
  out = {const_cast<SampleCurveGroup*>(&m_group)};
}

// The list holds plain pointers, so a drawing must be removed before it is destroyed. Drawings of
// other types are listed and built too, but do not receive the group.
void SampleCurveMediator::AddCurveDrawing(ICurveDrawing& curve) {
  m_curves.push_back(&curve);
  if (auto* sample = dynamic_cast<SampleCurveDrawing*>(&curve)) sample->SetCurveGroup(&m_group);
}

void SampleCurveMediator::DoSynchronizeCurveData(IProgressMonitor* monitor) {
  ++m_curveDataCalls;
  const IDisplayTypeManager* manager = GetDisplayTypeManager();
  m_group.BuildCurves(m_curves, manager != nullptr && manager->SupportsDataReduction(), monitor);
}

ICurveDrawing* SampleCurveMediator::FindCurve(long drawingID) const {
  for (ICurveDrawing* curve : m_curves)
    if (curve->GetDrawingID() == drawingID) return curve;
  return nullptr;
}

bool SampleCurveMediator::IsItemValid(const IPlotDataSource& item) const {
  const auto* marker = dynamic_cast<const IMarkerDataSource*>(&item);
  if (!marker) return true;
  // A marker stays valid as long as its curve and definition still lead to a drawing.
  return GetCurveDrawingID(marker->GetCurveID(), marker->GetCurveDefinition()) != id::invalidID;
}

unsigned SampleCurveMediator::GetCurveDefinitions(std::vector<long>& out,
                                                  long curveSourceID) const {
  out.clear();
  if (GetCurveDrawingID(curveSourceID, 0) != id::invalidID) out.push_back(0);
  return static_cast<unsigned>(out.size());
}

// Goes from a drawing to its definition, which is 0 for a known drawing.
long SampleCurveMediator::CheckCurve(long curveDrawingID) const {
  return FindCurve(curveDrawingID) ? 0 : kNoCurveDefinition;
}

// If several drawings share a source, the one added first is returned.
long SampleCurveMediator::GetCurveDrawingID(long curveSourceID, long curveDefinition) const {
  if (curveDefinition != 0) return id::invalidID;
  for (ICurveDrawing* curve : m_curves) {
    const ICurveDataSource* source = curve->GetCurveDataSource();
    if (source && source->GetID() == curveSourceID) return curve->GetDrawingID();
  }
  return id::invalidID;
}

bool SampleCurveMediator::GetValuesAtSweep(std::vector<Value>& values, const Value& sweep,
                                           long curveDrawingID) const {
  const ICurveDrawing* curve = FindCurve(curveDrawingID);
  const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
  const DoubleColumn* xs = source ? source->GetXColumn() : nullptr;
  const auto* ys = source ? dynamic_cast<const DoubleColumn*>(source->GetYColumn()) : nullptr;
  if (!xs || !ys) return false;
  // Must come before the value vectors are taken and stay in scope while they are read, as it has
  // the two columns loaded.
  FileColumnManager::LoadAndOptionallyUnloadCtxt loaded({xs, ys});
  const std::vector<double>& x = xs->GetValues();
  const std::vector<double>& y = ys->GetValues();
  const std::size_t n = std::min(x.size(), y.size());
  const double at = sweep.GetValue();
  // Writing k + 1 < n avoids n - 1, which would wrap around for empty columns. A single point
  // forms no interval, so the result is false.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    // Both ends count, so a value on a shared point is found in the earlier interval. The test
    // relies on x rising from point to point.
    if (at < x[k] || at > x[k + 1]) continue;
    // Between (2, 10) and (4, 20) a sweep value of 3 gives f = 0.5 and y = 15. Two points at the
    // same x give f = 0, the first one's y.
    const double f = x[k + 1] > x[k] ? (at - x[k]) / (x[k + 1] - x[k]) : 0.0;
    values.assign(
        {Value(at, source->GetXUnits()), Value(y[k] + f * (y[k + 1] - y[k]), source->GetYUnits())});
    return true;
  }
  return false;
}

bool SampleCurveMediator::GetScreenCoordinateByPlot(int& x, int& y,
                                                    const std::vector<Value>& values, long,
                                                    const IPlotRefreshContext& view) const {
  if (values.size() < 2) return false;
  double nx = 0.0;
  double ny = 0.0;
  // Fails until a build has found a data range; x and y are then left unset.
  if (!m_group.Normalize(values[0].GetValue(), values[1].GetValue(), nx, ny)) return false;
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  m_group.GetViewWindow(x0, x1, y0, y1, view);
  CRect area = SampleCurveGroup::kLayoutRect;
  view.LogicalToScreenRect(view.GetScreenDevice(), area);
  // Maps the camera window onto the area: with a window of 0 .. 0.5, left 100 and width 800, nx
  // 0.25 gives 500. Values outside the window land outside the area.
  x = area.left + static_cast<int>((nx - x0) / (x1 - x0) * area.Width());
  // Measured up from the bottom because screen y grows downwards: bottom 900, height 800 and ny
  // 0.25 in a 0 .. 1 window give 700.
  y = area.bottom - static_cast<int>((ny - y0) / (y1 - y0) * area.Height());
  return true;
}
