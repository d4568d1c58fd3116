/*
 * Turns pointer moves into a redrawn line. SetEndPoint converts the position to device pixels,
 * keeps it as pending and calls Update. DrawBand draws to the committed end, which CommitEndPoint
 * moves to the pending point.
 */
#include "engine/CDeltaMarkerRubberBand.h"

#include "kxscene/device/CScreen3DDevice.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/IPlotRefreshContext.h"

CDeltaMarkerRubberBand::~CDeltaMarkerRubberBand() = default;

void CDeltaMarkerRubberBand::SetEndPoint(IPlotRefreshContext* context, int x, int y) {
  if (!context) return;
  CScreen3DDevice* device = context->GetScreenDevice();
  m_pendingX = x;
  m_pendingY = y;
  context->ScreenToDevice(device, m_pendingX, m_pendingY);
  if (m_pendingX == m_endX || m_pendingY == m_endY) return;
  Update(device, context);
}

void CDeltaMarkerRubberBand::DrawBand(vgl_DrawFun* df) {
  const float points[2][3] = {{static_cast<float>(m_startX), static_cast<float>(m_startY), 0.0f},
                              {static_cast<float>(m_endX), static_cast<float>(m_endY), 0.0f}};
  df->PolyLine(vgl_DrawFun::kLineStrip, 2, points);
  df->Flush();
}

// Until this runs, DrawBand still uses the old end, although SetEndPoint has already stored the
// new one.
void CDeltaMarkerRubberBand::CommitEndPoint() {
  m_endX = m_pendingX;
  m_endY = m_pendingY;
}
