/*
 * Shows the combined probability grid of an eye group as one density cloud, leaving the recording
 * and painting to the cloud part it holds. A command first lets that part drop its record, then
 * has it recorded again, either directly through Rebuild or by way of the group's own
 * synchronisation. Draw works only from the record and decides at each refresh, from the display
 * attribute and the number of curves, whether to paint and how transparently.
 */
#include "eye/EyeDiagramCompositePMFCurveDrawing.h"

#include "eye/EyeCurveTransform.h"
#include "eye/EyeDiagramEyeCurveGroup.h"
#include "eye/EyeDiagramUtil.h"
#include "eye/EyePropertyServers.h"
#include "eye/IEyeDrawingVisitor.h"
#include "eyedata/EyeDiagramCompositePMFDataSource.h"
#include "eyedata/EyeMeasurementData.h"
#include "plot/EyeCloudRenderAttribute.h"
#include "plot/EyeDisplayTypeAttribute.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotSubViewRenderController.h"

// The null probe registry keeps the cloud from registering pick rectangles, in line with
// ProbeForScreen, which reports no hit. Without a source the cloud gets the data source id 0.
EyeDiagramCompositePMFCurveDrawing::EyeDiagramCompositePMFCurveDrawing(
    long drawingID, ICurveMediator* mediator, EyeDiagramEyeCurveGroup* group,
    EyeDiagramCompositePMFDataSource* source, float depth, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr),
      BaseCurveGroupDrawing(group),
      m_pMediator(mediator),
      m_pGroup(group),
      m_pSource(source),
      // The plot-level settings hold the cloud's look: its change flags are those of id -1.
      m_cloud(doc, depth, source != nullptr ? source->GetID() : 0, drawingID, -1, nullptr) {
  if (auto make = EyePropertyServers::Installed().makeEyeCurve)
    SetPropertyServer(make(doc, source, this));
}

EyeDiagramCompositePMFCurveDrawing::~EyeDiagramCompositePMFCurveDrawing() = default;

// The box is known before anything is recorded, because the cloud lies in normalised coordinates;
// it has no thickness in z.
bool EyeDiagramCompositePMFCurveDrawing::GetBoundingBox(double min[3], double max[3]) const {
  min[0] = min[1] = 0.0;
  max[0] = max[1] = 1.0;
  min[2] = max[2] = m_cloud.GetDepth();
  return true;
}

const IPlotDataSource* EyeDiagramCompositePMFCurveDrawing::GetDataSource() const {
  return m_pSource;
}

ISubViewRenderController* EyeDiagramCompositePMFCurveDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  if (context == nullptr || m_pGroup == nullptr) return nullptr;
  return m_pGroup->GetSubViewRenderController(*context);
}

void EyeDiagramCompositePMFCurveDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitDrawing(*this);
}

void EyeDiagramCompositePMFCurveDrawing::AcceptEye(IEyeDrawingVisitor& visitor) {
  visitor.VisitCompositePMF(*this);
}

std::unique_ptr<IPlotProbeHit> EyeDiagramCompositePMFCurveDrawing::ProbeForScreen(
    int, int, CScreen3DDevice*, IPlotRefreshContext&) {
  return nullptr;
}

bool EyeDiagramCompositePMFCurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                              bool opaquePass) {
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  // A nonzero filter function means one trace is picked, so the composite stays out. Having
  // nothing to paint is still reported as true.
  if (pEDTA == nullptr || pEDTA->GetFilterFunction() != 0 || !pEDTA->GetShowComp()) return true;
  const int n = m_pGroup != nullptr ? m_pGroup->GetNumCurves() : 0;
  // A lone curve gets the cloud attribute as it stands; with no curves nothing is painted, even if
  // a record exists.
  if (n == 1) {
    m_cloud.Refresh3DVKI(device, context, pEDTA->GetCloudRenderAttribute(), opaquePass);
  } else if (n > 1) {
    // Behind several traces the composite recedes.
    EyeCloudRenderAttribute deEmphasised(pEDTA->GetCloudRenderAttribute());
    // Only the local copy is changed, so the plot's own setting survives. The cloud part picks its
    // pass from the transparency it is given, so the new value can also move the painting to the
    // other pass.
    deEmphasised.SetCloudTransparency(pEDTA->GetCompDeEmphTrans());
    m_cloud.Refresh3DVKI(device, context, deEmphasised, opaquePass);
  }
  return true;
}

bool EyeDiagramCompositePMFCurveDrawing::NeedsUpdateForCommand(IVelmarCommand* command) {
  // The drop must come before the rebuild, since BuildCloud records only when there is no record.
  // After an unflagged command the record stays and Rebuild changes nothing.
  m_cloud.SynchronizeWithCommand(command);
  // A group whose curves changed since its axes were last brought up to date (another plot of
  // the report synchronises this one before it drew) is synchronised first, which rebuilds the
  // cloud on its axes.
  if (m_pGroup != nullptr && !m_pGroup->IsAxisSynchronized())
    m_pGroup->SynchronizeCurves(nullptr);
  else
    Rebuild();
  return true;
}

void EyeDiagramCompositePMFCurveDrawing::Reset() { m_cloud.EndDList(); }

// Does not replace an existing record, so a caller that wants new data must call Reset first.
// Without a display attribute, a group or a composite measurement nothing is recorded.
void EyeDiagramCompositePMFCurveDrawing::Rebuild() {
  IPlotDoc* doc = GetPlotDoc();
  const EyeDisplayTypeAttribute* pEDTA =
      doc != nullptr ? GetEyeDisplayTypeAttribute(*doc) : nullptr;
  if (pEDTA == nullptr || m_pGroup == nullptr) return;
  const EyeMeasurementData* composite = m_pGroup->GetGroupData().GetCompositeMeasurement();
  if (composite == nullptr) return;
  const EyeDiagramBinData& grid = composite->GetBinData();
  // The transform joins the grid's bin counts to the group's axes, with Y1 as the vertical one, so
  // those axes must be up to date before this runs.
  const EyeCurveTransform transform(*m_pGroup, grid.GetNumXBins(), grid.GetNumYBins(), AXIS_Y1,
                                    EyeCurveTransform::CSRT_ORIGINAL);
  m_cloud.BuildCloud(transform, pEDTA->GetCloudRenderAttribute(), pEDTA->GetFrontPanelEye(), grid);
}
