/*
 * Saves the draw function's projection, replaces it outright with an orthographic one rather than
 * multiplying onto it, and writes the saved matrix back on destruction. Contexts on one draw
 * function must therefore end in reverse order of creation.
 */
#include "kxscene/camera/VKIOrthoTransformationContext.h"

#include "kxscene/camera/Matrix4.h"
#include "kxvistools/draw/vgl_DrawFun.h"

VKIOrthoTransformationContext::VKIOrthoTransformationContext(vgl_DrawFun* df, double left,
                                                             double right, double bottom,
                                                             double top, double nearVal,
                                                             double farVal)
    : m_df(df) {
  if (!m_df) return;
  m_df->GetFloat(vgl_DrawFun::kFloatProjection, m_saved);
  // Matrix4 computes in doubles, while the draw function exchanges 16 floats.
  float f[16];
  Matrix4::Ortho(left, right, bottom, top, nearVal, farVal).ToFloats(f);
  m_df->SetFloat(vgl_DrawFun::kFloatProjection, f);
}

VKIOrthoTransformationContext::~VKIOrthoTransformationContext() {
  if (m_df) m_df->SetFloat(vgl_DrawFun::kFloatProjection, m_saved);
}
