/*
 * Drives the XOR band for derived classes, which supply DrawBand and CommitEndPoint. Update and
 * Erase both refresh the background colour and then draw inside InXorMode. m_bHidden remembers
 * whether a band is on screen, so that Update knows whether an old one has to be removed.
 */
#include "engine/CRubberBandDrawing.h"

#include "engine/FeedbackDrawScope.h"
#include "engine/GdiUtil.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"

namespace {

// The plot-wide attributes are kept under this id.
constexpr long kPlotWideID = -1;

}  // namespace

CRubberBandDrawing::~CRubberBandDrawing() = default;

bool CRubberBandDrawing::Draw(IDraw3DDevice*, IView3DContext*, bool) {
  m_bHidden = true;
  return true;
}

bool CRubberBandDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

// On failure the last colour read stays in use, 0 at first; both callers ignore the answer.
bool CRubberBandDrawing::ReadBackground(IPlotRefreshContext* context) {
  const PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  const PlotRenderAttribute* render = nullptr;
  if (!server || !server->GetAttribute(&render, kPlotWideID) || !render) return false;
  m_backgroundColor = render->GetBackgroundColor();
  return true;
}

template <class F>
void CRubberBandDrawing::InXorMode(IDraw3DDevice* device, F&& draw) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  PlotSubViewContext subView(device, nullptr);
  VKIRenderContext rc(df);
  const FeedbackDrawScope feedback(df);
  rc.SetLineStyle(0);
  rc.SetLineWidth2(1, device, 1);
  // The erasing pass has to use the same colour as the drawing pass, or the pixels are not
  // restored.
  VKIDrawUtil::SetDrawFunColor(df, XorColors(0, m_backgroundColor));
  draw(df);
}

void CRubberBandDrawing::Erase(IDraw3DDevice* device, IPlotRefreshContext* context) {
  ReadBackground(context);
  InXorMode(device, [&](vgl_DrawFun* df) { DrawBand(df); });
  m_bHidden = true;
}

void CRubberBandDrawing::Update(IDraw3DDevice* device, IPlotRefreshContext* context) {
  ReadBackground(context);
  InXorMode(device, [&](vgl_DrawFun* df) {
    if (!m_bHidden) DrawBand(df);  // XOR again at the old end removes it
    // The end moves only between the two passes: committed earlier, the first pass would miss the
    // old band and leave it on screen.
    CommitEndPoint();
    DrawBand(df);
  });
  m_bHidden = false;
}
