/*
 * Saves the four viewport integers, sets new ones, and restores them on destruction.
 */
#include "kxscene/camera/VKIViewportContext.h"

#include "kxvistools/draw/vgl_DrawFun.h"

VKIViewportContext::VKIViewportContext(vgl_DrawFun* df, int x, int y, int width, int height)
    : m_df(df) {
  if (!m_df) return;
  m_df->GetInteger(vgl_DrawFun::kIntViewport, m_saved);
  const int v[4] = {x, y, width, height};
  m_df->SetInteger(vgl_DrawFun::kIntViewport, v);
}

// The bottom edge is the origin: left 10, top 90, right 60, bottom 20 gives x 10, y 20, width 50,
// height 70.
VKIViewportContext::VKIViewportContext(vgl_DrawFun* df, const RECT& r)
    : VKIViewportContext(df, static_cast<int>(r.left), static_cast<int>(r.bottom),
                         static_cast<int>(r.right - r.left), static_cast<int>(r.top - r.bottom)) {}

VKIViewportContext::~VKIViewportContext() {
  if (m_df) m_df->SetInteger(vgl_DrawFun::kIntViewport, m_saved);
}
