/*
 * Turns a view's camera requests into calls on the plot's curve mediator. The camera setters fill
 * a CameraSettingsRequest with limits, target controllers and axis flags, point it at m_context,
 * which tells the mediator which view is meant, and send it. Drawings are laid out again
 * afterwards, except while a drag is running or the caller asks for no notice; EndInteractiveDrag
 * then does the layout once. The id in m_context starts as the base view's id and is saved and
 * restored with the view.
 */
#include "support/samplekind/SampleCameraView.h"

#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_ptr.h"
#include "kxcore/io/DataExchange.h"
#include "kxscene/render/CoreVki.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotSubViewRenderController.h"

namespace {

// The cast gives null both for a null pointer and for a controller that is not a plot controller,
// so callers need a single null check for the two cases.
IPlotSubViewRenderController* AsPlot(ISubViewRenderController* svrc) {
  return dynamic_cast<IPlotSubViewRenderController*>(svrc);
}
const IPlotSubViewRenderController* AsPlot(const ISubViewRenderController* svrc) {
  return dynamic_cast<const IPlotSubViewRenderController*>(svrc);
}

void SetLimits(CameraSettingsRequest& r, float x0, float x1, float y0, float y1, float z0,
               float z1) {
  r.x0 = x0;
  r.x1 = x1;
  r.y0 = y0;
  r.y1 = y1;
  r.z0 = z0;
  r.z1 = z1;
}

}  // namespace

// The base is built first, so its view id can already be read when m_context is initialised.
SampleCameraView::SampleCameraView(IPlotDoc& doc)
    : SamplePlotView(doc), m_context(SamplePlotView::GetViewID()) {}

SampleCameraView::~SampleCameraView() = default;

// The base reads its part first. A null block, a missing section or an unreadable value leaves
// m_context with the id it had.
void SampleCameraView::ReadViewInfo(const io::CBlock* block) {
  SamplePlotView::ReadViewInfo(block);
  if (block == nullptr) return;
  io::CBlockPtr saved(L"SampleCameraView");
  *block >> saved;
  if (!block->Found()) {
    block->ResetFound();
    return;
  }
  // Starts from the current id and is copied back on kReadOK alone, so a failed read cannot change
  // the context.
  long viewID = m_context.GetViewID();
  if (io::DoDataExchange(*saved, true, L"ViewID", viewID) == io::kReadOK) {
    m_context.SetViewID(viewID);
  }
}

// Mirrors ReadViewInfo: the section name and the ViewID key must match there, or saved ids are no
// longer found. The value goes into the section before the section goes into the block.
void SampleCameraView::WriteViewInfo(io::CBlock& block) const {
  SamplePlotView::WriteViewInfo(block);
  io::CBlockPtr saved(L"SampleCameraView");
  long viewID = m_context.GetViewID();
  io::DoDataExchange(*saved, false, L"ViewID", viewID);
  block << saved;
}

// Looked up again on every call and not kept, so callers must expect null whenever the document
// has no curve manager.
ICurveMediator* SampleCameraView::Mediator() const {
  ICurveManager* curves = GetPlotDoc().GetCurveManagerForEdit();
  return curves != nullptr ? curves->GetCurveContainerForEdit() : nullptr;
}

// Without a plot controller or a mediator the answer is false, so SetSubViewCamera treats that
// case as no drag.
bool SampleCameraView::IsInInteractiveDrag(const ISubViewRenderController* svrc) const {
  const IPlotSubViewRenderController* c = AsPlot(svrc);
  ICurveMediator* mediator = Mediator();
  return c != nullptr && mediator != nullptr && mediator->IsInInteractiveDrag(*c, m_context);
}

// The layout runs even when there is no mediator to fit the cameras.
void SampleCameraView::FitAllSubViews() {
  if (ICurveMediator* mediator = Mediator()) mediator->FitAllSubViews(m_context);
  RelayoutDrawings(true);
}

void SampleCameraView::SetCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                                 const std::list<ISubViewRenderController*>& svrcs, bool applyX,
                                 bool applyY, bool applyZ) {
  ICurveMediator* mediator = Mediator();
  if (mediator == nullptr) return;
  CameraSettingsRequest request;
  SetLimits(request, x0, x1, y0, y1, z0, z1);
  // Controllers of other kinds are dropped from the request; the remaining ones share one set of
  // limits and go to the mediator in a single call.
  for (ISubViewRenderController* svrc : svrcs) {
    if (IPlotSubViewRenderController* c = AsPlot(svrc)) request.controllers.push_back(c);
  }
  request.viewContext = &m_context;
  request.applyX = applyX;
  request.applyY = applyY;
  request.applyZ = applyZ;
  mediator->SetCameraSettings(request);
  RelayoutDrawings(true);
}

void SampleCameraView::SetCameraFromDrawFun(vgl_DrawFun* df, bool noNotice,
                                            ISubViewRenderController* svrc) {
  double l[6] = {0, 1, 0, 1, 0, 1};
  ICurveMediator* mediator = Mediator();
  IPlotSubViewRenderController* c = AsPlot(svrc);
  // The null tests come first, so the projection is read only when its result can be used. If it
  // cannot be read, the camera stays as it is and the 0 .. 1 defaults are never sent.
  if (df == nullptr || mediator == nullptr || c == nullptr ||
      !core_vki::GetProjectionLimits(df, l[0], l[1], l[2], l[3], l[4], l[5])) {
    return;
  }
  CameraSettingsRequest request;
  SetLimits(request, static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2]),
            static_cast<float>(l[3]), static_cast<float>(l[4]), static_cast<float>(l[5]));
  request.controllers = {c};
  request.viewContext = &m_context;
  request.noNotice = noNotice;
  request.keepUnselectedAxes = true;
  request.applyX = request.applyY = request.applyZ = true;
  mediator->SetCameraSettings(request);
  if (!noNotice) RelayoutDrawings(true);
}

void SampleCameraView::SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                                        ISubViewRenderController* svrc, bool applyX, bool applyY,
                                        bool applyZ) {
  ICurveMediator* mediator = Mediator();
  IPlotSubViewRenderController* c = AsPlot(svrc);
  if (mediator == nullptr || c == nullptr) return;
  // Asked before the request is sent, because the answer decides both whether the mediator is told
  // to hold back its notice and whether the drawings are laid out below.
  const bool dragging = IsInInteractiveDrag(svrc);
  CameraSettingsRequest request;
  SetLimits(request, x0, x1, y0, y1, z0, z1);
  request.controllers = {c};
  request.viewContext = &m_context;
  request.noNotice = dragging;
  request.keepUnselectedAxes = true;
  request.applyX = applyX;
  request.applyY = applyY;
  request.applyZ = applyZ;
  mediator->SetCameraSettings(request);
  // Skipped for each step of a drag, which EndInteractiveDrag makes up for, and when no axis was
  // to be applied.
  if (!dragging && (applyX || applyY || applyZ)) RelayoutDrawings(true);
}

void SampleCameraView::BeginInteractiveDrag(ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (IPlotSubViewRenderController* c = AsPlot(svrc); c != nullptr && mediator != nullptr) {
    mediator->BeginInteractiveDrag(*c, m_context);
  }
}

// The layout is unconditional, since SetSubViewCamera left it out during the drag.
void SampleCameraView::EndInteractiveDrag(ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (IPlotSubViewRenderController* c = AsPlot(svrc); c != nullptr && mediator != nullptr) {
    mediator->EndInteractiveDrag(*c, m_context);
  }
  RelayoutDrawings(true);
}

// The six limits are left untouched when there is no mediator or plot controller, so the caller
// should set them beforehand.
void SampleCameraView::GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1,
                                                float& z0, float& z1,
                                                const ISubViewRenderController* svrc) {
  ICurveMediator* mediator = Mediator();
  if (const IPlotSubViewRenderController* c = AsPlot(svrc); c != nullptr && mediator != nullptr) {
    mediator->GetInteractiveDragCamera(x0, x1, y0, y1, z0, z1, *c, m_context);
  }
}
