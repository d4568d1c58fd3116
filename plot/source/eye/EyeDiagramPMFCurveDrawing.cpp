/*
 * Renders a PMF curve as two separately kept parts, a cloud made from the bin grid and the lines
 * of the inner eye. SynchronizeDLists has to run before drawing: it records the lines into a
 * display list if there is none, and builds the cloud again whenever it finds data, settings and a
 * grid with cells. ClearRenderData drops the list and the probe entries of the lines, so that the
 * next synchronisation records them anew. Draw and DrawHighlighted both end in Refresh3DVKI, which
 * applies the trace filter, chooses the pass and replays the list.
 */
#include "eye/EyeDiagramPMFCurveDrawing.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/CurveRenderer.h"
#include "engine/CurveUtil.h"
#include "engine/VKIDrawUtil.h"
#include "eye/EyeCurveTransform.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/EyePropertyServers.h"
#include "eye/IEyeDrawingVisitor.h"
#include "eyedata/EyeMeasurementData.h"
#include "kxcore/diag/IMemoryTimeProfiler.h"
#include "kxcore/diag/VelDebug.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveProbe.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/EyeDiagramPMFDataSource.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotProbeHit.h"
#include "plot/PlotAttributeServer.h"

EyeDiagramPMFCurveDrawing::EyeDiagramPMFCurveDrawing(long drawingID, ICurveMediator* mediator,
                                                     EyeDiagramEyeCurveGroup* group,
                                                     EyeDiagramPMFDataSource* source,
                                                     float cloudDepth, float lineDepth,
                                                     IPlotDoc* doc)
    // The plot-level settings hold the cloud's look: its change flags are those of id -1. The
    // cloud is the trace, picked where it is drawn: its cells are registered under the source's
    // id, apart from the inner eye's lines under the drawing's, so that each goes on its own.
    : BaseEyeCurveDrawing(drawingID, mediator, group, source, cloudDepth, lineDepth, doc, -1,
                          group != nullptr ? group->GetCurveProbeForEdit() : nullptr,
                          source != nullptr ? source->GetID() : drawingID),
      m_pPMFSource(source) {
  // The factory is optional; when none is installed, no property server is set here.
  if (auto make = EyePropertyServers::Installed().makeEyeCurve)
    SetPropertyServer(make(doc, source, this));
}

EyeDiagramPMFCurveDrawing::~EyeDiagramPMFCurveDrawing() = default;

AString EyeDiagramPMFCurveDrawing::GetName() const {
  return GetLabelWithSuffix(L":PMFCloudAndInnerEye");
}

void EyeDiagramPMFCurveDrawing::AcceptEye(IEyeDrawingVisitor& visitor) {
  visitor.VisitPMFCurve(*this);
}

// The list and the probe segments under the drawing's id describe the same lines and must go
// together. An empty m_innerEyeList is also the signal by which SynchronizeDLists knows that it
// has to record.
void EyeDiagramPMFCurveDrawing::ClearRenderData() {
  BaseEyeCurveDrawing::ClearRenderData();
  m_innerEyeList.reset();
  if (EyeDiagramEyeCurveGroup* group = GetEyeGroup())
    group->GetCurveProbeForEdit()->RemoveProbeDataForPart(GetDrawingID());
}

void EyeDiagramPMFCurveDrawing::SynchronizeDLists() {
  MemoryTimeProfilerScope scope(L"EyeDiagramPMFCurveDrawing::SynchronizeDLists");
  EyeDiagramEyeCurveGroup* group = GetEyeGroup();
  IPlotDoc* doc = GetPlotDoc();
  if (group == nullptr || doc == nullptr) return;
  // The cloud goes with the settings while the inner eye stays: it is rebuilt on its own.
  const EyeMeasurementData* data = GetEyeData();
  const EyeDisplayTypeAttribute* pEDTA = GetEyeDisplayTypeAttribute(*doc);
  if (data == nullptr || pEDTA == nullptr) return;
  if (!m_innerEyeList) {
    vgl_DrawFun* df = vgl_DrawFunBegin();
    m_innerEyeList.reset(vgl_DListBegin());
    // From here on, what is drawn through df is recorded in the list and does not reach a device.
    vgl_DListDrawFun(m_innerEyeList.get(), df);
    CurveProbe* probe = group->GetCurveProbeForEdit();
    // Segments left from an earlier recording are removed before flush adds new ones, or the
    // contour would be registered twice.
    probe->RemoveProbeDataForPart(GetDrawingID());

    const EyeDiagramInnerEyeBinData& innerEye = data->GetInnerEye();
    const int numX = innerEye.GetNumXBins();
    // The inner eye has bin counts of its own, so its transform cannot be shared with the one for
    // the cloud's grid below.
    const EyeCurveTransform transform(*group, numX, innerEye.GetNumYBins(), AXIS_Y1,
                                      EyeCurveTransform::CSRT_ORIGINAL);
    const CurveRenderer renderer;
    std::vector<double> xs, ys;
    // Ends one piece of the contour: the same points are drawn and registered for probing, then
    // the buffers are emptied for the next piece. The early return makes leading and repeated
    // separators harmless.
    auto flush = [&] {
      if (xs.empty()) return;
      renderer.RenderPolyline(df, xs, ys, GetDepth());
      probe->AddCurveSegments(GetDrawingID(), xs, ys, GetDepth(), true);
      xs.clear();
      ys.clear();
    };
    // A point whose X cell lies outside the grid separates two pieces of the contour.
    for (const auto& [cx, cy] : innerEye.GetPoints()) {
      // With numX = 100, the X cells 4, 5, -1, 8, 9 give two polylines, 4 to 5 and 8 to 9, with no
      // line across the gap. The test also keeps cx + 1 at numX or below, the last cell edge.
      if (cx < 0 || cx >= numX) {
        flush();
        continue;
      }
      // A point names a cell and the line runs through the cell's centre: X edges at 0.20 and 0.22
      // give 0.21.
      xs.push_back((transform.NormalizedCellEdge(cx, AXIS_X) +
                    transform.NormalizedCellEdge(cx + 1, AXIS_X)) /
                   2);
      ys.push_back((transform.NormalizedCellEdge(cy, AXIS_Y1) +
                    transform.NormalizedCellEdge(cy + 1, AXIS_Y1)) /
                   2);
    }
    // No separator need follow the last piece, so without this call it would be lost.
    flush();
    // An empty contour is only logged. The list exists all the same, so later calls do not record
    // again until it is cleared, and Refresh3DVKI does not report it as absent.
    if (innerEye.GetPoints().empty())
      VelDebug(0, 0, L"InnerEye curve-dwg(%d) has 0 points. Cannot draw",
               static_cast<int>(GetDrawingID()));
    vgl_DrawFunEnd(df);
  }
  const EyeDiagramBinData& grid = data->GetBinData();
  if (grid.GetNumXBins() >= 1 && grid.GetNumYBins() >= 1) {
    const EyeCurveTransform transform(*group, grid.GetNumXBins(), grid.GetNumYBins(), AXIS_Y1,
                                      EyeCurveTransform::CSRT_ORIGINAL);
    m_cloud.BuildCloud(transform, pEDTA->GetCloudRenderAttribute(), pEDTA->GetFrontPanelEye(),
                       grid);
  }
}

bool EyeDiagramPMFCurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                     bool opaquePass) {
  return Refresh3DVKI(device, context, false, opaquePass);
}

// The pass is given as opaque because highlighted lines are drawn on that condition, even when the
// curve is transparent.
bool EyeDiagramPMFCurveDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                                int) {
  return Refresh3DVKI(device, context, true, true);
}

// Returns false only when the inner eye has not been recorded; missing settings, no draw function
// or a trace that the filter leaves out return true, as there is nothing to draw.
bool EyeDiagramPMFCurveDrawing::Refresh3DVKI(IDraw3DDevice* device, IPlotRefreshContext* context,
                                             bool highlight, bool opaquePass) {
  MemoryTimeProfilerScope scope(L"EyeDiagramPMFCurveDrawing::Refresh3DVKI");
  if (!m_innerEyeList) {
    VelDebug(0, 0, L"No DList in EyeDiagramPMFCurveDrawing::Refresh3DVKI");
    return false;
  }
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  const CurveRenderAttribute* pCRA = nullptr;
  if (doc != nullptr && m_pPMFSource != nullptr)
    doc->GetDocAttribServer().GetAttrib(&pCRA, m_pPMFSource->GetID());
  if (pEDTA == nullptr || pCRA == nullptr) return true;
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr) return true;

  // The cloud is drawn here only while a filter is active, and then only for the picked trace;
  // without a filter just the inner eye's lines follow. It comes before the pass test below
  // because it is handed opaquePass itself.
  if (pEDTA->GetFilterFunction() != 0) {
    const EyeDiagramEyeCurveGroup* group = GetEyeGroup();
    const long picked = group != nullptr
                            ? group->GetGroupData().GetFilteredCurveDrawingID(
                                  pEDTA->GetFilterCondition(), pEDTA->GetFilterFunction())
                            : 0;
    // The filter shows one trace alone: nothing of the others.
    if (group == nullptr || picked != GetDrawingID()) return true;
    if (pEDTA->GetShowComp())
      m_cloud.Refresh3DVKI(device, context, pEDTA->GetCloudRenderAttribute(), opaquePass);
  }

  float t = 0.0f;
  bool emphasise = false;
  CurveUtil::GetCurveTransparencyParams(t, emphasise, 0, doc, AXIS_Y1, *this);
  const bool transparent = std::fabs(t) >= FLT_MIN;
  const bool vector = device->GetDeviceType() == IDraw3DDevice::kVectorDevice;
  // Transparent lines belong to the transparent pass and opaque ones to the opaque pass, except
  // that highlighted lines go to the opaque pass either way and vector devices draw in both. With
  // t = 0.4 and no highlight, the opaque pass returns below and the transparent pass draws.
  const bool draw = (!highlight && transparent && !opaquePass) ||
                    (opaquePass && (highlight || !transparent)) || vector;
  if (!draw) return true;
  VKIRenderContext rc(df);
  if (transparent) {
    rc.SetTransparency(t);
    rc.Set_LinePtTextTransMode(true);
  }
  ApplyHighlightedLineAttribute(rc, device, doc, context, pCRA->GetLineRenderAttrib(), t, emphasise,
                                highlight);
  // The list was recorded through a temporary draw function that has since been ended, so it must
  // be pointed at this device's one before it is replayed.
  vgl_DListSetObject(m_innerEyeList.get(), vgl_DrawFun::kObjectDrawFun, df);
  vgl_DListCall(m_innerEyeList.get());
  return true;
}

// Probing is left to the group, whose curve probe holds the segments registered above; the result
// is null when there is no group.
std::unique_ptr<IPlotProbeHit> EyeDiagramPMFCurveDrawing::ProbeForScreen(
    int x, int y, CScreen3DDevice* device, IPlotRefreshContext& view) {
  EyeDiagramEyeCurveGroup* group = GetEyeGroup();
  return group != nullptr ? group->ProbeForScreen(x, y, device, view) : nullptr;
}
