/*
 * Takes a snapshot of a draw function's colour, line settings, transparency and modes on
 * construction, passes settings straight on to it, and on destruction compares its current state
 * with the snapshot and writes back the differences. The setters record nothing in the context, so
 * the destructor also undoes changes made directly on the draw function in the meantime. The draw
 * function is not owned and must outlive the context; with a null one the setters do nothing.
 * Nested contexts must end in reverse order, as stack scopes do.
 */
#include "kxscene/render/VKIRenderContext.h"

#include <algorithm>
#include <cmath>

#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/CoreVki.h"
#include "kxvistools/draw/vgl_DrawFun.h"

// m_modes is declared with a literal 9, so a tenth mode would make the save loop overrun it;
// change both together.
static_assert(vgl_DrawFun::kNumModes == 9, "the render context saves every mode");

VKIRenderContext::VKIRenderContext(vgl_DrawFun* df) : m_df(df) {
  if (!m_df) return;
  std::copy(m_df->CurrentColor(), m_df->CurrentColor() + 3, m_color);
  m_lineStyle = m_df->CurrentLineStyle();
  m_lineWidth = m_df->CurrentLineWidth();
  m_trans = m_df->CurrentTrans();
  for (int i = 0; i < vgl_DrawFun::kNumModes; ++i) m_modes[i] = m_df->Mode(i);
}

VKIRenderContext::~VKIRenderContext() {
  if (!m_df) return;
  // Only what changed is put back, so a context that set nothing draws nothing extra into a
  // recording.
  for (int i = 0; i < vgl_DrawFun::kNumModes; ++i)
    if (m_df->Mode(i) != m_modes[i]) m_df->SetMode(i, m_modes[i]);
  if (m_df->CurrentTrans() != m_trans) m_df->Trans(m_trans);
  if (m_df->CurrentLineWidth() != m_lineWidth) m_df->LineWidth(m_lineWidth);
  if (m_df->CurrentLineStyle() != m_lineStyle) m_df->LineStyle(m_lineStyle);
  if (!std::equal(m_color, m_color + 3, m_df->CurrentColor())) m_df->Color(m_color);
}

void VKIRenderContext::SetColor(COLORREF color) {
  float rgb[3];
  core_vki::COLORREFToVkiColor(color, rgb);
  SetColor(rgb);
}

void VKIRenderContext::SetColor(const float rgb[3]) {
  if (m_df && rgb) m_df->Color(rgb);
}

void VKIRenderContext::SetLineStyle(int style) {
  if (!m_df) return;
  m_df->LineStyle(style >= 0 && style <= 8 ? style : 0);
}

void VKIRenderContext::SetLineWidth2(double width, const IDraw3DDevice* device, double scale) {
  if (!m_df) return;
  double w = width * scale * (device ? device->GetScaleFactor() : 1.0);
  // A negative or non-finite product becomes 0. Width 2 with scale 1.5 and a null device gives 3.
  if (!std::isfinite(w) || w < 0) w = 0;
  m_df->LineWidth(static_cast<float>(w));
}

void VKIRenderContext::SetTransparency(double transparency) {
  if (!m_df) return;
  // clamp would let NaN through, so non-finite input is caught first and counts as opaque; even
  // plus infinity gives 0, not 1.
  double t = std::isfinite(transparency) ? std::clamp(transparency, 0.0, 1.0) : 0.0;
  m_df->Trans(static_cast<float>(t));
}

void VKIRenderContext::Set_LinePtTextTransMode(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeLinePtTextTrans, on ? 1 : 0);
}

void VKIRenderContext::SetPolygonMode(int mode) {
  // Only 1 selects outlines; another value, such as 2, falls back to filled.
  if (m_df) m_df->SetMode(vgl_DrawFun::kModePolygon, mode == 1 ? 1 : 0);
}

void VKIRenderContext::Set_AlphaBlendedTransparency(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeAlphaBlend, on ? 1 : 0);
}

void VKIRenderContext::Set_ZBuffering(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeZBuffer, on ? 1 : 0);
}

void VKIRenderContext::Set_ZBufferWriting(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeZBufferWrite, on ? 1 : 0);
}

void VKIRenderContext::Set_XORDrawMode(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeXOR, on ? 1 : 0);
}

void VKIRenderContext::Set_FrontBufferDrawing(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeFrontBuffer, on ? 1 : 0);
}

void VKIRenderContext::Set_LineDrawing(bool on) {
  if (m_df) m_df->SetMode(vgl_DrawFun::kModeLineDrawing, on ? 1 : 0);
}
